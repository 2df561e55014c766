#include "vst3/APVst3FxNode.h"

#include "foundation/FiniteSamples.h"
#include "vst3/Vst3CallMarker.h"

#include <QDebug>
#include <QThread>

#include <chrono>

namespace {
qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

APVst3FxNode::APVst3FxNode()
    : APBaseNode(1, 1)
{
    m_blockRack.store(m_ownedRack.get(), std::memory_order_release);
    logCreated();
}

APVst3FxNode::~APVst3FxNode()
{
    logDeleted();
    // Bounded: a rack stuck in a plug-in is abandoned, not waited for.
    beginEdit();
    RackList entries;
    entries.swap(rack());
    for (auto &entry : entries) {
        // A node deleted on the audio thread leaves its plug-ins to the thread
        // they live on (releasePlugins normally has emptied the rack by then).
        if (entry->host->thread() != QThread::currentThread())
            continue;
        stopRackEntry(*entry);
        if (entry->host->isLoaded())
            entry->host->unloadPlugin();
    }
    disposeEntries(std::move(entries));
}

void APVst3FxNode::disposeEntries(std::vector<std::unique_ptr<RackEntry>> entries)
{
    while (!entries.empty()) {
        std::unique_ptr<RackEntry> entry = std::move(entries.back());
        entries.pop_back();
        Vst3PluginHost *host = entry->host.get();
        if (host->thread() == QThread::currentThread()) {
            entry.reset();
            continue;
        }
        qWarning().noquote() << "VST3 plugin" << host->getPluginInfo().name
                             << "handed to its own thread to be released";
        // The host's destruction stops and releases the plug-in there; no
        // block reaches it any more.
        entry->host.release()->deleteLater();
    }
}

bool APVst3FxNode::inRange(int index) const
{
    return index >= 0 && index < int(rack().size());
}

bool APVst3FxNode::beginEdit()
{
    if (m_abandoned.load(std::memory_order_acquire))
        return false;
    m_ready.exchange(false);
    // Pairs with the fence in inSlot: either the block sees ready clear, or
    // this thread sees the block's processing flag and waits for it.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    // A block already seen stuck is not waited for again.
    const int waitMs = stuckPluginName().isEmpty() ? kEditWaitMs : 0;
    if (waitWhileProcessingFor(waitMs))
        return true;
    abandonRack();
    return false;
}

std::vector<std::unique_ptr<APVst3FxNode::RackList>> &APVst3FxNode::abandonedRacks()
{
    // Never freed: a thread may still be inside any of them.
    static auto *kept = new std::vector<std::unique_ptr<RackList>>;
    return *kept;
}

void APVst3FxNode::abandonRack()
{
    m_abandonedName = stuckPluginName(0);
    if (m_abandonedName.isEmpty())
        m_abandonedName = tr("a plugin");
    const RackList &old = rack();
    qWarning().noquote() << "VST3 plugin" << m_abandonedName
                         << "does not return from processing: the effects rack with its"
                         << int(old.size())
                         << "plugin(s) is left as it is and never touched again. While it holds "
                            "the audio thread no audio reaches the stations and the recording; "
                            "should it return, the sound passes the rack by";
    // The rows keep their slots, as placeholders that run nothing.
    auto fresh = std::make_unique<RackList>();
    const QString held
        = tr("the effects rack is held up by %1, which does not return").arg(m_abandonedName);
    for (const auto &entry : old) {
        auto placeholder = std::make_unique<RackEntry>();
        placeholder->host = std::make_unique<Vst3PluginHost>();
        placeholder->slotId = entry->slotId;
        placeholder->refusedName
            = entry->refusedName.isEmpty() ? entry->host->getPluginInfo().name : entry->refusedName;
        placeholder->refusal = held;
        fresh->push_back(std::move(placeholder));
    }
    // The old list keeps its place in memory: the block inside still walks it.
    abandonedRacks().push_back(std::move(m_ownedRack));
    m_ownedRack = std::move(fresh);
    m_blockRack.store(m_ownedRack.get(), std::memory_order_release);
    m_abandoned.store(true, std::memory_order_release);
}

QString APVst3FxNode::stuckPluginName(int stuckAfterMs) const
{
    if (m_abandoned.load(std::memory_order_acquire))
        return m_abandonedName;
    const int slot = stuckSlot(stuckAfterMs);
    if (slot < 0)
        return {};
    return rack()[size_t(slot)]->host->getPluginInfo().name;
}

int APVst3FxNode::stuckSlot(int stuckAfterMs) const
{
    const qint64 start = m_blockStartNs.load(std::memory_order_acquire);
    if (start == 0 || steadyNs() - start < qint64(stuckAfterMs) * 1000000)
        return -1;
    const int slot = m_runningSlot.load(std::memory_order_relaxed);
    return slot >= 0 && slot < int(rack().size()) ? slot : -1;
}

void APVst3FxNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(QStringLiteral("APVst3FxNode::updateAudioChannelPointers: ")))
        return;
    m_outputPorts[0].channelBuffers = m_inputPorts[0].channelBuffers;
    refreshDownstream(0);
}

