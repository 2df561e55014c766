#pragma once

#include "PythonPeer.h"

#include <QString>

// An HTTP peer in Python on a free loopback port whose bodies are larger than
// any client should take: it answers every GET at once and writes the body
// as fast as the client reads it, until the client goes away, then reports
// how many body bytes the connection took. Serves connections in parallel.
// Test thread; stopped by stop(), the destructor or the test process.
//
// Paths:
//   /endless           200, no length, the body ends only with the connection
//   /chunked           200, chunked, endless chunks of 64 KiB
//   /declared/N        200 with Content-Length N, then N bytes, unless the
//                      client goes away within 5 s of the headers
// Events: "listening", "done" {path, bytes} once per connection.
class EndlessHttpPeer : public PythonPeer
{
public:
    bool start();
    // "http://127.0.0.1:PORT" + path.
    QString url(const QString &path) const;
    // Waits for the end of the next connection; its body bytes, -1 on timeout.
    qint64 waitForDone(int timeoutMs = 10000);
};
