#pragma once

#include <QString>

// The process-wide set-up of the SRT library: srt_startup once, srt_cleanup at
// process end only (a later start after a cleanup would need a new startup,
// and another link end may still hold sockets). Any thread; nobody owns it.
namespace SrtRuntime {

// Starts the library on the first call, with its log limited to critical.
void ensureStarted();

// The library's text of the calling thread's last error.
QString lastErrorText();

// Closes a socket without lingering: a blocking close waits for unsent data
// for up to the linger time (minutes in file mode); non-blocking it returns at
// once while the library still delivers what was sent.
void closeSocket(int socket);

// Sends the whole buffer on a blocking socket within timeoutMs. File mode may
// take part of a buffer per call, so the rest is sent until the deadline.
// *sent gets the bytes handed over, so a caller knows a frame was cut.
bool sendAll(int socket, const QByteArray &data, int timeoutMs, qsizetype *sent = nullptr);

} // namespace SrtRuntime
