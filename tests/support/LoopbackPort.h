#pragma once

#include <QtGlobal>

// Loopback port helpers for tests that start a peer process (test thread).
namespace LoopbackPort {

// A TCP port on 127.0.0.1 that was free a moment ago.
quint16 freeTcpPort();

// Polls until something accepts connections on 127.0.0.1:port or timeoutMs passes.
bool waitUntilListening(quint16 port, int timeoutMs = 10000);

} // namespace LoopbackPort
