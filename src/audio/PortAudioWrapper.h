#pragma once

#include "audio/AudioStreamBackend.h"
#include "foundation/LastError.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class AudioDevice;
class AudioStreamBackend;

// The program's one front to the audio library: starts and ends it, lists the
// usable devices as AudioDevice objects (which it owns), and keeps the answers
// of the sample-rate probe in memory and in the cache file so that a start with
// a valid cache asks the library nothing per rate. GUI thread only. Owned by the
// main window.
class PortAudioWrapper : public QObject, public LastError
{
    Q_OBJECT

public:
    struct ProbeRecord
    {
        QString displayName;
        QString hostApiName;
        int maxInputChannels = 0;
        int maxOutputChannels = 0;
        QList<int> inputSampleRates;
        QList<int> outputSampleRates;

        bool operator==(const ProbeRecord &) const = default;
    };

    static constexpr qint32 kCacheMagic = 0x4F584143;
    static constexpr qint32 kCacheVersion = 1;

    // backend null: the real audio library.
    explicit PortAudioWrapper(
        float bufferDuration, QObject *parent = nullptr, AudioStreamBackend *backend = nullptr);
    ~PortAudioWrapper() override;

    void setEnableASIO(bool enable) { m_enableASIO = enable; }
    bool enableASIO() const { return m_enableASIO; }
    void setIncludeDirectSound(bool include) { m_includeDirectSound = include; }
    bool includeDirectSound() const { return m_includeDirectSound; }
    void setBufferDuration(float seconds);
    float bufferDuration() const { return m_bufferDuration; }
    void setProbeCacheFile(const QString &path);
    QString probeCacheFile() const { return m_probeCacheFile; }

    // 0 or -1 with the reason in LastError.
    int init();
    int terminate();
    // Stops every stream and starts the library again, keeping the device
    // objects; each is then found again by its display name, since the library
    // may number its devices differently. One that is gone or whose channel
    // counts changed stays listed but refuses to start streams.
    int reinit();
    int evalAvailableDevices(bool reinit, bool forceProbe);
    // Adds the devices the library lists since it started, without a search:
    // no stream stops. Empty where the library cannot list them so.
    QList<AudioDevice *> addArrivedDevices();
    int evalAvailableHostAPIs();

    // kind 0 input, 1 output; the first device of that name in list order.
    AudioDevice *getDevice(const QString &displayName, int kind) const;
    int getDeviceId(const QString &displayName, int kind) const;
    AudioDevice *getDefaultInputDevice() const;
    // True when the device of that name stopped answering, or its host API did
    // and the library has not been started anew since, or, after the search
    // that started it anew, as long as the new library does not list it.
    bool isLost(const QString &displayName) const;
    // Takes in the host APIs whose server the library saw go away since it
    // was asked last, so that isLost names their devices at once.
    void noteLostHostApis();
    // Whether the library in use saw the server of that host API (its
    // display name) go away or miss a deadline since it was started.
    bool isHostApiLost(const QString &hostApiName) const
    {
        return m_lostHostApis.contains(hostApiName);
    }
    // Whether the server of a lost host API answers again; none where the
    // library watches no server of that host (a device search then tells).
    // With a display name: whether the server lists that device again.
    std::optional<bool> lostServerAnswers(
        const QString &hostApiName, const QString &displayName = QString()) const;
    // The server's xruns for devices of that host API; none where it counts none.
    std::optional<int> xruns(const QString &hostApiName) const;
    // Whether the server of the host API runs in freewheel now.
    bool isFreewheeling(const QString &hostApiName) const;
    // Whether the server of the host API has run no cycle for some seconds
    // (stopped, hung) though it is not gone.
    bool isStalled(const QString &hostApiName) const;
    // The input channels the server lists for the device of that display
    // name now; none where the library watches no server of that host.
    std::optional<int> listedInputChannels(
        const QString &hostApiName, const QString &displayName) const;
    // The channels (from 0) of the device's running stream whose ports are
    // not there now; none where the library does not follow its ports.
    std::optional<AudioStreamBackend::ChannelAbsence> absentChannels(
        const QString &hostApiName, const QString &displayName, bool input) const;
    // Why the library, left running after a loss, could not be replaced by a
    // fresh one at the last start; empty when it could or had not to be.
    QString freshStartError() const { return m_freshStartError; }
    QStringList getDeviceNames() const;
    QList<AudioDevice *> devices() const;
    QStringList hostApiNames() const { return m_hostApiNames; }
    QList<int> standardSampleRates() const { return m_standardSampleRates; }
    const QMap<QString, ProbeRecord> &probeCache() const { return m_probeCache; }
    void clearDevices();

    void loadProbeCache();
    bool saveProbeCache();

    void printAvailableDevices() const;
    void printProbeCache() const;
    void printAvailableHostAPIs() const;

    // "[" + host API name without "Windows " + "] " + device name.
    static QString hostApiDisplayName(const QString &hostApiName);
    static QString makeDisplayName(const QString &hostApiName, const QString &deviceName);

private:
    // False when the library is left running (a stream of it stopped answering).
    bool shutDownLibrary();
    void startAfresh();
    ProbeRecord probeDevice(int index, const QString &displayName, const QString &hostApiName,
        int maxInputChannels, int maxOutputChannels, double lowInputLatency);
    void relocateDevices();
    // The device of the library's number as an object of the list, or none
    // where it is left out (no channels, no rates, a lost host API).
    AudioDevice *listDevice(PaDeviceIndex index, PaDeviceIndex defaultInput,
        PaDeviceIndex defaultOutput, bool forceProbe, QSet<QString> *seen, bool *cacheChanged);
    QByteArray cachePayload() const;
    bool parseCache(const QByteArray &payload);

    QList<int> m_standardSampleRates;
    std::vector<std::unique_ptr<AudioDevice>> m_devices;
    QStringList m_hostApiNames;
    float m_bufferDuration = 0.0f;
    bool m_enableASIO = false;
    bool m_includeDirectSound = false;
    QString m_probeCacheFile;
    QMap<QString, ProbeRecord> m_probeCache;
    bool m_probeCacheLoaded = false;
    AudioStreamBackend *m_backend = nullptr;
    bool m_initialized = false;
    // Host APIs with a device that stopped answering: left out of the lists
    // until the library has been started anew.
    QSet<QString> m_lostHostApis;
    // Of the library's devices, those up to here have been looked at; -1
    // before they are listed.
    PaDeviceIndex m_listedDeviceCount = -1;
    // Its shutdown was refused, so the next start replaces it.
    bool m_leftRunning = false;
    // The lost host APIs that the last fresh start dropped, for the search
    // that made it.
    QSet<QString> m_lostBeforeFreshStart;
    QString m_freshStartError;
};
