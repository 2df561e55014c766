#include "PlayerLibraryPart.h"

#include <QWidget>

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
