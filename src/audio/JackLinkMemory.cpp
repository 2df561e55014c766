/*
 * Turns link, unlink and rename notices into a record, per own port, of which links to make again
 * and which to leave off. The note functions append to a bounded queue under m_queueMutex; takeIn
 * moves out what is due and applies it in order. Notices and compare's findings both end in
 * applyToOwn, which keeps the flags that keptPeers, removedByUser and ownLinkAwaited answer from.
 */
#include "audio/JackLinkMemory.h"

#include <algorithm>
#include <utility>
#include <vector>

void JackLinkMemory::noteLink(std::uint32_t idA, std::uint32_t idB, const QByteArray &nameA,
    const QByteArray &nameB, bool linked)
{
    Notice notice { idA, idB, nameA, nameB, linked, false, std::chrono::steady_clock::now() };
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // A full queue loses the newest notice, so those already waiting keep their order. The record
    // then holds the link's former state until a later notice or compare corrects it.
    if (m_queue.size() >= kMaxQueued) {
        ++m_dropped;
        return;
    }
    m_queue.push_back(std::move(notice));
}

void JackLinkMemory::noteRename(const QByteArray &oldName, const QByteArray &newName)
{
    Notice notice { 0, 0, oldName, newName, false, false, std::chrono::steady_clock::now() };
    notice.rename = true;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_queue.size() >= kMaxQueued) {
        ++m_dropped;
        return;
    }
    m_queue.push_back(std::move(notice));
}

void JackLinkMemory::notePortGone(std::uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // One port can take several links with it, so every waiting removal naming the id is marked. A
    // removal that takeIn has already moved out can no longer be marked, hence the settling time.
    for (Notice &notice : m_queue) {
        if (!notice.linked && !notice.rename && (notice.idA == id || notice.idB == id))
            notice.portGone = true;
    }
}

std::size_t JackLinkMemory::takeDropped()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return std::exchange(m_dropped, 0);
}

bool JackLinkMemory::settled() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Also false while a link or rename is queued, for instance behind a young removal.
    return m_queue.empty();
}

void JackLinkMemory::takeIn(const QByteArray &ownPrefix, const Graph &graph, bool all)
{
    std::vector<Notice> due;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        const auto now = std::chrono::steady_clock::now();
        // With a removal at 0 ms and a new link at 10 ms, a look at 100 ms takes neither and one
        // at 250 ms takes both. A removal marked portGone does not wait.
        while (!m_queue.empty()) {
            const Notice &front = m_queue.front();
            // In order: a later link must not be taken before a removal of
            // the same ports that still waits.
            if (!all && !front.linked && !front.portGone && !front.rename
                && now - front.at < std::chrono::milliseconds(kSettleMs))
                break;
            due.push_back(std::move(m_queue.front()));
            m_queue.pop_front();
        }
    }
    // Applied after the lock is released, so that the graph's functions never run while the
    // notification thread waits for the queue.
    for (const Notice &notice : due)
        apply(notice, ownPrefix, graph);
}

void JackLinkMemory::apply(const Notice &notice, const QByteArray &ownPrefix, const Graph &graph)
{
    if (notice.rename) {
        if (!notice.nameA.startsWith(ownPrefix))
            applyRename(notice.nameA, notice.nameB);
        return;
    }
    // Judged by the ports present when the notice is taken in, not when the link was removed.
    const bool userRemoval = !notice.linked && !notice.portGone && graph.exists(notice.nameA)
        && graph.exists(notice.nameB);
    if (notice.nameA.startsWith(ownPrefix))
        applyToOwn(
            notice.nameA.mid(ownPrefix.size()), notice.nameB, notice.linked, userRemoval, graph);
    // Not an else: a link between two own ports is recorded under both.
    if (notice.nameB.startsWith(ownPrefix))
        applyToOwn(
            notice.nameB.mid(ownPrefix.size()), notice.nameA, notice.linked, userRemoval, graph);
}

void JackLinkMemory::applyRename(const QByteArray &oldName, const QByteArray &newName)
{
    if (oldName.isEmpty() || newName.isEmpty() || oldName == newName)
        return;
    if (m_renamed.size() >= kMaxRenames)
        m_renamed.clear();
    // Chains are flattened so that one lookup suffices: after A to B, then B to C, both A and B
    // map to C. A further rename of C to A leaves B and C mapped to A, and A's entry is dropped
    // below.
    for (auto &[before, now] : m_renamed) {
        if (now == oldName)
            now = newName;
    }
    m_renamed.insert_or_assign(oldName, newName);
    // Renamed back: its name is its own again.
    for (auto it = m_renamed.begin(); it != m_renamed.end();) {
        it = it->first == it->second ? m_renamed.erase(it) : std::next(it);
    }
    for (auto &[own, links] : m_links) {
        const auto old = std::find_if(
            links.begin(), links.end(), [&oldName](const Link &link) { return link.peer == oldName; });
        if (old == links.end())
            continue;
        // A copy, since the erase and append below can invalidate the iterator.
        Link renamed = *old;
        renamed.peer = newName;
        renamed.removed = false;
        // What the user wanted or removed under the old name still holds
        // for a port that comes back under it.
        if (old->wanted || old->removed)
            old->linked = false;
        else
            links.erase(old);
        if (!renamed.linked && !renamed.wanted)
            continue;
        const auto existing = std::find_if(links.begin(), links.end(),
            [&newName](const Link &link) { return link.peer == newName; });
        // The new name may already have an entry; the flags are merged so that a peer has one
        // entry per port.
        if (existing != links.end()) {
            existing->linked = existing->linked || renamed.linked;
            existing->wanted = existing->wanted || renamed.wanted;
        } else {
            links.append(renamed);
        }
        trim(links);
    }
}