APBaseNode::ErrorCode APVst3FxNode::connectSrcNode(
    APBaseNode *srcNode, int srcPortNum, int inPortNum)
{
    const ErrorCode check
        = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar, ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    InputPort &in = m_inputPorts[inPortNum];
    in.interleaved = false;
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = in.channelCount;
    out.channelBuffers = in.channelBuffers;

    const int k = qMax(0, in.channelCount);
    const int n = qMax(0, m_nodeParams.inFrameCount);
    m_inputPointers.fill(nullptr, k);
    m_outputPointers.fill(nullptr, k);
    m_dryBuffers.assign(size_t(k), std::vector<float>(size_t(n), 0.0f));
    setupProcessing();
    return NoError;
}

// ---- set-up ----------------------------------------------------------------------------

void APVst3FxNode::setupProcessing()
{
    if (m_abandoned.load(std::memory_order_acquire))
        return;
    if (m_nodeParams.inSampleRate == 0 || m_nodeParams.inFrameCount == 0) {
        qDebug() << "VST3 input sample rate or frame count is 0";
        return;
    }
    for (int i = 0; i < int(rack().size()); ++i)
        setupEntry(i);
    m_ready.store(true);
    qDebug() << "VST3 rack processing setup complete with" << int(rack().size()) << "plugin(s)";
}

void APVst3FxNode::setupEntry(int index)
{
    if (!inRange(index))
        return;
    RackEntry &entry = *rack()[size_t(index)];
    entry.ready.store(false);
    entry.setupRefusal.clear();
    if (!entry.host->isLoaded())
        return;
    if (m_nodeParams.inSampleRate == 0 || m_nodeParams.inFrameCount == 0) {
        qDebug() << "VST3 input sample rate or frame count is 0";
        return;
    }
    Vst3PluginHost *host = entry.host.get();
    const Vst3CrashGuard::Mark *mark = entry.crashMark.get();
    using Call = Vst3CrashGuard::Call;
    int e = 0;
    {
        const Vst3CallMarker marker(mark, Call::SetupProcessing);
        e = host->setupProcessing(
            m_outputPorts[0].channelCount, m_nodeParams.inSampleRate, m_nodeParams.inFrameCount);
    }
    if (e != Vst3PluginHost::NoError) {
        // Refused buses have a reason of their own.
        const QString busProblem = host->setupProblem();
        refuseSetup(
            entry, busProblem.isEmpty() ? tr("it refused the processing set-up") : busProblem, e);
        return;
    }
    {
        const Vst3CallMarker marker(mark, Call::SetActive);
        e = host->setActive(true);
    }
    if (e != Vst3PluginHost::NoError) {
        refuseSetup(entry, tr("it refused to be activated"), e);
        return;
    }
    {
        const Vst3CallMarker marker(mark, Call::SetProcessing);
        e = host->setProcessing(true);
    }
    if (e != Vst3PluginHost::NoError) {
        refuseSetup(entry, tr("it refused to start processing"), e);
        const Vst3CallMarker marker(mark, Call::SetActive);
        host->setActive(false);
        return;
    }
    entry.ready.store(true);
}

void APVst3FxNode::refuseSetup(RackEntry &entry, const QString &reason, int code)
{
    entry.setupRefusal = reason;
    qWarning().noquote() << "VST3 plugin" << entry.host->getPluginInfo().name
                         << "is not active:" << reason << QStringLiteral("(%1)").arg(code);
}

