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
#include "widgets/FloatSlider.h"
#include "widgets/SourceOpenRegistry.h"
#include "widgets/TrackCellPainter.h"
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
constexpr int kReconnectDelayMs = 2000;
constexpr int kCoverSide = 80;
constexpr const char *kBaseAccessibleName = "baseAccessibleName";

QPixmap scaledCover(const QPixmap &cover)
{
    return cover.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DeckWidget::DeckWidget(QWidget *parent)
    : DeckWidget(nullptr, parent)
{ }

DeckWidget::DeckWidget(Deck *deck, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DeckWidget)
    , m_deck(deck ? deck : new Deck(this))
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

    // The buttons and the fader show the deck's switches; a click sets the deck.
    showSwitches();
    connect(m_ui->onAirButton, &QPushButton::toggled, m_deck, &Deck::setOnAir);
    connect(m_ui->cueButton, &QPushButton::toggled, m_deck, &Deck::setCueEnabled);
    connect(m_ui->repeatButton, &QPushButton::toggled, m_deck, &Deck::setRepeat);
    connect(m_deck, &Deck::onAirChanged, this, [this](bool on) {
        m_ui->onAirButton->setChecked(on);
        emit onAirChanged(on);
    });
    connect(m_deck, &Deck::cueChanged, this, [this](bool on) {
        m_ui->cueButton->setChecked(on);
        emit cueChanged(on);
    });
    connect(m_deck, &Deck::repeatChanged, m_ui->repeatButton, &QPushButton::setChecked);
    // The fader's steps and range hold the deck's volume too.
    connect(m_deck, &Deck::volumeChanged, this, [this, fader](float linear) {
        fader->setFloatValue(linear);
        m_deck->setVolume(fader->floatValue());
    });
    connect(m_deck, &Deck::positionMoved, this, &DeckWidget::showPosition);
    connect(m_deck, &Deck::playRequested, this, &DeckWidget::play);
    connect(m_deck, &Deck::pauseRequested, this, &DeckWidget::pause);
    connect(m_deck, &Deck::stopRequested, this, &DeckWidget::stop);
    connect(m_deck, &Deck::ejectRequested, this, &DeckWidget::eject);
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
    m_ui->coverArtLabel->installEventFilter(this);

    m_vuMeter = new VUMeterWidget(this);
    m_vuMeter->setMeterStyle(1);
    m_vuMeter->setFloorDb(-36.0f);
    m_vuMeter->setBackgroundColor(QColor(0x22, 0x22, 0x22));
    m_ui->deckMainLayout->insertWidget(m_ui->deckMainLayout->indexOf(fader), m_vuMeter);

    m_ui->overviewWaveform->setViewMode(0);
    m_ui->overviewWaveform->setTimeRulerVisible(false);
    m_ui->zoomWaveform->setViewMode(1);
    m_ui->zoomWaveform->setTimeRulerVisible(false);
    for (WaveformWidget *w : { m_ui->overviewWaveform, m_ui->zoomWaveform })
        connect(w, &WaveformWidget::seekRequested, this, &DeckWidget::waveformSeekRequested);
    connect(m_ui->zoomWaveform, &WaveformWidget::pauseRequested, this, &DeckWidget::pause);
    connect(m_ui->zoomWaveform, &WaveformWidget::playRequested, this, &DeckWidget::play);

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
    m_deck->setFileSourceNode(node);
    if (m_source) {
        connect(
            m_source, &APFileSourceNode::positionChanged, this, &DeckWidget::positionChangedSlot);
        connect(
            m_source, &APFileSourceNode::playbackFinished, this, &DeckWidget::playbackFinishedSlot);
        connect(m_source, &APFileSourceNode::connectionLost, this, &DeckWidget::connectionLostSlot,
            Qt::QueuedConnection);
        connect(m_source, &APFileSourceNode::metadataUpdated, this,
            &DeckWidget::sourceMetadataUpdated, Qt::QueuedConnection);
    }
    updateTransportState();
}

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

