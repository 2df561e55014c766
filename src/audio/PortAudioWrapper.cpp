/*
 * Lists the audio devices of a backend as AudioDevice objects, finds them again after a restart of
 * the library and keeps the sample rates they accept in a cache file. A search runs from init()
 * through evalAvailableDevices() to listDevice() for each index, which calls probeDevice() where
 * the cache cannot answer. m_initialized, m_leftRunning and the two sets of lost host APIs carry
 * the library's state between calls: a library that may hang is left running rather than shut
 * down, and getDevice() refuses the devices of a lost host API. Streams have to be stopped before
 * the library goes down, so terminate() and reinit() do that first.
 */
#include "audio/PortAudioWrapper.h"

#include "audio/AudioDevice.h"
#include "audio/AudioStreamBackend.h"
#include "audio/PortAudioBackend.h"
#include "audio/PortAudioCallGuard.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSet>
#include <QtEndian>

#include <cstdio>

namespace {
// Far above any real device list; a larger file is not read into memory.
constexpr qint64 kMaxCacheFileSize = 16 * 1024 * 1024;
// The length of an MD5 digest, which closes the cache file.
constexpr int kDigestSize = 16;

// Reads the little-endian data-stream encodings of the cache with every length
// checked against the bytes that are left, so a damaged file cannot make it
// allocate more than the file holds.
class CacheReader
{
public:
    // Keeps a reference to the bytes, so the array has to outlive the reader.
    explicit CacheReader(const QByteArray &data)
        : m_data(data)
    { }

    // One failed read makes the later ones fail with 0 or an empty value, so a caller may read
    // several fields and check once.
    bool ok() const { return m_ok; }

    qint32 readInt()
    {
        if (!m_ok || remaining() < 4) {
            m_ok = false;
            return 0;
        }
        const qint32 value = qFromLittleEndian<qint32>(m_data.constData() + m_pos);
        m_pos += 4;
        return value;
    }

    // A string is a byte length followed by UTF-16 units: AB is stored as 4 and then four bytes.
    // The length 0xFFFFFFFF stands for a null string and has no bytes after it.
    QString readString()
    {
        const quint32 bytes = quint32(readInt());
        if (!m_ok || bytes == 0xFFFFFFFFu)
            return QString();
        if ((bytes & 1u) != 0 || qint64(bytes) > remaining()) {
            m_ok = false;
            return QString();
        }
        QString text(qsizetype(bytes / 2), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(m_data.constData() + m_pos + 2 * i));
        m_pos += qsizetype(bytes);
        return text;
    }

    QList<int> readIntList()
    {
        const quint32 count = quint32(readInt());
        if (!m_ok)
            return {};
        // Widened before multiplying: a count of 0x40000000 times 4 would wrap to 0 in 32 bits and
        // pass the check.
        if (qint64(count) * 4 > remaining()) {
            m_ok = false;
            return {};
        }
        QList<int> values;
        values.reserve(qsizetype(count));
        for (quint32 i = 0; i < count; ++i)
            values.append(readInt());
        return values;
    }

private:
    qint64 remaining() const { return m_data.size() - m_pos; }

    const QByteArray &m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};
} // namespace

// Nothing is started until init(). Without a given backend the process-wide PortAudio one serves.
PortAudioWrapper::PortAudioWrapper(
    float bufferDuration, QObject *parent, AudioStreamBackend *backend)
    : QObject(parent)
    , m_standardSampleRates { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 88200,
        96000 }
    , m_bufferDuration(bufferDuration)
    , m_backend(backend ? backend : PortAudioBackend::instance())
{ }

PortAudioWrapper::~PortAudioWrapper()
{
    terminate();
}

void PortAudioWrapper::setBufferDuration(float seconds)
{
    m_bufferDuration = seconds;
    for (const auto &device : m_devices)
        device->setBufferDuration(seconds);
}

void PortAudioWrapper::setProbeCacheFile(const QString &path)
{
    // Nothing is read yet: clearing the loaded flag makes the next search read the new file.
    m_probeCacheFile = path;
    m_probeCache.clear();
    m_probeCacheLoaded = false;
}

