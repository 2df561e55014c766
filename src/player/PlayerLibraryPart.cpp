/*
 * Ties a library class to the player window's own data and holds the folder helpers such classes
 * share. The constructor copies the context but binds references to the window's list, counters
 * and worker pointers, so a write through a part changes the window's state directly.
 */
#include "PlayerLibraryPart.h"

#include "library/LibraryManager.h"
#include "settings/SettingsManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

// The data pointers are dereferenced here, so they must be set before a part is built. The hooks
// are copied with the context: one assigned to the caller's struct later does not reach this part.
PlayerLibraryPart::PlayerLibraryPart(const PlayerLibraryContext &context)
    : QObject(context.window)
    , m_ctx(context)
    , m_window(context.window)
    , m_settings(context.settings)
    , m_deckA(context.deckA)
    , m_deckB(context.deckB)
    , m_libraryWidget(context.libraryWidget)
    , m_showListWidget(context.showListWidget)
    , m_soundboard(context.soundboard)
    , m_cueScanner(context.cueScanner)
    , m_clock(context.clock)
    , m_libraryRows(*context.libraryRows)
    , m_nextRowId(*context.nextRowId)
    , m_libraryRevision(*context.libraryRevision)
    , m_lastLoadedLibraryRow(*context.lastLoadedLibraryRow)
    , m_deckALoadedUid(*context.deckALoadedUid)
    , m_deckBLoadedUid(*context.deckBLoadedUid)
    , m_soundboardCueScanning(*context.soundboardCueScanning)
    , m_importThread(*context.importThread)
    , m_importWorker(*context.importWorker)
    , m_consolidateThread(*context.consolidateThread)
    , m_consolidateWorker(*context.consolidateWorker)
{ }

bool PlayerLibraryPart::padSilenceSkipEnabled(const SettingsManager &settings)
{
    const auto &p = settings.playerSettings;
    return p.padSkipLeadingSilence || p.padSkipTrailingSilence;
}

void PlayerLibraryPart::collectAudioFiles(const QString &folder, QStringList &paths)
{
    QStringList found;
    QDirIterator it(
        folder, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The Hidden filter lists dot files too, and they are dropped here by their own name; the
        // name of the folder around them is not tested.
        if (info.fileName().startsWith(QLatin1Char('.')))
            continue;
        // The listing keeps links to devices (a link to /dev/zero): only a
        // regular file is imported, a FIFO or a device would never end.
        if (!info.isFile())
            continue;
        if (LibraryManager::isSupportedAudioFile(path))
            found.append(info.absoluteFilePath());
    }
    paths.append(found);
    // Sorts the whole list, so paths already there are mixed with the new ones; duplicates stay.
    std::sort(paths.begin(), paths.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

void PlayerLibraryPart::registerFolderWhenReferencing(const QString &folder) const
{
    // Only import mode 1 registers the folder; with another mode the call does nothing.
    if (m_settings->playerSettings.libraryImportMode == 1)
        LibraryManager::instance()->registerMusicFolder(folder);
}
