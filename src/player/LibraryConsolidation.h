#pragma once

#include "player/PlayerLibraryPart.h"

#include <QList>
#include <QPointer>

#include <functional>

class QProgressDialog;

// Copying referenced tracks into the library folder: the question, the
// progress dialog and the worker's run (the window holds the worker and its
// thread, which its destructor stops through stopConsolidateWorker). GUI thread; the worker runs on a
// thread of its own. Owned by the player window.
class LibraryConsolidation : public PlayerLibraryPart
{
    Q_OBJECT

public:
    explicit LibraryConsolidation(const PlayerLibraryContext &context);

    void consolidateTracks(const QList<int> &uids);
    // Drops the running copy: late signals of it are ignored, the worker
    // ends, the dialog goes.
    void abandon();
    // Cancels a running copy and waits for its thread; nothing it sends arrives afterwards.
    void stopConsolidateWorker();

private:
    void finishConsolidation(int run, int copied, int missing, int failed);

    QPointer<QProgressDialog> m_consolidateDialog;
    QList<int> m_consolidatedUids;
    // Rises with every consolidation started or abandoned: late signals of an
    // earlier run are dropped.
    int m_consolidateRun = 0;
};
