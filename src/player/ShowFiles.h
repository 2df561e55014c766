#pragma once

#include "player/LibraryRow.h"
#include "player/ShowEntry.h"

#include <QCoreApplication>
#include <QFileInfoList>
#include <QList>
#include <QString>

#include <functional>

class QColor;
class QWidget;
class SettingsManager;

// The Show List's files: show files written and read (.ovs, .orvixshow), the
// autosave in the instance folder, the shows folder the remote lists, the
// save and unsaved-changes questions, and the name, path and unsaved state of
// the show in the list. GUI thread; owned by the player window, which hands it
// the list and what it does with a list read.
class ShowFiles
{
    Q_DECLARE_TR_FUNCTIONS(PlayerWindow)

public:
    // Picks a show file: save true for a file to write. Tests replace the dialogs.
    using ShowFileChooser = std::function<QString(
        bool save, const QString &title, const QString &startPath, const QString &filter)>;

    struct Hooks
    {
        std::function<QList<ShowEntry> &()> entries;
        // The whole list replaced by one read or emptied.
        std::function<void(const QList<ShowEntry> &)> replaceEntries;
        std::function<void()> stopShowPlayback;
        std::function<const QList<LibraryRow> &()> libraryRows;
        std::function<int(int uid)> indexOfLibraryUid;
        std::function<void(
            const QString &message, int timeoutMs, const QColor &color, bool announce)>
            showStatusMessage;
        // The name, path or unsaved state changed.
        std::function<void()> titleChanged;
        // A notice said again when the window is first seen; empty drops it.
        std::function<void(const QString &notice)> keepNoticeForOpening;
    };

    // window: parent of the dialogs; both outlive this.
    ShowFiles(QWidget *window, SettingsManager *settings, Hooks hooks);

    void setShowFileChooser(ShowFileChooser chooser) { m_showFileChooser = std::move(chooser); }

    // The show in the list.
    QString currentShowName() const;
    QString currentShowPath() const { return m_currentShowPath; }
    void setCurrentShowPath(const QString &path) { m_currentShowPath = path; }
    QString showName() const { return m_showName; }
    void setShowName(const QString &name) { m_showName = name; }
    QString lastShowListDir() const { return m_lastShowListDir; }
    void setLastShowListDir(const QString &folder) { m_lastShowListDir = folder; }
    bool isShowDirty() const { return m_dirty; }
    // Without the title: the caller brings it up to date.
    void setShowDirtyQuietly(bool dirty) { m_dirty = dirty; }
    void setShowDirty(bool dirty);
    // The list was read from the autosave file or edited: it may replace that file.
    void markListSettled() { m_showListSettled = true; }

    // Files.
    bool writeShowFile(const QString &path);
    QString lastShowWriteError() const { return m_lastShowWriteError; }
    bool parseShowFile(
        const QString &path, QList<ShowEntry> *entries, bool *resolvedDiffers, QString *error);
    bool readShowFile(const QString &path);
    QString autosaveShowPath();
    void autosaveShow();
    void restoreAutosavedShow();
    bool loadShowFromFile(const QString &path);
    QFileInfoList listShowFiles() const;
    static QString showFileId(const QString &path);
    QString showsFolder() const;
    QString showDialogFolder() const;
    // A scheduled start replaces the Show List without asking: unsaved work is
    // kept as a show file beside the autosave. Returns what to tell the user.
    QString keepUnsavedShowList();

    // The show menu's operations; false only when the user cancels the question.
    bool confirmUnsavedShow();
    // The library folder changed: unsaved changes of a list that is not empty may be saved first.
    void offerSaveBeforeLibrarySwitch();
    void newShow();
    bool saveShow();
    bool saveShowAs();
    void revertShow();
    void loadShowDialog();

private:
    QByteArray showFileBytes() const;
    QString chooseShowFile(
        bool save, const QString &title, const QString &startPath, const QString &filter);
    void setAutosaveFailed(const QString &reason);

    QWidget *m_window = nullptr;
    SettingsManager *m_settings = nullptr;
    Hooks m_hooks;

    QString m_currentShowPath;
    QString m_lastShowListDir;
    QString m_showName;
    bool m_dirty = false;
    ShowFileChooser m_showFileChooser;
    QString m_lastShowWriteError;
    bool m_autosaveFailureShown = false;
    // The autosave file could not be read nor moved aside: it is never overwritten.
    bool m_autosaveBlocked = false;
    // The list came from the autosave file or was edited: only then may it replace that file.
    bool m_showListSettled = false;
};
