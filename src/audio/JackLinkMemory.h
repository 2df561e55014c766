#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>

// The user's patch on ORVIX's JACK ports, kept by port name for the
// process's lifetime, so that a device's restart, a rebuild or a server's
// return gives back the links as the user left them: links to ORVIX's ports
// are taken in as they are made and removed (the server's connect and port
// registration notices, only queued here on libjack's notification thread),
// a link removed while both its ports stay is the user's removal (also of a
// device's own link, which is then not made again), and one that went with
// a port that left is made again once a port of that name is back.
// Notices: libjack's notification thread (one leaf mutex, never held over a
// call into the server). Everything else: the owner's thread under its
// mutex. Owned by JackStreamBackend.
class JackLinkMemory
{
public:
    // Notices queued between two looks; a look comes every second or so.
    static constexpr std::size_t kMaxQueued = 4096;
    // Links kept per own port: the oldest that is not linked goes first.
    static constexpr int kMaxPerPort = 64;
    // Renames followed; a client that renames without end starts afresh.
    static constexpr std::size_t kMaxRenames = 1024;
    // A removal is judged once the notice of its port leaving would have
    // come: the server sends that right after the removals it causes.
    static constexpr int kSettleMs = 250;

    // What the owner's look needs of the server (all answered from libjack's
    // own copy of the graph, without a call into the server).
    struct Graph
    {
        // Whether a port of that full name is registered now.
        std::function<bool(const QByteArray &)> exists;
        // The device port its stream joins an own port (short name) to by
        // itself; empty where none.
        std::function<QByteArray(const QByteArray &)> defaultPeer;
    };

    // libjack's notification thread: a link between two ports (full names
    // and the server's port ids) was made or removed; a port went away.
    void noteLink(std::uint32_t idA, std::uint32_t idB, const QByteArray &nameA,
        const QByteArray &nameB, bool linked);
    void notePortGone(std::uint32_t id);
    // libjack's notification thread: a port was renamed (full names). Its
    // links stay: they follow the new name and are never judged removed for
    // it; the user's own also stay wanted under the old name, for a client
    // that comes back under it.
    void noteRename(const QByteArray &oldName, const QByteArray &newName);

    // Takes in the queued notices of links on ports whose names start with
    // ownPrefix ("ORVIX:"); removals younger than kSettleMs wait, unless all.
    void takeIn(const QByteArray &ownPrefix, const Graph &graph, bool all = false);
    // No removal waits to be judged: what is kept can be made again.
    bool settled() const;
    // What an own port is linked to now, as libjack sees it, compared with
    // what is kept (before its ports are unregistered or the client closes,
    // when notices of the last moment may not have come yet): links found
    // are kept, kept ones that are not there while both ports are count as
    // removed.
    void compare(const QByteArray &own, const QList<QByteArray> &linkedNow, const Graph &graph);

    // The other ports to link an own port (short name) to, besides its
    // device's own; and whether the user removed the link to that device
    // port.
    QList<QByteArray> keptPeers(const QByteArray &own) const;
    bool removedByUser(const QByteArray &own, const QByteArray &peer) const;
    // The device's own link of an own port went with the device's port (not
    // by a removal while both stayed, the user's or the server's own, as in
    // freewheel): it is to be made again once that port is back.
    bool ownLinkAwaited(const QByteArray &own) const;
    // The name a port of that name has now after renames; empty where it was
    // not renamed.
    QByteArray renamedTo(const QByteArray &name) const;
    // Notices dropped because the queue was full, since the last call.
    std::size_t takeDropped();

private:
    struct Notice
    {
        std::uint32_t idA = 0;
        std::uint32_t idB = 0;
        QByteArray nameA;
        QByteArray nameB;
        bool linked = false;
        // A port of it left after it (the removal came with that).
        bool portGone = false;
        std::chrono::steady_clock::time_point at;
        // Not a link: port nameA is called nameB now.
        bool rename = false;
    };
    struct Link
    {
        QByteArray peer;
        // Made by the user (kept to be made again).
        bool wanted = false;
        // The device's own link, removed by the user.
        bool removed = false;
        bool linked = false;
    };

    void apply(const Notice &notice, const QByteArray &ownPrefix, const Graph &graph);
    void applyRename(const QByteArray &oldName, const QByteArray &newName);
    bool isOwnLink(const QByteArray &own, const QByteArray &peer, const Graph &graph) const;
    void applyToOwn(const QByteArray &own, const QByteArray &peer, bool linked, bool userRemoval,
        const Graph &graph);
    Link &entry(const QByteArray &own, const QByteArray &peer);
    void trim(QList<Link> &links);

    mutable std::mutex m_queueMutex;
    std::deque<Notice> m_queue;
    std::size_t m_dropped = 0;
    // Own port short name -> its links, oldest first.
    std::map<QByteArray, QList<Link>> m_links;
    // A port's earlier name -> its name now.
    std::map<QByteArray, QByteArray> m_renamed;
    // Own ports (short names) whose device link went with the device's port.
    std::set<QByteArray> m_ownAwaited;
};
