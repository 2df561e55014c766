/*
 * Turns a click on a pad into playback through a single source node. The click ends what runs,
 * then opens a local file on the spot, or hands a network address to the thread pool and waits for
 * finishStreamOpen. Cancelling raises the shared generation, so a late result is dropped. A range
 * end seen in progressTick and the node's playbackFinished both lead to finished, whereas stop
 * ends playback without an announcement of its own.
 */
#include "SoundboardPlayback.h"

#include "Announcer.h"
#include "SoundboardButton.h"
#include "SoundboardPadGrid.h"
#include "SourceOpenRegistry.h"
#include "WidgetClock.h"
#include "WidgetTimer.h"
#include "foundation/PooledTask.h"
#include "sources/APFileSourceNode.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace {
constexpr int kProgressIntervalMs = 50;
} // namespace

SoundboardPlayback::SoundboardPlayback(const SoundboardPadGrid *pads, WidgetClock *clock)
    : m_pads(pads)
    , m_openGeneration(std::make_shared<std::atomic<int>>(0))
    , m_progressTimer(clock->createTimer(false, this))
{
    connect(m_progressTimer, &WidgetTimer::timeout, this, &SoundboardPlayback::progressTick);
}

SoundboardPlayback::~SoundboardPlayback()
{
    // A running open returns early; its result finds no board.
    m_openGeneration->fetch_add(1);
    // Limited to an open in progress: it frees the pool thread from waiting on the network. Plain
    // playback on the node isn't stopped here.
    if (m_connecting >= 0 && m_source)
        m_source->abortIo();
}

SoundboardButton *SoundboardPlayback::padAt(int index) const
{
    return m_pads->at(index);
}

void SoundboardPlayback::setSource(APFileSourceNode *node)
{
    // Dropped even when the same node is set again; otherwise playbackFinished would be connected
    // twice.
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    if (node != m_source) {
        // What ran on the old node is over for the board; the owner decides
        // about the node itself.
        cancelConnecting();
        if (m_playing >= 0) {
            padAt(m_playing)->setPlaying(false);
            m_playing = -1;
            m_progressTimer->stop();
        }
    }
    // Assigned after cancelConnecting, which has to abort the I/O of the node m_source pointed to
    // until now.
    m_source = node;
    if (m_source)
        m_sourceConnections.append(connect(m_source, &APFileSourceNode::playbackFinished, this,
            &SoundboardPlayback::sourceFinished));
}

void SoundboardPlayback::stopOrCancel(int index)
{
    // Any other index changes nothing, so emptying an idle pad leaves the running one alone.
    if (m_playing == index)
        stop();
    if (m_connecting == index)
        cancelConnecting();
}

void SoundboardPlayback::setRange(double startSeconds, double endSeconds)
{
    // An end of 0 stands for no range end, and negative values become 0.
    m_rangeStart = std::max(startSeconds, 0.0);
    m_rangeEnd = std::max(endSeconds, 0.0);
}

bool SoundboardPlayback::progress(double &fraction, double &remainingSeconds) const
{
    // On false both output arguments keep their old values.
    if (m_playing < 0 || !m_source)
        return false;
    const double position = m_source->getPosition();
    const double duration = m_source->getDuration();
    // A range end beyond the duration is ignored: 40 to 90 in a track of 60 seconds ends at 60. At
    // position 45 the fraction is then 5 / 20 = 0.25, with 15 seconds remaining.
    const double end = m_rangeEnd > 0.0 && m_rangeEnd < duration ? m_rangeEnd : duration;
    const double span = end - m_rangeStart;
    fraction = span > 0.0 ? std::clamp((position - m_rangeStart) / span, 0.0, 1.0) : 0.0;
    remainingSeconds = std::max(end - position, 0.0);
    return true;
}

void SoundboardPlayback::announce(SoundboardButton *button, const QString &format, int politeness)
{
    announceForAccessibility(button, format.arg(button->accessibleName()), politeness);
}

void SoundboardPlayback::stop()
{
    // Done whether or not a pad counts as playing, so the node is idle and closed afterwards for
    // the next open.
    if (m_source) {
        if (m_source->isActive())
            m_source->stop();
        if (m_source->isFileOpen())
            m_source->closeFile();
    }
    if (m_playing >= 0)
        padAt(m_playing)->setPlaying(false);
    m_playing = -1;
    m_progressTimer->stop();
}

void SoundboardPlayback::cancelConnecting()
{
    if (m_connecting < 0)
        return;
    // Raised before the abort: a task still waiting in the pool then finds its number outdated,
    // and one that fails through the abort reports a result that is no longer current.
    m_openGeneration->fetch_add(1);
    if (m_source)
        m_source->abortIo();
    padAt(m_connecting)->setConnecting(false);
    m_connecting = -1;
}

