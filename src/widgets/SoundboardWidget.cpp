/*
 * Joins the form, the pads, the level meter and the audio nodes of the sound board. Pad signals
 * are tied to a linear index, bank x 16 + pad; rows, files and addresses dropped on a pad are
 * passed on as signals, while a pad record is stored here directly. A click stops, cancels or
 * starts a pad: local files open at once, streams on the thread pool under a generation number
 * that voids late results. m_playing and m_connecting name the pads in those states, -1 for none,
 * and need to be reset before a pad loses its track.
 */
#include "SoundboardWidget.h"

#include "ui_SoundboardWidget.h"

#include "Announcer.h"
#include "SoundboardButton.h"
#include "SourceOpenRegistry.h"
#include "VUMeterWidget.h"
#include "VolumeSliderTooltip.h"
#include "WidgetClock.h"
#include "WidgetTimer.h"
#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"
#include "foundation/PooledTask.h"
#include "foundation/Util.h"
#include "sources/APFileSourceNode.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace {
constexpr int kProgressIntervalMs = 50;
constexpr int kGridSide = 4;
} // namespace

SoundboardWidget::SoundboardWidget(QWidget *parent, WidgetClock *clock)
    : QWidget(parent)
    , m_ui(new Ui::SoundboardWidget)
    , m_openGeneration(std::make_shared<std::atomic<int>>(0))
{
    // The meter and the progress timer below share this clock, so a clock passed in drives both;
    // null selects the system clock.
    if (!clock)
        clock = WidgetClock::system();
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);
    // Lets a style sheet paint the background of this QWidget subclass, which Qt otherwise leaves
    // out.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("SoundboardWidget"));
    setMinimumSize(250, 240);
    m_ui->cueButton->setIcon(QIcon(QStringLiteral("icons:headphone-white.png")));

    const std::array<QWidget *, kBankCount> tabs { m_ui->bank1Tab, m_ui->bank2Tab, m_ui->bank3Tab,
        m_ui->bank4Tab };
    for (int bank = 0; bank < kBankCount; ++bank) {
        auto *grid = new QGridLayout(tabs[bank]);
        grid->setSpacing(2);
        grid->setContentsMargins(2, 2, 2, 2);
        for (int n = 0; n < kPadsPerBank; ++n) {
            // The lambdas below capture this index by value and split it again for the signals: 37
            // is bank 37 / 16 = 2 and pad 37 % 16 = 5, the pad numbered 6.
            const int index = bank * kPadsPerBank + n;
            auto *button = new SoundboardButton(tabs[bank]);
            button->setPadNumber(n + 1);
            // Row by row: n = 13 goes to row 3, column 1.
            grid->addWidget(button, n / kGridSide, n % kGridSide);
            m_pads[index] = button;
            connect(button, &SoundboardButton::clicked, this, [this, index] { padClicked(index); });
            connect(button, &SoundboardButton::libraryRowDropped, this,
                [this, index](int row, int uid) {
                    emit padLibraryRowDropped(index / kPadsPerBank, index % kPadsPerBank, row, uid);
                });
            connect(button, &SoundboardButton::fileUrlDropped, this,
                [this, index](const QString &path) {
                    emit padAudioFileDropped(index / kPadsPerBank, index % kPadsPerBank, path);
                });
            connect(button, &SoundboardButton::audioUrlDropped, this,
                [this, index](const QString &url) {
                    emit padAudioUrlDropped(index / kPadsPerBank, index % kPadsPerBank, url);
                });
            // A pad record brings uid, path, title and duration with it, so it can be stored
            // without asking the receiver of a signal, unlike the three drops above.
            connect(button, &SoundboardButton::padDataDropped, this,
                [this, index](int uid, const QString &path, const QString &title, double duration) {
                    padDataDropped(index, uid, path, title, duration);
                });
            connect(button, &SoundboardButton::draggedOut, this,
                [this, index] { padDraggedOut(index); });
        }
    }

    m_meter = new VUMeterWidget(this, clock);
    m_meter->setMeterStyle(VUMeterWidget::MonoBarOnly);
    m_meter->setFloorDb(-36.0f);
    m_meter->setBackgroundColor(QColor(QStringLiteral("#222222")));
    // Inserting at the slider's own position pushes the slider one place on, so the meter ends up
    // directly before it.
    m_ui->outerLayout->insertWidget(m_ui->outerLayout->indexOf(m_ui->volumeSlider), m_meter);

    // Connected after setupUi, so a value set by the form doesn't arrive here; setGainNode applies
    // the current one when a node comes.
    connect(m_ui->volumeSlider, &QSlider::valueChanged, this, &SoundboardWidget::applyVolume);
    new VolumeSliderTooltip(m_ui->volumeSlider, 100);
    connect(m_ui->onAirButton, &QPushButton::toggled, this, &SoundboardWidget::onAirChanged);
    connect(m_ui->cueButton, &QPushButton::toggled, this, &SoundboardWidget::cueChanged);
    m_progressTimer = clock->createTimer(false, this);
    connect(m_progressTimer, &WidgetTimer::timeout, this, &SoundboardWidget::progressTick);
}