int PortAudioWrapper::init()
{
    // Still running: its shutdown was refused, and a second start-up would
    // only raise the library's count. A fresh library takes its place where
    // the backend can start one.
    if (m_initialized) {
        // The answer is 0 also when the fresh start fails, since the old library still runs;
        // m_leftRunning stays set then and the next init() tries again.
        if (m_leftRunning)
            startAfresh();
        return 0;
    }
    const PaError result = m_backend->initialize(m_enableASIO);
    if (result == paNoError) {
        m_initialized = true;
        return 0;
    }
    setLastError(
        ORVIX_METHOD + QStringLiteral("Init failed:\n%1\n").arg(m_backend->errorText(result)), 1,
        LOG_CRITICAL);
    return -1;
}

int PortAudioWrapper::terminate()
{
    // The devices go first, which stops their streams while the library still runs.
    clearDevices();
    shutDownLibrary();
    qDebug().noquote() << "PAW Terminated";
    return 0;
}

// Replaces a library that was left running. On success the backend is taken off the call guard's
// abandoned list, or shutDownLibrary() would go on refusing to shut the new library down. On
// failure only m_freshStartError changes, which keeps the reason.
void PortAudioWrapper::startAfresh()
{
    QString why;
    const PaError result = m_backend->initializeAfresh(m_enableASIO, &why);
    if (result != paNoError) {
        if (why.isEmpty())
            why = m_backend->errorText(result);
        qWarning().noquote() << "The audio library could not be started afresh (" + why
                + "). Restart ORVIX to use the lost audio devices again.";
        m_freshStartError = why;
        return;
    }
    // The old library and its abandoned streams are left alone for good.
    PortAudioCallGuard::forgetLibrary(m_backend);
    m_lostBeforeFreshStart.unite(m_lostHostApis);
    m_lostHostApis.clear();
    m_leftRunning = false;
    m_freshStartError.clear();
}

// Returns true when the library is down or was not started, false when it has to be left running;
// m_initialized stays true in that case, which sends the next init() down its fresh-start path.
bool PortAudioWrapper::shutDownLibrary()
{
    // The library counts its start-ups; only ours is undone.
    if (!m_initialized)
        return true;
    // A host whose server went away asserts in the library's shutdown.
    const QStringList lost = m_backend->lostHostApis();
    for (const QString &hostApi : lost)
        m_lostHostApis.insert(hostApiDisplayName(hostApi));
    // Its shutdown would close the abandoned stream again and hang on it, or
    // run into it from a second thread.
    if (PortAudioCallGuard::streamAbandoned(m_backend)
        || (!lost.isEmpty() && m_backend->lostHostApisHang())) {
        qWarning().noquote() << "The audio library is left running: a device or audio server of "
                                "it stopped answering.";
        m_leftRunning = true;
        return false;
    }
    // The worker may outlive this object when the call hangs, so it gets a copy of the backend
    // pointer instead of this.
    AudioStreamBackend *backend = m_backend;
    if (!PortAudioCallGuard::run([backend] { return backend->terminate(); })) {
        // From now on streamAbandoned() answers true for this backend, so a later call, the
        // destructor's included, does not start a second shutdown beside the hanging one.
        PortAudioCallGuard::noteStreamAbandoned(backend);
        qWarning().noquote() << "The audio library did not shut down in time; it is left running";
        m_leftRunning = true;
        return false;
    }
    m_initialized = false;
    // Lost until the library started next lists them again.
    m_lostBeforeFreshStart.unite(m_lostHostApis);
    m_lostHostApis.clear();
    return true;
}

// Restarts the library but keeps the AudioDevice objects, so pointers to them stay valid; only
// their indexes are looked up anew. evalAvailableDevices() with reinit set destroys and recreates
// them instead.
int PortAudioWrapper::reinit()
{
    m_lostBeforeFreshStart.clear();
    for (const auto &device : m_devices) {
        device->stopInputStream();
        device->stopOutputStream();
    }
    shutDownLibrary();
    qDebug().noquote() << "PAW PortAudio terminated for reinit";
    if (init() != 0)
        return -1;
    relocateDevices();
    // An error code is stored as 0: below zero the member would mean that there is no list, and
    // addArrivedDevices() would do nothing.
    m_listedDeviceCount = std::max(0, int(m_backend->deviceCount()));
    return 0;
}