void APVst3FxNode::stopRackEntry(RackEntry &entry)
{
    if (entry.host->isLoaded() && entry.ready.load()) {
        const Vst3CrashGuard::Mark *mark = entry.crashMark.get();
        {
            const Vst3CallMarker marker(mark, Vst3CrashGuard::Call::SetProcessing);
            entry.host->setProcessing(false);
        }
        const Vst3CallMarker marker(mark, Vst3CrashGuard::Call::SetActive);
        entry.host->setActive(false);
    }
    entry.ready.store(false);
}

void APVst3FxNode::stopEntry(int index)
{
    if (inRange(index))
        stopRackEntry(*rack()[size_t(index)]);
}

// ---- edits -----------------------------------------------------------------------------

Vst3PluginHost::ErrorCode APVst3FxNode::addPlugin(
    const QString &slotId, const QString &path, const QString &classUid)
{
    if (!beginEdit()) {
        // Nothing is loaded beside a plug-in that holds the audio thread.
        auto entry = std::make_unique<RackEntry>();
        entry->host = std::make_unique<Vst3PluginHost>();
        entry->slotId = slotId;
        entry->refusal = tr("the effects rack is held up by %1, which does not return")
                             .arg(m_abandonedName);
        rack().push_back(std::move(entry));
        return Vst3PluginHost::NotLoaded;
    }
    auto entry = std::make_unique<RackEntry>();
    entry->host = std::make_unique<Vst3PluginHost>();
    entry->slotId = slotId;
    Vst3PluginHost::ErrorCode result = entry->host->loadPlugin(path, classUid);
    if (entry->host->isLoaded()) {
        const QString problem = entry->host->effectLayoutProblem();
        if (!problem.isEmpty()) {
            // An instrument or a class without main audio would silence the
            // chain: it is not kept loaded, and the slot passes the sound on.
            entry->refusal = problem;
            entry->refusedName = entry->host->getPluginInfo().name;
            qWarning().noquote() << "VST3 plugin" << entry->refusedName << "is not used:" << problem;
            entry->host = std::make_unique<Vst3PluginHost>();
            result = Vst3PluginHost::NotAnEffect;
        }
    }
    if (entry->host->isLoaded()) {
        entry->crashMark = std::make_unique<Vst3CrashGuard::Mark>(
            slotId, entry->host->getPluginInfo().name, path);
        // Its editor's own calls back into it are named on the slot too.
        entry->host->setCrashMark(entry->crashMark.get());
    }
    rack().push_back(std::move(entry));
    if (m_connected)
        setupEntry(int(rack().size()) - 1);
    m_ready.store(true);
    return result;
}

void APVst3FxNode::addPlaceholderPlugin(const QString &slotId)
{
    const bool editable = beginEdit();
    auto entry = std::make_unique<RackEntry>();
    entry->host = std::make_unique<Vst3PluginHost>();
    entry->slotId = slotId;
    rack().push_back(std::move(entry));
    if (editable)
        m_ready.store(true);
}

void APVst3FxNode::removePlugin(int index)
{
    if (!inRange(index))
        return;
    // Past an abandonment the rack holds placeholders only.
    const bool editable = beginEdit();
    stopRackEntry(*rack()[size_t(index)]);
    // Out of the rack first: the teardown lets queued events run, which may
    // read the rack.
    RackList gone;
    gone.push_back(std::move(rack()[size_t(index)]));
    rack().erase(rack().begin() + index);
    disposeEntries(std::move(gone));
    if (editable)
        m_ready.store(true);
}

void APVst3FxNode::movePlugin(int from, int to)
{
    if (!inRange(from) || !inRange(to) || from == to)
        return;
    const bool editable = beginEdit();
    std::unique_ptr<RackEntry> entry = std::move(rack()[size_t(from)]);
    rack().erase(rack().begin() + from);
    rack().insert(rack().begin() + to, std::move(entry));
    if (editable)
        m_ready.store(true);
}

void APVst3FxNode::clearPlugins()
{
    beginEdit();
    for (auto &entry : rack())
        stopRackEntry(*entry);
    RackList gone;
    gone.swap(rack());
    disposeEntries(std::move(gone));
    // ready stays clear: nothing touches the emptied rack until it is set up again
}