SoundboardWidget::~SoundboardWidget()
{
    // A running open returns early; its result finds no board.
    m_openGeneration->fetch_add(1);
    // Ends a network wait on the pool thread. A node that merely plays is left as it is.
    if (m_connecting >= 0 && m_source)
        m_source->abortIo();
    // Frees the struct of pointers; the child widgets themselves are deleted by the QWidget
    // destructor.
    delete m_ui;
}

// ---------------------------------------------------------------- attachments

void SoundboardWidget::setFileSourceNode(APFileSourceNode *node)
{
    // The old connections go first, also for an unchanged node, so that one playbackFinished
    // doesn't call sourceFinished twice.
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    if (node != m_source) {
        // What ran on the old node is over for the board; the owner decides
        // about the node itself.
        cancelConnecting();
        // The pad is reset by hand instead of through stop, which would also halt the old node and
        // close its file.
        if (m_playing >= 0) {
            padAt(m_playing)->setPlaying(false);
            m_playing = -1;
            m_progressTimer->stop();
        }
    }
    // Has to follow cancelConnecting, which calls abortIo on whatever m_source points to.
    m_source = node;
    if (m_source)
        m_sourceConnections.append(connect(m_source, &APFileSourceNode::playbackFinished, this,
            &SoundboardWidget::sourceFinished));
}

void SoundboardWidget::setGainNode(APGainNode *node)
{
    m_gainNode = node;
    // A new node takes over the slider's position at once rather than at the next movement.
    applyVolume();
}

void SoundboardWidget::applyVolume()
{
    // Dividing by 100.0 keeps the fraction: a slider value of 75 gives a linear gain of 0.75.
    if (m_gainNode)
        m_gainNode->setLinearGain(m_ui->volumeSlider->value() / 100.0);
}

void SoundboardWidget::setNormalizationGainNode(APGainNode *node)
{
    m_normalizationGainNode = node;
    // The gain is remembered in m_normalizationGain, so a node attached after setNormalizationGain
    // still receives it.
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(m_normalizationGain);
}

void SoundboardWidget::setNormalizationGain(double linear)
{
    m_normalizationGain = linear;
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(linear);
    m_ui->normGainLabel->hide();
}

void SoundboardWidget::setNormalizationEnabled(bool)
{
    m_ui->normGainLabel->hide();
}

void SoundboardWidget::setSignalSinkNode(APSignalSinkNode *sink)
{
    // On the first call the connection is a default one; disconnecting that does nothing but
    // return false.
    disconnect(m_meterConnection);
    m_meterConnection = {};
    m_sink = sink;
    // Without a sink no further levels arrive, so the meter is told to fall instead of standing at
    // its last value.
    if (m_sink)
        m_meterConnection = connect(m_sink, &APSignalSinkNode::newAudioDataAvailableSignal, m_meter,
            &VUMeterWidget::updateVUMeterSlot);
    else
        m_meter->startFalloff();
}

// ---------------------------------------------------------------- switches

bool SoundboardWidget::isOnAir() const
{
    return m_ui->onAirButton->isChecked();
}

void SoundboardWidget::setOnAir(bool on)
{
    // A real change emits toggled and so onAirChanged, just as a user's click does; setting the
    // present state again emits nothing.
    m_ui->onAirButton->setChecked(on);
}

int SoundboardWidget::volume() const
{
    return m_ui->volumeSlider->value();
}

