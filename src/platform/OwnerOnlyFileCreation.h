#pragma once

// While an object lives, files and folders the process creates get no group
// or other permissions, whatever the user's umask. It covers the files the
// toolkit makes on its own behind a call (QLockFile's lock files, the
// temporary copy of an atomic replace). The mask is process-wide: a section
// stays short (one lock, one sync) and a file another thread creates meanwhile
// is only stricter. GUI thread only, on the stack of the code that writes;
// sections do not overlap across threads.
class OwnerOnlyFileCreation
{
public:
    OwnerOnlyFileCreation();
    ~OwnerOnlyFileCreation();
    OwnerOnlyFileCreation(const OwnerOnlyFileCreation &) = delete;
    OwnerOnlyFileCreation &operator=(const OwnerOnlyFileCreation &) = delete;

private:
    unsigned int m_previous = 0;
};
