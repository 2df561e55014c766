/*
 * Shows a Deck on a panel and passes the user's actions on to it; the playing, on-air, cue, repeat
 * and volume state lives in the Deck. Control runs in a circle: a button, the fader or a waveform
 * calls the Deck, the Deck emits what changed, and the connections made here update the display
 * and pass the news on as the panel's own signals. Which transport buttons are enabled is worked
 * out afresh from the Deck in updateTransportState(). A drop loads nothing here: dropEvent() sorts
 * it into a library row, an audio file or a stream address and emits a signal for it.
 */
#include "DeckWidget.h"

#include "ui_DeckWidget.h"

#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "sources/StreamUrl.h"
#include "widgets/DragDropFormats.h"
#include "widgets/FloatSlider.h"
#include "widgets/TrackCellPainter.h"
#include "widgets/VUMeterWidget.h"
#include "widgets/VolumeSliderTooltip.h"
#include "widgets/WaveformWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCoverSide = 80;
// Names the property in which setDeckIndex() keeps a child's accessible name without the deck's
// prefix.
constexpr const char *kBaseAccessibleName = "baseAccessibleName";

// Fits the picture into the square without distorting it: 400 by 200 becomes 80 by 40.
QPixmap scaledCover(const QPixmap &cover)
{
    return cover.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DeckWidget::DeckWidget(QWidget *parent)
    : DeckWidget(nullptr, parent)
{ }

// Without a deck the panel creates one as its child. A deck passed in keeps its own parent and has
// to stay alive as long as the panel, which uses it without a check.
DeckWidget::DeckWidget(Deck *deck, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DeckWidget)
    , m_deck(deck ? deck : new Deck(this))
{
    // setupUi() also connects the slots named on_<object>_<signal>, such as
    // on_stopButton_clicked(). Renaming a button in the form or one of these slots breaks that
    // connection without a compile error.
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);

    m_ui->dropHintLabel->setText(tr("Drop track or URL"));

    FloatSlider *fader = m_ui->volumeSlider;
    // The fader works in linear gain: 1.0 leaves the level as it is, 2.0 at the top is about 6 dB
    // more.
    fader->setFloatRange(0.0f, 2.0f);
    fader->setDefaultValue(1.0f);
    fader->setFloatValue(1.0f);
    connect(fader, &FloatSlider::floatValueChanged, this, &DeckWidget::volumeSlider_valueChanged);
    new VolumeSliderTooltip(fader, 5000);

    // The buttons and the fader show the deck's switches; a click sets the deck.
    showSwitches();
    // The buttons are connected after showSwitches(), so showing the initial state does not write
    // it back to the deck.
    connect(m_ui->onAirButton, &QPushButton::toggled, m_deck, &Deck::setOnAir);
    connect(m_ui->cueButton, &QPushButton::toggled, m_deck, &Deck::setCueEnabled);
    connect(m_ui->repeatButton, &QPushButton::toggled, m_deck, &Deck::setRepeat);
    // A click goes to the deck and comes back here. The button then already has the state, and
    // setChecked() emits toggled only on a change, so the circle ends.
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
        // The value is read back from the fader, so a volume of 2.5 set on the deck returns to it
        // as 2.0, the top of the range.
        fader->setFloatValue(linear);
        m_deck->setVolume(fader->floatValue());
    });
    connect(m_ui->ejectButton, &QPushButton::clicked, this, [this] {
        if (m_deck->isPlaying()) {
            // No is the default button, so pressing Enter keeps the track on the deck.
            const auto answer = QMessageBox::question(this, tr("Track is playing"),
                tr("The track is currently playing. Do you want to unload it?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return;
        }
        m_deck->eject();
    });

    // A QWidget subclass paints a style sheet's background and border only with this attribute;
    // without it the sheet from setDropHighlight() would not show.
    setAttribute(Qt::WA_StyledBackground);
    showPlaceholderCover();
    // A QLabel has no clicked signal, so eventFilter() watches for the mouse press.
    m_ui->coverArtLabel->installEventFilter(this);

    m_vuMeter = new VUMeterWidget(this);
    m_vuMeter->setMeterStyle(1);
    m_vuMeter->setFloorDb(-36.0f);
    m_vuMeter->setBackgroundColor(QColor(0x22, 0x22, 0x22));
    // Puts the meter directly before the fader, wherever the form has placed it.
    m_ui->deckMainLayout->insertWidget(m_ui->deckMainLayout->indexOf(fader), m_vuMeter);

    m_ui->overviewWaveform->setViewMode(0);
    m_ui->overviewWaveform->setTimeRulerVisible(false);
    m_ui->zoomWaveform->setViewMode(1);
    m_ui->zoomWaveform->setTimeRulerVisible(false);
    for (WaveformWidget *w : { m_ui->overviewWaveform, m_ui->zoomWaveform })
        connect(w, &WaveformWidget::seekRequested, this, &DeckWidget::waveformSeekRequested);
    connect(m_ui->zoomWaveform, &WaveformWidget::pauseRequested, m_deck, &Deck::pause);
    connect(m_ui->zoomWaveform, &WaveformWidget::playRequested, m_deck, &Deck::play);

    // Chosen once for the current theme; the time labels return to this colour after the red
    // warning.
    m_remainingTimeColor
        = Util::isLightMode() ? QColor(0x33, 0x33, 0x33) : QColor(0xcc, 0xcc, 0xcc);

    connectDeck();

    setAcceptDrops(true);
    // Needed even with no drag going on: this call also writes the panel's normal border and
    // background.
    setDropHighlight(false);
    updateTransportState();
}

DeckWidget::~DeckWidget()
{
    // Frees just the struct of pointers; the widgets are children of the panel and go with it.
    delete m_ui;
}

// What the deck did reaches the panel's display and, as the panel's own
// signals, the player's parts that follow the deck through its panel.
void DeckWidget::connectDeck()
{
    connect(m_deck, &Deck::transportChanged, this, &DeckWidget::updateTransportState);
    connect(m_deck, &Deck::positionMoved, this, &DeckWidget::showPosition);
    connect(m_deck, &Deck::timesChanged, this, &DeckWidget::updateTimeLabels);
    connect(m_deck, &Deck::playbackRunning, this, &DeckWidget::setWaveformsPlaying);
    connect(m_deck, &Deck::trackInfoChanged, this, &DeckWidget::updateTrackInfoLabel);
    connect(m_deck, &Deck::streamInfoChanged, this, [this] {
        updateTrackInfoLabel();
        updateCoverToolTip();
    });
    connect(m_deck, &Deck::coverChanged, this, &DeckWidget::showDeckCover);
    connect(m_deck, &Deck::cuesChanged, this, &DeckWidget::showCuePoints);
    connect(m_deck, &Deck::waveformChanged, this, [this] {
        for (WaveformWidget *w : { m_ui->overviewWaveform, m_ui->zoomWaveform })
            w->setWaveform(
                m_deck->waveformMinPeaks(), m_deck->waveformMaxPeaks(), m_deck->durationSeconds());
    });
    connect(m_deck, &Deck::analysisProgressChanged, m_ui->overviewWaveform,
        &WaveformWidget::setAnalysisProgress);
    connect(m_deck, &Deck::fileLoaded, this, &DeckWidget::showLoadedFile);
    connect(m_deck, &Deck::streamKept, this, &DeckWidget::showKeptStream);
    connect(m_deck, &Deck::unloaded, this, &DeckWidget::showUnloaded);
    // Unlike positionMoved, which only moves the display, this one is also passed on to those who
    // follow the panel.
    connect(m_deck, &Deck::positionUpdate, this, [this](double position, double duration) {
        showPosition(position);
        emit positionUpdate(position, duration);
    });

    connect(m_deck, &Deck::playStateChanged, this, &DeckWidget::playStateChanged);
    connect(m_deck, &Deck::trackFinished, this, &DeckWidget::trackFinished);
    connect(m_deck, &Deck::ejected, this, &DeckWidget::ejectRequested);
    connect(m_deck, &Deck::urlLoadFinished, this, &DeckWidget::urlLoadFinished);
    connect(m_deck, &Deck::urlLoadFailed, this, &DeckWidget::urlLoadFailed);
    connect(m_deck, &Deck::trackMetadataChanged, this, &DeckWidget::trackMetadataChanged);
    connect(m_deck, &Deck::waveformAnalysisStarted, this, &DeckWidget::waveformAnalysisStarted);
    connect(m_deck, &Deck::waveformAnalysisFinished, this, &DeckWidget::waveformAnalysisFinished);
    connect(m_deck, &Deck::waveformAnalysisFailed, this, &DeckWidget::waveformAnalysisFailed);
    connect(m_deck, &Deck::startCueDetected, this, &DeckWidget::startCueDetected);
    connect(m_deck, &Deck::silenceCuesDetected, this, &DeckWidget::silenceCuesDetected);
}

// ---------------------------------------------------------------- attachments

void DeckWidget::setNormalizationGain(double linear)
{
    m_deck->setNormalizationGain(linear);
    m_ui->normGainLabel->hide();
}

void DeckWidget::setNormalizationEnabled(bool enabled)
{
    m_normalizationEnabled = enabled;
    m_ui->normGainLabel->hide();
}

void DeckWidget::setSignalSinkNode(APSignalSinkNode *sink)
{
    // The old sink is unhooked first; otherwise both sinks would feed the meter and the live
    // waveform. Its other connections stay.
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
        // With no sink no more blocks arrive to bring the level down, so the meter is told to fall
        // off.
        m_vuMeter->startFalloff();
    }
}
// ---------------------------------------------------------------- derived state

