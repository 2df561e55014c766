/*
 * Runs one deck: it takes a file or stream address into the source node it was handed, drives
 * playback and reports each change through signals. Files open synchronously in loadTrack().
 * Stream addresses are only kept until play, preload or a reconnect opens them on the thread pool,
 * and the result comes back to finishUrlOpen() on the GUI thread. A shared generation counter ties
 * each result to its request, so cancelling or starting another open makes the older result stale.
 * Play state is not stored as truth but asked from the source, so code that changes it ends with
 * notifyTransport(). The analyzer's signals fill in waveform and silence cues while the deck is
 * already in use.
 */
#include "player/Deck.h"

#include "audio/APGainNode.h"
#include "foundation/PooledTask.h"
#include "foundation/SongTitle.h"
#include "library/WaveformAnalyzer.h"
#include "sources/APFileSourceNode.h"
#include "sources/StreamUrl.h"
#include "widgets/SourceOpenRegistry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamplesPerPeak = 512;
// The wait after a failed reconnect attempt; the first attempt after a lost connection starts at
// once.
constexpr int kReconnectDelayMs = 2000;

// Addresses are logged in the same display form that titles are given, not raw.
QString logUrl(const QString &url)
{
    return StreamUrl::forDisplay(url);
}

} // namespace

// The generation counter lives in a shared pointer because a pool task may still read it after the
// deck is gone.
Deck::Deck(QObject *parent)
    : QObject(parent)
    , m_openGeneration(std::make_shared<std::atomic<int>>(0))
    , m_analyzer(new WaveformAnalyzer(this))
{
    connect(m_analyzer, &WaveformAnalyzer::analysisComplete, this, &Deck::waveformAnalysisComplete);
    // Stored as well as passed on, so that a reader asking between two signals gets the current
    // value.
    connect(m_analyzer, &WaveformAnalyzer::analysisProgress, this, [this](float fraction) {
        m_analysisProgress = fraction;
        emit analysisProgressChanged(fraction);
    });
    connect(m_analyzer, &WaveformAnalyzer::analysisFailed, this, &Deck::analysisFailed);
    connect(m_analyzer, &WaveformAnalyzer::silenceStartDetected, this, &Deck::silenceStartDetected);
    connect(m_analyzer, &WaveformAnalyzer::silenceDetected, this, &Deck::silenceDetected);

    // One shot is enough: each failed attempt arms the timer again in finishUrlOpen().
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &Deck::reconnectTimerFired);
}

Deck::~Deck() = default;

QString Deck::letter() const
{
    return m_index != 0 ? QStringLiteral("B") : QStringLiteral("A");
}

void Deck::setFileSourceNode(APFileSourceNode *node)
{
    // Both cancels must run while m_source is still the old node, since cancelPendingOpen() aborts
    // the I/O on m_source.
    cancelReconnect();
    cancelPendingOpen();
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = node;
    if (m_source) {
        connect(m_source, &APFileSourceNode::positionChanged, this, &Deck::sourcePositionChanged);
        connect(m_source, &APFileSourceNode::playbackFinished, this, &Deck::sourcePlaybackFinished);
        // Queued, so that the reconnect, which stops and closes the node, runs from the event loop
        // and not inside the node's own signal. The slot can therefore arrive late and checks the
        // deck's state again.
        connect(m_source, &APFileSourceNode::connectionLost, this, &Deck::sourceConnectionLost,
            Qt::QueuedConnection);
        connect(m_source, &APFileSourceNode::metadataUpdated, this, &Deck::sourceMetadataUpdated,
            Qt::QueuedConnection);
    }
    notifyTransport();
}

void Deck::setGainNode(APGainNode *node)
{
    // The volume is held by the deck and pushed to each new node, so it survives a change of
    // nodes. Null detaches.
    m_gainNode = node;
    if (m_gainNode)
        m_gainNode->setLinearGain(m_volume);
}

void Deck::setNormalizationGainNode(APGainNode *node)
{
    m_normalizationGainNode = node;
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(m_normalizationGain);
}

void Deck::setNormalizationGain(double linear)
{
    m_normalizationGain = linear;
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(linear);
}

void Deck::setWaveform(const QList<float> &minPeaks, const QList<float> &maxPeaks)
{
    m_minPeaks = minPeaks;
    m_maxPeaks = maxPeaks;
    ++m_peaksRevision;
}

void Deck::dropWaveform()
{
    // Tested before the clear: dropping an already empty waveform leaves the revision as it is, so
    // nobody redraws for nothing.
    if (!m_minPeaks.isEmpty())
        ++m_peaksRevision;
    m_minPeaks.clear();
    m_maxPeaks.clear();
}

