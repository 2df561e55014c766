/*
 * Refuses to act as a title source, because no application name is accepted and starting therefore
 * ends at the check for an empty name. The rest is the polling frame: a generation number ties
 * each result to the run that asked for it, and a finished poll announces a cleaned title if it is
 * new.
 */
#include "SongFromApp.h"

#include "foundation/SongTitle.h"

SongFromApp::SongFromApp(QObject *parent)
    : QObject(parent)
{
    connect(&m_pollTimer, &QTimer::timeout, this, &SongFromApp::checkCurrentSong);
    connect(&m_pollWatcher, &QFutureWatcher<PollResult>::finished, this,
        &SongFromApp::pollFinishedSlot);
}

// Neither branch stores the name, so m_appName stays empty, which is what start() tests.
SongFromApp::ErrorCode SongFromApp::setAppName(const QString &name)
{
    if (name.isEmpty()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No application specified"), NoApplication, LOG_WARNING);
        return NoApplication;
    }
    setLastError(QStringLiteral("Song from application is only supported on macOS"), NotSupported,
        LOG_WARNING);
    return NotSupported;
}

SongFromApp::ErrorCode SongFromApp::setOutputFormat(const QString &format)
{
    m_outputFormat = format;
    return NoError;
}

SongFromApp::ErrorCode SongFromApp::start()
{
    // No name is ever taken on this platform.
    if (m_appName.isEmpty()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No application specified"), NoApplication, LOG_WARNING);
        return NoApplication;
    }
    m_currentSong.clear();
    ++m_pollGeneration;
    m_pollTimer.start(1000);
    return NoError;
}

SongFromApp::ErrorCode SongFromApp::stop()
{
    m_pollTimer.stop();
    // Makes a poll still under way outdated: a result of generation 3 that arrives when the
    // counter is at 4 is dropped in pollFinishedSlot().
    ++m_pollGeneration;
    return NoError;
}

QString SongFromApp::outputFormat() const
{
    return m_outputFormat;
}

void SongFromApp::checkCurrentSong()
{
    // Nothing to ask on this platform; no poll job is started.
}

void SongFromApp::pollFinishedSlot()
{
    m_pollInFlight = false;
    const PollResult result = m_pollWatcher.result();
    if (result.generation != m_pollGeneration)
        return;
    if (!result.supported) {
        setLastError(QStringLiteral("Unsupported application: ") + m_appName,
            UnsupportedApplication, LOG_CRITICAL);
        return;
    }
    // Cleaned before the comparison, so that like is compared with like: m_currentSong holds
    // cleaned text.
    const QString title = SongTitle::fromOutside(result.songTitle);
    if (title.isEmpty() || title == m_currentSong)
        return;
    m_currentSong = title;
    emit songChangedSignal(title);
}
