#include "foundation/PooledTask.h"

#include <atomic>

namespace {
// One counter for every pool: each start adds to it, so a task's acquire
// orders it after every start before its own, as the pool's own lock does.
std::atomic<unsigned> s_handOffs { 0 };
} // namespace

void PooledTask::release()
{
    s_handOffs.fetch_add(1, std::memory_order_release);
}

void PooledTask::acquire()
{
    (void)s_handOffs.load(std::memory_order_acquire);
}