void DeckWidget::updateTransportState()
{
    const bool active = m_source && m_source->isActive();
    const bool findingStart = m_source && m_deck->cuePoints().findsStartCue() && !active;
    const QString crossfadeSource = m_deck->crossfadeSource();

    QPushButton *play = m_ui->playPauseButton;
    {
        const QSignalBlocker blocker(play);
        play->setChecked(active);
    }
    play->setEnabled(m_deck->canPlayPause());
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
        tip = crossfadeSource.isEmpty() ? tr("Play")
                                        : tr("Play (crossfade from %1)").arg(crossfadeSource);
        break;
    }
    play->setToolTip(tip);
    const bool describe = findingStart || m_deck->isConnecting() || m_deck->isReconnecting()
        || (!active && !crossfadeSource.isEmpty());
    play->setAccessibleDescription(describe ? tip : QString());

    m_ui->stopButton->setEnabled(m_deck->canStop());
    m_ui->repeatButton->setEnabled(m_deck->canRepeat());
    m_ui->ejectButton->setEnabled(m_deck->canEject());
    m_ui->prevCueButton->setEnabled(m_deck->canUseCues());
    m_ui->nextCueButton->setEnabled(m_deck->canUseCues());

    if (active != m_lastPlayState) {
        m_lastPlayState = active;
        emit playStateChanged(active);
    }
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
            seekAndShow(m_deck->cuePoints().startPosition());
            startPlayback();
        } else {
            reconnectNow();
        }
        return;
    }
    if (m_deck->hasIdleStreamUrl())
        reconnectNow();
}

void DeckWidget::startPlayback()
{
    if (const std::optional<double> s = m_deck->cuePoints().startCueAhead(m_source->getPosition()))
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
    if (m_remainingWarningActive) {
        m_remainingWarningActive = false;
        setRemainingTimeColor(m_remainingTimeColor);
    }
    updateTransportState();
}

void DeckWidget::stop()
{
    cancelReconnect();
    const bool networkLocation = APFileSourceNode::isNetworkUrl(m_deck->trackLocation());
    if (m_deck->isConnecting() && networkLocation) {
        cancelPendingOpen();
        enterStreamIdle(m_deck->trackLocation(), m_keptTitle, m_keptArtist, m_coverPixmap,
            urlDisplayName(m_deck->trackLocation()));
        emit trackMetadataChanged(QString(), QString());
    } else if (m_source && m_source->isFileOpen() && !m_source->isNetworkStream()) {
        m_source->stop();
        m_ui->overviewWaveform->setPlaying(false);
        m_ui->zoomWaveform->setPlaying(false);
        updateTransportState();
        m_deck->cuePoints().dropKeptEnd();
        seekAndShow(m_deck->cuePoints().startPosition());
    } else if (m_source && m_source->isFileOpen()) {
        enterStreamIdle(m_deck->trackLocation(), m_keptTitle, m_keptArtist, m_coverPixmap,
            urlDisplayName(m_deck->trackLocation()));
        emit trackMetadataChanged(QString(), QString());
    } else {
        updateTransportState();
    }
}

void DeckWidget::unload()
{
    cancelReconnect();
    cancelPendingOpen();
    m_analyzer->cancel();
    m_deck->cuePoints().endSilenceWait();
    if (m_source) {
        if (m_source->isActive())
            m_source->stop();
        if (m_source->isFileOpen())
            m_source->closeFile();
    }
    clearStreamInfo();
    m_deck->setTrackLocation({});
    m_deck->setTitle({});
    m_deck->setArtist({});
    m_deck->setDurationSeconds(0.0);
    m_deck->setCoverImage(QImage());
    m_deck->cuePoints().clearCues();
    m_ui->trackInfoLabel->setText(tr("No track loaded"));
    showPlaceholderCover();
    m_ui->coverArtLabel->unsetCursor();
    m_ui->coverArtLabel->setToolTip(QString());
    m_ui->dropHintLabel->show();
    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
    m_deck->dropWaveform();
    m_deck->setAnalysisProgress(-1.0f);
    updateTimeLabels(0.0);
    updateTransportState();
}