void SoundboardWidget::setVolume(int volume)
{
    // QSlider limits the value to its range, and a change reaches the gain node through
    // valueChanged and applyVolume.
    m_ui->volumeSlider->setValue(volume);
}

bool SoundboardWidget::isCueEnabled() const
{
    return m_ui->cueButton->isChecked();
}

void SoundboardWidget::setCueEnabled(bool on)
{
    m_ui->cueButton->setChecked(on);
}

void SoundboardWidget::setCueAvailable(bool available)
{
    QPushButton *cue = m_ui->cueButton;
    // Switched off before it is disabled, so cueChanged(false) goes out and cue doesn't stay on
    // without a device.
    if (!available)
        cue->setChecked(false);
    cue->setEnabled(available);
    // The form's tooltip is saved once, before the first overwrite. Saving it on later calls would
    // store the replacement text as the original after two calls with false in a row.
    if (!cue->property("originalToolTip").isValid())
        cue->setProperty("originalToolTip", cue->toolTip());
    cue->setToolTip(
        available ? cue->property("originalToolTip").toString() : tr("No monitor device selected"));
}

void SoundboardWidget::setLibraryId(const QString &libraryId)
{
    for (SoundboardButton *button : m_pads)
        button->setLibraryId(libraryId);
}

// ---------------------------------------------------------------- pads

bool SoundboardWidget::inRange(int bank, int pad)
{
    // Bank and pad are tested separately, since bank 0 with pad 16 would otherwise give the valid
    // index 16, which is bank 1, pad 0.
    return bank >= 0 && bank < kBankCount && pad >= 0 && pad < kPadsPerBank;
}

SoundboardButton *SoundboardWidget::padAt(int index) const
{
    // Has no range check: callers pass indexes from bounded loops or after inRange, and m_playing
    // or m_connecting once they are known not to be -1.
    return m_pads[size_t(index)];
}

SoundboardButton *SoundboardWidget::pad(int bank, int pad) const
{
    return inRange(bank, pad) ? padAt(bank * kPadsPerBank + pad) : nullptr;
}

void SoundboardWidget::assignPad(
    int bank, int pad, int uid, const QString &filePath, const QString &title, double duration)
{
    // The parameter pad hides the method of that name, hence this->.
    SoundboardButton *button = this->pad(bank, pad);
    if (!button)
        return;
    button->setPadData(uid, filePath, title, duration);
    // Looks up the pad's uid, so it must come after setPadData.
    applyAnalysisProgress(button);
    // Not sent for a pad that is being emptied or a track without a uid above 0.
    if (uid > 0 && !filePath.isEmpty())
        emit padFileAssigned(uid, filePath, duration);
}

QList<int> SoundboardWidget::assignedUids() const
{
    QList<int> uids;
    // A track on three pads is listed once, at the place of its first pad.
    for (SoundboardButton *button : m_pads)
        if (button->uid() > 0 && !uids.contains(button->uid()))
            uids.append(button->uid());
    return uids;
}

QList<int> SoundboardWidget::padUids() const
{
    // The position in the list is the linear pad index, so zeros and repeated uids have to stay
    // in.
    QList<int> uids;
    uids.reserve(kPadCount);
    for (SoundboardButton *button : m_pads)
        uids.append(button->uid());
    return uids;
}

QString SoundboardWidget::padTitle(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
    // An address out of range is treated like an empty pad and gives an empty string.
    return button && !button->isEmpty() ? button->displayTitle() : QString();
}

int SoundboardWidget::padUid(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
    return button ? button->uid() : 0;
}

double SoundboardWidget::padDuration(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
    return button && !button->isEmpty() ? button->duration() : 0.0;
}

bool SoundboardWidget::isPadEmpty(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
    // True for an address out of range too, so callers needn't check it first.
    return !button || button->isEmpty();
}

bool SoundboardWidget::isPadAnalysing(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
    return button && button->isAnalysing();
}

bool SoundboardWidget::updatePadMetadata(int uid, const QString &title, double duration)
{
    // uid 0 is what empty pads report; it would match them all.
    if (uid <= 0)
        return false;
    bool any = false;
    for (SoundboardButton *button : m_pads) {
        if (button->uid() == uid) {
            button->updateMetadata(title, duration);
            any = true;
        }
    }
    // False tells the caller that no pad holds this track.
    return any;
}

