#pragma once

#include "audio/APBaseNode.h"
#include "vst3/Vst3CrashGuard.h"
#include "vst3/Vst3PluginHost.h"

#include <atomic>
#include <memory>
#include <vector>

// The VST3 rack: an ordered list of plug-in slots, each with its own
// Vst3PluginHost, run one after the other in place on the source's planar
// buffers, with a one-block crossfade when a slot or the whole rack is
// switched. Blocks run on the audio processor thread; edits, switches and
// getters come directly from the GUI thread and are fenced by the ready flag
// and the processing flag. Each slot's processing time is measured against
// the block's duration: a rack that keeps falling behind loses its costliest
// slot (the dry sound passes it) until the user switches it on again. What a
// plug-in sends on is cleaned of samples that are not numbers or far beyond
// any level, which would kill the filters after it for good. An edit
// waits a bounded time for the block inside; a rack whose block never comes
// back is abandoned with its plug-ins, which are never touched again. Owned
// by the AudioProcessor's node list.
class APVst3FxNode : public APBaseNode
{
    Q_OBJECT
public:
    APVst3FxNode();
    ~APVst3FxNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    // ---- rack edits (GUI thread) ---------------------------------------------------------
    Vst3PluginHost::ErrorCode addPlugin(
        const QString &slotId, const QString &path, const QString &classUid);
    void addPlaceholderPlugin(const QString &slotId);
    void removePlugin(int index);
    void movePlugin(int from, int to);
    void clearPlugins();
    // Before the node may go to another thread's deletion: tears every
    // plug-in down (editor views, their run-loop handlers, the plug-ins)
    // here, on the thread the hosts live on. The rack is empty afterwards.
    void releasePlugins();

    int pluginCount() const;
    bool isPluginLoaded(int index) const;
    Vst3PluginHost::PluginInfo getPluginInfo(int index) const;
    Vst3PluginHost *getPluginHost(int index) const;
    QString getPluginSlotId(int index) const;
    // Empty for a plug-in stuck in processing: it is not called.
    QByteArray getPluginState(int index) const;
    // The block inside the entry's plug-in has not come back within kStuckMs
    // of its start (waited for until then), or the rack was abandoned: the
    // plug-in is called no more, as its own lock may be held in there.
    bool isPluginStuckInProcessing(int index) const;
    void setPluginState(int index, const QByteArray &state);
    void setPluginEnabled(int index, bool enabled);
    bool isPluginEnabled(int index) const;
    bool isPluginReady(int index) const;
    // The nanoseconds the entry's processing took so far, for the log of
    // dropped audio.
    qint64 pluginCostNs(int index) const;
    // Why the entry's plug-in does not run (user text): refused as no effect
    // when added, or its buses refused at set-up; empty otherwise.
    QString getPluginProblem(int index) const;
    // The class name of a plug-in refused as no effect (it is not loaded).
    QString getRefusedPluginName(int index) const;
    // What a crash inside a call into the entry's plug-in is pinned on; null
    // when the entry holds no plug-in.
    const Vst3CrashGuard::Mark *getPluginCrashMark(int index) const;

    void setupProcessing();
    void setupEntry(int index);
    void stopEntry(int index);

    bool isReady() const { return m_ready.load(); }

    // A rack that falls behind for most blocks of this long loses its
    // costliest slot.
    static constexpr int kSlowWindowMs = 2000;
    // How long an edit waits for the block inside the rack.
    static constexpr int kEditWaitMs = 2000;
    // A block inside the rack for this long counts as stuck.
    static constexpr int kStuckMs = 2000;