void APVst3FxNode::releasePlugins()
{
    if (!rack().empty())
        qDebug() << "Releasing" << int(rack().size()) << "VST3 plugin(s) of the rack";
    clearPlugins();
}

// ---- getters and switches --------------------------------------------------------------

int APVst3FxNode::pluginCount() const
{
    return int(rack().size());
}

bool APVst3FxNode::isPluginLoaded(int index) const
{
    return inRange(index) && rack()[size_t(index)]->host->isLoaded();
}

Vst3PluginHost::PluginInfo APVst3FxNode::getPluginInfo(int index) const
{
    return inRange(index) ? rack()[size_t(index)]->host->getPluginInfo()
                          : Vst3PluginHost::PluginInfo();
}

Vst3PluginHost *APVst3FxNode::getPluginHost(int index) const
{
    return inRange(index) ? rack()[size_t(index)]->host.get() : nullptr;
}

QString APVst3FxNode::getPluginSlotId(int index) const
{
    return inRange(index) ? rack()[size_t(index)]->slotId : QString();
}

QByteArray APVst3FxNode::getPluginState(int index) const
{
    if (!inRange(index))
        return QByteArray();
    const RackEntry &entry = *rack()[size_t(index)];
    // Its own lock may be held by the block that does not come back.
    if (isPluginStuckInProcessing(index))
        return QByteArray();
    const Vst3CallMarker marker(entry.crashMark.get(), Vst3CrashGuard::Call::State);
    return entry.host->getState();
}

bool APVst3FxNode::isPluginStuckInProcessing(int index) const
{
    if (!inRange(index))
        return false;
    if (m_abandoned.load(std::memory_order_acquire))
        return true;
    // A block inside this plug-in now is given the time until it counts as stuck.
    for (;;) {
        const qint64 start = m_blockStartNs.load(std::memory_order_acquire);
        if (start == 0 || m_runningSlot.load(std::memory_order_relaxed) != index)
            return false;
        if (steadyNs() - start >= qint64(kStuckMs) * 1000000)
            return true;
        QThread::msleep(2);
    }
}

void APVst3FxNode::setPluginState(int index, const QByteArray &state)
{
    if (!inRange(index))
        return;
    const RackEntry &entry = *rack()[size_t(index)];
    const Vst3CallMarker marker(entry.crashMark.get(), Vst3CrashGuard::Call::State);
    entry.host->setState(state);
}

const Vst3CrashGuard::Mark *APVst3FxNode::getPluginCrashMark(int index) const
{
    return inRange(index) ? rack()[size_t(index)]->crashMark.get() : nullptr;
}

void APVst3FxNode::setPluginEnabled(int index, bool enabled)
{
    if (!inRange(index))
        return;
    RackEntry &entry = *rack()[size_t(index)];
    if (entry.tooSlow.load()) {
        // Any switch ends the spell; switched on, it fades back in.
        entry.fadeInPending.store(enabled);
        entry.fadeOutPending.store(false);
        entry.enabled.store(enabled);
        entry.tooSlowTold = false;
        entry.tooSlow.store(false);
        return;
    }
    if (entry.enabled.load() == enabled)
        return;
    // Pending fades first: the audio thread acts on them together with the switch.
    entry.fadeInPending.store(enabled);
    entry.fadeOutPending.store(!enabled);
    entry.enabled.store(enabled);
}

bool APVst3FxNode::isPluginEnabled(int index) const
{
    return inRange(index) && rack()[size_t(index)]->enabled.load();
}

bool APVst3FxNode::isPluginTooSlow(int index) const
{
    return inRange(index) && rack()[size_t(index)]->tooSlow.load();
}

bool APVst3FxNode::takeTooSlowReport(int index)
{
    if (!isPluginTooSlow(index))
        return false;
    RackEntry &entry = *rack()[size_t(index)];
    if (entry.tooSlowTold)
        return false;
    entry.tooSlowTold = true;
    return true;
}

bool APVst3FxNode::hasSentBadSamples(int index) const
{
    return inRange(index) && rack()[size_t(index)]->sentBadSamples.load(std::memory_order_acquire);
}

qint64 APVst3FxNode::pluginCostNs(int index) const
{
    return inRange(index) ? rack()[size_t(index)]->costNs.load(std::memory_order_relaxed) : 0;
}