void PortAudioWrapper::relocateDevices()
{
    // Display names of the library's devices by their new index. Devices of
    // the same name (two identical cards) are matched in list order.
    QStringList names;
    const PaDeviceIndex count = m_backend->deviceCount();
    for (PaDeviceIndex i = 0; i < count; ++i) {
        const PaDeviceInfo *info = m_backend->deviceInfo(i);
        const PaHostApiInfo *apiInfo = info ? m_backend->hostApiInfo(info->hostApi) : nullptr;
        // An entry without info is kept as an empty string, so that a position in names stays
        // equal to the library's index.
        names.append(apiInfo ? makeDisplayName(QString::fromUtf8(apiInfo->name),
                                   QString::fromUtf8(info->name))
                             : QString());
    }
    QMap<QString, int> taken;
    for (const auto &device : m_devices) {
        if (device->m_lost)
            continue;
        const QString &name = device->m_displayName;
        // taken counts how often a name was handed out. With names A, B, A the first device A gets
        // skip 0 and index 0; the second gets skip 1, passes index 0 and lands on 2.
        int skip = taken.value(name, 0);
        taken.insert(name, skip + 1);
        int index = -1;
        for (int i = 0; i < names.size() && index < 0; ++i) {
            if (names[i] != name)
                continue;
            if (skip == 0)
                index = i;
            --skip;
        }
        const PaDeviceInfo *info = index >= 0 ? m_backend->deviceInfo(index) : nullptr;
        if (info == nullptr) {
            device->m_unavailableReason
                = QStringLiteral("Device %1 is no longer available; search for audio devices again")
                      .arg(name);
        } else if (info->maxInputChannels != device->m_maxInputChannels
            || info->maxOutputChannels != device->m_maxOutputChannels) {
            // The device is there but its channel counts differ from those it was listed with, so
            // it ends up with a new index and a reason at once.
            device->m_unavailableReason
                = device->channelsChangedMessage(info->maxInputChannels, info->maxOutputChannels);
        } else {
            device->m_unavailableReason.clear();
        }
        device->m_deviceIndex = info != nullptr ? index : paNoDevice;
        if (!device->m_unavailableReason.isEmpty())
            qWarning().noquote() << device->m_unavailableReason;
    }
}

// Turns Windows WASAPI into WASAPI. The sets of lost host APIs hold this short form, as the
// prefixes in display names do, so the two can be compared.
QString PortAudioWrapper::hostApiDisplayName(const QString &hostApiName)
{
    QString name = hostApiName;
    name.remove(QStringLiteral("Windows "), Qt::CaseSensitive);
    return name;
}

// Windows WASAPI and Speakers give [WASAPI] Speakers. This form is what getDevice() looks up and
// what the cache is keyed by, so a change to it makes old cache entries miss; listDevice() builds
// the same text itself.
QString PortAudioWrapper::makeDisplayName(const QString &hostApiName, const QString &deviceName)
{
    return QStringLiteral("[") + hostApiDisplayName(hostApiName) + QStringLiteral("] ")
        + deviceName;
}

// Asks the backend for each standard rate in both directions, 22 questions for the 11 rates, with
// the full channel count of that side. A side without channels is asked with 0, and what the
// backend refuses is left out of its list.
PortAudioWrapper::ProbeRecord PortAudioWrapper::probeDevice(int index, const QString &displayName,
    const QString &hostApiName, int maxInputChannels, int maxOutputChannels, double lowInputLatency)
{
    ProbeRecord record;
    record.displayName = displayName;
    record.hostApiName = hostApiName;
    record.maxInputChannels = maxInputChannels;
    record.maxOutputChannels = maxOutputChannels;

    PaStreamParameters parameters {};
    parameters.device = index;
    parameters.sampleFormat = paFloat32;
    parameters.suggestedLatency = lowInputLatency;
    parameters.hostApiSpecificStreamInfo = nullptr;
    for (int rate : m_standardSampleRates) {
        parameters.channelCount = maxInputChannels;
        if (m_backend->isFormatSupported(&parameters, nullptr, double(rate)) == paFormatIsSupported)
            record.inputSampleRates.append(rate);
        parameters.channelCount = maxOutputChannels;
        if (m_backend->isFormatSupported(nullptr, &parameters, double(rate)) == paFormatIsSupported)
            record.outputSampleRates.append(rate);
    }
    return record;
}