// ---------------------------------------------------------------- switches and volume

void Deck::setOnAir(bool on)
{
    if (on == m_onAir)
        return;
    m_onAir = on;
    emit onAirChanged(on);
}

void Deck::setCueEnabled(bool on)
{
    if (on == m_cueEnabled)
        return;
    m_cueEnabled = on;
    emit cueChanged(on);
}

void Deck::setRepeat(bool on)
{
    if (on == m_repeat)
        return;
    m_repeat = on;
    emit repeatChanged(on);
}

void Deck::setVolume(float linear)
{
    // Setting the same value again ends here, which keeps a control that both follows and sets the
    // volume from looping.
    if (linear == m_volume)
        return;
    m_volume = linear;
    if (m_gainNode)
        m_gainNode->setLinearGain(linear);
    emit volumeChanged(linear);
}

int Deck::volumePercent() const
{
    // Rounded, not cut: 0.296 reads as 30, where a plain cast would give 29. A percentage set
    // through setVolumePercent() reads back unchanged in spite of float error.
    return int(std::lround(m_volume * 100.0f));
}

void Deck::setVolumePercent(int percent)
{
    setVolume(float(percent) / 100.0f);
}

bool Deck::setCrossfadeSource(const QString &deckName)
{
    if (deckName == m_crossfadeSource)
        return false;
    m_crossfadeSource = deckName;
    return true;
}

// ---------------------------------------------------------------- queries

bool Deck::hasIdleStreamUrl() const
{
    // An address is idle when nothing is open and no open is running. This also holds in the pause
    // between two reconnect attempts, when m_reconnecting is set but m_connecting is not.
    return m_source && !m_source->isFileOpen() && !m_connecting && !m_location.isEmpty()
        && APFileSourceNode::isNetworkUrl(m_location);
}

bool Deck::findsStartCue() const
{
    // A source that is already playing is not held back, even while the start cue is still being
    // searched.
    return m_source && m_cuePoints.findsStartCue() && !m_source->isActive();
}

DeckState Deck::deckState() const
{
    const bool active = m_source && m_source->isActive();
    // The order of the tests decides, as several can hold at once. A file waiting for its start
    // cue is also open and would otherwise show as Paused. A running reconnect attempt has both
    // flags set and must show as Reconnecting, and between attempts the address is idle too, so
    // StreamIdle is tested late.
    if (findsStartCue() && !m_connecting)
        return DeckState::FindingStartCue;
    if (m_connecting && !m_reconnecting)
        return DeckState::Connecting;
    if (m_reconnecting)
        return DeckState::Reconnecting;
    if (active)
        return DeckState::Playing;
    if (m_source && m_source->isFileOpen())
        return DeckState::Paused;
    if (hasIdleStreamUrl())
        return DeckState::StreamIdle;
    return DeckState::Empty;
}

bool Deck::isPlaying() const
{
    return m_source && m_source->isActive();
}

bool Deck::isLoaded() const
{
    return m_source && m_source->isFileOpen();
}

bool Deck::hasTrack() const
{
    return isLoaded() || m_connecting || hasIdleStreamUrl();
}

bool Deck::isNetworkStream() const
{
    return m_source && m_source->isNetworkStream();
}

bool Deck::isLive() const
{
    return m_source && m_source->isLive();
}

double Deck::positionSeconds() const
{
    return isLoaded() ? m_source->getPosition() : 0.0;
}

double Deck::endPositionSeconds() const
{
    if (!m_source)
        return m_durationSeconds;
    return m_cuePoints.playEnd(m_durationSeconds, positionSeconds());
}

// Without a source the defaults are returned, with open false, which restorePlayback() ignores.
DeckPlaybackSnapshot Deck::playbackSnapshot() const
{
    DeckPlaybackSnapshot snapshot;
    if (!m_source)
        return snapshot;
    snapshot.playing = m_source->isActive();
    snapshot.open = m_source->isFileOpen();
    snapshot.location = m_location;
    snapshot.positionSeconds = snapshot.open ? m_source->getPosition() : 0.0;
    return snapshot;
}

bool Deck::isStreamish() const
{
    return hasIdleStreamUrl() || isNetworkStream();
}

bool Deck::isPlayable() const
{
    // An idle address counts as playable because play() opens it.
    return (isLoaded() || hasIdleStreamUrl()) && !m_connecting;
}

bool Deck::canPlayPause() const
{
    return isPlayable() && !findsStartCue();
}