bool APVst3FxNode::isPluginReady(int index) const
{
    return inRange(index) && rack()[size_t(index)]->ready.load();
}

QString APVst3FxNode::getPluginProblem(int index) const
{
    if (!inRange(index))
        return {};
    const RackEntry &entry = *rack()[size_t(index)];
    if (!entry.refusal.isEmpty())
        return entry.refusal;
    if (!m_abandoned.load(std::memory_order_acquire) && stuckSlot(kStuckMs) == index)
        return tr("holds the audio thread and does not return");
    if (entry.tooSlow.load())
        return tr("too slow for real time");
    if (entry.ready.load())
        return {};
    return entry.setupRefusal.isEmpty() ? entry.host->setupProblem() : entry.setupRefusal;
}

QString APVst3FxNode::getRefusedPluginName(int index) const
{
    return inRange(index) ? rack()[size_t(index)]->refusedName : QString();
}

void APVst3FxNode::setMasterEnabled(bool enabled)
{
    m_fadeInPending.store(enabled);
    m_fadeOutPending.store(!enabled);
}

void APVst3FxNode::reset()
{
    m_fadeInPending.store(false);
    m_fadeOutPending.store(false);
}

// ---- blocks (audio processor thread) ---------------------------------------------------

void APVst3FxNode::processEntry(
    RackEntry &entry, float *const *ins, float *const *outs, int k, int n)
{
    entry.host->process(ins, outs, k, n);
    // A NaN or huge sample would kill every filter after this slot for good.
    std::size_t bad = 0;
    for (int c = 0; c < k; ++c)
        bad += FiniteSamples::sanitize(outs[c], size_t(n));
    if (bad > 0 && !entry.sentBadSamples.load(std::memory_order_relaxed))
        entry.sentBadSamples.store(true, std::memory_order_release);
}

void APVst3FxNode::runRack(RackList &list, int k, int n)
{
    float *const *ptrs = m_inputPointers.constData();
    float *const *outs = m_outputPointers.constData();
    const bool dryFits = int(m_dryBuffers.size()) >= k
        && std::all_of(m_dryBuffers.begin(), m_dryBuffers.begin() + k,
            [n](const std::vector<float> &b) { return int(b.size()) >= n; });
    const float inv = 1.0f / float(n);
    const float negInv = -1.0f / float(n);
    const qint64 blockStart = steadyNs();
    m_blockStartNs.store(blockStart, std::memory_order_release);
    for (size_t slot = 0; slot < list.size(); ++slot) {
        RackEntry &entry = *list[slot];
        if (!entry.ready.load(std::memory_order_relaxed) || !entry.host->isLoaded()
            || entry.tooSlow.load(std::memory_order_relaxed)) {
            entry.fadeInPending.store(false, std::memory_order_relaxed);
            entry.fadeOutPending.store(false, std::memory_order_relaxed);
            continue;
        }
        const bool fadeIn = entry.fadeInPending.load();
        const bool fadeOut = entry.fadeOutPending.load();
        if (!entry.enabled.load() && !fadeOut)
            continue;
        m_runningSlot.store(int(slot), std::memory_order_relaxed);
        const qint64 slotStart = steadyNs();
        // A crash in there is pinned on this slot.
        const Vst3CrashGuard::Scope scope(entry.crashMark.get(), Vst3CrashGuard::Call::Process);
        if (fadeIn || fadeOut) {
            if (dryFits) {
                for (int c = 0; c < k; ++c)
                    std::copy(ptrs[c], ptrs[c] + n, m_dryBuffers[size_t(c)].data());
                processEntry(entry, ptrs, outs, k, n);
                for (int c = 0; c < k; ++c) {
                    float *s = outs[c];
                    const float *dry = m_dryBuffers[size_t(c)].data();
                    for (int i = 0; i < n; ++i) {
                        const float m = fadeIn ? float(i) * inv : 1.0f + float(i) * negInv;
                        s[i] = s[i] * m + dry[i] * (1.0f - m);
                    }
                }
            } else {
                processEntry(entry, ptrs, outs, k, n);
            }
            entry.fadeInPending.store(false);
            entry.fadeOutPending.store(false);
        } else {
            processEntry(entry, ptrs, outs, k, n);
        }
        const qint64 cost = steadyNs() - slotStart;
        entry.windowCostNs += cost;
        entry.costNs.store(entry.costNs.load(std::memory_order_relaxed) + cost,
            std::memory_order_relaxed);
    }
    m_runningSlot.store(-1, std::memory_order_relaxed);
    const qint64 blockEnd = steadyNs();
    m_blockStartNs.store(0, std::memory_order_release);
    const int rate = m_nodeParams.inSampleRate;
    if (rate > 0)
        measureBlock(list, blockStart, blockEnd, qint64(n) * 1000000000 / rate);
}