// Returns 0 after a search and -1 when the library does not start or cannot count its devices.
// With reinit the old AudioDevice objects are destroyed by terminate(), so pointers to them must
// not be kept.
int PortAudioWrapper::evalAvailableDevices(bool reinit, bool forceProbe)
{
    if (reinit) {
        m_lostBeforeFreshStart.clear();
        terminate();
        if (init() != 0)
            return -1;
    }
    if (!m_probeCacheLoaded && !m_probeCacheFile.isEmpty())
        loadProbeCache();

    const PaDeviceIndex count = m_backend->deviceCount();
    if (count < 0) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not get device count:\n%1\n")
                      .arg(m_backend->errorText(count)),
            1, LOG_CRITICAL);
        return -1;
    }
    for (const QString &hostApi : m_backend->lostHostApis())
        m_lostHostApis.insert(hostApiDisplayName(hostApi));
    const PaDeviceIndex defaultInput = m_backend->defaultInputDevice();
    const PaDeviceIndex defaultOutput = m_backend->defaultOutputDevice();
    QSet<QString> seen;
    bool cacheChanged = false;

    for (PaDeviceIndex i = 0; i < count; ++i)
        listDevice(i, defaultInput, defaultOutput, forceProbe, &seen, &cacheChanged);
    m_listedDeviceCount = count;

    // Entries of names that did not turn up are dropped. A device of a lost host API was added to
    // seen before listDevice() gave up on it, while a skipped DirectSound device was not and loses
    // its entry.
    for (auto it = m_probeCache.begin(); it != m_probeCache.end();) {
        if (!seen.contains(it.key())) {
            it = m_probeCache.erase(it);
            cacheChanged = true;
        } else {
            ++it;
        }
    }
    if (cacheChanged && !m_probeCacheFile.isEmpty())
        saveProbeCache();

    printAvailableDevices();
    return 0;
}

// Makes one AudioDevice for a library index, or returns null for one that has no channels, belongs
// to a skipped or lost host API or accepts no standard rate. m_devices owns the object; the caller
// gets a plain pointer.
AudioDevice *PortAudioWrapper::listDevice(PaDeviceIndex i, PaDeviceIndex defaultInput,
    PaDeviceIndex defaultOutput, bool forceProbe, QSet<QString> *seen, bool *cacheChanged)
{
    const PaDeviceInfo *info = m_backend->deviceInfo(i);
    if (info == nullptr || (info->maxInputChannels <= 0 && info->maxOutputChannels <= 0))
        return nullptr;
    const PaHostApiInfo *apiInfo = m_backend->hostApiInfo(info->hostApi);
    if (apiInfo == nullptr)
        return nullptr;
    const QString hostApiName = hostApiDisplayName(QString::fromUtf8(apiInfo->name));
    if (hostApiName == QLatin1String("DirectSound") && !m_includeDirectSound)
        return nullptr;
    const QString displayName = QStringLiteral("[") + hostApiName + QStringLiteral("] ")
        + QString::fromUtf8(info->name);
    seen->insert(displayName);
    // The library still lists the devices of a server that went away;
    // their cache entries stay for the next start.
    if (m_lostHostApis.contains(hostApiName))
        return nullptr;

    QList<int> inputRates;
    QList<int> outputRates;
    const auto cached = m_probeCache.constFind(displayName);
    // JACK's rate is whatever its server runs at now, and asking it
    // costs nothing: never taken from the cache.
    const bool serverRate = apiInfo->type == paJACK;
    // A cached record counts only while both channel counts still match, because the rates were
    // probed with those counts.
    if (!forceProbe && !serverRate && cached != m_probeCache.constEnd()
        && cached->maxInputChannels == info->maxInputChannels
        && cached->maxOutputChannels == info->maxOutputChannels) {
        inputRates = cached->inputSampleRates;
        outputRates = cached->outputSampleRates;
    } else {
        const ProbeRecord record = probeDevice(i, displayName, hostApiName,
            info->maxInputChannels, info->maxOutputChannels, info->defaultLowInputLatency);
        *cacheChanged = *cacheChanged || cached == m_probeCache.constEnd() || *cached != record;
        // The comparison above has to come first, as the insert overwrites the entry that cached
        // points to. A device without a single rate is stored too, so a later search can skip its
        // probe.
        m_probeCache.insert(displayName, record);
        inputRates = record.inputSampleRates;
        outputRates = record.outputSampleRates;
    }
    if (inputRates.isEmpty() && outputRates.isEmpty())
        return nullptr;

    auto device = std::make_unique<AudioDevice>(m_bufferDuration, nullptr);
    device->m_backend = m_backend;
    device->m_deviceIndex = i;
    device->m_displayName = displayName;
    device->m_hostApiName = hostApiName;
    device->m_inputSampleRates = inputRates;
    device->m_outputSampleRates = outputRates;
    device->m_maxInputChannels = info->maxInputChannels;
    device->m_maxOutputChannels = info->maxOutputChannels;
    device->m_defaultSampleRate = int(info->defaultSampleRate);
    device->m_isDefaultInput = i == defaultInput;
    device->m_isDefaultOutput = i == defaultOutput;
    m_devices.push_back(std::move(device));
    return m_devices.back().get();
}