void SoundboardWidget::applyAnalysisProgress(SoundboardButton *button)
{
    // Looked up without inserting, so asking for an unknown uid doesn't create an entry with
    // progress 0.
    const auto it = m_analysisProgress.constFind(button->uid());
    if (button->uid() > 0 && it != m_analysisProgress.constEnd())
        button->setAnalysisProgress(it.value());
}

void SoundboardWidget::setAnalysisProgress(int uid, double fraction)
{
    if (uid <= 0)
        return;
    // Stored even if no pad holds the uid yet; a pad that gets the track later picks it up through
    // applyAnalysisProgress.
    m_analysisProgress.insert(uid, fraction);
    for (SoundboardButton *button : m_pads)
        if (button->uid() == uid)
            button->setAnalysisProgress(fraction);
}

void SoundboardWidget::clearAnalysisProgress(int uid)
{
    // remove returns false when nothing was stored, so clearing twice doesn't touch the pads
    // again.
    if (!m_analysisProgress.remove(uid))
        return;
    for (SoundboardButton *button : m_pads)
        if (button->uid() == uid)
            button->setAnalysisProgress();
}

void SoundboardWidget::clearAllAnalysisProgress()
{
    // A copy of the keys is needed, as the loop removes from the hash it walks.
    const QList<int> uids = m_analysisProgress.keys();
    for (int uid : uids)
        clearAnalysisProgress(uid);
}

void SoundboardWidget::stopOrCancelPad(int index)
{
    // Does nothing when another pad plays or connects, so changing one pad doesn't interrupt the
    // others.
    if (m_playing == index)
        stop();
    if (m_connecting == index)
        cancelConnecting();
}

void SoundboardWidget::clearPadsWithUid(int uid)
{
    // uid 0 would name every empty pad.
    if (uid <= 0)
        return;
    // Goes through the whole grid without stopping at the first match, since several pads may hold
    // the same track.
    for (int index = 0; index < kPadCount; ++index) {
        if (padAt(index)->uid() != uid)
            continue;
        // Comes before clearPad; otherwise the node would go on playing for a pad that is already
        // empty.
        stopOrCancelPad(index);
        padAt(index)->clearPad();
    }
}

void SoundboardWidget::clearAllPads()
{
    // Playback and a pending open end while the pads still have their tracks, so no late result
    // starts an emptied pad.
    stop();
    cancelConnecting();
    for (SoundboardButton *button : m_pads)
        button->clearPad();
}

void SoundboardWidget::setShowCoverArt(bool show)
{
    // The setting belongs to the class and not to a single pad, so the pads are asked to repaint
    // one by one.
    SoundboardButton::setShowCoverArt(show);
    for (SoundboardButton *button : m_pads)
        button->update();
}

void SoundboardWidget::padDataDropped(
    int index, int uid, const QString &filePath, const QString &title, double duration)
{
    // Whatever the pad was playing or opening belongs to the old track and must end before the new
    // data replaces it.
    stopOrCancelPad(index);
    SoundboardButton *button = padAt(index);
    button->setPadData(uid, filePath, title, duration);
    applyAnalysisProgress(button);
}

void SoundboardWidget::padDraggedOut(int index)
{
    // The sound doesn't move with the track: the pad stops first and is then emptied.
    stopOrCancelPad(index);
    padAt(index)->clearPad();
}

// ---------------------------------------------------------------- playback

void SoundboardWidget::setPlaybackRange(double startSeconds, double endSeconds)
{
    // Negative values become 0, and an end of 0 means playing to the end of the track.
    m_rangeStart = std::max(startSeconds, 0.0);
    m_rangeEnd = std::max(endSeconds, 0.0);
}

bool SoundboardWidget::playbackProgress(double &fraction, double &remainingSeconds) const
{
    // When this returns false the two output arguments haven't been written.
    if (m_playing < 0 || !m_source)
        return false;
    const double position = m_source->getPosition();
    const double duration = m_source->getDuration();
    // The range end counts if it lies inside the track. With 20 to 80 in 100 seconds and position
    // 50 the fraction is 30 / 60 = 0.5 and 30 seconds remain; an end of 120 would fall back to
    // 100.
    const double end = m_rangeEnd > 0.0 && m_rangeEnd < duration ? m_rangeEnd : duration;
    const double span = end - m_rangeStart;
    fraction = span > 0.0 ? std::clamp((position - m_rangeStart) / span, 0.0, 1.0) : 0.0;
    remainingSeconds = std::max(end - position, 0.0);
    return true;
}

