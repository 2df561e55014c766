#pragma once

#include <functional>

class APFileSourceNode;

// Which file source nodes a background stream open is still running on, and
// the deletions their owners deferred until it returns, so that a node is
// never deleted under an open. Used by the soundboard's and the decks' opens; any thread (the
// pool task registers and unregisters, the GUI thread asks and defers);
// process-wide, guarded by its own lock.
class SourceOpenRegistry
{
public:
    SourceOpenRegistry() = delete;

    static void registerOpen(const APFileSourceNode *node);
    // The last open on node returned: the deferred deletions run, queued to the
    // application's thread.
    static void unregisterOpen(const APFileSourceNode *node);
    static bool isOpenInFlight(const APFileSourceNode *node);
    // Runs deleter now, or once the last open on node has returned (its I/O is
    // aborted first, so that is quick).
    static void deleteNodeWhenIdle(APFileSourceNode *node, std::function<void()> deleter);
};