bool Deck::canStop() const
{
    // The second part lets the user end the retries between two reconnect attempts, when nothing
    // is open.
    return isLoaded() || (isStreamish() && (m_connecting || m_reconnecting));
}

bool Deck::canRepeat() const
{
    return isPlayable();
}

bool Deck::canUseCues() const
{
    return isPlayable() && !isStreamish();
}

bool Deck::canEject() const
{
    return isLoaded() || hasIdleStreamUrl() || m_connecting;
}

// ---------------------------------------------------------------- seeking

void Deck::seek(double seconds)
{
    // No range check and no test for streams here; seekTo() is the checked way in. The signal goes
    // out even without a source.
    if (m_source)
        m_source->seek(seconds);
    emit positionMoved(seconds);
}

bool Deck::seekTo(double seconds)
{
    if (!isLoaded() || m_durationSeconds <= 0.0 || m_source->isNetworkStream())
        return false;
    // In a track of 180 s, a request for 250 lands on 180 and one for -5 on 0.
    seek(std::clamp(seconds, 0.0, m_durationSeconds));
    return true;
}

bool Deck::previousCue()
{
    return isLoaded() && seekToCue(m_cuePoints.previousTarget(m_source->getPosition()));
}

bool Deck::nextCue()
{
    return isLoaded() && seekToCue(m_cuePoints.nextTarget(m_source->getPosition()));
}

bool Deck::seekToCue(std::optional<double> target)
{
    if (!target)
        return false;
    // A target without a known length still returns true, but the position stays where it is.
    if (m_durationSeconds > 0.0)
        seek(*target);
    return true;
}

// ---------------------------------------------------------------- transport

void Deck::notifyTransport()
{
    // Sent on every call, while playStateChanged goes out only when the source's state differs
    // from the last one reported. The new state is stored before that signal, so a slot that calls
    // back into the deck does not cause it twice.
    emit transportChanged();
    const bool active = isPlaying();
    if (active != m_lastPlayState) {
        m_lastPlayState = active;
        emit playStateChanged(active);
    }
}

void Deck::play()
{
    if (!m_source)
        return;
    if (m_source->isFileOpen()) {
        // An open source that has not finished just continues. A finished file is rewound to its
        // start position first, and a finished stream has nothing to rewind to, so its address is
        // opened again.
        if (!m_source->isFinished()) {
            startPlayback();
        } else if (!m_source->isNetworkStream()) {
            seek(m_cuePoints.startPosition());
            startPlayback();
        } else {
            reconnectNow();
        }
        return;
    }
    if (hasIdleStreamUrl())
        reconnectNow();
}

void Deck::startPlayback()
{
    // The jump to a start cue comes before play(), so that nothing in front of the cue is heard.
    if (const std::optional<double> s = m_cuePoints.startCueAhead(m_source->getPosition()))
        m_source->seek(*s);
    m_source->play();
    emit playbackRunning(true);
    notifyTransport();
}

void Deck::pause()
{
    if (!m_source)
        return;
    m_source->pause();
    emit playbackRunning(false);
    notifyTransport();
}

// Four cases: an open still running is cancelled, an open file is rewound, an open stream is
// closed and its address kept, and otherwise only the transport is reported. The last one also
// serves the pause between reconnect attempts, where clearing the retry has changed the state to
// show.
void Deck::stop()
{
    cancelReconnect();
    const bool networkLocation = APFileSourceNode::isNetworkUrl(m_location);
    if (m_connecting && networkLocation) {
        // Must come first: it makes the running open's result stale, so that a late success cannot
        // fill the deck again.
        cancelPendingOpen();
        // The kept title and artist are used, not the current ones, which may be the song the
        // stream last reported.
        enterStreamIdle(
            m_location, m_keptTitle, m_keptArtist, m_keptCover, urlDisplayName(m_location));
        emit trackMetadataChanged(QString(), QString());
    } else if (m_source && m_source->isFileOpen() && !m_source->isNetworkStream()) {
        m_source->stop();
        emit playbackRunning(false);
        notifyTransport();
        m_cuePoints.dropKeptEnd();
        seek(m_cuePoints.startPosition());
    } else if (m_source && m_source->isFileOpen()) {
        enterStreamIdle(
            m_location, m_keptTitle, m_keptArtist, m_keptCover, urlDisplayName(m_location));
        emit trackMetadataChanged(QString(), QString());
    } else {
        notifyTransport();
    }
}

// Closes whatever is open without any signal; the callers clear their fields and then report the
// transport.
void Deck::stopSource()
{
    if (!m_source)
        return;
    if (m_source->isActive())
        m_source->stop();
    if (m_source->isFileOpen())
        m_source->closeFile();
}

