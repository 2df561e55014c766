#pragma once

#include <atomic>

// Bounds what an audio node hands a receiver that may stop answering for a
// while (a meter on the GUI thread): once it is armed, at most kMaxPending
// emissions wait for the receiver, and the node leaves out every one past
// that until the receiver has taken one. Unarmed (nobody says what was taken)
// it lets every emission through. tryPass() on the node's thread (one
// producer), taken() on the receiver's; shared by both through a shared_ptr,
// so that an emission still queued when the node goes finds it.
class DeliveryGate
{
public:
    static constexpr int kMaxPending = 8;

    void arm() { m_armed.store(true, std::memory_order_relaxed); }
    // True: emit now (counted as waiting).
    bool tryPass();
    // One waiting emission reached its receiver.
    void taken();
    int pending() const { return m_pending.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_armed { false };
    std::atomic<int> m_pending { 0 };
};
