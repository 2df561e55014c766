#pragma once

#include "foundation/LastError.h"
#include "vst3/Vst3CrashGuard.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// Hosts exactly one VST3 audio-effect plug-in: loads its module, picks and
// initialises one effect class, sets up and runs its processing, shows its
// editor, saves and restores its state and answers its callbacks.
// Lives on the GUI thread, where everything but process() runs; process()
// runs on the audio processor thread inside the rack node. Owned by a rack
// entry of APVst3FxNode (or by the plug-in chooser for a short-lived scan).
class Vst3PluginHost : public QObject, public LastError
{
    Q_OBJECT
public:
    struct PluginInfo
    {
        QString name;
        QString vendor;
        QString version;
        QString category;
        QString path;
        QString classUid;
        bool isLoaded = false;
    };

    struct SubPluginInfo
    {
        QString name;
        QString vendor;
        QString version;
        QString classUid;
        QString subCategories;
    };

    struct ValidationResult
    {
        bool valid = false;
        QString message;
    };

    enum ErrorCode : int {
        NoError = 0,
        ModuleLoadFailed = 1,
        NoAudioEffect = 2,
        ComponentCreationFailed = 3,
        InitializationFailed = 5,
        ProcessingSetupFailed = 6,
        ActivationFailed = 7,
        ChannelCountMismatch = 8,
        NotLoaded = 9,
        ProcessingFailed = 10,
        // A state blob whose lengths do not fit its size.
        InvalidState = 11,
        // The class is no effect the rack can feed (an instrument, no main
        // audio bus); unusableReason() says why.
        NotAnEffect = 12,
    };
    Q_ENUM(ErrorCode)

    explicit Vst3PluginHost(QObject *parent = nullptr);
    ~Vst3PluginHost() override;

    // ---- loading -----------------------------------------------------------------------
    // path: a .vst3 bundle folder or a single module file; an empty classUid
    // takes the first audio-effect class.
    ErrorCode loadPlugin(const QString &path, const QString &classUid = QString());
    QList<SubPluginInfo> getSubPlugins(const QString &path);
    void unloadPlugin();
    bool isLoaded() const;
    PluginInfo getPluginInfo() const;

    static ValidationResult validatePluginBinary(const QString &path);
    // Sub-categories that name a class an instrument ("Instrument", "Synth").
    static bool isInstrumentClass(const QString &subCategories);
    // Why the loaded class cannot run in an effects rack (user text, empty
    // when it can): an instrument, no main audio bus, control voltages only.
    QString effectLayoutProblem() const;
    // Why the last setupProcessing refused the plug-in's buses (user text,
    // empty when it did not).
    QString setupProblem() const;
    static QStringList defaultSearchPaths();
    static QString fileDialogFilter();

    // ---- processing (call order: setupProcessing, setActive, setProcessing, process...) ----
    ErrorCode setupProcessing(int channelCount, int sampleRate, int maxBlockSize);
    ErrorCode setActive(bool active);
    ErrorCode setProcessing(bool processing);
    // One planar block; inputs and outputs may be the same pointers. Audio
    // processor thread.
    ErrorCode process(
        float *const *inputs, float *const *outputs, int channelCount, int frameCount);
    int getLatencySamples() const;
    int getTailSamples() const;
    int channelCount() const;
    // Channels of the plug-in's own main buses after setupProcessing; they
    // may differ from channelCount() (a mono input fed the mean of both).
    int pluginInputChannels() const;
    int pluginOutputChannels() const;
    bool isActive() const;
    bool isProcessingStarted() const;

    // The rack slot the plug-in's calls on the GUI thread are named on
    // (its editor's size, run loop and timers, its output values); null:
    // none. Outlives the host's calls; GUI thread.
    void setCrashMark(const Vst3CrashGuard::Mark *mark);

    // ---- editor --------------------------------------------------------------------------
    QWidget *createPluginView(QWidget *parent);
    void closeEditor();
    bool isEditorOpen() const;
    // The open view lets the user change its size: it says so, and its
    // smallest and largest sizes differ.
    bool isEditorResizable() const;
    bool supportsContentScaling();
    bool setEditorScaleFactor(float factor);
    void nudgeEditorSize();
    // The container's size for a view of pixelSize at that device pixel ratio.
    static QSize logicalEditorSize(const QSize &pixelSize, qreal devicePixelRatio);

    // ---- state and parameters ---------------------------------------------------------------
    // 4-byte length N, N component bytes, 4-byte length M, M controller bytes
    // (little-endian); empty without a component.
    QByteArray getState() const;
    ErrorCode setState(const QByteArray &blob);
    int getParameterCount() const;
    QString getParameterName(int index) const;
    double getParameterValue(int index) const;
    ErrorCode setParameterValue(int index, double value);

signals:
    void pluginLoadedSignal(Vst3PluginHost::PluginInfo info);
    void pluginUnloadedSignal();
    void parameterChangedSignal(int index, double value);
    void pluginStateChangedSignal();

private:
    // GUI thread: the plug-in's output values to its controller.
    void deliverOutputParameters();
    ErrorCode initializePlugin();
    ErrorCode setupBusArrangements();
    void teardown();
    void freeBusBuffers();

    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(Vst3PluginHost::PluginInfo)