// Adds devices that came while the library runs, without touching the listed ones. The backend
// puts new ones last, so with 6 listed and a count of 8 only the indexes 6 and 7 are looked at.
QList<AudioDevice *> PortAudioWrapper::addArrivedDevices()
{
    if (!m_initialized || m_listedDeviceCount < 0 || m_backend->listArrivedDevices() <= 0)
        return {};
    const PaDeviceIndex count = m_backend->deviceCount();
    // seen is filled but not used to drop cache entries: it holds the new names only, so the
    // entries of the devices already listed would go.
    QSet<QString> seen;
    bool cacheChanged = false;
    QList<AudioDevice *> added;
    for (PaDeviceIndex i = m_listedDeviceCount; i < count; ++i) {
        if (AudioDevice *device = listDevice(i, m_backend->defaultInputDevice(),
                m_backend->defaultOutputDevice(), false, &seen, &cacheChanged)) {
            added.append(device);
            qInfo().noquote() << "Audio device" << device->displayName()
                              << "came; it is listed beside the running ones";
        }
    }
    m_listedDeviceCount = std::max(m_listedDeviceCount, count);
    if (cacheChanged && !m_probeCacheFile.isEmpty())
        saveProbeCache();
    return added;
}

// The names are kept as the backend gives them, a Windows prefix included, unlike the short form
// in AudioDevice. A result of -1 leaves the list empty.
int PortAudioWrapper::evalAvailableHostAPIs()
{
    m_hostApiNames.clear();
    const PaHostApiIndex count = m_backend->hostApiCount();
    if (count < 0) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not get host API count:\n%1\n")
                      .arg(m_backend->errorText(count)),
            1, LOG_CRITICAL);
        return -1;
    }
    for (PaHostApiIndex i = 0; i < count; ++i) {
        if (const PaHostApiInfo *info = m_backend->hostApiInfo(i))
            m_hostApiNames.append(QString::fromUtf8(info->name));
    }
    return 0;
}

// kind is 0 for an input and 1 for an output; another value finds nothing. Of several devices with
// one name, the first that fits the direction is returned.
AudioDevice *PortAudioWrapper::getDevice(const QString &displayName, int kind) const
{
    if (kind != 0 && kind != 1)
        return nullptr;
    // A device whose server went away is offered no more, also before a
    // search lists the devices anew.
    if (isLost(displayName))
        return nullptr;
    for (const auto &device : m_devices) {
        if (device->displayName() == displayName && !device->isLost()
            && (kind == 0 ? device->hasInput() : device->hasOutput()))
            return device.get();
    }
    return nullptr;
}

