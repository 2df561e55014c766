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
// and the processing flag. Owned by the AudioProcessor's node list.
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
    QByteArray getPluginState(int index) const;
    void setPluginState(int index, const QByteArray &state);
    void setPluginEnabled(int index, bool enabled);
    bool isPluginEnabled(int index) const;
    bool isPluginReady(int index) const;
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

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void setMasterEnabled(bool enabled);
    void reset();

private:
    struct RackEntry
    {
        std::unique_ptr<Vst3PluginHost> host;
        QString slotId;
        std::unique_ptr<Vst3CrashGuard::Mark> crashMark;
        // Set when the class was refused as no effect (the host is empty).
        QString refusal;
        QString refusedName;
        std::atomic<bool> enabled { true };
        std::atomic<bool> ready { false };
        std::atomic<bool> fadeInPending { false };
        std::atomic<bool> fadeOutPending { false };
    };

    bool inRange(int index) const;
    // Clears ready and waits until no block is inside the rack.
    void beginEdit();
    void stopRackEntry(RackEntry &entry);
    // Destroys entries on the hosts' thread: here when that is this one,
    // else handed over to it (an editor's frame and handlers are its objects).
    static void disposeEntries(std::vector<std::unique_ptr<RackEntry>> entries);
    void runRack(int channels, int frames);

    std::vector<std::unique_ptr<RackEntry>> m_rack;
    std::atomic<bool> m_active { false };
    std::atomic<bool> m_fadeInPending { false };
    std::atomic<bool> m_fadeOutPending { false };
    std::atomic<bool> m_ready { false };
    QVector<float *> m_inputPointers;
    QVector<float *> m_outputPointers;
    std::vector<std::vector<float>> m_dryBuffers;
};
