/*
 * Routes FFmpeg's log messages through a per-thread record of secrets and collected text. Making a
 * Scope installs the callback, moves the thread's current record into the Scope's members and
 * starts a fresh one; the callback consults that record for each message, and the destructor puts
 * the saved one back. Nested scopes on a thread must therefore end in the reverse order of their
 * making.
 */
#include "FfmpegLogCapture.h"

#include <QUrl>

#include <algorithm>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace {

struct ThreadState
{
    bool active = false;
    bool capture = false;
    QByteArrayList secrets;
    QByteArray text;
};

ThreadState &threadState()
{
    thread_local ThreadState state;
    return state;
}

// av_log_default_callback takes a va_list; this makes one for "%s".
void forwardLine(void *avClass, int level, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    av_log_default_callback(avClass, level, format, arguments);
    va_end(arguments);
}

} // namespace

void FfmpegLogCapture::install()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(&FfmpegLogCapture::callback); });
}

QByteArray FfmpegLogCapture::masked(QByteArray text, const QByteArrayList &secrets)
{
    // The longest first: a secret inside another must not leave parts of it.
    QByteArrayList ordered = secrets;
    std::sort(ordered.begin(), ordered.end(),
        [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    for (const QByteArray &secret : ordered) {
        // An empty pattern matches between all bytes, so it must not reach replace().
        if (secret.isEmpty())
            continue;
        text.replace(secret, "***");
        // A secret "a b" is also sought as "a%20b"; one that encodes to itself needs no second
        // pass.
        const QByteArray encoded = QUrl::toPercentEncoding(QString::fromUtf8(secret));
        if (encoded != secret)
            text.replace(encoded, "***");
    }
    return text;
}

QString FfmpegLogCapture::masked(const QString &text, const QStringList &secrets)
{
    QByteArrayList raw;
    for (const QString &secret : secrets)
        raw.append(secret.toUtf8());
    return QString::fromUtf8(masked(text.toUtf8(), raw));
}

void FfmpegLogCapture::callback(void *avClass, int level, const char *format, va_list arguments)
{
    ThreadState &state = threadState();
    if (!state.active) {
        av_log_default_callback(avClass, level, format, arguments);
        return;
    }
    // FFmpeg's level numbers grow with verbosity, so this keeps warnings and worse, even when the
    // log level hides them from the output.
    const bool collect = state.capture && level <= AV_LOG_WARNING;
    if (!collect && level > av_log_get_level())
        return;
    char line[kMaxLineBytes];
    int printPrefix = 0;
    // Cuts the line to the buffer and terminates it; printPrefix 0 leaves out FFmpeg's context
    // prefix.
    av_log_format_line2(avClass, level, format, arguments, line, sizeof line, &printPrefix);
    const QByteArray text = masked(QByteArray(line), state.secrets);
    // With 8000 bytes held, only the first 192 of the new text fit.
    if (collect && state.text.size() < kMaxCapturedBytes)
        state.text.append(text.left(kMaxCapturedBytes - state.text.size()));
    // The text goes as an argument, since a percent sign in it would otherwise be read as a
    // conversion.
    forwardLine(avClass, level, "%s", text.constData());
}

FfmpegLogCapture::Scope::Scope(const QStringList &secrets, bool capture)
{
    install();
    ThreadState &state = threadState();
    m_savedSecrets = state.secrets;
    m_savedText = state.text;
    m_savedActive = state.active;
    m_savedCapture = state.capture;
    state.secrets.clear();
    for (const QString &secret : secrets)
        state.secrets.append(secret.toUtf8());
    state.text.clear();
    state.active = true;
    state.capture = capture;
}

FfmpegLogCapture::Scope::~Scope()
{
    ThreadState &state = threadState();
    state.secrets = m_savedSecrets;
    state.text = m_savedText;
    state.active = m_savedActive;
    state.capture = m_savedCapture;
}

QString FfmpegLogCapture::Scope::capturedText() const
{
    return QString::fromUtf8(threadState().text);
}
