/*
 * Taking post()'s mutex once orders the receiver after the sender.
 */
#include "foundation/QueuedHandOver.h"

void QueuedHandOver::received()
{
    const std::lock_guard<std::mutex> guard(lock());
}

std::mutex &QueuedHandOver::lock()
{
    static std::mutex mutex;
    return mutex;
}
