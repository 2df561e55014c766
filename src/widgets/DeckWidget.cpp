/*
 * Runs one deck: loads a local file or a network stream into the attached source node, drives
 * playback and cue jumps, and shows the result. loadTrack() opens a local file at once but keeps a
 * stream idle until play() or preloadStream() opens it on a pool thread; finishUrlOpen() takes the
 * result back on the GUI thread. m_openGeneration marks overtaken opens, while m_connecting and
 * m_reconnecting tell how far a stream has come. Code that changes this state then calls
 * updateTransportState(), which derives the buttons from it. Node positions enter through
 * positionChangedSlot(), where the End cue takes effect.
 */
#include "DeckWidget.h"

#include "ui_DeckWidget.h"

#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"
#include "foundation/PooledTask.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "library/WaveformAnalyzer.h"
#include "sources/StreamUrl.h"
#include "widgets/DragDropFormats.h"
#include "widgets/TrackCellPainter.h"
#include "widgets/FloatSlider.h"
#include "widgets/SourceOpenRegistry.h"
#include "widgets/VUMeterWidget.h"
#include "widgets/VolumeSliderTooltip.h"
#include "widgets/WaveformWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamplesPerPeak = 512;
// The pause between a failed reconnect and the next attempt.
constexpr int kReconnectDelayMs = 2000;
constexpr int kCoverSide = 80;
// Name of the dynamic property in which setDeckIndex() keeps a control's own accessible name,
// without the deck in front.
constexpr const char *kBaseAccessibleName = "baseAccessibleName";

// Fits the cover into a square of 80 pixels and keeps its shape: 300 x 150 becomes 80 x 40.
QPixmap scaledCover(const QPixmap &cover)
{
    return cover.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DeckWidget::DeckWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DeckWidget)
    , m_openGeneration(std::make_shared<std::atomic<int>>(0))
{
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);

    m_ui->dropHintLabel->setText(tr("Drop track or URL"));

    FloatSlider *fader = m_ui->volumeSlider;
    fader->setFloatRange(0.0f, 2.0f);
    fader->setDefaultValue(1.0f);
    fader->setFloatValue(1.0f);
    connect(fader, &FloatSlider::floatValueChanged, this, &DeckWidget::volumeSlider_valueChanged);
    new VolumeSliderTooltip(fader, 5000);

    // These forward toggled, not clicked, so setOnAir(), setCueEnabled() and setCueAvailable()
    // report a change just as a click does.
    connect(m_ui->onAirButton, &QPushButton::toggled, this, &DeckWidget::onAirChanged);
    connect(m_ui->cueButton, &QPushButton::toggled, this, &DeckWidget::cueChanged);
    // The user is asked before a playing track is unloaded, with No as the default. eject() itself
    // does not ask, so a caller in code gets no question.
    connect(m_ui->ejectButton, &QPushButton::clicked, this, [this] {
        if (m_source && m_source->isActive()) {
            const auto answer = QMessageBox::question(this, tr("Track is playing"),
                tr("The track is currently playing. Do you want to unload it?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return;
        }
        eject();
    });

    setAttribute(Qt::WA_StyledBackground);
    showPlaceholderCover();
    // A label has no click signal; eventFilter() turns a left press on the cover into
    // coverArtClicked().
    m_ui->coverArtLabel->installEventFilter(this);

    m_vuMeter = new VUMeterWidget(this);
    m_vuMeter->setMeterStyle(1);
    m_vuMeter->setFloorDb(-36.0f);
    m_vuMeter->setBackgroundColor(QColor(0x22, 0x22, 0x22));
    // Inserting at the fader's own index puts the meter directly before it in the layout.
    m_ui->deckMainLayout->insertWidget(m_ui->deckMainLayout->indexOf(fader), m_vuMeter);

    m_ui->overviewWaveform->setViewMode(0);
    m_ui->overviewWaveform->setTimeRulerVisible(false);
    m_ui->zoomWaveform->setViewMode(1);
    m_ui->zoomWaveform->setTimeRulerVisible(false);
    for (WaveformWidget *w : { m_ui->overviewWaveform, m_ui->zoomWaveform })
        connect(w, &WaveformWidget::seekRequested, this, &DeckWidget::waveformSeekRequested);
    connect(m_ui->zoomWaveform, &WaveformWidget::pauseRequested, this, &DeckWidget::pause);
    connect(m_ui->zoomWaveform, &WaveformWidget::playRequested, this, &DeckWidget::play);

    // The normal colour of the remaining time, kept so that pause() and updateTimeLabels() can go
    // back to it after the red warning of the last ten seconds.
    m_remainingTimeColor
        = Util::isLightMode() ? QColor(0x33, 0x33, 0x33) : QColor(0xcc, 0xcc, 0xcc);

    m_analyzer = new WaveformAnalyzer(this);
    connect(m_analyzer, &WaveformAnalyzer::analysisComplete, this,
        &DeckWidget::waveformAnalysisComplete);
    connect(m_analyzer, &WaveformAnalyzer::analysisProgress, this,
        &DeckWidget::waveformAnalysisProgress);
    connect(m_analyzer, &WaveformAnalyzer::analysisFailed, this,
        &DeckWidget::waveformAnalysisFailedSlot);
    connect(m_analyzer, &WaveformAnalyzer::silenceStartDetected, this,
        &DeckWidget::silenceStartDetectedSlot);
    connect(m_analyzer, &WaveformAnalyzer::silenceDetected, this, &DeckWidget::silenceDetectedSlot);

    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &DeckWidget::urlReconnectTimerSlot);

    // Drops are on from the start. The highlight call sets the deck's normal frame, and the
    // transport call brings the buttons into their empty state.
    setAcceptDrops(true);
    setDropHighlight(false);
    updateTransportState();
}

DeckWidget::~DeckWidget()
{
    delete m_ui;
}

// ---------------------------------------------------------------- attachments

void DeckWidget::setFileSourceNode(APFileSourceNode *node)
{
    cancelReconnect();
    cancelPendingOpen();
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = node;
    if (m_source) {
        connect(
            m_source, &APFileSourceNode::positionChanged, this, &DeckWidget::positionChangedSlot);
        connect(
            m_source, &APFileSourceNode::playbackFinished, this, &DeckWidget::playbackFinishedSlot);
        // Lost connections and metadata are queued, so their slots run from the event loop and not
        // inside the node's emitting call. connectionLostSlot() stops and closes that same node.
        connect(m_source, &APFileSourceNode::connectionLost, this, &DeckWidget::connectionLostSlot,
            Qt::QueuedConnection);
        connect(m_source, &APFileSourceNode::metadataUpdated, this,
            &DeckWidget::sourceMetadataUpdated, Qt::QueuedConnection);
    }
    updateTransportState();
}

void DeckWidget::setGainNode(APGainNode *node)
{
    m_gainNode = node;
    applyVolumeGain();
}

// The gain is remembered in m_normalizationGain and passed on here, so a node attached later
// starts with the value set before it existed.
void DeckWidget::setNormalizationGainNode(APGainNode *node)
{
    m_normalizationGainNode = node;
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(m_normalizationGain);
}

void DeckWidget::setNormalizationGain(double linear)
{
    m_normalizationGain = linear;
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(linear);
    m_ui->normGainLabel->hide();
}

void DeckWidget::setNormalizationEnabled(bool enabled)
{
    m_normalizationEnabled = enabled;
    m_ui->normGainLabel->hide();
}

