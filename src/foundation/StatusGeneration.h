#pragma once

#include <atomic>
#include <cstdint>

// Counts the changes that a status reply must show at once: a station going
// on air or off, its listener count, a recording starting or ending. The command server's
// published status documents carry the count they were built at, and one
// built before the latest change is not handed out. Bumped on the GUI thread,
// read from any thread.
class StatusGeneration
{
public:
    static void bump() { s_count.fetch_add(1, std::memory_order_release); }
    static std::uint64_t current() { return s_count.load(std::memory_order_acquire); }

private:
    static inline std::atomic<std::uint64_t> s_count { 0 };
};
