/*
 * Counts the running opens of each node and holds back deletions asked for meanwhile, under one
 * process-wide mutex. Each registerOpen needs its own unregisterOpen; the one that brings the
 * count to zero hands the held deleters to the application's event loop.
 */
#include "SourceOpenRegistry.h"

#include "sources/APFileSourceNode.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>

namespace {

struct Registry
{
    QMutex mutex;
    QHash<const APFileSourceNode *, int> running;
    QHash<const APFileSourceNode *, QList<std::function<void()>>> deferred;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

void SourceOpenRegistry::registerOpen(const APFileSourceNode *node)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    ++r.running[node];
}

void SourceOpenRegistry::unregisterOpen(const APFileSourceNode *node)
{
    Registry &r = registry();
    QList<std::function<void()>> deleters;
    {
        QMutexLocker lock(&r.mutex);
        auto it = r.running.find(node);
        if (it == r.running.end())
            return;
        // With two opens on one node the first return only takes the count from 2 to 1, and the
        // deleters stay held.
        if (--it.value() > 0)
            return;
        r.running.erase(it);
        deleters = r.deferred.take(node);
    }
    for (auto &deleter : deleters)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), std::move(deleter), Qt::QueuedConnection);
}

bool SourceOpenRegistry::isOpenInFlight(const APFileSourceNode *node)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.running.value(node) > 0;
}

void SourceOpenRegistry::deleteNodeWhenIdle(APFileSourceNode *node, std::function<void()> deleter)
{
    if (!deleter)
        return;
    if (node) {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        // Test and append share one lock, so the last unregisterOpen cannot slip between them and
        // leave the deleter stranded.
        if (r.running.value(node) > 0) {
            node->abortIo();
            r.deferred[node].append(std::move(deleter));
            return;
        }
    }
    deleter();
}