// Ends all background work before clearing the fields, and emits only once they are empty, so that
// a slot reading the deck sees no remains of the old track. A failed file load or first stream
// open ends here too.
void Deck::unload()
{
    cancelReconnect();
    cancelPendingOpen();
    m_analyzer->cancel();
    m_cuePoints.endSilenceWait();
    stopSource();
    clearStreamInfo();
    m_location.clear();
    m_title.clear();
    m_artist.clear();
    m_durationSeconds = 0.0;
    m_coverImage = QImage();
    m_cuePoints.clearCues();
    dropWaveform();
    m_analysisProgress = -1.0f;
    emit coverChanged(QImage(), false);
    emit unloaded();
    notifyTransport();
}

void Deck::eject()
{
    unload();
    emit ejected();
}

void Deck::sourcePositionChanged(double p)
{
    // A kept end, set in applyDetectedCuePoints(), is reconsidered against the new position before
    // the end is worked out.
    m_cuePoints.dropKeptEndBefore(m_durationSeconds, p);
    const double e = m_cuePoints.effectiveEnd(m_durationSeconds, positionSeconds());
    // With an effective end of 175 in a track of 180 s, the first report at or past 175 rewinds a
    // repeating track and stops any other. An end of 0 does not count.
    if (p >= e && e > 0.0 && m_cuePoints.usesEndCue()) {
        if (m_repeat) {
            if (m_source && m_source->isFileOpen() && m_durationSeconds > 0.0)
                seek(m_cuePoints.startPosition());
        } else {
            // Stopped before trackFinished, so that a listener that loads or plays the next track
            // from the signal is not stopped right after.
            stop();
            emit trackFinished();
        }
        // No positionUpdate here: p is the old place, and sending it would undo the move to the
        // start on the display.
        return;
    }
    emit positionUpdate(p, m_durationSeconds);
}

void Deck::sourcePlaybackFinished()
{
    m_cuePoints.dropKeptEnd();
    if (!m_source)
        return;
    // A live stream has no end of its own, so finishing means it broke off, and it is opened again
    // whatever the repeat switch says.
    if (m_source->isLive()) {
        reconnectNow();
        return;
    }
    if (m_repeat) {
        if (m_source->isFileOpen() && m_durationSeconds > 0.0)
            seek(m_cuePoints.startPosition());
        play();
        return;
    }
    if (m_source->isNetworkStream()) {
        // A stream that ended goes back to its address. A file stays open at its end instead, and
        // play() rewinds it.
        stop();
    } else {
        emit playbackRunning(false);
        emit timesChanged(m_durationSeconds);
        notifyTransport();
    }
    emit trackFinished();
}

void Deck::restorePlayback(const DeckPlaybackSnapshot &snapshot)
{
    if (!snapshot.open || snapshot.location.isEmpty() || !m_source)
        return;
    // A network open may take seconds: it runs in the background like any
    // other stream open, so that a chain rebuild never blocks the window.
    if (APFileSourceNode::isNetworkUrl(snapshot.location)) {
        m_location = snapshot.location;
        // Only a stream that was playing is retried when the open fails; one that was merely open
        // is unloaded by finishUrlOpen().
        m_reconnecting = snapshot.playing;
        openUrlAsync(snapshot.location, m_keptTitle, m_keptArtist, m_keptCover, snapshot.playing);
        return;
    }
    if (m_source->openFile(snapshot.location, false) != APFileSourceNode::NoError)
        return;
    m_location = snapshot.location;
    m_durationSeconds = m_source->getDuration();
    // The old position is used only inside the newly read length: 200 s is not sought in a file of
    // 180 s.
    if (snapshot.positionSeconds > 0.0 && m_durationSeconds > snapshot.positionSeconds)
        m_source->seek(snapshot.positionSeconds);
    emit positionMoved(snapshot.positionSeconds);
    if (snapshot.playing) {
        // Not startPlayback(), which could jump to a start cue and lose the restored position.
        m_source->play();
        emit playbackRunning(true);
    }
    notifyTransport();
}

// ---------------------------------------------------------------- loading

void Deck::cancelReconnect()
{
    // Ends the retries only; an open already running needs cancelPendingOpen() as well.
    m_reconnecting = false;
    m_reconnectTimer.stop();
}

void Deck::cancelPendingOpen()
{
    // Raised even when no open runs. If an open started as generation 5, the counter is now 6, so
    // the task skips the node if it has not got there yet, and finishUrlOpen() drops a result that
    // is already queued.
    m_openGeneration->fetch_add(1);
    if (m_connecting) {
        // Reset here because finishUrlOpen() returns on a stale generation before it would do so.
        m_connecting = false;
        if (m_source)
            m_source->abortIo();
    }
}

