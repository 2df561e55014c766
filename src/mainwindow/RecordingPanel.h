#pragma once

#include <QObject>

class ClickableLabel;
class QLabel;
class QPushButton;
class QWidget;
class RecordingService;

// The main window's recording panel: shows the recording's info, caption,
// file and start and stop buttons as the recording service keeps them, speaks
// its announcements, shows its notices and sends a click on the info back.
// GUI thread; owned by the main window.
class RecordingPanel : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        // The window the recording's notices belong to.
        QWidget *window = nullptr;
        ClickableLabel *infoLabel = nullptr;
        QLabel *descriptionLabel = nullptr;
        QLabel *pathLabel = nullptr;
        QPushButton *startButton = nullptr;
        QPushButton *stopButton = nullptr;
    };

    RecordingPanel(RecordingService *recording, Widgets widgets, QObject *parent = nullptr);

private:
    void showInfo();
    void showPath();
    void showControls();

    RecordingService *m_recording;
    Widgets m_widgets;
};