int PortAudioWrapper::getDeviceId(const QString &displayName, int kind) const
{
    const AudioDevice *device = getDevice(displayName, kind);
    return device ? device->deviceIndex() : -1;
}

AudioDevice *PortAudioWrapper::getDefaultInputDevice() const
{
    for (const auto &device : m_devices) {
        if (device->isDefaultInput() && !device->isLost())
            return device.get();
    }
    return nullptr;
}

// A device counts as lost by its own flag, by its host API in m_lostHostApis, by the backend's
// answer of this moment, or by a loss before the last start that no listed device has undone.
bool PortAudioWrapper::isLost(const QString &displayName) const
{
    for (const auto &device : m_devices) {
        if (device->isLost() && device->displayName() == displayName)
            return true;
    }
    const auto ofHostApi = [&displayName](const QSet<QString> &hostApis) {
        for (const QString &hostApi : hostApis) {
            // The bracket and the space belong to the match, so a host API called JACK does not
            // catch a name that begins with [JACK2].
            if (displayName.startsWith(QStringLiteral("[") + hostApi + QStringLiteral("] ")))
                return true;
        }
        return false;
    };
    if (ofHostApi(m_lostHostApis))
        return true;
    // The library may have seen its server go away since it was asked last.
    if (m_initialized) {
        for (const QString &hostApi : m_backend->lostHostApis()) {
            if (displayName.startsWith(
                    QStringLiteral("[") + hostApiDisplayName(hostApi) + QStringLiteral("] ")))
                return true;
        }
    }
    // Lost until the fresh library lists it again.
    return ofHostApi(m_lostBeforeFreshStart) && !getDeviceNames().contains(displayName);
}

// Stores what the backend reports now, so the loss is still known here if the backend stops
// reporting it.
void PortAudioWrapper::noteLostHostApis()
{
    if (!m_initialized)
        return;
    for (const QString &hostApi : m_backend->lostHostApis())
        m_lostHostApis.insert(hostApiDisplayName(hostApi));
}

// Asks also while the library is not started, unlike xruns() and isStalled(). The backend wants
// the bare device name, so [JACK] system becomes system; a display name without this host API's
// prefix is sent as an empty one.
std::optional<bool> PortAudioWrapper::lostServerAnswers(
    const QString &hostApiName, const QString &displayName) const
{
    const QString prefix = QStringLiteral("[") + hostApiDisplayName(hostApiName)
        + QStringLiteral("] ");
    const QString deviceName
        = displayName.startsWith(prefix) ? displayName.mid(prefix.size()) : QString();
    return m_backend->lostServerAnswers(hostApiName, deviceName);
}

std::optional<int> PortAudioWrapper::xruns(const QString &hostApiName) const
{
    return m_initialized ? m_backend->xruns(hostApiName) : std::nullopt;
}

bool PortAudioWrapper::isFreewheeling(const QString &hostApiName) const
{
    return m_backend->isFreewheeling(hostApiName);
}

bool PortAudioWrapper::isStalled(const QString &hostApiName) const
{
    return m_initialized && m_backend->isStalled(hostApiName);
}

std::optional<int> PortAudioWrapper::listedInputChannels(
    const QString &hostApiName, const QString &displayName) const
{
    const QString prefix = QStringLiteral("[") + hostApiDisplayName(hostApiName)
        + QStringLiteral("] ");
    // A display name of another host API has no answer here, and cutting this prefix's length from
    // it would leave a wrong device name.
    if (!m_initialized || !displayName.startsWith(prefix))
        return std::nullopt;
    return m_backend->listedInputChannels(hostApiName, displayName.mid(prefix.size()));
}

std::optional<AudioStreamBackend::ChannelAbsence> PortAudioWrapper::absentChannels(
    const QString &hostApiName, const QString &displayName, bool input) const
{
    const QString prefix = QStringLiteral("[") + hostApiDisplayName(hostApiName)
        + QStringLiteral("] ");
    if (!m_initialized || !displayName.startsWith(prefix))
        return std::nullopt;
    return m_backend->absentChannels(hostApiName, displayName.mid(prefix.size()), input);
}