void Deck::clearStreamInfo()
{
    m_keptTitle.clear();
    m_keptArtist.clear();
    m_streamTitle.clear();
    m_streamArtist.clear();
    m_keptCover = QImage();
}

// Returns true for a network location as soon as the address is kept, which says nothing about
// whether it can be opened. For a file, false means that there is no source or that the open
// failed, and a failed open leaves the deck empty.
bool Deck::loadTrack(const QString &location, const QString &title, const QString &artist,
    const QImage &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue,
    std::optional<double> silenceThresholdDb)
{
    m_cuePoints.forgetPreviousTarget();
    if (!m_source)
        return false;
    m_cuePoints.endSilenceWait();
    if (APFileSourceNode::isNetworkUrl(location)) {
        keepStreamUrl(location, title, artist, cover);
        return true;
    }

    cancelReconnect();
    // Before the source is reused, so that a stream open still waiting in the pool cannot replace
    // this file.
    cancelPendingOpen();
    clearStreamInfo();
    stopSource();
    m_coverImage = QImage();

    if (m_source->openFile(location, true) != APFileSourceNode::NoError) {
        unload();
        return false;
    }
    const APFileSourceNode::Metadata metadata = m_source->getMetadata();
    if (!metadata.coverArt.isEmpty())
        m_coverImage = QImage::fromData(metadata.coverArt);
    m_location = location;
    // The library's title and artist come from the file's tags and name: the
    // status documents, the web remote and the station show them as any
    // title from outside.
    m_artist = SongTitle::fromOutside(artist);
    m_durationSeconds = m_source->getDuration();
    m_cuePoints.set(cues, useStartCue, useEndCue);
    m_cuePoints.dropKeptEnd();
    // A start cue at 12.5 s puts the fresh track at 12.5 instead of 0. The cues must be set before
    // this.
    if (const std::optional<double> start = m_cuePoints.startCueAhead(0.0))
        m_source->seek(*start);
    // baseName() ends at the first dot, so an untitled "Live.Set.mp3" becomes "Live".
    m_title = SongTitle::fromOutside(title.isEmpty() ? QFileInfo(location).baseName() : title);
    dropWaveform();

    // The library's cover first; without one the file's own picture.
    emit coverChanged(cover.isNull() ? m_coverImage : cover, false);
    emit fileLoaded();
    emit cuesChanged();
    m_analysisProgress = 0.0f;
    emit analysisProgressChanged(0.0f);

    if (silenceThresholdDb && m_durationSeconds > 0.0) {
        // The wait begins before the analysis, because the silence slots ignore results while no
        // wait is pending.
        m_cuePoints.beginSilenceWait(*silenceThresholdDb);
        m_analyzer->start(location, m_durationSeconds, *silenceThresholdDb, kSamplesPerPeak);
    } else {
        m_analyzer->start(location, kSamplesPerPeak);
    }
    emit waveformAnalysisStarted(m_title);

    emit positionMoved(m_cuePoints.startPosition());
    notifyTransport();
    return true;
}

void Deck::loadUrl(const QString &url)
{
    if (!m_source)
        return;
    keepStreamUrl(url, QString(), QString(), QImage());
}

// Nothing is opened here. Unlike enterStreamIdle(), this also ends a running open and the retries.
void Deck::keepStreamUrl(
    const QString &location, const QString &title, const QString &artist, const QImage &cover)
{
    cancelReconnect();
    cancelPendingOpen();
    enterStreamIdle(location, title, artist, cover, urlDisplayName(location));
}

// Leaves m_connecting and m_reconnecting alone on purpose: beginUrlOpen() and a failed reconnect
// come through here with them set, and the state reported at the end depends on them.
void Deck::enterStreamIdle(const QString &location, const QString &title, const QString &artist,
    const QImage &cover, const QString &fallbackTitle)
{
    m_analyzer->cancel();
    m_cuePoints.endSilenceWait();
    stopSource();
    // Copies first: the arguments may be our own members.
    const QString newLocation = location;
    // An older library names a stream by its full address: never show its password.
    const QString newTitle = SongTitle::fromOutside(StreamUrl::forDisplay(title));
    const QString newArtist = SongTitle::fromOutside(artist);
    const QImage newCover = cover;
    m_location = newLocation;
    // The fallback goes into m_title only. m_keptTitle stays empty without a given title, so that
    // finishUrlOpen() can tell and use the host name.
    m_title = newTitle.isEmpty() ? fallbackTitle : newTitle;
    m_artist = newArtist;
    m_keptTitle = newTitle;
    m_keptArtist = newArtist;
    m_keptCover = newCover;
    m_streamTitle.clear();
    m_streamArtist.clear();
    m_durationSeconds = 0.0;
    m_cuePoints.clearAll();
    m_coverImage = QImage();
    dropWaveform();
    m_analysisProgress = -1.0f;
    emit coverChanged(newCover, true);
    emit streamKept();
    notifyTransport();
}

