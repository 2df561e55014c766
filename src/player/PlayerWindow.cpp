#include "PlayerWindow.h"

#include "foundation/Util.h"

#include <QAction>
#include <QDebug>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

PlayerWindow::PlayerWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PlayerWindow"));
    setWindowTitle(tr("Audio Player"));
    QMenu *view = menuBar()->addMenu(tr("View"));
    m_showMixerAction = view->addAction(tr("Show Mixer"));
    m_showMixerAction->setCheckable(true);
    connect(m_showMixerAction, &QAction::toggled, this, &PlayerWindow::mixerDockToggled);
    setCentralWidget(new QWidget(this));
    new QVBoxLayout(centralWidget());
}

PlayerWindow::~PlayerWindow() = default;

bool PlayerWindow::confirmUnsavedShow()
{
    if (!m_showModified)
        return true;
    const QString save = tr("Save");
    const QString discard = tr("Discard");
    const QString cancel = tr("Cancel");
    QString answer = cancel;
    Util::multiButtonMessageBox(tr("Unsaved Show Changes"),
                                tr("The current show has unsaved changes. Save them?"),
                                {save, discard, cancel},
                                [&answer](const QString &clicked) { answer = clicked; }, nullptr);
    if (answer == cancel)
        return false;
    // Saving belongs to the show files; here the show is only marked done.
    m_showModified = false;
    return true;
}

void PlayerWindow::storePlayerSettings()
{
    // The least player holds no settings of its own beyond the records.
    qDebug() << "Player settings stored";
}

void PlayerWindow::setShowMixerChecked(bool checked)
{
    const QSignalBlocker blocker(m_showMixerAction);
    m_showMixerAction->setChecked(checked);
}

bool PlayerWindow::isShowMixerChecked() const
{
    return m_showMixerAction->isChecked();
}

void PlayerWindow::dockMixer(QWidget *mixer)
{
    if (!mixer)
        return;
    m_dockedMixer = mixer;
    centralWidget()->layout()->addWidget(mixer);
    mixer->show();
}

QWidget *PlayerWindow::undockMixer()
{
    QWidget *mixer = m_dockedMixer;
    if (mixer) {
        centralWidget()->layout()->removeWidget(mixer);
        mixer->hide();
    }
    m_dockedMixer = nullptr;
    return mixer;
}

void PlayerWindow::showMixerDock()
{
    if (m_dockedMixer) {
        m_dockedMixer->show();
        raise();
    }
}

void PlayerWindow::onLibraryPathChangedSlot() {}
void PlayerWindow::onNormalizationSettingsChanged() {}
void PlayerWindow::onSilenceSkipSettingsChanged() {}
void PlayerWindow::startBulkLoudnessAnalysis() {}
void PlayerWindow::stopBulkLoudnessAnalysis() {}
void PlayerWindow::updateLoadedTracksCues() {}
void PlayerWindow::resetAllStartEndCuesToAutomatic() {}

// ---- audio chain hand-over ---------------------------------------------------------------

void PlayerWindow::attachDeckNodes(APFileSourceNode *deckASource, APGainNode *deckAGain,
                                   APFileSourceNode *deckBSource, APGainNode *deckBGain,
                                   APSignalSinkNode *deckASink, APSignalSinkNode *deckBSink,
                                   APGainNode *deckACrossfadeGain, APGainNode *deckBCrossfadeGain,
                                   APGainNode *deckANormalizationGain,
                                   APGainNode *deckBNormalizationGain)
{
    m_deckNodes = {deckASource,       deckAGain,          deckBSource,           deckBGain,
                   deckASink,         deckBSink,          deckACrossfadeGain,    deckBCrossfadeGain,
                   deckANormalizationGain, deckBNormalizationGain};
}

void PlayerWindow::attachSoundboardNodes(APFileSourceNode *source, APGainNode *gain,
                                         APSignalSinkNode *sink, APGainNode *onAirGain,
                                         APGainNode *normalizationGain)
{
    m_soundboardNodes = {source, gain, sink, onAirGain, normalizationGain};
}

void PlayerWindow::setPreviewNodes(APFileSourceNode *source, APGainNode *gain)
{
    m_previewSource = source;
    m_previewGain = gain;
}

PlayerWindow::DeckStates PlayerWindow::captureDeckStates() const
{
    // The least player plays nothing; the snapshot carries what it last restored.
    return m_lastDeckStates;
}

void PlayerWindow::restoreDeckStates(const DeckStates &states)
{
    m_lastDeckStates = states;
    ++m_deckStatesRestored;
}

void PlayerWindow::applyPlayerSettings()
{
    qDebug() << "Player settings applied";
}

void PlayerWindow::setMonitorDeviceAvailable(bool available)
{
    m_monitorDeviceAvailable = available;
}