QStringList PortAudioWrapper::getDeviceNames() const
{
    QStringList names;
    for (const auto &device : m_devices) {
        if (!device->isLost())
            names.append(device->displayName());
    }
    return names;
}

QList<AudioDevice *> PortAudioWrapper::devices() const
{
    QList<AudioDevice *> list;
    for (const auto &device : m_devices)
        list.append(device.get());
    return list;
}

// Stops and destroys the devices; pointers handed out by devices() or getDevice() dangle
// afterwards.
void PortAudioWrapper::clearDevices()
{
    for (const auto &device : m_devices) {
        device->stopInputStream();
        device->stopOutputStream();
        // Every device of that host API hangs alike while the library runs on.
        if (device->isLost())
            m_lostHostApis.insert(device->hostApiName());
    }
    m_devices.clear();
    m_listedDeviceCount = -1;
}

// Field order, byte order and stream version have to agree with CacheReader and parseCache(),
// which decode the bytes by hand; a change of layout needs another kCacheVersion, so that old
// files are turned away. The list of standard rates goes in as a fingerprint, since rates probed
// from another list would not fit this one.
QByteArray PortAudioWrapper::cachePayload() const
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out.setByteOrder(QDataStream::LittleEndian);
    out << kCacheMagic << kCacheVersion << m_standardSampleRates << qint32(m_probeCache.size());
    for (const ProbeRecord &record : m_probeCache) {
        out << record.displayName << record.hostApiName << qint32(record.maxInputChannels)
            << qint32(record.maxOutputChannels) << record.inputSampleRates
            << record.outputSampleRates;
    }
    return payload;
}

bool PortAudioWrapper::parseCache(const QByteArray &payload)
{
    CacheReader reader(payload);
    const qint32 magic = reader.readInt();
    const qint32 version = reader.readInt();
    if (magic != kCacheMagic || version != kCacheVersion) {
        qInfo().noquote() << "Audio device cache magic/version mismatch, ignoring";
        return false;
    }
    const QList<int> fingerprint = reader.readIntList();
    if (!reader.ok() || fingerprint != m_standardSampleRates) {
        qInfo().noquote() << "Audio device cache fingerprint changed, ignoring";
        return false;
    }
    const qint32 entries = reader.readInt();
    // The entry count needs no upper limit of its own: a record takes at least 24 bytes, six
    // fields of 4, so a count that is too high ends with the first read past the data.
    bool ok = reader.ok() && entries >= 0;
    for (qint32 i = 0; ok && i < entries; ++i) {
        ProbeRecord record;
        record.displayName = reader.readString();
        record.hostApiName = reader.readString();
        record.maxInputChannels = reader.readInt();
        record.maxOutputChannels = reader.readInt();
        record.inputSampleRates = reader.readIntList();
        record.outputSampleRates = reader.readIntList();
        ok = reader.ok();
        if (ok)
            m_probeCache.insert(record.displayName, record);
    }
    if (!ok) {
        qWarning().noquote() << "Audio device cache read error, ignoring partial contents";
        m_probeCache.clear();
        return false;
    }
    return true;
}

void PortAudioWrapper::loadProbeCache()
{
    // Set before anything can fail, so an unusable file is reported once and not at every search.
    m_probeCacheLoaded = true;
    m_probeCache.clear();
    if (m_probeCacheFile.isEmpty() || !QFile::exists(m_probeCacheFile))
        return;
    QFile file(m_probeCacheFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Failed to open audio device cache for reading:"
                             << m_probeCacheFile;
        return;
    }
    if (file.size() > kMaxCacheFileSize) {
        qWarning().noquote() << "Audio device cache file is too large, ignoring";
        return;
    }
    const QByteArray data = file.readAll();
    file.close();

    if (data.size() <= 15) {
        qWarning().noquote() << "Audio device cache file is too small, ignoring";
        return;
    }
    // The last 16 bytes are the MD5 digest of all before them. A mismatch means damage, and the
    // cost is only that the devices are probed again.
    const QByteArray payload = data.left(data.size() - kDigestSize);
    if (QCryptographicHash::hash(payload, QCryptographicHash::Md5) != data.right(kDigestSize)) {
        qWarning().noquote() << "Audio device cache checksum mismatch, ignoring";
        return;
    }
    if (!parseCache(payload))
        return;
    qInfo().noquote() << "Loaded" << m_probeCache.size() << "device(s) from sample-rate cache";
}

