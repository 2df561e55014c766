/*
 * Builds the sound board panel and ties its form to a Soundboard, a pad grid, an output and a
 * playback. Clicks and dropped pad records are handled here, while dropped library rows, files and
 * addresses leave as signals for the owner to answer with assignPad. Volume and switches travel in
 * a circle between form and board, which ends as soon as both hold the same value. Callers name a
 * pad by bank and pad; inside, one linear index does. A pad's playback is ended before the pad is
 * cleared.
 */
#include "SoundboardWidget.h"

#include "ui_SoundboardWidget.h"

#include "widgets/SoundboardButton.h"
#include "widgets/SoundboardOutput.h"
#include "widgets/SoundboardPlayback.h"
#include "widgets/SourceOpenRegistry.h"
#include "widgets/VUMeterWidget.h"
#include "widgets/VolumeSliderTooltip.h"
#include "widgets/WidgetClock.h"
#include "foundation/Util.h"

#include <QIcon>
#include <QPushButton>
#include <QSlider>

SoundboardWidget::SoundboardWidget(QWidget *parent, WidgetClock *clock)
    : SoundboardWidget(nullptr, parent, clock)
{ }

// A null board makes the panel create its own Soundboard as a child. The order below matters: the
// playback is built on the pad grid, and the output on the slider and the meter, so those come
// first.
SoundboardWidget::SoundboardWidget(Soundboard *board, QWidget *parent, WidgetClock *clock)
    : QWidget(parent)
    , m_ui(new Ui::SoundboardWidget)
    , m_board(board ? board : new Soundboard(this))
{
    // Replaced here, ahead of both users of the clock, the meter and the playback.
    if (!clock)
        clock = WidgetClock::system();
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("SoundboardWidget"));
    setMinimumSize(250, 240);
    m_ui->cueButton->setIcon(QIcon(QStringLiteral("icons:headphone-white.png")));

    // The tabs are given in bank order, matching the linear index: 0 to 15 is the first bank, 16
    // to 31 the second.
    m_pads = std::make_unique<SoundboardPadGrid>(std::array<QWidget *, kBankCount> {
        m_ui->bank1Tab, m_ui->bank2Tab, m_ui->bank3Tab, m_ui->bank4Tab });
    for (int index = 0; index < kPadCount; ++index) {
        SoundboardButton *button = m_pads->at(index);
        // The playback does not exist yet at this point. The handler reads m_playback when the
        // click comes, which is after the constructor has finished.
        connect(button, &SoundboardButton::clicked, this,
            [this, index] { m_playback->click(index); });
        connect(button, &SoundboardButton::libraryRowDropped, this,
            [this, index](int row, int uid) {
                // Turns the linear index back into a place: index 37 is bank 37 / 16 = 2, pad 37 %
                // 16 = 5, both counted from zero.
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
        connect(button, &SoundboardButton::padDataDropped, this,
            [this, index, button](
                int uid, const QString &path, const QString &title, double duration) {
                // Ended first, so that the old sound does not go on under the new record. The
                // analysis progress is applied again afterwards because the pad may now hold
                // another uid.
                m_playback->stopOrCancel(index);
                button->setPadData(uid, path, title, duration);
                m_pads->applyAnalysisProgress(button);
            });
        connect(button, &SoundboardButton::draggedOut, this, [this, index, button] {
            m_playback->stopOrCancel(index);
            button->clearPad();
        });
    }

    m_meter = new VUMeterWidget(this, clock);
    m_meter->setMeterStyle(VUMeterWidget::MonoBarOnly);
    m_meter->setFloorDb(-36.0f);
    m_meter->setBackgroundColor(QColor(QStringLiteral("#222222")));
    // Inserting at the slider's own index puts the meter directly before it in the layout.
    m_ui->outerLayout->insertWidget(m_ui->outerLayout->indexOf(m_ui->volumeSlider), m_meter);
    m_output = std::make_unique<SoundboardOutput>(m_ui->volumeSlider, m_meter);

    // The slider and the buttons show the board's volume and switches; the user's moves set it.
    QSlider *volume = m_ui->volumeSlider;
    // The starting values are set before the connections are made, so showing them does not write
    // back to the board or emit the panel's signals.
    volume->setValue(m_board->volume());
    m_ui->onAirButton->setChecked(m_board->isOnAir());
    m_ui->cueButton->setChecked(m_board->isCueEnabled());
    // A volume set on the board from elsewhere also reaches the output this way: the board
    // signals, the slider moves, and this handler runs. Its setVolume call then finds the value
    // unchanged and returns, which ends the circle.
    connect(volume, &QSlider::valueChanged, this, [this](int value) {
        m_board->setVolume(value);
        m_output->applyVolume();
    });
    new VolumeSliderTooltip(volume, 100);
    connect(m_ui->onAirButton, &QPushButton::toggled, m_board, &Soundboard::setOnAir);
    connect(m_ui->cueButton, &QPushButton::toggled, m_board, &Soundboard::setCueEnabled);
    connect(m_board, &Soundboard::volumeChanged, volume, &QSlider::setValue);
    // The button follows the board before the panel's own signal goes out, so listeners find both
    // in the new state. If setChecked toggles the button, setOnAir is called again with the same
    // value and does nothing.
    connect(m_board, &Soundboard::onAirChanged, this, [this](bool on) {
        m_ui->onAirButton->setChecked(on);
        emit onAirChanged(on);
    });
    connect(m_board, &Soundboard::cueChanged, this, [this](bool on) {
        m_ui->cueButton->setChecked(on);
        emit cueChanged(on);
    });
    m_playback = std::make_unique<SoundboardPlayback>(m_pads.get(), clock);
    // The board gets a pointer without ownership. It holds it in a QPointer, so its pad queries
    // fall back to -1 and false once this panel has destroyed the playback.
    m_board->setPlayback(m_playback.get());
    connect(m_playback.get(), &SoundboardPlayback::padTriggered, this,
        &SoundboardWidget::padTriggered);
}

SoundboardWidget::~SoundboardWidget()
{
    // The playback first: a running open returns early and finds no board.
    m_playback.reset();
    // This frees the struct of pointers that setupUi filled. The widgets are children of the panel
    // and go later, in the QWidget destructor, so the output and the pad grid are destroyed while
    // theirs still exist.
    delete m_ui;
}

// ---------------------------------------------------------------- attachments

void SoundboardWidget::setFileSourceNode(APFileSourceNode *node)
{
    m_playback->setSource(node);
}

APFileSourceNode *SoundboardWidget::fileSourceNode() const
{
    return m_playback->source();
}

void SoundboardWidget::setGainNode(APGainNode *node)
{
    m_output->setGainNode(node);
}

void SoundboardWidget::setNormalizationGainNode(APGainNode *node)
{
    m_output->setNormalizationGainNode(node);
}

void SoundboardWidget::setNormalizationGain(double linear)
{
    m_output->setNormalizationGain(linear);
    m_ui->normGainLabel->hide();
}

double SoundboardWidget::normalizationGain() const
{
    return m_output->normalizationGain();
}

void SoundboardWidget::setNormalizationEnabled(bool)
{
    m_ui->normGainLabel->hide();
}

void SoundboardWidget::setSignalSinkNode(APSignalSinkNode *sink)
{
    m_output->setSignalSinkNode(sink);
}

// ---------------------------------------------------------------- switches

void SoundboardWidget::setCueAvailable(bool available)
{
    QPushButton *cue = m_ui->cueButton;
    // Unchecking goes through the toggled signal, so the board's monitor switch is turned off too.
    // It is not turned on again when a device returns.
    if (!available)
        cue->setChecked(false);
    cue->setEnabled(available);
    // The form's tooltip is saved on the first call, before it can be overwritten. Without the
    // test, a second call with no device would save the replacement text as the original.
    if (!cue->property("originalToolTip").isValid())
        cue->setProperty("originalToolTip", cue->toolTip());
    cue->setToolTip(
        available ? cue->property("originalToolTip").toString() : tr("No monitor device selected"));
}

void SoundboardWidget::setLibraryId(const QString &libraryId)
{
    for (SoundboardButton *button : m_pads->pads())
        button->setLibraryId(libraryId);
}

// ---------------------------------------------------------------- pads

SoundboardButton *SoundboardWidget::pad(int bank, int pad) const
{
    return m_pads->pad(bank, pad);
}

// A place without a button is ignored silently. The pad takes its data in any case, but
// padFileAssigned goes out only for a positive uid with a path.
void SoundboardWidget::assignPad(
    int bank, int pad, int uid, const QString &filePath, const QString &title, double duration)
{
    SoundboardButton *button = this->pad(bank, pad);
    if (!button)
        return;
    button->setPadData(uid, filePath, title, duration);
    m_pads->applyAnalysisProgress(button);
    if (uid > 0 && !filePath.isEmpty())
        emit padFileAssigned(uid, filePath, duration);
}

QList<int> SoundboardWidget::assignedUids() const
{
    return m_pads->assignedUids();
}

QList<int> SoundboardWidget::padUids() const
{
    return m_pads->padUids();
}

QString SoundboardWidget::padTitle(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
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

// A place without a button counts as empty as well, so true does not prove that assignPad can fill
// it.
bool SoundboardWidget::isPadEmpty(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
    return !button || button->isEmpty();
}

bool SoundboardWidget::isPadAnalysing(int bank, int pad) const
{
    SoundboardButton *button = this->pad(bank, pad);
    return button && button->isAnalysing();
}

bool SoundboardWidget::updatePadMetadata(int uid, const QString &title, double duration)
{
    return m_pads->updateMetadata(uid, title, duration);
}

void SoundboardWidget::setAnalysisProgress(int uid, double fraction)
{
    m_pads->setAnalysisProgress(uid, fraction);
}

void SoundboardWidget::clearAnalysisProgress(int uid)
{
    m_pads->clearAnalysisProgress(uid);
}

void SoundboardWidget::clearAllAnalysisProgress()
{
    m_pads->clearAllAnalysisProgress();
}

void SoundboardWidget::clearPadsWithUid(int uid)
{
    // uid 0 would name every empty pad.
    if (uid <= 0)
        return;
    // The same track may lie on several pads, so the search goes on after a match.
    for (int index = 0; index < kPadCount; ++index) {
        if (m_pads->at(index)->uid() != uid)
            continue;
        m_playback->stopOrCancel(index);
        m_pads->at(index)->clearPad();
    }
}

void SoundboardWidget::clearAllPads()
{
    // A playing pad and one still connecting are ended separately, both before the pads lose their
    // data.
    stop();
    m_playback->cancelConnecting();
    for (SoundboardButton *button : m_pads->pads())
        button->clearPad();
}

void SoundboardWidget::setShowCoverArt(bool show)
{
    // The setting belongs to the button class, not to one board; the loop repaints just this
    // board's pads.
    SoundboardButton::setShowCoverArt(show);
    for (SoundboardButton *button : m_pads->pads())
        button->update();
}

// ---------------------------------------------------------------- playback

void SoundboardWidget::setPlaybackRange(double startSeconds, double endSeconds)
{
    m_playback->setRange(startSeconds, endSeconds);
}

double SoundboardWidget::playbackRangeStart() const
{
    return m_playback->rangeStart();
}

double SoundboardWidget::playbackRangeEnd() const
{
    return m_playback->rangeEnd();
}

// A pad that is still connecting does not count: the result is 0 until it plays.
int SoundboardWidget::currentPadUid() const
{
    const int playing = m_playback->playingIndex();
    return playing >= 0 ? m_pads->at(playing)->uid() : 0;
}

int SoundboardWidget::triggerPad(int bank, int pad)
{
    if (!SoundboardPadGrid::inRange(bank, pad))
        return 1;
    m_ui->bankTabWidget->setCurrentIndex(bank);
    const int index = bank * kPadsPerBank + pad;
    SoundboardButton *button = m_pads->at(index);
    // The code is worked out before the click, because the click can change which pad is playing
    // or connecting. An analysing pad that already plays or connects gives 0, not 2.
    int code = 0;
    if (button->isEmpty())
        code = 1;
    else if (button->isAnalysing() && m_playback->playingIndex() != index
        && m_playback->connectingIndex() != index)
        code = 2;
    // The click is passed on whatever the code is, so 1 for an empty pad and 2 describe the pad's
    // state and do not mean that the call was held back.
    m_playback->click(index);
    return code;
}

void SoundboardWidget::stop()
{
    m_playback->stop();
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

// Static, so the owner of a node can ask without having a panel at hand.
bool SoundboardWidget::isOpenInFlight(const APFileSourceNode *node)
{
    return SourceOpenRegistry::isOpenInFlight(node);
}

void SoundboardWidget::deleteNodeWhenIdle(APFileSourceNode *node, std::function<void()> deleter)
{
    SourceOpenRegistry::deleteNodeWhenIdle(node, std::move(deleter));
}