// Moves the meter and the overview's live waveform from the old sink to the new one. Without the
// disconnect an old sink that still runs would feed both as well. With no sink left, the meter
// falls off instead of freezing at its last level.
void DeckWidget::setSignalSinkNode(APSignalSinkNode *sink)
{
    if (m_signalSink) {
        disconnect(m_signalSink, &APSignalSinkNode::meterBlockSignal, m_vuMeter,
            &VUMeterWidget::meterBlockSlot);
        disconnect(m_signalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            m_ui->overviewWaveform, &WaveformWidget::appendLivePcm);
    }
    m_signalSink = sink;
    if (m_signalSink) {
        connect(m_signalSink, &APSignalSinkNode::meterBlockSignal, m_vuMeter,
            &VUMeterWidget::meterBlockSlot);
        connect(m_signalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            m_ui->overviewWaveform, &WaveformWidget::appendLivePcm);
    } else {
        m_vuMeter->startFalloff();
    }
}

// ---------------------------------------------------------------- derived state

bool DeckWidget::hasIdleStreamUrl() const
{
    return m_source && !m_source->isFileOpen() && !m_connecting && !m_location.isEmpty()
        && APFileSourceNode::isNetworkUrl(m_location);
}

// The order of the tests sets the priority. Waiting for the Start cue comes before the rest unless
// an open is running, and a reconnect is told apart from a first connect, though m_connecting is
// set during both.
DeckState DeckWidget::deckState() const
{
    const bool active = m_source && m_source->isActive();
    const bool findingStart = m_source && m_cuePoints.findsStartCue() && !active;
    if (findingStart && !m_connecting)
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

// Derives each transport control from the source node and the connection flags. It may be called
// at any time and as often as needed: playStateChanged is emitted just when the playing state
// differs from the last one reported.
void DeckWidget::updateTransportState()
{
    const bool open = m_source && m_source->isFileOpen();
    const bool active = m_source && m_source->isActive();
    const bool idleUrl = hasIdleStreamUrl();
    const bool stream = idleUrl || (m_source && m_source->isNetworkStream());
    const bool playable = (open || idleUrl) && !m_connecting;
    const bool findingStart = m_source && m_cuePoints.findsStartCue() && !active;

    QPushButton *play = m_ui->playPauseButton;
    {
        // Without the blocker, setChecked() would emit toggled and re-enter
        // on_playPauseButton_toggled(), which would pause or start the track again.
        const QSignalBlocker blocker(play);
        play->setChecked(active);
    }
    // Play stays disabled until the Start cue is found, because playback begun earlier would start
    // in the silence that the cue is meant to skip.
    play->setEnabled(playable && !findingStart);
    play->setIcon(
        QIcon(active ? QStringLiteral("icons:pause.png") : QStringLiteral("icons:play.png")));

    QString tip;
    switch (deckState()) {
    case DeckState::FindingStartCue:
        tip = tr("Finding the Start cue…");
        break;
    case DeckState::Connecting:
        tip = tr("Connecting…");
        break;
    case DeckState::Reconnecting:
        tip = tr("Reconnecting…");
        break;
    case DeckState::Playing:
        tip = tr("Pause");
        break;
    default:
        tip = m_crossfadeSource.isEmpty() ? tr("Play")
                                          : tr("Play (crossfade from %1)").arg(m_crossfadeSource);
        break;
    }
    play->setToolTip(tip);
    // A screen reader gets the text just in the states where it says more than play or pause:
    // waiting, connecting, or a start that crossfades from another deck.
    const bool describe = findingStart || m_connecting || m_reconnecting
        || (!active && !m_crossfadeSource.isEmpty());
    play->setAccessibleDescription(describe ? tip : QString());

    m_ui->stopButton->setEnabled(open || (stream && (m_connecting || m_reconnecting)));
    m_ui->repeatButton->setEnabled(playable);
    m_ui->ejectButton->setEnabled(open || idleUrl || m_connecting);
    // Cue jumps are for local files; a stream has its cue points cleared in enterStreamIdle().
    m_ui->prevCueButton->setEnabled(playable && !stream);
    m_ui->nextCueButton->setEnabled(playable && !stream);

    if (active != m_lastPlayState) {
        m_lastPlayState = active;
        emit playStateChanged(active);
    }
}

double DeckWidget::currentPosition() const
{
    return m_source && m_source->isFileOpen() ? m_source->getPosition() : 0.0;
}

// ---------------------------------------------------------------- transport

void DeckWidget::play()
{
    if (!m_source)
        return;
    if (m_source->isFileOpen()) {
        if (!m_source->isFinished()) {
            startPlayback();
        } else if (!m_source->isNetworkStream()) {
            seekAndShow(m_cuePoints.startPosition());
            startPlayback();
        } else {
            reconnectNow();
        }
        return;
    }
    if (hasIdleStreamUrl())
        reconnectNow();
}

// If the Start cue still lies ahead of the position, playback jumps to it; past the cue it resumes
// where it was. The caller must have made sure that m_source is set and open.
void DeckWidget::startPlayback()
{
    if (const std::optional<double> s = m_cuePoints.startCueAhead(m_source->getPosition()))
        m_source->seek(*s);
    m_source->play();
    m_ui->overviewWaveform->setPlaying(true);
    m_ui->zoomWaveform->setPlaying(true);
    updateTransportState();
}

void DeckWidget::pause()
{
    if (!m_source)
        return;
    m_source->pause();
    m_ui->overviewWaveform->setPlaying(false);
    m_ui->zoomWaveform->setPlaying(false);
    // The red warning belongs to running playback, so a pause within the last ten seconds restores
    // the normal colour.
    if (m_remainingWarningActive) {
        m_remainingWarningActive = false;
        setRemainingTimeColor(m_remainingTimeColor);
    }
    updateTransportState();
}

// Handles three cases: a stream still connecting is cancelled, a local file stops and rewinds to
// its start position, and an open stream is closed. Both stream cases go back to idle under the
// title and artist kept from loading, and the empty trackMetadataChanged tells listeners that the
// stream's own titles no longer apply.
void DeckWidget::stop()
{
    // The retry timer has to be stopped first, or a stream stopped between two attempts would come
    // back by itself.
    cancelReconnect();
    const bool networkLocation = APFileSourceNode::isNetworkUrl(m_location);
    if (m_connecting && networkLocation) {
        cancelPendingOpen();
        enterStreamIdle(
            m_location, m_keptTitle, m_keptArtist, m_coverPixmap, urlDisplayName(m_location));
        emit trackMetadataChanged(QString(), QString());
    } else if (m_source && m_source->isFileOpen() && !m_source->isNetworkStream()) {
        m_source->stop();
        m_ui->overviewWaveform->setPlaying(false);
        m_ui->zoomWaveform->setPlaying(false);
        updateTransportState();
        m_cuePoints.dropKeptEnd();
        seekAndShow(m_cuePoints.startPosition());
    } else if (m_source && m_source->isFileOpen()) {
        enterStreamIdle(
            m_location, m_keptTitle, m_keptArtist, m_coverPixmap, urlDisplayName(m_location));
        emit trackMetadataChanged(QString(), QString());
    } else {
        updateTransportState();
    }
}

// Empties the deck without emitting ejectRequested, so the failure paths of loadTrack() and
// finishUrlOpen() can use it too. Pending opens and the analysis are cancelled before the fields
// are cleared; a late result would otherwise write into the empty deck.
void DeckWidget::unload()
{
    cancelReconnect();
    cancelPendingOpen();
    m_analyzer->cancel();
    m_cuePoints.endSilenceWait();
    if (m_source) {
        if (m_source->isActive())
            m_source->stop();
        if (m_source->isFileOpen())
            m_source->closeFile();
    }
    clearStreamInfo();
    m_location.clear();
    m_title.clear();
    m_artist.clear();
    m_durationSeconds = 0.0;
    m_coverImage = QImage();
    m_cuePoints.clearCues();
    m_ui->trackInfoLabel->setText(tr("No track loaded"));
    showPlaceholderCover();
    m_ui->coverArtLabel->unsetCursor();
    m_ui->coverArtLabel->setToolTip(QString());
    m_ui->dropHintLabel->show();
    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
    dropPeaks();
    // Minus one means that no analysis is running; 0 and above is its progress.
    m_analysisProgress = -1.0f;
    updateTimeLabels(0.0);
    updateTransportState();
}

void DeckWidget::eject()
{
    unload();
    emit ejectRequested();
}

// Ignores the button's checked state and asks the node, because the click has already flipped the
// button. userPlayRequested sets a play by the user apart from a call of play() in code.
void DeckWidget::on_playPauseButton_toggled(bool)
{
    if (m_source && m_source->isActive()) {
        pause();
    } else {
        play();
        emit userPlayRequested();
    }
}

void DeckWidget::on_stopButton_clicked()
{
    stop();
    emit stopRequested();
}

void DeckWidget::on_repeatButton_clicked()
{ }

void DeckWidget::on_prevCueButton_clicked()
{
    previousCue();
}

void DeckWidget::on_nextCueButton_clicked()
{
    nextCue();
}

// Runs for each position the node reports. It updates the waveforms, enforces the End cue and
// refreshes the labels, in that order.
void DeckWidget::positionChangedSlot(double p)
{
    m_ui->overviewWaveform->setPosition(p);
    m_ui->zoomWaveform->setPosition(p);
    m_cuePoints.dropKeptEndBefore(m_durationSeconds, p);
    const double e = m_cuePoints.effectiveEnd(m_durationSeconds, currentPosition());
    // With an End cue at 180 s in a track of 200 s, the first report at or past 180 rewinds a
    // repeating deck or stops the other kind, and then returns so that the position past the cue
    // is not shown. An end of 0 means there is none.
    if (p >= e && e > 0.0 && m_cuePoints.usesEndCue()) {
        if (isRepeat()) {
            if (m_source && m_source->isFileOpen() && m_durationSeconds > 0.0)
                seekAndShow(m_cuePoints.startPosition());
        } else {
            stop();
            emit trackFinished();
        }
        return;
    }
    updateTimeLabels(p);
    emit positionUpdate(p, m_durationSeconds);
}

// Called when the source runs out. A live stream has no real end, so this counts as a lost
// connection and it reconnects without trackFinished. Repeat starts over. Otherwise the track is
// finished: a stream goes back to idle, while a local file stays open at its end and play() later
// rewinds it.
void DeckWidget::playbackFinishedSlot()
{
    m_cuePoints.dropKeptEnd();
    if (!m_source)
        return;
    if (m_source->isLive()) {
        reconnectNow();
        return;
    }
    if (isRepeat()) {
        if (m_source->isFileOpen() && m_durationSeconds > 0.0)
            seekAndShow(m_cuePoints.startPosition());
        play();
        return;
    }
    if (m_source->isNetworkStream()) {
        stop();
    } else {
        m_ui->overviewWaveform->setPlaying(false);
        m_ui->zoomWaveform->setPlaying(false);
        updateTimeLabels(m_durationSeconds);
        updateTransportState();
    }
    emit trackFinished();
}

// ---------------------------------------------------------------- time labels

QString DeckWidget::formatTime(int seconds)
{
    const int s = std::max(0, seconds);
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(two((s / 60) % 60)).arg(two(s % 60));
    return QStringLiteral("%1:%2").arg(two(s / 60)).arg(two(s % 60));
}

void DeckWidget::setRemainingTimeColor(const QColor &color)
{
    m_ui->remainingTimeLabel->setStyleSheet(
        QStringLiteral("QLabel { color: %1; }").arg(color.name(QColor::HexRgb)));
}

// Shows elapsed and remaining time for position p, together with the next cue. Streams have no
// known end and show dashes for the rest; a deck without a duration shows dashes for both. The
// remaining time counts down to the play end from m_cuePoints, which need not be the end of the
// file.
void DeckWidget::updateTimeLabels(double p)
{
    updateNextCueInfo(p);
    const bool live = m_source && m_source->isFileOpen() && m_source->isLive();
    if (live || hasIdleStreamUrl()) {
        m_ui->elapsedTimeLabel->setText(formatTime(int(p)));
        m_ui->remainingTimeLabel->setText(QStringLiteral("--:--"));
    } else if (m_durationSeconds <= 0.0) {
        m_ui->elapsedTimeLabel->setText(QStringLiteral("--:--"));
        m_ui->remainingTimeLabel->setText(QStringLiteral("--:--"));
    } else {
        const double limit = m_cuePoints.playEnd(m_durationSeconds, currentPosition());
        m_ui->elapsedTimeLabel->setText(formatTime(int(p)));
        // Both times are cut to whole seconds before subtracting, so elapsed and remaining change
        // on screen in step: a limit of 200.9 and p = 190.95 show 03:10 and -00:10.
        m_ui->remainingTimeLabel->setText(
            QStringLiteral("-") + formatTime(std::max(0, int(limit) - int(p))));
        const double left = limit - p;
        // The last ten seconds of an active track turn red. The flag keeps the style sheet from
        // being set again with every position report, and the early return skips the reset below.
        if (left > 0.0 && left <= 10.0 && m_source && m_source->isActive()) {
            if (!m_remainingWarningActive) {
                m_remainingWarningActive = true;
                setRemainingTimeColor(QColor(0xff, 0x33, 0x33));
            }
            return;
        }
    }
    if (m_remainingWarningActive) {
        m_remainingWarningActive = false;
        setRemainingTimeColor(m_remainingTimeColor);
    }
}

void DeckWidget::showPosition(double position)
{
    m_ui->overviewWaveform->setPosition(position);
    m_ui->zoomWaveform->setPosition(position);
    updateTimeLabels(position);
}

// Moves the node and the display together. The display is updated at once, since a paused node may
// have no reason to report a position.
void DeckWidget::seekAndShow(double position)
{
    if (m_source)
        m_source->seek(position);
    showPosition(position);
}

// ---------------------------------------------------------------- volume and switches

void DeckWidget::volumeSlider_valueChanged(float)
{
    applyVolumeGain();
}

void DeckWidget::applyVolumeGain()
{
    if (m_gainNode)
        m_gainNode->setLinearGain(m_ui->volumeSlider->floatValue());
}

// The fader runs from 0 to 2, so 100 percent is its default of 1.0 and 200 percent its top.
void DeckWidget::setVolumePercent(int percent)
{
    m_ui->volumeSlider->setFloatValue(float(percent) / 100.0f);
}

int DeckWidget::volumePercent() const
{
    // Rounded, not cut, so that a float just below a whole percent does not read back as one less.
    return int(std::lround(m_ui->volumeSlider->floatValue() * 100.0f));
}

void DeckWidget::setOnAir(bool on)
{
    m_ui->onAirButton->setChecked(on);
}

bool DeckWidget::isOnAir() const
{
    return m_ui->onAirButton->isChecked();
}

void DeckWidget::setCueEnabled(bool on)
{
    m_ui->cueButton->setChecked(on);
}

bool DeckWidget::isCueEnabled() const
{
    return m_ui->cueButton->isChecked();
}

// Without a monitor device the button is switched off before it is disabled, which reports
// cueChanged(false) if it was on. The first call stores the button's own tooltip in a property;
// later calls restore it from there and not from the replaced text.
void DeckWidget::setCueAvailable(bool available)
{
    QPushButton *cue = m_ui->cueButton;
    if (!available)
        cue->setChecked(false);
    cue->setEnabled(available);
    if (!cue->property("originalToolTip").isValid())
        cue->setProperty("originalToolTip", cue->toolTip());
    cue->setToolTip(
        available ? cue->property("originalToolTip").toString() : tr("No monitor device selected"));
}

void DeckWidget::setRepeat(bool on)
{
    m_ui->repeatButton->setChecked(on);
}

bool DeckWidget::isRepeat() const
{
    return m_ui->repeatButton->isChecked();
}

// Names the deck that playback would crossfade from, or clears it when show is false. It affects
// the play button's tooltip and description, so an unchanged name returns early.
void DeckWidget::setCrossfadeSource(bool show, const QString &deckName)
{
    const QString text = show ? deckName : QString();
    if (text == m_crossfadeSource)
        return;
    m_crossfadeSource = text;
    updateTransportState();
}

void DeckWidget::setDropEnabled(bool enabled)
{
    m_dropEnabled = enabled;
    setAcceptDrops(enabled);
}

void DeckWidget::setLibraryId(const QString &libraryId)
{
    m_libraryId = libraryId;
}

// ---------------------------------------------------------------- queries

bool DeckWidget::isPlaying() const
{
    return m_source && m_source->isActive();
}

bool DeckWidget::isLoaded() const
{
    return m_source && m_source->isFileOpen();
}

bool DeckWidget::hasTrack() const
{
    return isLoaded() || m_connecting || hasIdleStreamUrl();
}

bool DeckWidget::isNetworkStream() const
{
    return m_source && m_source->isNetworkStream();
}

bool DeckWidget::isLive() const
{
    return m_source && m_source->isLive();
}

double DeckWidget::positionSeconds() const
{
    return currentPosition();
}

// Where playback will end as far as the cue points tell; without a node it is the plain duration.
double DeckWidget::endPositionSeconds() const
{
    if (!m_source)
        return m_durationSeconds;
    return m_cuePoints.playEnd(m_durationSeconds, currentPosition());
}

bool DeckWidget::isPlayPauseEnabled() const
{
    return m_ui->playPauseButton->isEnabled();
}

bool DeckWidget::isStopEnabled() const
{
    return m_ui->stopButton->isEnabled();
}

bool DeckWidget::isNextCueEnabled() const
{
    return m_ui->nextCueButton->isEnabled();
}

bool DeckWidget::isEjectEnabled() const
{
    return m_ui->ejectButton->isEnabled();
}

QPushButton *DeckWidget::playPauseButton() const
{
    return m_ui->playPauseButton;
}

QPushButton *DeckWidget::stopButton() const
{
    return m_ui->stopButton;
}

QPushButton *DeckWidget::onAirButton() const
{
    return m_ui->onAirButton;
}

FloatSlider *DeckWidget::volumeSlider() const
{
    return m_ui->volumeSlider;
}

// Records what restorePlayback() needs to bring the deck back after its node was replaced. Take it
// while the old node is still attached, since the open and playing flags come from there.
DeckPlaybackSnapshot DeckWidget::playbackSnapshot() const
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

// Reopens the recorded track on the current node. Title, cover, cues and waveform of a local file
// are left as they are, because the deck kept them. For a stream the position is not used; it
// joins again wherever the stream is.
void DeckWidget::restorePlayback(const DeckPlaybackSnapshot &snapshot)
{
    if (!snapshot.open || snapshot.location.isEmpty() || !m_source)
        return;
    // A network open may take seconds: it runs in the background like any
    // other stream open, so that a chain rebuild never blocks the window.
    if (APFileSourceNode::isNetworkUrl(snapshot.location)) {
        m_location = snapshot.location;
        // Set before the open so that a stream that was playing is retried when the open fails.
        // One that was idle or paused is treated as a first open and unloaded on failure.
        m_reconnecting = snapshot.playing;
        openUrlAsync(snapshot.location, m_keptTitle, m_keptArtist, m_coverPixmap, snapshot.playing);
        return;
    }
    if (m_source->openFile(snapshot.location, false) != APFileSourceNode::NoError)
        return;
    m_location = snapshot.location;
    m_durationSeconds = m_source->getDuration();
    // A position at or beyond the duration, as for a file that has become shorter, is not sought.
    if (snapshot.positionSeconds > 0.0 && m_durationSeconds > snapshot.positionSeconds)
        m_source->seek(snapshot.positionSeconds);
    showPosition(snapshot.positionSeconds);
    if (snapshot.playing) {
        m_source->play();
        m_ui->overviewWaveform->setPlaying(true);
        m_ui->zoomWaveform->setPlaying(true);
    }
    updateTransportState();
}

// ---------------------------------------------------------------- loading

void DeckWidget::cancelReconnect()
{
    m_reconnecting = false;
    m_reconnectTimer.stop();
}

// Makes a running open worthless. With the counter at 5 when it began, the step to 6 makes the
// check inside openFile() fail and finishUrlOpen() drop its result. abortIo() then frees a worker
// that is blocked on the network; it is called just while connecting, so as not to disturb an open
// file.
void DeckWidget::cancelPendingOpen()
{
    m_openGeneration->fetch_add(1);
    if (m_connecting) {
        m_connecting = false;
        if (m_source)
            m_source->abortIo();
    }
}

void DeckWidget::clearStreamInfo()
{
    m_keptTitle.clear();
    m_keptArtist.clear();
    m_streamTitle.clear();
    m_streamArtist.clear();
    m_coverPixmap = QPixmap();
}

// The revision goes up when peaks are really thrown away, so a reader who compares revisions sees
// no change for a deck that had none.
void DeckWidget::dropPeaks()
{
    if (!m_minPeaks.isEmpty())
        ++m_peaksRevision;
    m_minPeaks.clear();
    m_maxPeaks.clear();
}

// Returns whether the deck holds the track afterwards. A stream is merely kept, so true says
// nothing yet about whether it can be reached. A local file is opened here, and if that fails the
// deck ends up empty and not on the previous track.
bool DeckWidget::loadTrack(const QString &location, const QString &title, const QString &artist,
    const QPixmap &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue,
    std::optional<double> silenceThresholdDb)
{
    m_cuePoints.forgetPreviousTarget();
    if (!m_source)
        return false;
    // The wait for detected silence belongs to the track being replaced; left pending, it would
    // keep the play button disabled and accept results for the wrong track.
    m_cuePoints.endSilenceWait();
    if (APFileSourceNode::isNetworkUrl(location)) {
        keepStreamUrl(location, title, artist, cover);
        return true;
    }

    cancelReconnect();
    cancelPendingOpen();
    clearStreamInfo();
    if (m_source->isActive())
        m_source->stop();
    if (m_source->isFileOpen())
        m_source->closeFile();
    m_coverImage = QImage();

    if (m_source->openFile(location, true) != APFileSourceNode::NoError) {
        unload();
        return false;
    }
    const APFileSourceNode::Metadata metadata = m_source->getMetadata();
    if (!metadata.coverArt.isEmpty())
        m_coverImage = QImage::fromData(metadata.coverArt);
    m_location = location;
    m_artist = artist;
    m_durationSeconds = m_source->getDuration();
    // The cues are set before the first seek, which uses the Start cue. dropKeptEnd() discards an
    // end that applyDetectedCuePoints() kept for the previous track.
    m_cuePoints.set(cues, useStartCue, useEndCue);
    m_cuePoints.dropKeptEnd();
    if (const std::optional<double> start = m_cuePoints.startCueAhead(0.0))
        m_source->seek(*start);
    // An empty title falls back to the file name up to its first dot, so intro.flac is shown as
    // "intro".
    m_title = title.isEmpty() ? QFileInfo(location).baseName() : title;

    updateTrackInfoLabel();
    m_ui->dropHintLabel->hide();
    // The library's cover first; without one the file's own picture.
    if (!cover.isNull())
        showCover(cover);
    else if (!m_coverImage.isNull())
        showCover(QPixmap::fromImage(m_coverImage));
    else
        showPlaceholderCover();
    m_ui->coverArtLabel->setCursor(Qt::PointingHandCursor);
    m_ui->coverArtLabel->setToolTip(tr("Open Track Properties"));

    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
    dropPeaks();
    const QList<CuePoint> active = m_cuePoints.active();
    m_ui->overviewWaveform->setCuePoints(active);
    m_ui->zoomWaveform->setCuePoints(active);
    m_ui->overviewWaveform->setAnalysisProgress(0.0f);
    m_analysisProgress = 0.0f;

    if (silenceThresholdDb && m_durationSeconds > 0.0) {
        // The wait has to begin before the analyzer starts, because the silence slots ignore
        // results while none is pending. Silence search needs a known duration; without one just
        // the waveform is computed.
        m_cuePoints.beginSilenceWait(*silenceThresholdDb);
        m_analyzer->start(location, m_durationSeconds, *silenceThresholdDb, kSamplesPerPeak);
    } else {
        m_analyzer->start(location, kSamplesPerPeak);
    }
    emit waveformAnalysisStarted(m_title);

    showPosition(m_cuePoints.startPosition());
    updateTransportState();
    return true;
}

void DeckWidget::loadUrl(const QString &url)
{
    if (!m_source)
        return;
    keepStreamUrl(url, QString(), QString(), QPixmap());
}

// Used for a new address, so both a waiting retry and a running open of the old one are cancelled.
// The connection itself is made later by play() or preloadStream().
void DeckWidget::keepStreamUrl(
    const QString &location, const QString &title, const QString &artist, const QPixmap &cover)
{
    cancelReconnect();
    cancelPendingOpen();
    enterStreamIdle(location, title, artist, cover, urlDisplayName(location));
}

// Closes whatever is open and shows the stream as remembered but not connected. It serves loading,
// stopping, failed retries and the moment before each open. It leaves the flags and the open
// generation alone, so callers must set or cancel those first.
void DeckWidget::enterStreamIdle(const QString &location, const QString &title,
    const QString &artist, const QPixmap &cover, const QString &fallbackTitle)
{
    m_analyzer->cancel();
    m_cuePoints.endSilenceWait();
    if (m_source) {
        if (m_source->isActive())
            m_source->stop();
        if (m_source->isFileOpen())
            m_source->closeFile();
    }
    // Copies first: the arguments may be our own members.
    const QString newLocation = location;
    // An older library names a stream by its full address: never show its password.
    const QString newTitle = StreamUrl::forDisplay(title);
    const QString newArtist = artist;
    const QPixmap newCover = cover;
    m_location = newLocation;
    // The fallback goes into the shown title and not into m_keptTitle, so "Opening URL..." or a
    // host name does not stay on as the stream's real name.
    m_title = newTitle.isEmpty() ? fallbackTitle : newTitle;
    m_artist = newArtist;
    m_keptTitle = newTitle;
    m_keptArtist = newArtist;
    m_coverPixmap = newCover;
    m_streamTitle.clear();
    m_streamArtist.clear();
    m_durationSeconds = 0.0;
    // A stream carries no cues, and those of the last file must not stop it at their End position.
    m_cuePoints.clearAll();
    m_coverImage = QImage();
    m_ui->dropHintLabel->hide();
    updateTrackInfoLabel();
    if (newCover.isNull())
        showStreamPlaceholderCover();
    else
        showCover(newCover);
    m_ui->coverArtLabel->unsetCursor();
    updateCoverToolTip();
    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
    dropPeaks();
    m_analysisProgress = -1.0f;
    m_ui->overviewWaveform->setCuePoints({});
    m_ui->zoomWaveform->setCuePoints({});
    // Set after clear(), so the overview draws the samples that the signal sink delivers instead
    // of waiting for an analysis.
    m_ui->overviewWaveform->setLiveMode(true);
    updateTimeLabels(0.0);
    updateTransportState();
}

// Connects an idle stream in advance without playing it, so that a later play() finds it open and
// starts at once.
void DeckWidget::preloadStream()
{
    if (!hasIdleStreamUrl())
        return;
    openUrlAsync(m_location, m_title, m_artist, reopenCoverPixmap(), false);
}

// The picture that the stream itself sent comes before the cover it was loaded with. It has to be
// fetched before the open, which resets m_coverImage.
QPixmap DeckWidget::reopenCoverPixmap() const
{
    return m_coverImage.isNull() ? m_coverPixmap : QPixmap::fromImage(m_coverImage);
}

// Connects the current stream and plays it. The flag is set first because it decides in
// finishUrlOpen() that a failure leads to another attempt and not to an empty deck.
void DeckWidget::reconnectNow()
{
    m_reconnecting = true;
    openUrlAsync(m_location, m_title, m_artist, reopenCoverPixmap(), true);
}

// Brings the deck into the connecting state. The new generation overtakes any earlier open, and
// abortIo() interrupts the node before enterStreamIdle() stops and closes it. m_connecting is set
// before that call so that the label and buttons it refreshes already show the connection.
void DeckWidget::beginUrlOpen(const QString &location, const QString &title, const QString &artist,
    const QPixmap &cover, bool autoPlay)
{
    m_openGeneration->fetch_add(1);
    m_connecting = true;
    m_autoPlayAfterOpen = autoPlay;
    m_reconnectTimer.stop();
    if (m_source)
        m_source->abortIo();
    enterStreamIdle(location, title, artist, cover, tr("Opening URL..."));
}

void DeckWidget::openUrlAsync(const QString &location, const QString &title, const QString &artist,
    const QPixmap &cover, bool autoPlay)
{
    if (!m_source)
        return;
    const QString url = location;
    beginUrlOpen(url, title, artist, cover, autoPlay);

    // Read after beginUrlOpen() has raised the counter; an older value would make this open look
    // overtaken from the start.
    const int generation = m_openGeneration->load();
    // The worker shares ownership of the counter, so it can still compare generations if the deck
    // is deleted during the open.
    std::shared_ptr<std::atomic<int>> current = m_openGeneration;
    QPointer<DeckWidget> self(this);
    APFileSourceNode *node = m_source;
    // Registered before the task is queued, so the open is on record even while it waits for a
    // free thread. The worker unregisters it as its last step, after its final use of the node.
    SourceOpenRegistry::registerOpen(node);
    PooledTask::start(QThreadPool::globalInstance(), [self, current, generation, node, url] {
        // Asked under the node's open lock: an open cancelled before it got
        // there leaves the node alone, it may hold the file loaded since.
        const auto result = node->openFile(
            url, true, [&current, generation] { return current->load() == generation; });
        // The result goes through qApp and not straight to the deck, which may be gone by then.
        // The QPointer is tested inside the queued call, on the GUI thread where widgets are
        // deleted, so the deck cannot vanish between test and use.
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

// Takes the result of an open on the GUI thread. There are four outcomes: overtaken, which changes
// nothing; success; aborted, which just refreshes the display; and failure, which empties the deck
// on a first open but schedules a retry during a reconnect.
void DeckWidget::finishUrlOpen(
    int generation, APFileSourceNode::FileSourceError result, const QString &url)
{
    if (generation != m_openGeneration->load())
        return;
    // Cleared before the labels and buttons are refreshed, or they would go on showing
    // "Connecting…". An overtaken result must not get this far, as the flag then belongs to the
    // newer open.
    m_connecting = false;
    if (result == APFileSourceNode::NoError && m_source && m_source->isFileOpen()) {
        m_reconnecting = false;
        m_reconnectTimer.stop();
        const APFileSourceNode::Metadata metadata = m_source->getMetadata();
        if (!metadata.coverArt.isEmpty()) {
            m_coverImage = QImage::fromData(metadata.coverArt);
            if (!m_coverImage.isNull())
                showCover(QPixmap::fromImage(m_coverImage));
        }
        m_streamTitle = metadata.title;
        m_streamArtist = metadata.artist;
        m_artist = metadata.artist.isEmpty() ? m_keptArtist : metadata.artist;
        // The stream's own title wins, then the title it was loaded with, then the host name. With
        // no stream title and a kept title "Night Mix", the deck shows "Night Mix".
        m_title = !metadata.title.isEmpty() ? metadata.title
            : !m_keptTitle.isEmpty()        ? m_keptTitle
                                            : urlDisplayName(url);
        m_durationSeconds = m_source->getDuration();
        updateTrackInfoLabel();
        updateCoverToolTip();
        m_ui->overviewWaveform->setPosition(0.0);
        m_ui->zoomWaveform->setPosition(0.0);
        updateTimeLabels(0.0);
        updateTransportState();
        // The wish to play is used up before playback starts, so it cannot carry over to a later
        // open.
        const bool autoPlay = m_autoPlayAfterOpen;
        m_autoPlayAfterOpen = false;
        if (autoPlay)
            startPlayback();
        emit urlLoadFinished(true, m_streamTitle, m_streamArtist);
        return;
    }
    m_autoPlayAfterOpen = false;
    if (result == APFileSourceNode::Aborted) {
        updateTrackInfoLabel();
        updateTransportState();
        return;
    }
    // Fetched before unload() or enterStreamIdle() closes the source, while the message still
    // belongs to this failure.
    QString message = m_source ? m_source->getLastErrorMessage() : QString();
    if (message.isEmpty())
        message = tr("Could not open URL.");
    if (!m_reconnecting) {
        unload();
        emit urlLoadFailed(message);
        return;
    }
    qWarning().noquote() << QStringLiteral("Deck %1: reconnect to %2 failed, retrying: %3")
                                .arg(deckName(), logUrl(url), message);
    enterStreamIdle(
        m_location, m_keptTitle, m_keptArtist, m_coverPixmap, urlDisplayName(m_location));
    // m_reconnecting stays true, which the timer slot requires. Every failed attempt comes back
    // here, so retries go on at this interval until one succeeds or a stop, unload or new track
    // cancels them.
    m_reconnectTimer.start(kReconnectDelayMs);
    updateTransportState();
}

// Ignored while an open is running, since its result will settle the state, and for local files,
// which have no connection to lose.
void DeckWidget::connectionLostSlot()
{
    if (m_connecting || !APFileSourceNode::isNetworkUrl(m_location))
        return;
    qInfo().noquote() << QStringLiteral("Deck %1: live stream connection lost, reconnecting %2")
                             .arg(deckName(), logUrl(m_location));
    reconnectNow();
}

// Checks the state again, because it may have changed while the timer ran. It opens directly and
// not through reconnectNow(), as m_reconnecting is already set.
void DeckWidget::urlReconnectTimerSlot()
{
    if (!m_reconnecting || m_connecting)
        return;
    if (!APFileSourceNode::isNetworkUrl(m_location)) {
        cancelReconnect();
        return;
    }
    openUrlAsync(m_location, m_title, m_artist, reopenCoverPixmap(), true);
}

// Titles that a stream sends while it plays. An empty title shows the host name, but the signal
// carries the raw values, so listeners can tell that the stream named nothing. m_keptTitle is
// untouched and comes back after a stop.
void DeckWidget::sourceMetadataUpdated(const QString &title, const QString &artist)
{
    if (!m_source || !m_source->isNetworkStream())
        return;
    m_streamTitle = title;
    m_streamArtist = artist;
    m_title = title.isEmpty() ? urlDisplayName(m_location) : title;
    m_artist = artist;
    updateTrackInfoLabel();
    updateCoverToolTip();
    emit trackMetadataChanged(m_streamTitle, m_streamArtist);
}

// Applies edited library data to the loaded track without reopening it. An empty title or null
// cover leaves the shown one, while an empty artist clears it.
void DeckWidget::updateTrackMetadata(const QString &title, const QString &artist,
    const QPixmap &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    if (!title.isEmpty())
        m_title = m_location.contains(QLatin1String("://")) ? StreamUrl::forDisplay(title) : title;
    m_artist = artist;
    updateTrackInfoLabel();
    if (!cover.isNull())
        showCover(cover);
    setCuePoints(cues, useStartCue, useEndCue);
    const double s = m_cuePoints.startCue();
    // A new Start cue moves a track that still waits at its very beginning. One that plays or was
    // moved by the user stays where it is.
    if (s > 0.0 && m_cuePoints.usesStartCue() && m_source && m_source->isFileOpen()
        && !m_source->isActive()
        && m_source->getPosition() <= 0.0 && m_durationSeconds > 0.0)
        seekAndShow(s);
}

// The label is given HTML, so title and artist are escaped; a title with a "<" would otherwise be
// taken as markup.
void DeckWidget::updateTrackInfoLabel()
{
    QString text = QStringLiteral("<b>%1</b>").arg(m_title.toHtmlEscaped());
    if (!m_artist.isEmpty())
        text += QStringLiteral("  <span style='color:#aaaaaa;font-size:9px;'>%1</span>")
                    .arg(m_artist.toHtmlEscaped());
    if (m_connecting)
        text
            += QStringLiteral("  <span style='color:%1;font-size:9px;font-style:italic;'>%2</span>")
                   .arg(
                       deckColor(m_deckIndex).lighter(130).name(QColor::HexRgb), tr("Connecting…"));
    m_ui->trackInfoLabel->setText(text);
}

void DeckWidget::updateCoverToolTip()
{
    if (m_location.isEmpty()) {
        m_ui->coverArtLabel->setToolTip(QString());
        return;
    }
    // Titles and paths are text, never markup.
    m_ui->coverArtLabel->setToolTip(TrackCellPainter::plainToolTip(m_keptTitle.isEmpty()
            ? Util::toDisplayPath(StreamUrl::forDisplay(m_location))
            : QStringLiteral("%1 (%2)").arg(m_keptTitle, StreamUrl::forDisplay(m_location))));
}

void DeckWidget::showCover(const QPixmap &cover)
{
    m_ui->coverArtLabel->setText(QString());
    m_ui->coverArtLabel->setPixmap(scaledCover(cover));
}

void DeckWidget::showPlaceholderCover()
{
    QLabel *label = m_ui->coverArtLabel;
    label->clear();
    label->setText(QStringLiteral("♫"));
    label->setStyleSheet(Util::isLightMode()
            ? QStringLiteral("QLabel { background-color: #ececec; border: 1px solid #c8c8c8; "
                             "border-radius: 2px; color: #c8c8c8; font-size: 28px; }")
            : QStringLiteral("QLabel { background-color: #2a2a2a; border: 1px solid #444444; "
                             "border-radius: 2px; color: #444444; font-size: 28px; }"));
}

void DeckWidget::showStreamPlaceholderCover()
{
    const QColor color = Util::isLightMode() ? QColor(0xc8, 0xc8, 0xc8) : QColor(0x44, 0x44, 0x44);
    m_ui->coverArtLabel->setText(QString());
    m_ui->coverArtLabel->setPixmap(Util::globeIcon(40, color));
}

// Shortens an address to its host name for display. Text without a host, such as a plain name, is
// returned unchanged.
QString DeckWidget::urlDisplayName(const QString &text)
{
    const QString host = QUrl(text).host(QUrl::FullyDecoded);
    return host.isEmpty() ? text : host;
}

QString DeckWidget::logUrl(const QString &url)
{
    return StreamUrl::forDisplay(url);
}

QString DeckWidget::deckName() const
{
    return m_deckIndex != 0 ? QStringLiteral("B") : QStringLiteral("A");
}

// ---------------------------------------------------------------- cues

QList<CuePoint> DeckWidget::activeCuePoints() const
{
    return m_cuePoints.active();
}

// Replaces the cues and refreshes whatever depends on them: both waveforms, the time labels, and
// the buttons, as the cues decide whether play must wait for a Start cue.
void DeckWidget::setCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    m_cuePoints.set(cues, useStartCue, useEndCue);
    const QList<CuePoint> active = m_cuePoints.active();
    m_ui->overviewWaveform->setCuePoints(active);
    m_ui->zoomWaveform->setCuePoints(active);
    updateTimeLabels(currentPosition());
    if (m_cuePoints.isSilenceWaitPending())
        m_cuePoints.refreshAwaitingStartCue();
    updateTransportState();
}

// Like setCuePoints(), but for positions found while the track may already be playing. It must
// neither cut playback short nor move a track the user has positioned.
void DeckWidget::applyDetectedCuePoints(
    const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    // Old start, old end and position are read before setCuePoints() replaces the values they are
    // compared with.
    const double oldStart = m_cuePoints.startCue();
    const double oldEnd = m_cuePoints.effectiveEnd(m_durationSeconds, currentPosition());
    const double p = currentPosition();
    // At the start means not playing and either at 0 or within 0.01 s of the old Start cue, since
    // a position read back after a seek need not match exactly.
    const bool atStart
        = !m_source || (!m_source->isActive() && (p <= 0.0 || std::fabs(p - oldStart) < 0.01));
    setCuePoints(cues, useStartCue, useEndCue);
    const double newEnd = m_cuePoints.endCue(m_durationSeconds);
    // At 190 s in a track that was to end at 200, a new End cue at 185 would make the next
    // position report stop it at once. The old end of 200 is kept instead, and this pass plays on
    // to there.
    if (p >= newEnd && newEnd > 0.0 && m_cuePoints.usesEndCue() && oldEnd > p) {
        m_cuePoints.keepEnd(oldEnd);
        updateTimeLabels(p);
    }
    if (atStart && m_cuePoints.usesStartCue()) {
        const double newStart = m_cuePoints.startCue();
        if (m_source && m_source->isFileOpen() && m_durationSeconds > 0.0)
            seekAndShow(std::max(newStart, 0.0));
    }
}

void DeckWidget::setDetectedCuePosition(CueRole role, double seconds)
{
    m_cuePoints.setDetectedPosition(role, seconds);
    const QList<CuePoint> active = m_cuePoints.active();
    m_ui->overviewWaveform->setCuePoints(active);
    m_ui->zoomWaveform->setCuePoints(active);
}

// Seeks forward to the Start cue and not back, so a position already beyond it is left alone.
void DeckWidget::jumpToStartCueIfAhead()
{
    const std::optional<double> s = m_cuePoints.startCueAhead(currentPosition());
    if (s && m_source && m_source->isFileOpen() && m_durationSeconds > 0.0)
        seekAndShow(*s);
}

// First stage of the silence search: the start is known before the whole file is analyzed. The
// Start cue is applied now, so play becomes available early, while the wait stays pending for the
// end position.
void DeckWidget::silenceStartDetectedSlot(double startEnd)
{
    if (!m_cuePoints.isSilenceWaitPending() || !m_cuePoints.isAwaitingStartCue())
        return;
    m_cuePoints.stopAwaitingStartCue();
    setDetectedCuePosition(CueRole::Start, startEnd);
    jumpToStartCueIfAhead();
    updateTimeLabels(currentPosition());
    updateTransportState();
    emit startCueDetected(startEnd);
}

void DeckWidget::silenceDetectedSlot(double startEnd, double endStart)
{
    if (!m_cuePoints.isSilenceWaitPending())
        return;
    // Read before the wait is ended. It is false if silenceStartDetectedSlot() already made the
    // jump, and a second one could then move a track the user has positioned since.
    const bool wasAwaiting = m_cuePoints.isAwaitingStartCue();
    m_cuePoints.endSilenceWait();
    // Just cues marked automatic take the detected positions; those the user has set stay.
    if (m_cuePoints.isAutomatic(CueRole::Start))
        setDetectedCuePosition(CueRole::Start, startEnd);
    if (m_cuePoints.isAutomatic(CueRole::End))
        setDetectedCuePosition(CueRole::End, endStart);
    if (wasAwaiting)
        jumpToStartCueIfAhead();
    updateTimeLabels(currentPosition());
    updateTransportState();
    emit silenceCuesDetected(startEnd, endStart, m_cuePoints.silenceThresholdDb());
}

// Called when the analysis completes or fails. If no silence result came, this releases the play
// button, which is held back while a Start cue is awaited.
void DeckWidget::cancelSilenceWait()
{
    if (!m_cuePoints.isSilenceWaitPending())
        return;
    m_cuePoints.endSilenceWait();
    updateTransportState();
}

void DeckWidget::waveformAnalysisComplete(
    const QList<float> &minPeaks, const QList<float> &maxPeaks, double)
{
    // Peaks of an earlier file may arrive after a stream was opened; they must not overwrite its
    // live waveform.
    if (m_source && m_source->isNetworkStream())
        return;
    m_ui->overviewWaveform->setWaveform(minPeaks, maxPeaks, m_durationSeconds);
    m_ui->zoomWaveform->setWaveform(minPeaks, maxPeaks, m_durationSeconds);
    m_minPeaks = minPeaks;
    m_maxPeaks = maxPeaks;
    ++m_peaksRevision;
    m_analysisProgress = -1.0f;
    cancelSilenceWait();
    emit waveformAnalysisFinished(m_title);
}

void DeckWidget::waveformAnalysisProgress(float fraction)
{
    m_ui->overviewWaveform->setAnalysisProgress(fraction);
    m_analysisProgress = fraction;
}

void DeckWidget::waveformAnalysisFailedSlot(const QString &)
{
    m_analysisProgress = -1.0f;
    cancelSilenceWait();
    emit waveformAnalysisFailed(m_title);
}

// Shows the next cue after p and the time to it, rounded to whole seconds: a cue at 62.4 seen from
// 2.0 is 60.4 away and reads 01:00. Without a duration or a further cue the label is empty.
void DeckWidget::updateNextCueInfo(double p)
{
    const std::optional<CuePoint> cue
        = m_durationSeconds > 0.0 ? m_cuePoints.nextAfter(p) : std::nullopt;
    if (!cue) {
        m_ui->nextCueInfoLabel->clear();
        return;
    }
    const int left = int(std::lround(std::max(0.0, cue->positionSeconds - p)));
    m_ui->nextCueInfoLabel->setText(
        tr("Cue: %1 in %2").arg(cuePointDisplayName(*cue), formatTime(left)));
}

// The target depends on the current position and on state in m_cuePoints, which loadTrack() resets
// through forgetPreviousTarget(). False means that there is no open track or no target.
bool DeckWidget::previousCue()
{
    if (!m_source || !m_source->isFileOpen())
        return false;
    const std::optional<double> target = m_cuePoints.previousTarget(m_source->getPosition());
    if (!target)
        return false;
    if (m_durationSeconds > 0.0)
        seekAndShow(*target);
    return true;
}

bool DeckWidget::nextCue()
{
    if (!m_source || !m_source->isFileOpen())
        return false;
    const std::optional<double> target = m_cuePoints.nextTarget(m_source->getPosition());
    if (!target)
        return false;
    if (m_durationSeconds > 0.0)
        seekAndShow(*target);
    return true;
}

// Seeks on behalf of other code, clamped to the track: 250 in a track of 200 s goes to 200.
// Streams are refused, whereas a seek from the waveform is allowed on any source with a duration.
bool DeckWidget::seekTo(double seconds)
{
    if (!m_source || !m_source->isFileOpen() || m_durationSeconds <= 0.0
        || m_source->isNetworkStream())
        return false;
    seekAndShow(std::clamp(seconds, 0.0, m_durationSeconds));
    return true;
}

void DeckWidget::waveformSeekRequested(double positionSeconds)
{
    if (m_source && m_source->isFileOpen() && m_durationSeconds > 0.0)
        seekAndShow(positionSeconds);
}

// ---------------------------------------------------------------- identity

QColor DeckWidget::deckColor(int index)
{
    return index != 0 ? QColor(0x20, 0x90, 0xc0) : QColor(0xe0, 0x70, 0x20);
}

// Makes this deck A for index 0 and deck B for any other, in its title, colours and accessible
// names. It may be called again to change sides.
void DeckWidget::setDeckIndex(int index)
{
    m_deckIndex = index;
    const QColor color = deckColor(index);
    m_ui->deckLabel->setText(index != 0 ? tr("DECK B") : tr("DECK A"));
    m_ui->deckLabel->setStyleSheet(
        QStringLiteral("QLabel {  color: %1;  border-bottom: 2px solid %2;  padding-bottom: 1px;}")
            .arg(Util::isLightMode() ? QStringLiteral("#333333") : QStringLiteral("#e0e0e0"),
                color.name(QColor::HexRgb)));
    m_ui->overviewWaveform->setColors(color, QColor(0x80, 0x80, 0x80));
    m_ui->zoomWaveform->setColors(color, QColor(0x80, 0x80, 0x80));
    setDropHighlight(false);
    setAccessibleName(index != 0 ? tr("Deck B") : tr("Deck A"));
    const QString deckAccessibleName = accessibleName();
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->focusPolicy() == Qt::NoFocus)
            continue;
        // The control's own name is stored once, before any prefix. "Play" thus becomes "Deck A:
        // Play" and after a change "Deck B: Play", not "Deck B: Deck A: Play". A button without an
        // accessible name uses its caption.
        if (!child->property(kBaseAccessibleName).isValid()) {
            QString base = child->accessibleName();
            if (base.isEmpty()) {
                if (auto *button = qobject_cast<QAbstractButton *>(child))
                    base = button->text();
            }
            child->setProperty(kBaseAccessibleName, base);
        }
        const QString base = child->property(kBaseAccessibleName).toString();
        if (!base.isEmpty())
            child->setAccessibleName(QStringLiteral("%1: %2").arg(deckAccessibleName, base));
    }
    updateTrackInfoLabel();
}

// Sets the deck's frame and background, normal or while a drop hovers over it. The sheet selects
// by object name, so the child widgets do not take on the border.
void DeckWidget::setDropHighlight(bool on)
{
    const QString name = objectName().isEmpty() ? QStringLiteral("DeckWidget") : objectName();
    const QColor color = deckColor(m_deckIndex);
    const bool light = Util::isLightMode();
    QString sheet;
    if (!on) {
        sheet = QStringLiteral("QWidget#%1 {  border: 1px solid %2;  border-top: 3px solid %3;  "
                               "border-radius: 6px;  background-color: %4;}")
                    .arg(name, light ? QStringLiteral("#a0a0a0") : QStringLiteral("#666666"),
                        color.name(QColor::HexRgb),
                        light ? QStringLiteral("#e4e4e4") : QStringLiteral("#222222"));
    } else {
        // Four times the normal background level, 4 * 34 dark or 4 * 228 light. Divided by 5 with
        // the deck colour added, this mixes one part colour with four parts background: red 224 on
        // dark gives (224 + 136) / 5 = 72.
        const int l = light ? 912 : 136;
        const QColor mixed((color.red() + l) / 5, (color.green() + l) / 5, (color.blue() + l) / 5);
        sheet = QStringLiteral("QWidget#%1 {  border: 2px solid %2;  border-top: 3px solid %3;  "
                               "border-radius: 6px;  background-color: %4;}")
                    .arg(name, color.lighter(135).name(QColor::HexRgb), color.name(QColor::HexRgb),
                        mixed.name(QColor::HexRgb));
    }
    setStyleSheet(sheet);
}

// ---------------------------------------------------------------- drag and drop

QString DeckWidget::streamUrlFromMimeData(const QMimeData *data)
{
    if (!data)
        return QString();
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            const QString normalized = APFileSourceNode::normalizeStreamUrl(url.toString());
            if (!normalized.isEmpty())
                return normalized;
        }
    }
    if (data->hasText())
        return APFileSourceNode::normalizeStreamUrl(data->text());
    return QString();
}