void Deck::preloadStream()
{
    if (!hasIdleStreamUrl())
        return;
    openUrlAsync(m_location, m_title, m_artist, reopenCover(), false);
}

// enterStreamIdle() clears m_coverImage, so the picture on show is handed through as the kept
// cover and survives the reopening.
QImage Deck::reopenCover() const
{
    return m_coverImage.isNull() ? m_keptCover : m_coverImage;
}

void Deck::reconnectNow()
{
    // play() comes here for an idle address too, so a failed open is then retried instead of
    // unloading the deck.
    m_reconnecting = true;
    openUrlAsync(m_location, m_title, m_artist, reopenCover(), true);
}

void Deck::beginUrlOpen(const QString &location, const QString &title, const QString &artist,
    const QImage &cover, bool autoPlay)
{
    m_openGeneration->fetch_add(1);
    // Set before enterStreamIdle(), whose transport report must already show the open as running.
    m_connecting = true;
    m_autoPlayAfterOpen = autoPlay;
    // Only the timer stops. m_reconnecting stays, since finishUrlOpen() reads it to choose between
    // retrying and giving up.
    m_reconnectTimer.stop();
    if (m_source)
        m_source->abortIo();
    enterStreamIdle(location, title, artist, cover, tr("Opening URL..."));
}

void Deck::openUrlAsync(const QString &location, const QString &title, const QString &artist,
    const QImage &cover, bool autoPlay)
{
    if (!m_source)
        return;
    // A copy, because the argument may be m_location, which enterStreamIdle() assigns, and because
    // the task needs its own.
    const QString url = location;
    beginUrlOpen(url, title, artist, cover, autoPlay);

    // Read after beginUrlOpen() has raised it, so that this open is the current one until the next
    // raise.
    const int generation = m_openGeneration->load();
    std::shared_ptr<std::atomic<int>> current = m_openGeneration;
    QPointer<Deck> self(this);
    APFileSourceNode *node = m_source;
    // Registered before the task is queued, so the time it waits for a pool thread is covered too.
    SourceOpenRegistry::registerOpen(node);
    PooledTask::start(QThreadPool::globalInstance(), [self, current, generation, node, url] {
        // Asked under the node's open lock: an open cancelled before it got
        // there leaves the node alone, it may hold the file loaded since.
        const auto result = node->openFile(
            url, true, [&current, generation] { return current->load() == generation; });
        // Posted to qApp because the deck may be gone by then. The guarded pointer is tested only
        // inside the posted call, on the GUI thread where the deck lives.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, result, url] {
                if (self)
                    self->finishUrlOpen(generation, result, url);
            },
            Qt::QueuedConnection);
        SourceOpenRegistry::unregisterOpen(node);
    });
}

