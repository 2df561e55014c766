#pragma once

#include <QList>
#include <QObject>

class QDockWidget;
class QMainWindow;
class SettingsManager;

// The player window's dock arrangement: the default layout and its sizes, the
// locked look, the least size the docks need, the saved layout brought back
// at the first show and the fit to the screen. The window saves the layout
// (the Player settings) once it is ready. GUI thread; owned by the player
// window, whose docks it arranges.
class PlayerDockLayout : public QObject
{
    Q_OBJECT

public:
    struct Docks
    {
        QDockWidget *stationStatus = nullptr;
        QDockWidget *deckA = nullptr;
        QDockWidget *deckB = nullptr;
        QDockWidget *crossfader = nullptr;
        QDockWidget *mixer = nullptr;
        QDockWidget *showList = nullptr;
        QDockWidget *soundboard = nullptr;
        QDockWidget *library = nullptr;
    };

    PlayerDockLayout(QMainWindow *window, const Docks &docks, SettingsManager *settings);

    QList<QDockWidget *> docks() const;
    void setLocked(bool locked);
    void reset();
    // Laid out by a reset or from the saved state: what the window may save.
    bool isReady() const { return m_ready; }
    void applyDefaultSizes();
    void updateMinimumSize();
    // The saved layout, or the default one fitted to the screen.
    void restoreSaved();
    void ensureMixerDockPlaced();
    void fitToScreen();

private:
    QMainWindow *m_window = nullptr;
    Docks m_docks;
    SettingsManager *m_settings = nullptr;
    bool m_ready = false;
};