bool DeckWidget::canAcceptDrop(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasFormat(DragDropFormats::LibraryRowMimeType))
        return true;
    if (!LibraryManager::audioFilesFromUrls(data->urls()).isEmpty())
        return true;
    return !streamUrlFromMimeData(data).isEmpty();
}

// Adds this deck's own conditions to canAcceptDrop(): dropping must be enabled, and library rows
// must come from the same library. Enter and move both ask here, so the cursor and the highlight
// agree.
bool DeckWidget::acceptsDrop(const QMimeData *data) const
{
    if (!m_dropEnabled || !canAcceptDrop(data))
        return false;
    // Rows of another running instance's library would name other tracks.
    if (data->hasFormat(DragDropFormats::LibraryRowMimeType))
        return DragDropFormats::isFromLibrary(data, m_libraryId);
    return true;
}

void DeckWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrop(event->mimeData())) {
        setDropHighlight(true);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DeckWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DeckWidget::dragLeaveEvent(QDragLeaveEvent *)
{
    setDropHighlight(false);
}

void DeckWidget::showMultipleTracksWarning()
{
    QMessageBox::warning(this, tr("Cannot Load Multiple Tracks"),
        tr("A deck can only hold one track at a time. Please drag a single track."));
}

// Checks the data again and reports what was dropped by signal; the deck loads nothing itself.
// Library rows come first, then local audio files, then stream addresses, so a drag that offers
// several forms is taken in its most specific one.
void DeckWidget::dropEvent(QDropEvent *event)
{
    setDropHighlight(false);
    const QMimeData *data = event->mimeData();
    if (!m_dropEnabled || !data) {
        event->ignore();
        return;
    }
    if (data->hasFormat(DragDropFormats::LibraryRowMimeType)) {
        if (!DragDropFormats::isFromLibrary(data, m_libraryId)) {
            event->ignore();
            return;
        }
        // The data is a comma-separated list of rows: "17" is row 17, "17,18" brings the warning,
        // and an empty list fails the number check and is ignored.
        const QList<QByteArray> parts = data->data(DragDropFormats::LibraryRowMimeType).split(',');
        if (parts.size() >= 2) {
            showMultipleTracksWarning();
            event->ignore();
            return;
        }
        bool ok = false;
        const int row = QString::fromLatin1(parts.value(0)).toInt(&ok, 10);
        if (!ok) {
            event->ignore();
            return;
        }
        const DragDropFormats::Origin origin = DragDropFormats::origin(data);
        // The uid is passed along when the drag names exactly one; otherwise -1 says that the row
        // number is all there is.
        const int uid = origin.uids.size() == 1 ? origin.uids.first() : -1;
        emit libraryRowDropped(row, uid);
        event->acceptProposedAction();
        return;
    }
    const QStringList files = LibraryManager::audioFilesFromUrls(data->urls());
    if (files.size() >= 2) {
        // Shown from the event loop, so the drop is finished before the modal box opens and the
        // program that started the drag need not wait for it.
        QTimer::singleShot(0, this, &DeckWidget::showMultipleTracksWarning);
        event->ignore();
        return;
    }
    if (files.size() == 1) {
        emit audioFileDropped(files.first());
        event->acceptProposedAction();
        return;
    }
    const QString url = streamUrlFromMimeData(data);
    if (url.isEmpty()) {
        event->ignore();
        return;
    }
    emit urlDropped(url);
    event->acceptProposedAction();
}

// Reports a left press on the cover of an open local file, the case in which loadTrack() gives it
// a hand cursor. The event is passed on and not consumed.
bool DeckWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->coverArtLabel && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_source && m_source->isFileOpen()
            && !m_source->isNetworkStream())
            emit coverArtClicked();
    }
    return QWidget::eventFilter(watched, event);
}
