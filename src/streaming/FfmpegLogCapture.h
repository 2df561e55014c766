#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <cstdarg>

// The process-wide FFmpeg log callback, installed once, and the per-thread
// scopes that use it: while a Scope lives on a thread, FFmpeg messages logged
// by that thread have the given secrets masked before they go anywhere, and,
// when capturing, those of level warning or worse are collected as well (the
// server's refusal texts of an RTMP open). Every message is passed on to
// FFmpeg's own log output. Messages of other threads are not touched. The
// callback runs on whichever thread FFmpeg logs from; a Scope belongs to the
// thread that made it (the RTMP streamer's GUI thread).
class FfmpegLogCapture
{
public:
    // Collected text beyond this is dropped.
    static constexpr int kMaxCapturedBytes = 8192;
    static constexpr int kMaxLineBytes = 1024;

    static void install();

    // Masks secrets as "***" (also in their percent-encoded form).
    static QByteArray masked(QByteArray text, const QByteArrayList &secrets);
    static QString masked(const QString &text, const QStringList &secrets);

    class Scope
    {
    public:
        Scope(const QStringList &secrets, bool capture);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

        // What was collected so far (masked), as UTF-8 text.
        QString capturedText() const;

    private:
        // The scope this one hides on the same thread, restored at its end.
        QByteArrayList m_savedSecrets;
        QByteArray m_savedText;
        bool m_savedActive = false;
        bool m_savedCapture = false;
    };

private:
    static void callback(void *avClass, int level, const char *format, va_list arguments);
};
