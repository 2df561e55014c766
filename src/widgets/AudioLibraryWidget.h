#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class LibraryItemDelegate;
class QAbstractButton;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
namespace Ui {
class AudioLibraryWidget;
}

// The player window's audio-library panel: filter field, library table, the
// toolbar under it, the missing-tracks banner and the empty-library hint. It
// holds no library data: the player window fills the table, drives the
// controls through the accessors and listens to the signals. GUI thread; owned
// by the player window.
class AudioLibraryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AudioLibraryWidget(QWidget *parent = nullptr);
    ~AudioLibraryWidget() override;

    void setMissingTrackCount(int count, const QStringList &paths);
    void setDeckRows(int deckARow, int deckBRow);

    QTableWidget *libraryTable() const;
    QLineEdit *filterLineEdit() const;
    QPushButton *libraryMenuButton() const;
    QPushButton *selectAllButton() const;
    QPushButton *deselectAllButton() const;
    QPushButton *addToShowButton() const;
    QProgressBar *metadataScanProgressBar() const;
    QLabel *libraryStatsLabel() const;
    QPushButton *removeSelectedButton() const;
    LibraryItemDelegate *libraryDelegate() const { return m_delegate; }

signals:
    void rowActivated(int row);
    void rowContextMenuRequested(int row, QPoint globalPos);
    void locateMissingTracksRequested();
    void removeMissingTracksRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBanner();
    void buildEmptyHint();
    void updateEmptyHint();
    void dismissBanner();

    Ui::AudioLibraryWidget *m_ui;
    LibraryItemDelegate *m_delegate = nullptr;
    QFrame *m_banner = nullptr;
    QLabel *m_bannerLabel = nullptr;
    QLabel *m_emptyLibraryHint = nullptr;
    int m_missingTrackCount = 0;
    QStringList m_missingPaths;
    int m_dismissedCount = 0;
    QStringList m_dismissedPaths;
};

// Helpers that the show list shares. Texts in the context "AudioLibraryWidget".

// Sets the column-1 accessible texts of the given rows from the deck rows: a
// row that lost its deck gets an empty text.
void updateDeckAccessibleTexts(
    QTableWidget *table, const QList<int> &rows, int deckARow, int deckBRow);
// A spoken description of a row: "Title by Artist, 3:45, loaded on Deck A, file missing".
QString trackRowDescription(QTableWidget *table, int row, int deckARow, int deckBRow);
// Raises the button's minimum width to its text advance + extra, and its
// minimum height to 28.
void fitButtonToText(QAbstractButton *button, int extra);
// The key handling of both tables: activation, keyboard context menu, and
// Delete or Backspace clicking the remove button. True when handled.
bool handleTrackTableKeys(QTableWidget *table, QEvent *event, QAbstractButton *removeButton,
    const std::function<void(int)> &activate, const std::function<void(int, QPoint)> &contextMenu);