int SoundboardWidget::currentPadUid() const
{
    return m_playing >= 0 ? padAt(m_playing)->uid() : 0;
}

int SoundboardWidget::triggerPad(int bank, int pad)
{
    if (!inRange(bank, pad))
        return 1;
    m_ui->bankTabWidget->setCurrentIndex(bank);
    const int index = bank * kPadsPerBank + pad;
    SoundboardButton *button = padAt(index);
    // Worked out before the click, because padClicked changes m_playing and m_connecting. 1 is an
    // empty pad or a bad address, 2 a pad held up by analysis. 0 says that the click was accepted,
    // not that the track could be opened.
    int code = 0;
    if (button->isEmpty())
        code = 1;
    else if (button->isAnalysing() && m_playing != index && m_connecting != index)
        code = 2;
    // Also called for code 2, where it announces that the pad is still being analysed.
    padClicked(index);
    return code;
}

void SoundboardWidget::announce(SoundboardButton *button, const QString &format, int politeness)
{
    announceForAccessibility(button, format.arg(button->accessibleName()), politeness);
}

void SoundboardWidget::stop()
{
    // Stopped first and closed second. This doesn't depend on m_playing, so a file left open
    // without a playing pad is closed as well.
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

void SoundboardWidget::cancelConnecting()
{
    if (m_connecting < 0)
        return;
    // The new number comes before abortIo, so an open that returns because of the abort is already
    // outdated, and one still queued in the pool sees that it is no longer wanted.
    m_openGeneration->fetch_add(1);
    if (m_source)
        m_source->abortIo();
    padAt(m_connecting)->setConnecting(false);
    m_connecting = -1;
}

void SoundboardWidget::padClicked(int index)
{
    SoundboardButton *button = padAt(index);
    if (button->isEmpty())
        return;
    // Tested ahead of the analysis check, so analysis of the same track doesn't prevent stopping
    // it.
    if (m_playing == index) {
        stop();
        announce(button, tr("%1, stopped"));
        return;
    }
    if (m_connecting == index) {
        cancelConnecting();
        announce(button, tr("%1, cancelled"));
        return;
    }
    if (button->isAnalysing()) {
        announce(button, tr("%1, still analyzing"));
        return;
    }
    // Ends the other pad's playback or open, which keeps one pad at a time on the node. This
    // happens even when no node is set to start the new one.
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
    // A local file is opened on the GUI thread, and a failure is announced with the pad left idle,
    // as stop has already reset the state.
    if (m_source->openFile(path, false) != APFileSourceNode::NoError) {
        announce(button, tr("%1, could not be opened"), Announcer::Assertive);
        return;
    }
    startPlayback(index);
}

void SoundboardWidget::openStream(int index, const QString &path)
{
    // This open's own number: with the counter at 7 it becomes 8, and the result is accepted as
    // long as the counter stays at 8.
    const int generation = m_openGeneration->fetch_add(1) + 1;
    m_connecting = index;
    padAt(index)->setConnecting(true);
    announce(padAt(index), tr("%1, connecting"));

    // The task gets its own share of the counter, so it can still read it after the board has been
    // destroyed.
    std::shared_ptr<std::atomic<int>> current = m_openGeneration;
    QPointer<SoundboardWidget> self(this);
    APFileSourceNode *node = m_source;
    // Must precede the start of the task, which keeps a plain pointer to the node; from here to
    // unregisterOpen the node counts as in use.
    SourceOpenRegistry::registerOpen(node);
    PooledTask::start(
        QThreadPool::globalInstance(), [self, current, generation, node, path, index] {
            // Asked under the node's open lock: a cancel before this point leaves
            // the node alone (it may hold a file opened since), one after it
            // aborts the running I/O.
            const APFileSourceNode::FileSourceError result = node->openFile(
                path, false, [&current, generation] { return current->load() == generation; });
            const bool failed = result != APFileSourceNode::NoError;
            // The result goes through the application object's event loop to the GUI thread, where
            // the QPointer tells whether the board still exists.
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

void SoundboardWidget::finishStreamOpen(int generation, bool failed, int index)
{
    // The number rejects an open that was cancelled or replaced, even when the same pad is
    // connecting again: number 8 is dropped once number 10 is current.
    if (generation != m_openGeneration->load() || m_connecting != index)
        return;
    m_connecting = -1;
    SoundboardButton *button = padAt(index);
    button->setConnecting(false);
    // The file is checked as well as the result, since it may have been closed between the task's
    // end and this queued call.
    if (failed || !m_source || !m_source->isFileOpen()) {
        announce(button, tr("%1, could not be opened"), Announcer::Assertive);
        return;
    }
    startPlayback(index);
}

void SoundboardWidget::startPlayback(int index)
{
    SoundboardButton *button = padAt(index);
    // Reset before padTriggered, so that a directly connected slot can set the range for this pad
    // with setPlaybackRange; resetting after the emit would wipe it out.
    m_rangeStart = 0.0;
    m_rangeEnd = 0.0;
    emit padTriggered(button->uid());
    // A slot of padTriggered may have removed the node.
    if (!m_source)
        return;
    // Seeks before play, so the part ahead of the range start isn't heard.
    if (m_rangeStart > 0.0)
        m_source->seek(m_rangeStart);
    m_playing = index;
    button->setPlaying(true);
    m_source->play();
    m_progressTimer->start(kProgressIntervalMs);
    announce(button, tr("%1, playing"));
}

void SoundboardWidget::progressTick()
{
    if (!m_source || m_playing < 0)
        return;
    const double position = m_source->getPosition();
    const double duration = m_source->getDuration();
    // The node isn't told about the range, so its end is found here, up to about 50 ms late.
    // Standing before the duration check, it also works when no duration is known.
    if (m_rangeEnd > 0.0 && position >= m_rangeEnd) {
        m_source->stop();
        finished();
        return;
    }
    // Without a duration there is no fraction to work out, so the pad keeps what it shows.
    if (duration <= 0.0)
        return;
    const double end = m_rangeEnd > 0.0 && m_rangeEnd < duration ? m_rangeEnd : duration;
    const double span = end - m_rangeStart;
    // With an empty span the bar counts as full, and the division is skipped.
    const double fraction = span > 0.0 ? (position - m_rangeStart) / span : 1.0;
    padAt(m_playing)->setPlaybackProgress(fraction, std::max(end - position, 0.0));
}

void SoundboardWidget::sourceFinished()
{
    // Queued from the audio thread: a pad started since then plays on.
    if (m_source && m_source->isActive())
        return;
    finished();
}

void SoundboardWidget::finished()
{
    // May be -1 when the queued signal arrives after stop; the rest is then a harmless repeat that
    // still closes an open file.
    if (m_playing >= 0) {
        SoundboardButton *button = padAt(m_playing);
        button->setPlaying(false);
        announce(button, tr("%1, finished"));
    }
    m_playing = -1;
    m_progressTimer->stop();
    // Closed here because stop isn't called on this path.
    if (m_source && m_source->isFileOpen())
        m_source->closeFile();
}

// ---------------------------------------------------------------- form

QTabWidget *SoundboardWidget::bankTabWidget() const
{
    return m_ui->bankTabWidget;
}

QLabel *SoundboardWidget::normGainLabel() const
{
    return m_ui->normGainLabel;
}

QPushButton *SoundboardWidget::onAirButton() const
{
    return m_ui->onAirButton;
}

QPushButton *SoundboardWidget::cueButton() const
{
    return m_ui->cueButton;
}

QSlider *SoundboardWidget::volumeSlider() const
{
    return m_ui->volumeSlider;
}

bool SoundboardWidget::isOpenInFlight(const APFileSourceNode *node)
{
    // Static, so the owner of a node can ask after the board is gone, while a pool task may still
    // be using the node.
    return SourceOpenRegistry::isOpenInFlight(node);
}

void SoundboardWidget::deleteNodeWhenIdle(APFileSourceNode *node, std::function<void()> deleter)
{
    // The owner's way to delete a node that may still have an open running, as the task works with
    // a plain pointer to it.
    SourceOpenRegistry::deleteNodeWhenIdle(node, std::move(deleter));
}