void DeckWidget::eject()
{
    unload();
    emit ejectRequested();
}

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

void DeckWidget::positionChangedSlot(double p)
{
    m_ui->overviewWaveform->setPosition(p);
    m_ui->zoomWaveform->setPosition(p);
    m_deck->cuePoints().dropKeptEndBefore(m_deck->durationSeconds(), p);
    const double e
        = m_deck->cuePoints().effectiveEnd(m_deck->durationSeconds(), m_deck->positionSeconds());
    if (p >= e && e > 0.0 && m_deck->cuePoints().usesEndCue()) {
        if (isRepeat()) {
            if (m_source && m_source->isFileOpen() && m_deck->durationSeconds() > 0.0)
                seekAndShow(m_deck->cuePoints().startPosition());
        } else {
            stop();
            emit trackFinished();
        }
        return;
    }
    updateTimeLabels(p);
    emit positionUpdate(p, m_deck->durationSeconds());
}

void DeckWidget::playbackFinishedSlot()
{
    m_deck->cuePoints().dropKeptEnd();
    if (!m_source)
        return;
    if (m_source->isLive()) {
        reconnectNow();
        return;
    }
    if (isRepeat()) {
        if (m_source->isFileOpen() && m_deck->durationSeconds() > 0.0)
            seekAndShow(m_deck->cuePoints().startPosition());
        play();
        return;
    }
    if (m_source->isNetworkStream()) {
        stop();
    } else {
        m_ui->overviewWaveform->setPlaying(false);
        m_ui->zoomWaveform->setPlaying(false);
        updateTimeLabels(m_deck->durationSeconds());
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

void DeckWidget::updateTimeLabels(double p)
{
    updateNextCueInfo(p);
    const bool live = m_source && m_source->isFileOpen() && m_source->isLive();
    if (live || m_deck->hasIdleStreamUrl()) {
        m_ui->elapsedTimeLabel->setText(formatTime(int(p)));
        m_ui->remainingTimeLabel->setText(QStringLiteral("--:--"));
    } else if (m_deck->durationSeconds() <= 0.0) {
        m_ui->elapsedTimeLabel->setText(QStringLiteral("--:--"));
        m_ui->remainingTimeLabel->setText(QStringLiteral("--:--"));
    } else {
        const double limit
            = m_deck->cuePoints().playEnd(m_deck->durationSeconds(), m_deck->positionSeconds());
        m_ui->elapsedTimeLabel->setText(formatTime(int(p)));
        m_ui->remainingTimeLabel->setText(
            QStringLiteral("-") + formatTime(std::max(0, int(limit) - int(p))));
        const double left = limit - p;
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

void DeckWidget::seekAndShow(double position)
{
    m_deck->seek(position);
}

// ---------------------------------------------------------------- volume and switches

void DeckWidget::volumeSlider_valueChanged(float value)
{
    m_deck->setVolume(value);
}

void DeckWidget::showSwitches()
{
    m_ui->onAirButton->setChecked(m_deck->isOnAir());
    m_ui->cueButton->setChecked(m_deck->isCueEnabled());
    m_ui->repeatButton->setChecked(m_deck->isRepeat());
    m_ui->volumeSlider->setFloatValue(m_deck->volume());
}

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

void DeckWidget::setCrossfadeSource(bool show, const QString &deckName)
{
    if (m_deck->setCrossfadeSource(show ? deckName : QString()))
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

void DeckWidget::restorePlayback(const DeckPlaybackSnapshot &snapshot)
{
    if (!snapshot.open || snapshot.location.isEmpty() || !m_source)
        return;
    // A network open may take seconds: it runs in the background like any
    // other stream open, so that a chain rebuild never blocks the window.
    if (APFileSourceNode::isNetworkUrl(snapshot.location)) {
        m_deck->setTrackLocation(snapshot.location);
        m_deck->setReconnecting(snapshot.playing);
        openUrlAsync(snapshot.location, m_keptTitle, m_keptArtist, m_coverPixmap, snapshot.playing);
        return;
    }
    if (m_source->openFile(snapshot.location, false) != APFileSourceNode::NoError)
        return;
    m_deck->setTrackLocation(snapshot.location);
    m_deck->setDurationSeconds(m_source->getDuration());
    if (snapshot.positionSeconds > 0.0 && m_deck->durationSeconds() > snapshot.positionSeconds)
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
    m_deck->setReconnecting(false);
    m_reconnectTimer.stop();
}

void DeckWidget::cancelPendingOpen()
{
    m_openGeneration->fetch_add(1);
    if (m_deck->isConnecting()) {
        m_deck->setConnecting(false);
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

bool DeckWidget::loadTrack(const QString &location, const QString &title, const QString &artist,
    const QPixmap &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue,
    std::optional<double> silenceThresholdDb)
{
    m_deck->cuePoints().forgetPreviousTarget();
    if (!m_source)
        return false;
    m_deck->cuePoints().endSilenceWait();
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
    m_deck->setCoverImage(QImage());

    if (m_source->openFile(location, true) != APFileSourceNode::NoError) {
        unload();
        return false;
    }
    const APFileSourceNode::Metadata metadata = m_source->getMetadata();
    if (!metadata.coverArt.isEmpty())
        m_deck->setCoverImage(QImage::fromData(metadata.coverArt));
    m_deck->setTrackLocation(location);
    m_deck->setArtist(artist);
    m_deck->setDurationSeconds(m_source->getDuration());
    m_deck->cuePoints().set(cues, useStartCue, useEndCue);
    m_deck->cuePoints().dropKeptEnd();
    if (const std::optional<double> start = m_deck->cuePoints().startCueAhead(0.0))
        m_source->seek(*start);
    m_deck->setTitle(title.isEmpty() ? QFileInfo(location).baseName() : title);

    updateTrackInfoLabel();
    m_ui->dropHintLabel->hide();
    // The library's cover first; without one the file's own picture.
    if (!cover.isNull())
        showCover(cover);
    else if (!m_deck->coverImage().isNull())
        showCover(QPixmap::fromImage(m_deck->coverImage()));
    else
        showPlaceholderCover();
    m_ui->coverArtLabel->setCursor(Qt::PointingHandCursor);
    m_ui->coverArtLabel->setToolTip(tr("Open Track Properties"));

    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
    m_deck->dropWaveform();
    const QList<CuePoint> active = m_deck->cuePoints().active();
    m_ui->overviewWaveform->setCuePoints(active);
    m_ui->zoomWaveform->setCuePoints(active);
    m_ui->overviewWaveform->setAnalysisProgress(0.0f);
    m_deck->setAnalysisProgress(0.0f);

    if (silenceThresholdDb && m_deck->durationSeconds() > 0.0) {
        m_deck->cuePoints().beginSilenceWait(*silenceThresholdDb);
        m_analyzer->start(
            location, m_deck->durationSeconds(), *silenceThresholdDb, kSamplesPerPeak);
    } else {
        m_analyzer->start(location, kSamplesPerPeak);
    }
    emit waveformAnalysisStarted(m_deck->title());

    showPosition(m_deck->cuePoints().startPosition());
    updateTransportState();
    return true;
}

void DeckWidget::loadUrl(const QString &url)
{
    if (!m_source)
        return;
    keepStreamUrl(url, QString(), QString(), QPixmap());
}

void DeckWidget::keepStreamUrl(
    const QString &location, const QString &title, const QString &artist, const QPixmap &cover)
{
    cancelReconnect();
    cancelPendingOpen();
    enterStreamIdle(location, title, artist, cover, urlDisplayName(location));
}

void DeckWidget::enterStreamIdle(const QString &location, const QString &title,
    const QString &artist, const QPixmap &cover, const QString &fallbackTitle)
{
    m_analyzer->cancel();
    m_deck->cuePoints().endSilenceWait();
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
    m_deck->setTrackLocation(newLocation);
    m_deck->setTitle(newTitle.isEmpty() ? fallbackTitle : newTitle);
    m_deck->setArtist(newArtist);
    m_keptTitle = newTitle;
    m_keptArtist = newArtist;
    m_coverPixmap = newCover;
    m_streamTitle.clear();
    m_streamArtist.clear();
    m_deck->setDurationSeconds(0.0);
    m_deck->cuePoints().clearAll();
    m_deck->setCoverImage(QImage());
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
    m_deck->dropWaveform();
    m_deck->setAnalysisProgress(-1.0f);
    m_ui->overviewWaveform->setCuePoints({});
    m_ui->zoomWaveform->setCuePoints({});
    m_ui->overviewWaveform->setLiveMode(true);
    updateTimeLabels(0.0);
    updateTransportState();
}

void DeckWidget::preloadStream()
{
    if (!m_deck->hasIdleStreamUrl())
        return;
    openUrlAsync(
        m_deck->trackLocation(), m_deck->title(), m_deck->artist(), reopenCoverPixmap(), false);
}

QPixmap DeckWidget::reopenCoverPixmap() const
{
    return m_deck->coverImage().isNull() ? m_coverPixmap : QPixmap::fromImage(m_deck->coverImage());
}

void DeckWidget::reconnectNow()
{
    m_deck->setReconnecting(true);
    openUrlAsync(
        m_deck->trackLocation(), m_deck->title(), m_deck->artist(), reopenCoverPixmap(), true);
}

void DeckWidget::beginUrlOpen(const QString &location, const QString &title, const QString &artist,
    const QPixmap &cover, bool autoPlay)
{
    m_openGeneration->fetch_add(1);
    m_deck->setConnecting(true);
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

    const int generation = m_openGeneration->load();
    std::shared_ptr<std::atomic<int>> current = m_openGeneration;
    QPointer<DeckWidget> self(this);
    APFileSourceNode *node = m_source;
    SourceOpenRegistry::registerOpen(node);
    PooledTask::start(QThreadPool::globalInstance(), [self, current, generation, node, url] {
        // Asked under the node's open lock: an open cancelled before it got
        // there leaves the node alone, it may hold the file loaded since.
        const auto result = node->openFile(
            url, true, [&current, generation] { return current->load() == generation; });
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

void DeckWidget::finishUrlOpen(
    int generation, APFileSourceNode::FileSourceError result, const QString &url)
{
    if (generation != m_openGeneration->load())
        return;
    m_deck->setConnecting(false);
    if (result == APFileSourceNode::NoError && m_source && m_source->isFileOpen()) {
        m_deck->setReconnecting(false);
        m_reconnectTimer.stop();
        const APFileSourceNode::Metadata metadata = m_source->getMetadata();
        if (!metadata.coverArt.isEmpty()) {
            m_deck->setCoverImage(QImage::fromData(metadata.coverArt));
            if (!m_deck->coverImage().isNull())
                showCover(QPixmap::fromImage(m_deck->coverImage()));
        }
        m_streamTitle = metadata.title;
        m_streamArtist = metadata.artist;
        m_deck->setArtist(metadata.artist.isEmpty() ? m_keptArtist : metadata.artist);
        m_deck->setTitle(!metadata.title.isEmpty() ? metadata.title
                : !m_keptTitle.isEmpty()           ? m_keptTitle
                                                   : urlDisplayName(url));
        m_deck->setDurationSeconds(m_source->getDuration());
        updateTrackInfoLabel();
        updateCoverToolTip();
        m_ui->overviewWaveform->setPosition(0.0);
        m_ui->zoomWaveform->setPosition(0.0);
        updateTimeLabels(0.0);
        updateTransportState();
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
    QString message = m_source ? m_source->getLastErrorMessage() : QString();
    if (message.isEmpty())
        message = tr("Could not open URL.");
    if (!m_deck->isReconnecting()) {
        unload();
        emit urlLoadFailed(message);
        return;
    }
    qWarning().noquote() << QStringLiteral("Deck %1: reconnect to %2 failed, retrying: %3")
                                .arg(deckName(), logUrl(url), message);
    enterStreamIdle(m_deck->trackLocation(), m_keptTitle, m_keptArtist, m_coverPixmap,
        urlDisplayName(m_deck->trackLocation()));
    m_reconnectTimer.start(kReconnectDelayMs);
    updateTransportState();
}

void DeckWidget::connectionLostSlot()
{
    if (m_deck->isConnecting() || !APFileSourceNode::isNetworkUrl(m_deck->trackLocation()))
        return;
    qInfo().noquote() << QStringLiteral("Deck %1: live stream connection lost, reconnecting %2")
                             .arg(deckName(), logUrl(m_deck->trackLocation()));
    reconnectNow();
}

void DeckWidget::urlReconnectTimerSlot()
{
    if (!m_deck->isReconnecting() || m_deck->isConnecting())
        return;
    if (!APFileSourceNode::isNetworkUrl(m_deck->trackLocation())) {
        cancelReconnect();
        return;
    }
    openUrlAsync(
        m_deck->trackLocation(), m_deck->title(), m_deck->artist(), reopenCoverPixmap(), true);
}

void DeckWidget::sourceMetadataUpdated(const QString &title, const QString &artist)
{
    if (!m_source || !m_source->isNetworkStream())
        return;
    m_streamTitle = title;
    m_streamArtist = artist;
    m_deck->setTitle(title.isEmpty() ? urlDisplayName(m_deck->trackLocation()) : title);
    m_deck->setArtist(artist);
    updateTrackInfoLabel();
    updateCoverToolTip();
    emit trackMetadataChanged(m_streamTitle, m_streamArtist);
}

void DeckWidget::updateTrackMetadata(const QString &title, const QString &artist,
    const QPixmap &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    if (!title.isEmpty())
        m_deck->setTitle(m_deck->trackLocation().contains(QLatin1String("://"))
                ? StreamUrl::forDisplay(title)
                : title);
    m_deck->setArtist(artist);
    updateTrackInfoLabel();
    if (!cover.isNull())
        showCover(cover);
    setCuePoints(cues, useStartCue, useEndCue);
    const double s = m_deck->cuePoints().startCue();
    if (s > 0.0 && m_deck->cuePoints().usesStartCue() && m_source && m_source->isFileOpen()
        && !m_source->isActive() && m_source->getPosition() <= 0.0
        && m_deck->durationSeconds() > 0.0)
        seekAndShow(s);
}

void DeckWidget::updateTrackInfoLabel()
{
    QString text = QStringLiteral("<b>%1</b>").arg(m_deck->title().toHtmlEscaped());
    if (!m_deck->artist().isEmpty())
        text += QStringLiteral("  <span style='color:#aaaaaa;font-size:9px;'>%1</span>")
                    .arg(m_deck->artist().toHtmlEscaped());
    if (m_deck->isConnecting())
        text
            += QStringLiteral("  <span style='color:%1;font-size:9px;font-style:italic;'>%2</span>")
                   .arg(deckColor(m_deck->index()).lighter(130).name(QColor::HexRgb),
                       tr("Connecting…"));
    m_ui->trackInfoLabel->setText(text);
}

void DeckWidget::updateCoverToolTip()
{
    if (m_deck->trackLocation().isEmpty()) {
        m_ui->coverArtLabel->setToolTip(QString());
        return;
    }
    // Titles and paths are text, never markup.
    m_ui->coverArtLabel->setToolTip(TrackCellPainter::plainToolTip(m_keptTitle.isEmpty()
            ? Util::toDisplayPath(StreamUrl::forDisplay(m_deck->trackLocation()))
            : QStringLiteral("%1 (%2)").arg(
                m_keptTitle, StreamUrl::forDisplay(m_deck->trackLocation()))));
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
    return m_deck->letter();
}

// ---------------------------------------------------------------- cues

void DeckWidget::setCuePoints(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    m_deck->cuePoints().set(cues, useStartCue, useEndCue);
    const QList<CuePoint> active = m_deck->cuePoints().active();
    m_ui->overviewWaveform->setCuePoints(active);
    m_ui->zoomWaveform->setCuePoints(active);
    updateTimeLabels(m_deck->positionSeconds());
    if (m_deck->cuePoints().isSilenceWaitPending())
        m_deck->cuePoints().refreshAwaitingStartCue();
    updateTransportState();
}

void DeckWidget::applyDetectedCuePoints(
    const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    const double oldStart = m_deck->cuePoints().startCue();
    const double oldEnd
        = m_deck->cuePoints().effectiveEnd(m_deck->durationSeconds(), m_deck->positionSeconds());
    const double p = m_deck->positionSeconds();
    const bool atStart
        = !m_source || (!m_source->isActive() && (p <= 0.0 || std::fabs(p - oldStart) < 0.01));
    setCuePoints(cues, useStartCue, useEndCue);
    const double newEnd = m_deck->cuePoints().endCue(m_deck->durationSeconds());
    if (p >= newEnd && newEnd > 0.0 && m_deck->cuePoints().usesEndCue() && oldEnd > p) {
        m_deck->cuePoints().keepEnd(oldEnd);
        updateTimeLabels(p);
    }
    if (atStart && m_deck->cuePoints().usesStartCue()) {
        const double newStart = m_deck->cuePoints().startCue();
        if (m_source && m_source->isFileOpen() && m_deck->durationSeconds() > 0.0)
            seekAndShow(std::max(newStart, 0.0));
    }
}

void DeckWidget::setDetectedCuePosition(CueRole role, double seconds)
{
    m_deck->cuePoints().setDetectedPosition(role, seconds);
    const QList<CuePoint> active = m_deck->cuePoints().active();
    m_ui->overviewWaveform->setCuePoints(active);
    m_ui->zoomWaveform->setCuePoints(active);
}

void DeckWidget::jumpToStartCueIfAhead()
{
    const std::optional<double> s = m_deck->cuePoints().startCueAhead(m_deck->positionSeconds());
    if (s && m_source && m_source->isFileOpen() && m_deck->durationSeconds() > 0.0)
        seekAndShow(*s);
}

void DeckWidget::silenceStartDetectedSlot(double startEnd)
{
    if (!m_deck->cuePoints().isSilenceWaitPending() || !m_deck->cuePoints().isAwaitingStartCue())
        return;
    m_deck->cuePoints().stopAwaitingStartCue();
    setDetectedCuePosition(CueRole::Start, startEnd);
    jumpToStartCueIfAhead();
    updateTimeLabels(m_deck->positionSeconds());
    updateTransportState();
    emit startCueDetected(startEnd);
}

void DeckWidget::silenceDetectedSlot(double startEnd, double endStart)
{
    if (!m_deck->cuePoints().isSilenceWaitPending())
        return;
    const bool wasAwaiting = m_deck->cuePoints().isAwaitingStartCue();
    m_deck->cuePoints().endSilenceWait();
    if (m_deck->cuePoints().isAutomatic(CueRole::Start))
        setDetectedCuePosition(CueRole::Start, startEnd);
    if (m_deck->cuePoints().isAutomatic(CueRole::End))
        setDetectedCuePosition(CueRole::End, endStart);
    if (wasAwaiting)
        jumpToStartCueIfAhead();
    updateTimeLabels(m_deck->positionSeconds());
    updateTransportState();
    emit silenceCuesDetected(startEnd, endStart, m_deck->cuePoints().silenceThresholdDb());
}

void DeckWidget::cancelSilenceWait()
{
    if (!m_deck->cuePoints().isSilenceWaitPending())
        return;
    m_deck->cuePoints().endSilenceWait();
    updateTransportState();
}

void DeckWidget::waveformAnalysisComplete(
    const QList<float> &minPeaks, const QList<float> &maxPeaks, double)
{
    if (m_source && m_source->isNetworkStream())
        return;
    m_ui->overviewWaveform->setWaveform(minPeaks, maxPeaks, m_deck->durationSeconds());
    m_ui->zoomWaveform->setWaveform(minPeaks, maxPeaks, m_deck->durationSeconds());
    m_deck->setWaveform(minPeaks, maxPeaks);
    m_deck->setAnalysisProgress(-1.0f);
    cancelSilenceWait();
    emit waveformAnalysisFinished(m_deck->title());
}

void DeckWidget::waveformAnalysisProgress(float fraction)
{
    m_ui->overviewWaveform->setAnalysisProgress(fraction);
    m_deck->setAnalysisProgress(fraction);
}

void DeckWidget::waveformAnalysisFailedSlot(const QString &)
{
    m_deck->setAnalysisProgress(-1.0f);
    cancelSilenceWait();
    emit waveformAnalysisFailed(m_deck->title());
}

void DeckWidget::updateNextCueInfo(double p)
{
    const std::optional<CuePoint> cue
        = m_deck->durationSeconds() > 0.0 ? m_deck->cuePoints().nextAfter(p) : std::nullopt;
    if (!cue) {
        m_ui->nextCueInfoLabel->clear();
        return;
    }
    const int left = int(std::lround(std::max(0.0, cue->positionSeconds - p)));
    m_ui->nextCueInfoLabel->setText(
        tr("Cue: %1 in %2").arg(cuePointDisplayName(*cue), formatTime(left)));
}

void DeckWidget::waveformSeekRequested(double positionSeconds)
{
    if (m_source && m_source->isFileOpen() && m_deck->durationSeconds() > 0.0)
        seekAndShow(positionSeconds);
}

// ---------------------------------------------------------------- identity

QColor DeckWidget::deckColor(int index)
{
    return index != 0 ? QColor(0x20, 0x90, 0xc0) : QColor(0xe0, 0x70, 0x20);
}

void DeckWidget::setDeckIndex(int index)
{
    m_deck->setIndex(index);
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

void DeckWidget::setDropHighlight(bool on)
{
    const QString name = objectName().isEmpty() ? QStringLiteral("DeckWidget") : objectName();
    const QColor color = deckColor(m_deck->index());
    const bool light = Util::isLightMode();
    QString sheet;
    if (!on) {
        sheet = QStringLiteral("QWidget#%1 {  border: 1px solid %2;  border-top: 3px solid %3;  "
                               "border-radius: 6px;  background-color: %4;}")
                    .arg(name, light ? QStringLiteral("#a0a0a0") : QStringLiteral("#666666"),
                        color.name(QColor::HexRgb),
                        light ? QStringLiteral("#e4e4e4") : QStringLiteral("#222222"));
    } else {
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
        const int uid = origin.uids.size() == 1 ? origin.uids.first() : -1;
        emit libraryRowDropped(row, uid);
        event->acceptProposedAction();
        return;
    }
    const QStringList files = LibraryManager::audioFilesFromUrls(data->urls());
    if (files.size() >= 2) {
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
