#pragma once

#include <QPoint>
#include <QWidget>

class QComboBox;
class QEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class ShowListItemDelegate;
namespace Ui {
class ShowListWidget;
}

// The player window's show-list panel: the table of the show's tracks and its
// transport controls (menu, play/stop, order, end of show, next, pause after
// the current track, statistics, remove). It keeps no state of the show: the
// player window fills the table, drives the controls and listens to the
// signals. GUI thread; owned by the player window.
class ShowListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowListWidget(QWidget *parent = nullptr);
    ~ShowListWidget() override;

    void setDeckRows(int deckARow, int deckBRow);
    void setShowPlaying(bool playing);
    void setPlayStopHighlighted(bool highlighted);
    // showRunning does not change the button; paused wins over armed.
    void setPauseAfterTrackState(bool showRunning, bool armed, bool paused);
    void setShowEndIndexQuietly(int index);

    QTableWidget *showTable() const;
    QPushButton *showListMenuButton() const;
    QPushButton *playStopButton() const;
    QPushButton *nextButton() const;
    QComboBox *orderComboBox() const;
    QPushButton *removeSelectedButton() const;
    QPushButton *pauseShowAfterTrackPushButton() const;
    QComboBox *showEndComboBox() const;
    QLabel *showStatsLabel() const;
    ShowListItemDelegate *showListDelegate() const { return m_delegate; }

signals:
    void rowActivated(int row);
    void rowContextMenuRequested(int row, QPoint globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::ShowListWidget *m_ui;
    ShowListItemDelegate *m_delegate = nullptr;
};
