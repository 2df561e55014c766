#pragma once

#include "player/PlayerLibraryContext.h"

#include <QObject>

// The common ground of the player window's library classes: the shared
// context, with the window's widgets and library list under the names the
// window gives them and its functions as members that call the hooks. GUI
// thread; each part is a child of the player window, which owns it.
class PlayerLibraryPart : public QObject
{
public:
    explicit PlayerLibraryPart(const PlayerLibraryContext &context);

    // Whether the pads skip a leading or trailing silence, as the Player settings say.
    static bool padSilenceSkipEnabled(const SettingsManager &settings);

protected:
    void showStatusMessage(
        const QString &message, int timeoutMs, const QColor &color, bool announce) const
    {
        m_ctx.showStatusMessage(message, timeoutMs, color, announce);
    }
    void rebuildShowTable() const { m_ctx.rebuildShowTable(); }
    int firstShowRowOfUid(int uid) const { return m_ctx.firstShowRowOfUid(uid); }
    bool isShowCurrentDeck(const DeckWidget *deck) const { return m_ctx.isShowCurrentDeck(deck); }
    void updateDeckRowMarkers() const { m_ctx.updateDeckRowMarkers(); }
    void updateCrossfadeHints() const { m_ctx.updateCrossfadeHints(); }
    QString &deckTitle(DeckWidget *deck) const { return m_ctx.deckTitle(deck); }
    QString &deckArtist(DeckWidget *deck) const { return m_ctx.deckArtist(deck); }
    void refreshLibraryTable() const { m_ctx.refreshLibraryTable(); }
    void refreshFileAvailability() const { m_ctx.refreshFileAvailability(); }
    void updateLibraryStats() const { m_ctx.updateLibraryStats(); }
    void updateMissingTracksBanner() const { m_ctx.updateMissingTracksBanner(); }
    void updateLibraryDeckMarkers() const { m_ctx.updateLibraryDeckMarkers(); }
    int indexOfLibraryUid(int uid) const { return m_ctx.indexOfLibraryUid(uid); }
    void clearDeckTrackInfo(DeckWidget *deck) const { m_ctx.clearDeckTrackInfo(deck); }
    QString deckDisplayName(const DeckWidget *deck) const { return m_ctx.deckDisplayName(deck); }
    void refreshLoadedTrack(const LibraryRow &row) const { m_ctx.refreshLoadedTrack(row); }
    QString libraryRowDisplayName(int row) const { return m_ctx.libraryRowDisplayName(row); }
    void refreshLibraryTableCell(int row, int column) const
    {
        m_ctx.refreshLibraryTableCell(row, column);
    }
    int deckLoadedUid(const DeckWidget *deck) const { return m_ctx.deckLoadedUid(deck); }
    bool isLibraryRowPlayable(int row) const { return m_ctx.isLibraryRowPlayable(row); }
    bool padSilenceSkipEnabled() const { return padSilenceSkipEnabled(*m_settings); }
    // The audio files below folder added to paths, which ends sorted without regard to case.
    static void collectAudioFiles(const QString &folder, QStringList &paths);
    // A folder added while the library references files in place becomes a music folder.
    void registerFolderWhenReferencing(const QString &folder) const;
    qint64 availableStorageBytes(const QString &root) const
    {
        return m_ctx.availableStorageBytes(root);
    }

    const PlayerLibraryContext m_ctx;
    QWidget *const m_window;
    SettingsManager *const m_settings;
    DeckWidget *const m_deckA;
    DeckWidget *const m_deckB;
    AudioLibraryWidget *const m_libraryWidget;
    ShowListWidget *const m_showListWidget;
    SoundboardWidget *const m_soundboard;
    CueScanQueue *const m_cueScanner;
    WidgetClock *const m_clock;
    QList<LibraryRow> &m_libraryRows;
    int &m_nextRowId;
    int &m_libraryRevision;
    int &m_lastLoadedLibraryRow;
    int &m_deckALoadedUid;
    int &m_deckBLoadedUid;
    bool &m_soundboardCueScanning;
    QThread *&m_importThread;
    ImportWorker *&m_importWorker;
    QThread *&m_consolidateThread;
    ConsolidateWorker *&m_consolidateWorker;
};