void Deck::finishUrlOpen(int generation, int result, const QString &url)
{
    // Another open or a cancel came after this one, and the flags now belong to it, so nothing may
    // be touched.
    if (generation != m_openGeneration->load())
        return;
    m_connecting = false;
    if (result == APFileSourceNode::NoError && m_source && m_source->isFileOpen()) {
        m_reconnecting = false;
        m_reconnectTimer.stop();
        const APFileSourceNode::Metadata metadata = m_source->getMetadata();
        if (!metadata.coverArt.isEmpty()) {
            m_coverImage = QImage::fromData(metadata.coverArt);
            if (!m_coverImage.isNull())
                emit coverChanged(m_coverImage, true);
        }
        m_streamTitle = metadata.title;
        m_streamArtist = metadata.artist;
        // The stream's own data wins, then what was handed in with the address; a title falls back
        // further to the host name.
        m_artist = metadata.artist.isEmpty() ? m_keptArtist : metadata.artist;
        m_title = !metadata.title.isEmpty() ? metadata.title
            : !m_keptTitle.isEmpty()        ? m_keptTitle
                                            : urlDisplayName(url);
        m_durationSeconds = m_source->getDuration();
        emit streamInfoChanged();
        emit positionMoved(0.0);
        notifyTransport();
        // Taken and cleared before playback starts, since the signals sent from there may reach
        // code that begins another open and sets it anew.
        const bool autoPlay = m_autoPlayAfterOpen;
        m_autoPlayAfterOpen = false;
        if (autoPlay)
            startPlayback();
        emit urlLoadFinished(true, m_streamTitle, m_streamArtist);
        return;
    }
    m_autoPlayAfterOpen = false;
    // An abort of the current open is no failure: the address stays on the deck, no error is
    // emitted and no retry is armed.
    if (result == APFileSourceNode::Aborted) {
        emit trackInfoChanged();
        notifyTransport();
        return;
    }
    // Read before unload(), which closes the source.
    QString message = m_source ? m_source->getLastErrorMessage() : QString();
    if (message.isEmpty())
        message = tr("Could not open URL.");
    if (!m_reconnecting) {
        unload();
        emit urlLoadFailed(message);
        return;
    }
    qWarning().noquote() << QStringLiteral("Deck %1: reconnect to %2 failed, retrying: %3")
                                .arg(letter(), logUrl(url), message);
    // Replaces the "Opening URL..." title with the kept title or the host while the deck waits.
    enterStreamIdle(m_location, m_keptTitle, m_keptArtist, m_keptCover, urlDisplayName(m_location));
    // Two seconds later reconnectTimerFired() tries again, and so on until an open succeeds or
    // something cancels the reconnect.
    m_reconnectTimer.start(kReconnectDelayMs);
    notifyTransport();
}

void Deck::sourceConnectionLost()
{
    // The signal is queued, so by now an open may be running already or a file may have taken the
    // stream's place.
    if (m_connecting || !APFileSourceNode::isNetworkUrl(m_location))
        return;
    qInfo().noquote() << QStringLiteral("Deck %1: live stream connection lost, reconnecting %2")
                             .arg(letter(), logUrl(m_location));
    reconnectNow();
}

void Deck::reconnectTimerFired()
{
    if (!m_reconnecting || m_connecting)
        return;
    if (!APFileSourceNode::isNetworkUrl(m_location)) {
        cancelReconnect();
        return;
    }
    // m_reconnecting is still set from the first attempt, so another failure leads back to the
    // timer.
    openUrlAsync(m_location, m_title, m_artist, reopenCover(), true);
}

void Deck::sourceMetadataUpdated(const QString &title, const QString &artist)
{
    // A late update from a stream must not rename a file loaded since.
    if (!m_source || !m_source->isNetworkStream())
        return;
    m_streamTitle = title;
    m_streamArtist = artist;
    // m_keptTitle is left alone, so that stop() can bring back the title the address came with.
    m_title = title.isEmpty() ? urlDisplayName(m_location) : title;
    m_artist = artist;
    emit streamInfoChanged();
    emit trackMetadataChanged(m_streamTitle, m_streamArtist);
}

void Deck::updateTrackMetadata(const QString &title, const QString &artist, const QImage &cover,
    const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    // An empty title keeps the present one, whereas an empty artist clears it.
    if (!title.isEmpty())
        m_title = SongTitle::fromOutside(
            m_location.contains(QLatin1String("://")) ? StreamUrl::forDisplay(title) : title);
    m_artist = SongTitle::fromOutside(artist);
    emit trackInfoChanged();
    if (!cover.isNull())
        emit coverChanged(cover, APFileSourceNode::isNetworkUrl(m_location));
    setCuePoints(cues, useStartCue, useEndCue);
    const double s = m_cuePoints.startCue();
    // Moves only a track nobody has started or moved: with a new cue at 4.2 s, one standing at 0
    // goes to 4.2, and one paused at 60 stays.
    if (s > 0.0 && m_cuePoints.usesStartCue() && m_source && m_source->isFileOpen()
        && !m_source->isActive() && m_source->getPosition() <= 0.0 && m_durationSeconds > 0.0)
        seek(s);
}

// Leaves out user name, port and path. Text without a host is returned unchanged.
QString Deck::urlDisplayName(const QString &text)
{
    const QString host = QUrl(text).host(QUrl::FullyDecoded);
    return host.isEmpty() ? text : host;
}

// ---------------------------------------------------------------- cues and analysis

void Deck::setCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    m_cuePoints.set(cues, useStartCue, useEndCue);
    emit cuesChanged();
    emit timesChanged(positionSeconds());
    // Before the transport report, because whether the deck still waits for its start cue decides
    // what that report shows.
    if (m_cuePoints.isSilenceWaitPending())
        m_cuePoints.refreshAwaitingStartCue();
    notifyTransport();
}