void DeckWidget::updateTransportState()
{
    const bool active = m_deck->isPlaying();
    const bool findingStart = m_deck->findsStartCue();
    const QString crossfadeSource = m_deck->crossfadeSource();

    QPushButton *play = m_ui->playPauseButton;
    {
        // Without the blocker, setChecked() would emit toggled and run
        // on_playPauseButton_toggled(), which would pause a deck that has just started.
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
    // The description is set only where the tip says more than Play or Pause, for instance while
    // connecting, or on an idle deck that would crossfade from another one. Otherwise it is
    // cleared, so that no old text is left for a screen reader.
    const bool describe = findingStart || m_deck->isConnecting() || m_deck->isReconnecting()
        || (!active && !crossfadeSource.isEmpty());
    play->setAccessibleDescription(describe ? tip : QString());

    m_ui->stopButton->setEnabled(m_deck->canStop());
    m_ui->repeatButton->setEnabled(m_deck->canRepeat());
    m_ui->ejectButton->setEnabled(m_deck->canEject());
    m_ui->prevCueButton->setEnabled(m_deck->canUseCues());
    m_ui->nextCueButton->setEnabled(m_deck->canUseCues());
}

// ---------------------------------------------------------------- transport

bool DeckWidget::loadTrack(const QString &location, const QString &title, const QString &artist,
    const QPixmap &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue,
    std::optional<double> silenceThresholdDb)
{
    // The cover goes in as a QImage and comes back through coverChanged to showDeckCover(), which
    // makes a pixmap of it again.
    return m_deck->loadTrack(
        location, title, artist, cover.toImage(), cues, useStartCue, useEndCue, silenceThresholdDb);
}

void DeckWidget::updateTrackMetadata(const QString &title, const QString &artist,
    const QPixmap &cover, const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    m_deck->updateTrackMetadata(title, artist, cover.toImage(), cues, useStartCue, useEndCue);
}

// The click has already flipped the button, so its argument is ignored and the deck's own state
// decides. updateTransportState() then sets the button to what the deck really does, for example
// when a start did not succeed.
void DeckWidget::on_playPauseButton_toggled(bool)
{
    if (m_deck->isPlaying()) {
        m_deck->pause();
    } else {
        m_deck->play();
        // Emitted for a start by the user only, and after play(), so that receivers find the deck
        // already told to play.
        emit userPlayRequested();
    }
}

void DeckWidget::on_stopButton_clicked()
{
    m_deck->stop();
    emit stopRequested();
}

// Nothing to do on a click: the button's toggled signal, connected in the constructor, sets the
// deck's repeat.
void DeckWidget::on_repeatButton_clicked()
{ }

void DeckWidget::on_prevCueButton_clicked()
{
    m_deck->previousCue();
}

void DeckWidget::on_nextCueButton_clicked()
{
    m_deck->nextCue();
}

void DeckWidget::setWaveformsPlaying(bool playing)
{
    m_ui->overviewWaveform->setPlaying(playing);
    m_ui->zoomWaveform->setPlaying(playing);
    // A paused deck counts no time down.
    if (!playing && m_remainingWarningActive) {
        m_remainingWarningActive = false;
        setRemainingTimeColor(m_remainingTimeColor);
    }
}

// ---------------------------------------------------------------- time labels

QString DeckWidget::formatTime(int seconds)
{
    // Negative times show as zero. Hours appear only from 3600 s on: 125 gives 02:05 and 3725
    // gives 1:02:05.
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
// Takes the position from the caller and the limit from the deck. Live and idle streams come
// first, because they have no end to count down to; a track of unknown length shows dashes in both
// labels.
void DeckWidget::updateTimeLabels(double p)
{
    updateNextCueInfo(p);
    const bool live = m_deck->isLoaded() && m_deck->isLive();
    if (live || m_deck->hasIdleStreamUrl()) {
        m_ui->elapsedTimeLabel->setText(formatTime(int(p)));
        m_ui->remainingTimeLabel->setText(QStringLiteral("--:--"));
    } else if (m_deck->durationSeconds() <= 0.0) {
        m_ui->elapsedTimeLabel->setText(QStringLiteral("--:--"));
        m_ui->remainingTimeLabel->setText(QStringLiteral("--:--"));
    } else {
        // Counts down to where playback will really end: the end cue when it is in use, else the
        // track's length.
        const double limit
            = m_deck->cuePoints().playEnd(m_deck->durationSeconds(), m_deck->positionSeconds());
        m_ui->elapsedTimeLabel->setText(formatTime(int(p)));
        // Both times are cut to whole seconds before subtracting, so the two labels change at the
        // same moment. With a limit of 200.9 and a position of 190.2 they read 03:10 and -00:10.
        m_ui->remainingTimeLabel->setText(
            QStringLiteral("-") + formatTime(std::max(0, int(limit) - int(p))));
        // The warning compares the exact time left: the 10.7 s of that example are still too many
        // for red, although the label already says 10.
        const double left = limit - p;
        if (left > 0.0 && left <= 10.0 && m_deck->isPlaying()) {
            // The flag keeps the style sheet from being set again on each position update during
            // the last ten seconds.
            if (!m_remainingWarningActive) {
                m_remainingWarningActive = true;
                setRemainingTimeColor(QColor(0xff, 0x33, 0x33));
            }
            // Leaves before the reset below, which would take the red away at once.
            return;
        }
    }
    // Reached by a paused deck, a stream, a seek back out of the last ten seconds and a position
    // at or past the limit.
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
    // Unchecked before it is disabled: the toggled signal switches the deck's cue off too, which
    // would otherwise stay on with no way for the user to turn it off here.
    if (!available)
        cue->setChecked(false);
    cue->setEnabled(available);
    // The form's own tip is saved on the first call only. Saved each time, a second call without a
    // device would store the notice below as the original.
    if (!cue->property("originalToolTip").isValid())
        cue->setProperty("originalToolTip", cue->toolTip());
    cue->setToolTip(
        available ? cue->property("originalToolTip").toString() : tr("No monitor device selected"));
}
void DeckWidget::setCrossfadeSource(bool show, const QString &deckName)
{
    // An empty name means no crossfade source. The play button's tip contains the name, so it is
    // built again when the deck returns true.
    if (m_deck->setCrossfadeSource(show ? deckName : QString()))
        updateTransportState();
}
void DeckWidget::setDropEnabled(bool enabled)
{
    // The flag is needed besides setAcceptDrops(), because acceptsDrop() and dropEvent() read it
    // for a drag already over the panel.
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
    // Reads the widget, not the deck: isEnabled() is also false while the panel or one of its
    // parents is disabled. The three queries below work the same way.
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

// ---------------------------------------------------------------- the track

void DeckWidget::showLoadedFile()
{
    updateTrackInfoLabel();
    m_ui->dropHintLabel->hide();
    // The hand cursor promises a click that eventFilter() grants to loaded files only, so the
    // stream and unloaded displays take it away.
    m_ui->coverArtLabel->setCursor(Qt::PointingHandCursor);
    m_ui->coverArtLabel->setToolTip(tr("Open Track Properties"));
    // The old track's peaks go now; the new ones come later with waveformChanged.
    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
}

void DeckWidget::showKeptStream()
{
    m_ui->dropHintLabel->hide();
    updateTrackInfoLabel();
    m_ui->coverArtLabel->unsetCursor();
    updateCoverToolTip();
    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
    m_ui->overviewWaveform->setCuePoints({});
    m_ui->zoomWaveform->setCuePoints({});
    // Only the overview shows live sound; it is also the one waveform that setSignalSinkNode()
    // feeds.
    m_ui->overviewWaveform->setLiveMode(true);
    updateTimeLabels(0.0);
}

void DeckWidget::showUnloaded()
{
    m_ui->trackInfoLabel->setText(tr("No track loaded"));
    m_ui->coverArtLabel->unsetCursor();
    m_ui->coverArtLabel->setToolTip(QString());
    m_ui->dropHintLabel->show();
    m_ui->overviewWaveform->clear();
    m_ui->zoomWaveform->clear();
    updateTimeLabels(0.0);
}

// A picture wins even for a stream. Without one, a stream gets the globe and a file the note sign.
void DeckWidget::showDeckCover(const QImage &picture, bool stream)
{
    if (!picture.isNull())
        showCover(QPixmap::fromImage(picture));
    else if (stream)
        showStreamPlaceholderCover();
    else
        showPlaceholderCover();
}

void DeckWidget::updateTrackInfoLabel()
{
    // The label shows rich text, so title and artist are escaped; a title such as A<b>C would
    // otherwise lose characters and change the font.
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
// Shows the kept title with the address in brackets, or the address or path alone without a title.
// Both texts go into one arg() call, which fills the places in a single pass, so a title that
// itself contains %2 stays intact.
void DeckWidget::updateCoverToolTip()
{
    if (m_deck->trackLocation().isEmpty()) {
        m_ui->coverArtLabel->setToolTip(QString());
        return;
    }
    // Titles and paths are text, never markup.
    m_ui->coverArtLabel->setToolTip(TrackCellPainter::plainToolTip(m_deck->keptTitle().isEmpty()
            ? Util::toDisplayPath(StreamUrl::forDisplay(m_deck->trackLocation()))
            : QStringLiteral("%1 (%2)").arg(
                m_deck->keptTitle(), StreamUrl::forDisplay(m_deck->trackLocation()))));
}
void DeckWidget::showCover(const QPixmap &cover)
{
    m_ui->coverArtLabel->setText(QString());
    m_ui->coverArtLabel->setPixmap(scaledCover(cover));
}
// The style sheet set here stays on the label when a cover or the globe replaces the note, so they
// keep its border and background.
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

// ---------------------------------------------------------------- cues

void DeckWidget::showCuePoints()
{
    const QList<CuePoint> active = m_deck->activeCuePoints();
    m_ui->overviewWaveform->setCuePoints(active);
    m_ui->zoomWaveform->setCuePoints(active);
}

void DeckWidget::updateNextCueInfo(double p)
{
    // A track without a known length shows no next cue. Cues that are switched off are not
    // counted, since nextAfter() searches the active ones.
    const std::optional<CuePoint> cue
        = m_deck->durationSeconds() > 0.0 ? m_deck->cuePoints().nextAfter(p) : std::nullopt;
    if (!cue) {
        m_ui->nextCueInfoLabel->clear();
        return;
    }
    // Rounded to the nearest second, unlike the time labels: a cue at 75.0 seen from 12.4 is 62.6
    // s away and shows as 01:03.
    const int left = int(std::lround(std::max(0.0, cue->positionSeconds - p)));
    m_ui->nextCueInfoLabel->setText(
        tr("Cue: %1 in %2").arg(cuePointDisplayName(*cue), formatTime(left)));
}
void DeckWidget::waveformSeekRequested(double positionSeconds)
{
    // Without a known length, as with a live stream, there is nothing to seek in and the click is
    // dropped.
    if (m_deck->isLoaded() && m_deck->durationSeconds() > 0.0)
        m_deck->seek(positionSeconds);
}

// ---------------------------------------------------------------- identity

QColor DeckWidget::deckColor(int index)
{
    // Index 0 is deck A; every other value gets deck B's colour, just as setDeckIndex() gives it
    // deck B's name.
    return index != 0 ? QColor(0x20, 0x90, 0xc0) : QColor(0xe0, 0x70, 0x20);
}

void DeckWidget::setDeckIndex(int index)
{
    // Must come first: setDropHighlight() and updateTrackInfoLabel() below take the colour from
    // the deck's index.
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
        // Widgets that cannot take the focus get no prefix.
        if (child->focusPolicy() == Qt::NoFocus)
            continue;
        // The plain name is stored once, before the first prefix. A button named Play becomes Deck
        // A: Play and, after a change of index, Deck B: Play, not Deck B: Deck A: Play.
        if (!child->property(kBaseAccessibleName).isValid()) {
            QString base = child->accessibleName();
            if (base.isEmpty()) {
                // A button without an accessible name of its own lends its text; a child with
                // neither is left unnamed.
                if (auto *button = qobject_cast<QAbstractButton *>(child))
                    base = button->text();
            }
            child->setProperty(kBaseAccessibleName, base);
        }
        const QString base = child->property(kBaseAccessibleName).toString();
        if (!base.isEmpty())
            child->setAccessibleName(QStringLiteral("%1: %2").arg(deckAccessibleName, base));
    }
    // The connecting notice in the label carries the deck's colour, which may just have changed.
    updateTrackInfoLabel();
}

// Replaces the panel's whole style sheet, for the normal look as well as for the highlight. The
// selector names the object, because a bare QWidget rule would draw the border around the child
// widgets too.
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
        // Four times the grey of the normal background, 228 in light mode and 34 in dark. Together
        // with the deck colour and divided by 5 this tints the background by one fifth: deck A's
        // red of 224 gives (224 + 136) / 5 = 72 in dark mode.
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
    // The first address that normalizes to a stream wins. Plain text is tried after that, which
    // also covers a drag whose addresses are all something else. An empty result means no stream.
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
    // The number of files is not checked here: several files pass while dragging, and dropEvent()
    // then refuses them with a warning that tells the user why.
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
        // Taken off again by dragLeaveEvent() or dropEvent(), whichever ends the drag.
        setDropHighlight(true);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DeckWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // Tested again on each move, since drops may be switched off while the drag is over the panel.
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
    // Done before the early returns below: no leave event follows a drop, so a refused one would
    // otherwise leave the highlight on.
    setDropHighlight(false);
    const QMimeData *data = event->mimeData();
    if (!m_dropEnabled || !data) {
        event->ignore();
        return;
    }
    // A library row is tried before files and stream addresses; once this format is present, the
    // drop is settled in this block.
    if (data->hasFormat(DragDropFormats::LibraryRowMimeType)) {
        if (!DragDropFormats::isFromLibrary(data, m_libraryId)) {
            event->ignore();
            return;
        }
        // The data is a list of row numbers parted by commas: 7 is one track, while 7,8 brings the
        // warning.
        const QList<QByteArray> parts = data->data(DragDropFormats::LibraryRowMimeType).split(',');
        if (parts.size() >= 2) {
            showMultipleTracksWarning();
            event->ignore();
            return;
        }
        bool ok = false;
        const int row = QString::fromLatin1(parts.value(0)).toInt(&ok, 10);
        // Empty or non-numeric data is refused here instead of being taken as row 0.
        if (!ok) {
            event->ignore();
            return;
        }
        const DragDropFormats::Origin origin = DragDropFormats::origin(data);
        // Only a single uid can belong to the single row; with none or several, -1 goes out in its
        // place.
        const int uid = origin.uids.size() == 1 ? origin.uids.first() : -1;
        emit libraryRowDropped(row, uid);
        event->acceptProposedAction();
        return;
    }
    const QStringList files = LibraryManager::audioFilesFromUrls(data->urls());
    if (files.size() >= 2) {
        // The warning is modal, so it opens from the event loop after this handler has returned;
        // the program the files come from is not kept waiting for the user to close it.
        QTimer::singleShot(0, this, &DeckWidget::showMultipleTracksWarning);
        event->ignore();
        return;
    }
    if (files.size() == 1) {
        emit audioFileDropped(files.first());
        event->acceptProposedAction();
        return;
    }
    // Neither a row nor an audio file: what is left can only be a stream address, and without one
    // the drop is refused.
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
    // Only a left click on a loaded file counts; network streams are left out. The press is not
    // swallowed, as the base class decides what is returned.
    if (watched == m_ui->coverArtLabel && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_deck->isLoaded() && !m_deck->isNetworkStream())
            emit coverArtClicked();
    }
    return QWidget::eventFilter(watched, event);
}
