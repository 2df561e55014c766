#include "SongFromWindowTitle.h"

#include "foundation/PooledTask.h"
#include "foundation/SongTitle.h"
#include "platform/WindowTitleEnumerator.h"

#include <QDebug>
#include <QThreadPool>

SongFromWindowTitle::SongFromWindowTitle(QObject *parent)
    : QObject(parent)
    , m_lister([] {
        WindowTitleEnumerator enumerator;
        return enumerator.enumerateWindows();
    })
{
    connect(&m_pollTimer, &QTimer::timeout, this, &SongFromWindowTitle::checkCurrentSong);
    connect(&m_pollWatcher, &QFutureWatcher<PollResult>::finished, this,
        &SongFromWindowTitle::pollFinishedSlot);
}

SongFromWindowTitle::~SongFromWindowTitle()
{
    // A job still running finishes on its own; nothing of us reaches it.
    m_pollWatcher.disconnect(this);
}

SongFromWindowTitle::ErrorCode SongFromWindowTitle::setAppName(const QString &name)
{
    if (name.isEmpty()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No application specified"), NoApplication, LOG_WARNING);
        return NoApplication;
    }
    m_appName = name;
    return NoError;
}

SongFromWindowTitle::ErrorCode SongFromWindowTitle::setRemoveText(const QString &text)
{
    m_removeText = text;
    return NoError;
}

SongFromWindowTitle::ErrorCode SongFromWindowTitle::start()
{
    if (m_appName.isEmpty()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No application specified"), NoApplication, LOG_WARNING);
        return NoApplication;
    }
    m_currentSong.clear();
    ++m_pollGeneration;
    m_pollTimer.start(m_pollIntervalMs);
    return NoError;
}

SongFromWindowTitle::ErrorCode SongFromWindowTitle::stop()
{
    m_pollTimer.stop();
    ++m_pollGeneration;
    return NoError;
}

QString SongFromWindowTitle::currentSong() const
{
    return m_currentSong;
}

bool SongFromWindowTitle::isPollInFlight() const
{
    return m_pollInFlight;
}

void SongFromWindowTitle::setPollInterval(int ms)
{
    m_pollIntervalMs = qMax(1, ms);
}

void SongFromWindowTitle::setWindowLister(WindowLister lister)
{
    m_lister = std::move(lister);
}

SongFromWindowTitle::PollResult SongFromWindowTitle::poll(const WindowLister &lister,
    quint64 generation, const QString &appName, const QString &removeText)
{
    PollResult result;
    result.generation = generation;
    for (const WindowEntry &window : lister()) {
        if (window.processName == appName) {
            result.songTitle = window.title;
            break;
        }
    }
    if (!result.songTitle.isEmpty() && !removeText.isEmpty())
        result.songTitle = result.songTitle.remove(removeText, Qt::CaseSensitive).trimmed();
    return result;
}

void SongFromWindowTitle::checkCurrentSong()
{
    if (m_appName.isEmpty()) {
        qDebug() << "No application specified";
        return;
    }
    if (m_pollInFlight)
        return;
    m_pollInFlight = true;
    // Through PooledTask, so that the copies handed to the pool are ordered in
    // code the thread sanitizer follows.
    m_pollWatcher.setFuture(PooledTask::run(QThreadPool::globalInstance(),
        [lister = m_lister, generation = m_pollGeneration, appName = m_appName,
            removeText = m_removeText] { return poll(lister, generation, appName, removeText); }));
}

void SongFromWindowTitle::pollFinishedSlot()
{
    m_pollInFlight = false;
    const PollResult result = m_pollWatcher.result();
    if (result.generation != m_pollGeneration || result.songTitle.isEmpty())
        return;
    const QString title = SongTitle::fromOutside(result.songTitle);
    if (title != m_currentSong) {
        m_currentSong = title;
        emit songChangedSignal(title);
    }
}