bool PortAudioWrapper::saveProbeCache()
{
    if (m_probeCacheFile.isEmpty())
        return false;
    const QByteArray payload = cachePayload();
    const QByteArray digest = QCryptographicHash::hash(payload, QCryptographicHash::Md5);

    const QString tmpPath = m_probeCacheFile + QStringLiteral(".tmp");
    QFile tmp(tmpPath);
    // NewOnly refuses an existing file, so a leftover of an interrupted write has to go first.
    QFile::remove(tmpPath);
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::NewOnly,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning().noquote() << "Failed to open audio device cache for writing:" << tmpPath;
        return false;
    }
    // QFile buffers its writes; the flush brings a full disk to light before the old cache is
    // replaced.
    if (tmp.write(payload) != payload.size() || tmp.write(digest) != digest.size()
        || !tmp.flush()) {
        qWarning().noquote() << "Failed to write audio device cache:" << tmpPath;
        tmp.close();
        tmp.remove();
        return false;
    }
    tmp.close();
    // rename() replaces the old file in one step, so the good file stays
    // until the new one is complete.
    if (std::rename(
            QFile::encodeName(tmpPath).constData(), QFile::encodeName(m_probeCacheFile).constData())
        != 0) {
        qWarning().noquote() << "Failed to swap in new audio device cache:" << m_probeCacheFile;
        QFile::remove(tmpPath);
        return false;
    }
    qDebug().noquote() << "Wrote sample-rate cache for" << m_probeCache.size() << "device(s) to"
                       << m_probeCacheFile;
    return true;
}

void PortAudioWrapper::printAvailableDevices() const
{
    for (const auto &device : m_devices) {
        qDebug().noquote() << QStringLiteral("[") + device->displayName() + QStringLiteral("]");
        qDebug().noquote() << "Device ID:" << device->deviceIndex();
        qDebug().noquote() << "Host API:" << device->hostApiName();
        qDebug().noquote() << "Input channels:" << device->maxInputChannels();
        qDebug().noquote() << "Output channels:" << device->maxOutputChannels();
        qDebug().noquote() << "Input sample rates:" << device->inputSampleRates();
        qDebug().noquote() << "Output sample rates:" << device->outputSampleRates();
        qDebug().noquote() << "Default sample rate:" << device->defaultSampleRate();
        qDebug().noquote() << "Is default input device:"
                           << (device->isDefaultInput() ? "true" : "false");
        qDebug().noquote() << "Is default output device:"
                           << (device->isDefaultOutput() ? "true" : "false");
        qDebug().noquote() << "";
    }
}

// Shows the cached records, also those of devices that listDevice() left out because they accept
// no rate or their host API is lost.
void PortAudioWrapper::printProbeCache() const
{
    if (m_probeCache.isEmpty()) {
        qDebug().noquote() << "PAW Probe cache: empty";
        return;
    }
    qDebug().noquote() << "PAW Probe cache:" << m_probeCache.size() << "device(s)";
    for (const ProbeRecord &record : m_probeCache) {
        qDebug().noquote() << QStringLiteral("  [") + record.displayName + QStringLiteral("]");
        qDebug().noquote().nospace() << "    Input channels: " << record.maxInputChannels;
        qDebug().noquote() << "    Output channels:" << record.maxOutputChannels;
        qDebug().noquote().nospace() << "    Input sample rates: " << record.inputSampleRates;
        qDebug().noquote() << "    Output sample rates:" << record.outputSampleRates;
    }
}

void PortAudioWrapper::printAvailableHostAPIs() const
{
    for (const QString &name : m_hostApiNames)
        qInfo().noquote() << name;
}