    // The entry was taken out of the path for being too slow; switching it
    // on (setPluginEnabled) puts it back.
    bool isPluginTooSlow(int index) const;
    // True once per spell of the entry being too slow: the caller tells it.
    bool takeTooSlowReport(int index);
    // The plug-in whose processing has not come back for stuckAfterMs (its
    // name), or empty. Also the one that made the rack abandoned.
    QString stuckPluginName(int stuckAfterMs = kStuckMs) const;
    // The entry's plug-in has sent samples that are not numbers or far
    // beyond any level (they were silenced before the next slot or node).
    bool hasSentBadSamples(int index) const;
    // A block never came back from the rack: its plug-ins are left as they
    // are, the rack passes the dry sound and takes no plug-in any more.
    bool isAbandoned() const { return m_abandoned.load(std::memory_order_acquire); }

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void setMasterEnabled(bool enabled);
    void reset();

private:
    struct RackEntry
    {
        // Before the host: the host's own last calls may still name it.
        std::unique_ptr<Vst3CrashGuard::Mark> crashMark;
        std::unique_ptr<Vst3PluginHost> host;
        QString slotId;
        // Set when the class was refused as no effect (the host is empty).
        QString refusal;
        QString refusedName;
        std::atomic<bool> enabled { true };
        std::atomic<bool> ready { false };
        std::atomic<bool> fadeInPending { false };
        std::atomic<bool> fadeOutPending { false };
        // Why set-up, activation or the start of processing was refused.
        QString setupRefusal;
        // Set by the audio thread when the slot was taken out for its cost,
        // cleared by a switch.
        std::atomic<bool> tooSlow { false };
        bool tooSlowTold = false;
        // Set by the audio thread when the plug-in's output held samples
        // that are not numbers or far beyond any level.
        std::atomic<bool> sentBadSamples { false };
        // Processing time within the current measuring window (audio thread).
        qint64 windowCostNs = 0;
        // All its processing time so far; written by the audio thread only.
        std::atomic<qint64> costNs { 0 };
    };
    using RackList = std::vector<std::unique_ptr<RackEntry>>;

    bool inRange(int index) const;
    // Clears ready and waits until no block is inside the rack; false when
    // the rack is (now) abandoned and must not be edited.
    bool beginEdit();
    void abandonRack();
    // The slot whose block has been inside for stuckAfterMs, or -1.
    int stuckSlot(int stuckAfterMs) const;
    static std::vector<std::unique_ptr<RackList>> &abandonedRacks();
    void refuseSetup(RackEntry &entry, const QString &reason, int code);
    RackList &rack() { return *m_ownedRack; }
    const RackList &rack() const { return *m_ownedRack; }
    // Per block: counts the block as late or not and, at the end of a
    // measuring window in which most were, takes the costliest slot out.
    void measureBlock(RackList &rack, qint64 blockStartNs, qint64 blockEndNs, qint64 budgetNs);
    void stopRackEntry(RackEntry &entry);
    // Destroys entries on the hosts' thread: here when that is this one,
    // else handed over to it (an editor's frame and handlers are its objects).
    static void disposeEntries(std::vector<std::unique_ptr<RackEntry>> entries);
    void runRack(RackList &rack, int channels, int frames);
    // The slot's plug-in on the block, its output cleaned.
    void processEntry(RackEntry &entry, float *const *ins, float *const *outs, int channels,
        int frames);

    // The GUI thread's rack; the audio thread reads it through m_blockRack,
    // which an abandonment points to a fresh list while the old one is kept
    // untouched for a block that may still be inside.
    std::unique_ptr<RackList> m_ownedRack { std::make_unique<RackList>() };
    std::atomic<RackList *> m_blockRack { nullptr };
    std::atomic<bool> m_abandoned { false };
    QString m_abandonedName;
    // Where the block inside is: since when (steady clock, 0 when none) and
    // in which slot.
    std::atomic<qint64> m_blockStartNs { 0 };
    std::atomic<int> m_runningSlot { -1 };
    // The measuring window (audio thread).
    qint64 m_windowStartNs = 0;
    qint64 m_lastBlockEndNs = 0;
    int m_windowBlocks = 0;
    int m_windowLateBlocks = 0;
    std::atomic<bool> m_active { false };
    std::atomic<bool> m_fadeInPending { false };
    std::atomic<bool> m_fadeOutPending { false };
    std::atomic<bool> m_ready { false };
    QVector<float *> m_inputPointers;
    QVector<float *> m_outputPointers;
    std::vector<std::vector<float>> m_dryBuffers;
};