void SoundboardPlayback::click(int index)
{
    SoundboardButton *button = padAt(index);
    if (button->isEmpty())
        return;
    // Playing and connecting are tested before analysing, so a pad can still be stopped while its
    // track is being analysed.
    if (m_playing == index) {
        stop();
        announce(button, QCoreApplication::translate("SoundboardWidget", "%1, stopped"));
        return;
    }
    if (m_connecting == index) {
        cancelConnecting();
        announce(button, QCoreApplication::translate("SoundboardWidget", "%1, cancelled"));
        return;
    }
    if (button->isAnalysing()) {
        announce(button, QCoreApplication::translate("SoundboardWidget", "%1, still analyzing"));
        return;
    }
    stop();
    cancelConnecting();
    if (!m_source)
        return;
    if (m_source->isFileOpen())
        m_source->closeFile();
    const QString path = button->filePath();
    if (APFileSourceNode::isNetworkUrl(path)) {
        openStream(index, path);
        return;
    }
    // Opened directly on the GUI thread, so playback can follow without the generation check that
    // streams need.
    if (m_source->openFile(path, false) != APFileSourceNode::NoError) {
        announce(button, QCoreApplication::translate("SoundboardWidget", "%1, could not be opened"),
            Announcer::Assertive);
        return;
    }
    startPlayback(index);
}

void SoundboardPlayback::openStream(int index, const QString &path)
{
    // fetch_add returns the old value, so the 1 is added again: a counter at 4 goes to 5 and this
    // open is number 5. A cancel makes it 6, and number 5 is void.
    const int generation = m_openGeneration->fetch_add(1) + 1;
    m_connecting = index;
    padAt(index)->setConnecting(true);
    announce(padAt(index), QCoreApplication::translate("SoundboardWidget", "%1, connecting"));

    std::shared_ptr<std::atomic<int>> current = m_openGeneration;
    QPointer<SoundboardPlayback> self(this);
    APFileSourceNode *node = m_source;
    // Registered before the task is queued, so the time it waits in the pool counts as well. The
    // task holds a plain node pointer, and unregisterOpen is its last step because the node isn't
    // used after that.
    SourceOpenRegistry::registerOpen(node);
    PooledTask::start(
        QThreadPool::globalInstance(), [self, current, generation, node, path, index] {
            // Asked under the node's open lock: a cancel before this point leaves
            // the node alone (it may hold a file opened since), one after it
            // aborts the running I/O.
            const APFileSourceNode::FileSourceError result = node->openFile(
                path, false, [&current, generation] { return current->load() == generation; });
            const bool failed = result != APFileSourceNode::NoError;
            // Posted to the application object, since the board may be gone by then; self is
            // tested on the GUI thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, failed, index] {
                    if (self)
                        self->finishStreamOpen(generation, failed, index);
                },
                Qt::QueuedConnection);
            SourceOpenRegistry::unregisterOpen(node);
        });
}

void SoundboardPlayback::finishStreamOpen(int generation, bool failed, int index)
{
    if (generation != m_openGeneration->load() || m_connecting != index)
        return;
    m_connecting = -1;
    SoundboardButton *button = padAt(index);
    button->setConnecting(false);
    // Success in the task isn't enough: the node must still be there and hold an open file when
    // the queued call arrives.
    if (failed || !m_source || !m_source->isFileOpen()) {
        announce(button, QCoreApplication::translate("SoundboardWidget", "%1, could not be opened"),
            Announcer::Assertive);
        return;
    }
    startPlayback(index);
}

void SoundboardPlayback::startPlayback(int index)
{
    SoundboardButton *button = padAt(index);
    // Cleared before the signal, so the range of the previous pad doesn't carry over. A directly
    // connected slot may call setRange during the emit, and the values are read again right after
    // it.
    m_rangeStart = 0.0;
    m_rangeEnd = 0.0;
    emit padTriggered(button->uid());
    // Checked again because a slot may have taken the node away during the emit.
    if (!m_source)
        return;
    if (m_rangeStart > 0.0)
        m_source->seek(m_rangeStart);
    m_playing = index;
    button->setPlaying(true);
    m_source->play();
    m_progressTimer->start(kProgressIntervalMs);
    announce(button, QCoreApplication::translate("SoundboardWidget", "%1, playing"));
}

void SoundboardPlayback::progressTick()
{
    if (!m_source || m_playing < 0)
        return;
    const double position = m_source->getPosition();
    const double duration = m_source->getDuration();
    // The range end is enforced by this tick, so playback can run past it by about one interval.
    // It comes before the duration check and so works without a known duration too.
    if (m_rangeEnd > 0.0 && position >= m_rangeEnd) {
        m_source->stop();
        finished();
        return;
    }
    if (duration <= 0.0)
        return;
    const double end = m_rangeEnd > 0.0 && m_rangeEnd < duration ? m_rangeEnd : duration;
    const double span = end - m_rangeStart;
    // An empty span counts as complete here, which also avoids a division by zero.
    const double fraction = span > 0.0 ? (position - m_rangeStart) / span : 1.0;
    padAt(m_playing)->setPlaybackProgress(fraction, std::max(end - position, 0.0));
}

void SoundboardPlayback::sourceFinished()
{
    // Queued from the audio thread: a pad started since then plays on.
    if (m_source && m_source->isActive())
        return;
    finished();
}

void SoundboardPlayback::finished()
{
    // A queued end can arrive after stop has already reset the index; nothing is announced then.
    if (m_playing >= 0) {
        SoundboardButton *button = padAt(m_playing);
        button->setPlaying(false);
        announce(button, QCoreApplication::translate("SoundboardWidget", "%1, finished"));
    }
    m_playing = -1;
    m_progressTimer->stop();
    if (m_source && m_source->isFileOpen())
        m_source->closeFile();
}