bool JackLinkMemory::ownLinkAwaited(const QByteArray &own) const
{
    return m_ownAwaited.count(own) > 0;
}

QByteArray JackLinkMemory::renamedTo(const QByteArray &name) const
{
    const auto it = m_renamed.find(name);
    return it == m_renamed.end() ? QByteArray() : it->second;
}

bool JackLinkMemory::isOwnLink(const QByteArray &own, const QByteArray &peer, const Graph &graph) const
{
    const QByteArray joined = graph.defaultPeer(own);
    // The graph may still give the device port's name from before a rename, so a link to its
    // present name counts as the device's own too.
    return !joined.isEmpty() && (joined == peer || renamedTo(joined) == peer);
}

void JackLinkMemory::applyToOwn(const QByteArray &own, const QByteArray &peer, bool linked,
    bool userRemoval, const Graph &graph)
{
    if (own.isEmpty() || peer.isEmpty())
        return;
    const bool ownLink = isOwnLink(own, peer, graph);
    // Only a device link lost without a user's removal is awaited; making it or removing it on
    // purpose ends the wait.
    if (ownLink && (linked || userRemoval))
        m_ownAwaited.erase(own);
    else if (ownLink)
        m_ownAwaited.insert(own);
    Link &link = entry(own, peer);
    link.linked = linked;
    if (linked) {
        if (ownLink)
            link.removed = false;
        else
            link.wanted = true;
    } else if (userRemoval) {
        // A lost link that is no user removal skips this branch and stays wanted. The removed mark
        // is set for the device's link only; a user's own link just loses its entry below.
        link.wanted = false;
        link.removed = ownLink;
    }
    // This is the list that link refers into, so link must not be used once entries are removed.
    QList<Link> &links = m_links[own];
    links.removeIf(
        [](const Link &entry) { return !entry.wanted && !entry.removed && !entry.linked; });
    trim(links);
    if (links.isEmpty())
        m_links.erase(own);
}

JackLinkMemory::Link &JackLinkMemory::entry(const QByteArray &own, const QByteArray &peer)
{
    QList<Link> &links = m_links[own];
    for (Link &link : links) {
        if (link.peer == peer)
            return link;
    }
    // The reference returned holds only until the list next changes.
    links.append(Link { peer, false, false, false });
    return links.last();
}

void JackLinkMemory::trim(QList<Link> &links)
{
    while (links.size() > kMaxPerPort) {
        const auto unlinked = std::find_if(
            links.begin(), links.end(), [](const Link &link) { return !link.linked; });
        // If all are linked, the oldest entry goes, though its link still stands.
        links.erase(unlinked != links.end() ? unlinked : links.begin());
    }
}

void JackLinkMemory::compare(
    const QByteArray &own, const QList<QByteArray> &linkedNow, const Graph &graph)
{
    for (const QByteArray &peer : linkedNow)
        applyToOwn(own, peer, true, false, graph);
    const auto kept = m_links.find(own);
    if (kept == m_links.end())
        return;
    // Collected first, because applyToOwn changes this list and may erase it from the map.
    QList<QByteArray> missing;
    for (const Link &link : std::as_const(kept->second)) {
        if (link.linked && !linkedNow.contains(link.peer))
            missing.append(link.peer);
    }
    // A peer that no longer exists makes this a loss, not a removal, so a wanted link stays kept.
    for (const QByteArray &peer : std::as_const(missing))
        applyToOwn(own, peer, false, graph.exists(peer), graph);
}

QList<QByteArray> JackLinkMemory::keptPeers(const QByteArray &own) const
{
    QList<QByteArray> peers;
    const auto kept = m_links.find(own);
    if (kept == m_links.end())
        return peers;
    for (const Link &link : kept->second) {
        // Peers linked at present or not registered are included; the caller has to sort those
        // out.
        if (link.wanted)
            peers.append(link.peer);
    }
    return peers;
}

bool JackLinkMemory::removedByUser(const QByteArray &own, const QByteArray &peer) const
{
    const auto kept = m_links.find(own);
    if (kept == m_links.end())
        return false;
    return std::any_of(kept->second.begin(), kept->second.end(),
        [&peer](const Link &link) { return link.peer == peer && link.removed; });
}