void APVst3FxNode::measureBlock(
    RackList &list, qint64 blockStartNs, qint64 blockEndNs, qint64 budgetNs)
{
    const qint64 windowNs = qint64(kSlowWindowMs) * 1000000;
    // After a pause (the rack bypassed, no input) the window starts afresh.
    if (m_windowBlocks == 0 || blockStartNs - m_lastBlockEndNs > windowNs / 2) {
        m_windowStartNs = blockStartNs;
        m_windowBlocks = 0;
        m_windowLateBlocks = 0;
        for (auto &entry : list)
            entry->windowCostNs = 0;
    }
    m_lastBlockEndNs = blockEndNs;
    ++m_windowBlocks;
    if (blockEndNs - blockStartNs > budgetNs)
        ++m_windowLateBlocks;
    if (blockEndNs - m_windowStartNs < windowNs)
        return;
    if (m_windowBlocks >= 2 && m_windowLateBlocks * 2 > m_windowBlocks) {
        RackEntry *costliest = nullptr;
        for (auto &entry : list)
            if (entry->windowCostNs > 0
                && (!costliest || entry->windowCostNs > costliest->windowCostNs))
                costliest = entry.get();
        if (costliest)
            costliest->tooSlow.store(true, std::memory_order_release);
    }
    m_windowBlocks = 0;
}

void APVst3FxNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;

    InputPort &in = m_inputPorts[0];
    OutputPort &out = m_outputPorts[0];
    const int n = m_nodeParams.inFrameCount;
    const int k
        = qMin(qMin(in.channelCount, int(in.channelBuffers.size())), int(m_inputPointers.size()));

    // An abandoned rack's lists are not read here any more; while an edit
    // runs (ready clear) neither.
    RackList *list = m_blockRack.load(std::memory_order_acquire);
    if (m_abandoned.load(std::memory_order_acquire) || !m_ready.load() || list->empty() || k <= 0
        || n <= 0) {
        out.channelBuffers = in.channelBuffers;
        emit outSignal(this, 0);
        return;
    }

    const float inv = 1.0f / float(n);
    const float negInv = -inv;
    if (m_active.load(std::memory_order_relaxed)) {
        const bool fadeIn = m_fadeInPending.load();
        const bool fadeOut = !fadeIn && m_fadeOutPending.load();
        for (int c = 0; c < k; ++c) {
            m_inputPointers[c] = in.channelBuffers[c];
            m_outputPointers[c] = in.channelBuffers[c];
        }
        runRack(*list, k, n);
        if (fadeIn || fadeOut) {
            const float start = fadeIn ? 0.0f : 1.0f;
            const float step = fadeIn ? inv : negInv;
            for (int c = 0; c < k; ++c) {
                float *s = m_outputPointers[c];
                for (int i = 0; i < n; ++i)
                    s[i] *= start + float(i) * step;
            }
        }
        if (fadeIn)
            m_fadeInPending.store(false);
        if (fadeOut)
            m_active.store(false, std::memory_order_relaxed);
    } else if (m_fadeInPending.load()) {
        // Dry signal out; the next block fades the rack's output in.
        for (int c = 0; c < k; ++c) {
            float *s = in.channelBuffers[c];
            for (int i = 0; i < n; ++i)
                s[i] *= 1.0f + float(i) * negInv;
        }
        m_active.store(true, std::memory_order_relaxed);
    } else if (m_fadeOutPending.load()) {
        for (int c = 0; c < k; ++c) {
            float *s = in.channelBuffers[c];
            for (int i = 0; i < n; ++i)
                s[i] *= float(i) * inv;
        }
        m_fadeOutPending.store(false);
    } else {
        out.channelBuffers = in.channelBuffers;
    }
    emit outSignal(this, 0);
}
