#include "PlatformProcess.h"

#include <cstdio>
#include <cstdlib>

bool PlatformProcess::attachParentConsole()
{
    return false;
}

void PlatformProcess::terminateNow(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