void Deck::applyDetectedCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    // The old start and end must be read before setCuePoints() replaces them.
    const double oldStart = m_cuePoints.startCue();
    const double oldEnd = m_cuePoints.effectiveEnd(m_durationSeconds, positionSeconds());
    const double p = positionSeconds();
    // Within 0.01 s counts as standing at the old start: with a start of 3.50, a position of 3.495
    // does and 3.60 does not. A playing track is never moved.
    const bool atStart
        = !m_source || (!m_source->isActive() && (p <= 0.0 || std::fabs(p - oldStart) < 0.01));
    setCuePoints(cues, useStartCue, useEndCue);
    const double newEnd = m_cuePoints.endCue(m_durationSeconds);
    // Playing at 178 with the end moving from 180 to 175 would stop the track at the next position
    // report, so the old end of 180 is kept for this run.
    if (p >= newEnd && newEnd > 0.0 && m_cuePoints.usesEndCue() && oldEnd > p) {
        m_cuePoints.keepEnd(oldEnd);
        emit timesChanged(p);
    }
    if (atStart && m_cuePoints.usesStartCue()) {
        const double newStart = m_cuePoints.startCue();
        if (m_source && m_source->isFileOpen() && m_durationSeconds > 0.0)
            seek(std::max(newStart, 0.0));
    }
}

// Reports the cues only; the callers send the times and the transport after any jump.
void Deck::setDetectedCuePosition(CueRole role, double seconds)
{
    m_cuePoints.setDetectedPosition(role, seconds);
    emit cuesChanged();
}

void Deck::jumpToStartCueIfAhead()
{
    const std::optional<double> s = m_cuePoints.startCueAhead(positionSeconds());
    if (s && m_source && m_source->isFileOpen() && m_durationSeconds > 0.0)
        seek(*s);
}

void Deck::silenceStartDetected(double startEnd)
{
    // The start is reported ahead of the full result, and is taken only while the deck still waits
    // for it.
    if (!m_cuePoints.isSilenceWaitPending() || !m_cuePoints.isAwaitingStartCue())
        return;
    // Ends the hold on playback, while the silence wait itself goes on for the end cue.
    m_cuePoints.stopAwaitingStartCue();
    setDetectedCuePosition(CueRole::Start, startEnd);
    jumpToStartCueIfAhead();
    emit timesChanged(positionSeconds());
    notifyTransport();
    emit startCueDetected(startEnd);
}

void Deck::silenceDetected(double startEnd, double endStart)
{
    if (!m_cuePoints.isSilenceWaitPending())
        return;
    // Remembered before the wait ends: true means that no start has been applied yet, so the jump
    // below is still due. Otherwise it was made earlier, and the user may have moved since.
    const bool wasAwaiting = m_cuePoints.isAwaitingStartCue();
    m_cuePoints.endSilenceWait();
    // Only cues marked automatic take the detected place; others stay as they were set.
    if (m_cuePoints.isAutomatic(CueRole::Start))
        setDetectedCuePosition(CueRole::Start, startEnd);
    if (m_cuePoints.isAutomatic(CueRole::End))
        setDetectedCuePosition(CueRole::End, endStart);
    if (wasAwaiting)
        jumpToStartCueIfAhead();
    emit timesChanged(positionSeconds());
    notifyTransport();
    emit silenceCuesDetected(startEnd, endStart, m_cuePoints.silenceThresholdDb());
}

// Both outcomes of the analysis end here. Without it, a track whose silence was never reported
// would go on waiting for its start cue, with play disabled.
void Deck::cancelSilenceWait()
{
    if (!m_cuePoints.isSilenceWaitPending())
        return;
    m_cuePoints.endSilenceWait();
    notifyTransport();
}

void Deck::waveformAnalysisComplete(
    const QList<float> &minPeaks, const QList<float> &maxPeaks, double)
{
    // A result that arrives after a stream was opened belongs to an earlier file.
    if (m_source && m_source->isNetworkStream())
        return;
    setWaveform(minPeaks, maxPeaks);
    emit waveformChanged();
    m_analysisProgress = -1.0f;
    cancelSilenceWait();
    emit waveformAnalysisFinished(m_title);
}

void Deck::analysisFailed()
{
    m_analysisProgress = -1.0f;
    cancelSilenceWait();
    emit waveformAnalysisFailed(m_title);
}

void Deck::setTitle(const QString &title)
{
    m_title = SongTitle::fromOutside(title);
}

void Deck::setArtist(const QString &artist)
{
    m_artist = SongTitle::fromOutside(artist);
}
