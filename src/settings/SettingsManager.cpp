#include "SettingsManager.h"

#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "platform/OwnerOnlyFileCreation.h"
#include "remote/MIDICommandNames.h"
#include "settings/SecretStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>
#include <QVariant>

namespace {

const QString PasswordFileName = QStringLiteral("ORVIX.pwd");
constexpr int PasswordIterations = 150000;
constexpr int PasswordKeyLength = 32;
constexpr int PasswordSaltLength = 16;
// Key names in the order of SettingsManager::ProtectedWindow.
constexpr std::array<const char *, 7> ProtectionKeys { "Protection/settings",
    "Protection/stationManager", "Protection/serverManager", "Protection/encoderManager",
    "Protection/scheduler", "Protection/effects", "Protection/mixer" };

constexpr quint32 StateFileMagic = 0x56535433;
constexpr quint32 StateFileVersion = 1;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerOnlyDir
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions GroupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;
// Names the slot of a plug-in migrated from the single-plug-in keys, so that a
// migration repeated after a crash finds the state file the first one wrote.
const QUuid LegacySlotNamespace(QStringLiteral("{5d0b8c1e-7a51-4f0e-9a3c-2b6e4f1d8c70}"));

// Readies the place of an owner-only file for its atomic replace: its folder
// exists (0700 when made here), an existing file loses its group and other
// bits (the replace gives the new copy that file's mode). A new file is not
// made here: it appears only complete, renamed into place, with the mode the
// writer's OwnerOnlyFileCreation gives its temporary copy.
bool prepareOwnerOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const QString folder = info.absolutePath();
        if (!QFileInfo(folder).isDir()) {
            if (!QDir().mkpath(folder))
                return false;
            QFile::setPermissions(folder, OwnerOnlyDir);
        }
        return QFileInfo(folder).isDir();
    }
    if (QFile::permissions(path) & GroupOrOther)
        return QFile::setPermissions(path, OwnerOnlyFile);
    return true;
}

// An empty settings file holds nothing of the user's: what a first save cut
// short by a kill left in earlier versions. It counts as no file and goes, so
// that the first-run defaults are written and do not take its mode.
void dropEmptySettingsFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() != 0)
        return;
    if (QFile::remove(path))
        qInfo().noquote() << "Settings file" << path << "was empty; starting with the defaults";
}

// Reads one key with the field's current value as the default, converted to
// the field's type the way the toolkit converts variants.
template <typename T> void readValue(const SettingsKeyMap &s, const QString &key, T &field)
{
    field = s.value(key, QVariant::fromValue(field)).template value<T>();
}

void readUInt8(const SettingsKeyMap &s, const QString &key, std::uint8_t &field)
{
    field = std::uint8_t(s.value(key, int(field)).toInt() & 0xFF);
}

// Key name = field name, so a record and its group cannot drift apart.
#define ORVIX_READ(rec, f) readValue(s, QStringLiteral(#f), (rec).f)
#define ORVIX_WRITE(rec, f) s.setValue(QStringLiteral(#f), QVariant::fromValue((rec).f))

// A class id becomes part of a file name: keep it to the characters a class
// id in text form has.
QString cleanClassUid(const QString &classUid)
{
    QString out;
    out.reserve(classUid.size());
    for (const QChar c : classUid) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-')
            out.append(c);
    }
    return out;
}

QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

// The toolkit keeps parsed settings files in a process-wide cache, so a file
// that an earlier reader (start-up) already parsed reports no format error to
// a later settings object. A private copy under a fresh name is parsed anew.
int probeFileStatus(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return QSettings::AccessError;
    // Beside the original: the copy holds the same secrets, so it stays
    // where they already are (owner-only, removed at once).
    QTemporaryFile copy(path + QStringLiteral(".probe-XXXXXX"));
    if (!copy.open())
        return QSettings::NoError; // nothing to compare with; trust the first reader
    const QByteArray bytes = source.readAll();
    if (copy.write(bytes) != bytes.size() || !copy.flush())
        return QSettings::NoError;
    const QSettings probe(copy.fileName(), QSettings::IniFormat);
    return int(probe.status());
}

// Array elements the reader makes up from defaults when the size key claims
// more elements than the file holds. Elements that are present are always read.
constexpr int MaxMissingArrayElements = 1000;

// beginReadArray with the claimed size bounded by the file's content, so a
// forged size cannot make the reader build or rewrite millions of records.
int beginBoundedReadArray(SettingsKeyMap &s, const QString &name)
{
    const int size = s.beginReadArray(name);
    if (size <= MaxMissingArrayElements)
        return size;
    int highest = 0;
    const QStringList groups = s.childGroups();
    for (const QString &group : groups) {
        bool ok = false;
        const int number = group.toInt(&ok);
        if (ok && number > highest && number <= size)
            highest = number;
    }
    const int bounded = std::max(highest, MaxMissingArrayElements);
    if (bounded < size)
        qWarning().noquote() << QStringLiteral("Settings array %1 claims %2 elements, reading %3")
                                    .arg(name)
                                    .arg(size)
                                    .arg(bounded);
    return bounded;
}

// What the password file holds, read from a private copy: the toolkit caches
// parsed files by name, and a cached entry may still hold values that a failed
// write never put on disk. Every check must see the file as it is.
struct PasswordFile
{
    bool present = false; // exists and is not empty
    // Exists (or may exist) but cannot be read: it protects everything and
    // accepts no password, since nothing about it can be checked.
    bool unreadable = false;
    QString hash;
    QString salt;
    std::array<bool, 7> flags { true, true, true, true, true, true, true };
};

PasswordFile readPasswordFile(const QString &path)
{
    PasswordFile out;
    const QFileInfo info(path);
    if (!info.exists()) {
        // A folder that cannot be searched hides whether the file is there.
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && !folder.isExecutable())
            out.present = out.unreadable = true;
        return out;
    }
    if (info.isFile() && info.size() == 0)
        return out;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        out.present = out.unreadable = true;
        return out;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        out.present = out.unreadable = true;
        return out;
    }
    if (bytes.isEmpty())
        return out;
    out.present = true;
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/orvix-pwd-XXXXXX.ini"));
    // Without a private copy the file itself is read: a password must never
    // count as absent only because the temporary folder is full.
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    const QSettings pwd(copied ? copy.fileName() : path, QSettings::IniFormat);
    out.hash = pwd.value(QStringLiteral("Password/hash")).toString();
    out.salt = pwd.value(QStringLiteral("Password/salt")).toString();
    for (std::size_t i = 0; i < ProtectionKeys.size(); ++i)
        out.flags[i] = pwd.value(QLatin1String(ProtectionKeys[i]), true).toBool();
    return out;
}

struct MidiDefault
{
    const char *name;
    const char *displayName;
    MIDIWidgetType kind;
    int messageNumber;
};

} // namespace

QString sanitizeFileNamePart(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-'
            || u == '.' || u == '_')
            out.append(c);
        else if (u >= 128 && c.isLetterOrNumber())
            out.append(c);
        else if (u == ' ')
            out.append(QLatin1Char('_'));
    }
    if (out.isEmpty())
        return QStringLiteral("unnamed");
    if (out.size() > 64)
        out.truncate(64);
    return out;
}

QString vst3LoadingMarkerPath(const QSettings *settings)
{
    if (!settings)
        return QString();
    return QFileInfo(settings->fileName()).absolutePath() + QStringLiteral("/vst3_loading.marker");
}

// ---------------------------------------------------------------------------

SettingsManager::SettingsManager()
{
    setDefaultMidiCommands();
}

SettingsManager::~SettingsManager() = default;

SettingsManager *SettingsManager::instance()
{
    static SettingsManager *store = [] {
        qRegisterMetaType<SettingsManager::AudioSettings>("SettingsManager::AudioSettings");
        // Deliberately never deleted: the program ends without running exit handlers.
        return new SettingsManager;
    }();
    return store;
}

SettingsManager::ErrorCode SettingsManager::init(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_settings.reset();
    m_keys.clear();
    m_pendingVst3State.reset();
    m_migrationUnsaved = false;
    m_readFailed = false;
    m_revealedSecrets.clear();
    // Known even when the file is refused below: the password file and the
    // side files belong to this folder, never to "/".
    m_settingsDirectory = QFileInfo(path.isEmpty() ? defaultSettingsFile() : path).absolutePath();

    if (path.isEmpty()) {
        dropEmptySettingsFile(defaultSettingsFile());
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
            QStringLiteral("ORVIX"), QStringLiteral("ORVIX"));
    } else {
        const QFileInfo info(path);
        const QString dir = info.absolutePath();
        const QFileInfo dirInfo(dir);
        QString failure;
        if (dirInfo.isDir() && dirInfo.isWritable())
            dropEmptySettingsFile(path);
        if (!dirInfo.isReadable())
            failure = QStringLiteral("Config directory %1 is not readable").arg(dir);
        else if (!dirInfo.isWritable())
            failure = QStringLiteral("Config directory %1 is not writeable").arg(dir);
        else if (!dirInfo.isExecutable())
            failure = QStringLiteral("Config directory %1 is not executeable").arg(dir);
        else if (info.exists() && !info.isReadable())
            failure = QStringLiteral("Config file at path %1 is not readable").arg(path);
        else if (info.exists() && !info.isWritable())
            failure = QStringLiteral("Config file at path %1 is not writeable").arg(path);
        else if (info.isDir())
            failure = QStringLiteral("Supplied config file path %1 is a directory").arg(path);
        if (!failure.isEmpty()) {
            setLastError(ORVIX_METHOD + failure, SettingsFileError, LOG_CRITICAL);
            return SettingsFileError;
        }
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    // A save without a load (a new default configuration) keeps the keys it
    // does not write, as the toolkit would.
    m_keys.loadFrom(*m_settings);

    int status = int(m_settings->status());
    if (status == QSettings::NoError && QFileInfo::exists(m_settings->fileName()))
        status = probeFileStatus(m_settings->fileName());
    if (status != QSettings::NoError) {
        // A file we could not read must not be replaced by what we hold in memory.
        m_readFailed = QFileInfo::exists(m_settings->fileName());
        m_readStatus = status;
        setLastError(ORVIX_METHOD
                + QStringLiteral("Failed to initialize settings. QSettings::status() returned %1")
                      .arg(status),
            status, LOG_CRITICAL);
        return SettingsInitError;
    }
    return SettingsOk;
}

SettingsManager::ErrorCode SettingsManager::loadFromFile()
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings) {
        setLastError(ORVIX_METHOD + QStringLiteral("Settings are not initialized"),
            SettingsNotInitialized, LOG_CRITICAL);
        return SettingsNotInitialized;
    }
    const QSettings &file = *m_settings;
    // Upgrades and migrations work on this copy only; the file changes in the
    // next save, which a failed load never allows.
    m_keys.loadFrom(file);
    m_pendingVst3State.reset();
    m_migrationUnsaved = false;
    SettingsKeyMap &s = m_keys;

    dropEmptySettingsFile(file.fileName());
    if (!QFileInfo::exists(file.fileName())) {
        m_readFailed = false;
        setDefaultSettings();
        if (saveToFileInternal() == SettingsOk)
            return SettingsOk;
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not create default config file at path %1")
                      .arg(file.fileName()),
            SettingsFileError, LOG_CRITICAL);
        return SettingsFileError;
    }

    if (!QFileInfo(file.fileName()).isReadable()) {
        m_readFailed = true;
        m_readStatus = QSettings::AccessError;
        setLastError(ORVIX_METHOD
                + QStringLiteral("Config file at path %1 is not readable; it is kept "
                                 "unchanged and settings are not saved")
                      .arg(file.fileName()),
            SettingsStatusError, LOG_CRITICAL);
        return SettingsStatusError;
    }

    // Steps exist from version 1 on: a forged negative version must not walk
    // billions of empty pairs (two log lines each) before the window shows.
    settingsVersion = std::max(s.value(QStringLiteral("settingsVersion"), 1).toInt(), 0);
    if (settingsVersion < CurrentSettingsVersion) {
        for (int target = settingsVersion + 1; target <= CurrentSettingsVersion; ++target) {
            qInfo().noquote() << QStringLiteral("Upgrading settings from version %1 to %2")
                                     .arg(settingsVersion)
                                     .arg(target);
            const ErrorCode result = upgradeSettings(settingsVersion, target);
            if (result != SettingsOk) {
                setLastError(ORVIX_METHOD
                        + QStringLiteral("Failed to upgrade settings from version %1 to %2")
                              .arg(settingsVersion)
                              .arg(target),
                    result, LOG_CRITICAL);
                break;
            }
            qInfo().noquote() << QStringLiteral(
                "Settings successfully upgraded from version %1 to %2")
                                     .arg(settingsVersion)
                                     .arg(target);
            settingsVersion = target;
        }
    }

    readArrays(s);
    readEffects(s);
    readPlayer(s);
    readStreamingAndAudio(s);
    readNetworkGroups(s);
    readMidi(s);
    readMiscGroups(s);
    revealSecrets();
    // The flags live only in the password file. The path is built here because
    // getPasswordFilePath() would take the mutex held now.
    readProtectionFlags(settingsDirectory() + QLatin1Char('/') + PasswordFileName);

    if (file.status() != QSettings::NoError || m_readFailed) {
        // A parse failure found by init stays a failure although the members
        // now hold whatever the toolkit could make of the file.
        const int status = file.status() != QSettings::NoError ? int(file.status()) : m_readStatus;
        m_readFailed = true;
        m_readStatus = status;
        setLastError(ORVIX_METHOD
                + QStringLiteral("Loading settings failed. QSettings::status() returned %1")
                      .arg(status),
            status, LOG_CRITICAL);
        return SettingsStatusError;
    }

    qInfo().noquote() << "Settings loaded from:" << file.fileName();
    if (m_migrationUnsaved) {
        // The legacy plug-in keys leave the file in the same write that adds
        // its rack slot, now: a kill before a later save must not lose it.
        return saveToFileInternal();
    }
    return SettingsOk;
}

SettingsManager::ErrorCode SettingsManager::saveToFile()
{
    QMutexLocker lock(&m_mutex);
    return saveToFileInternal();
}

SettingsManager::ErrorCode SettingsManager::saveToFileInternal()
{
    if (!m_settings) {
        setLastError(ORVIX_METHOD + QStringLiteral("Settings are not initialized"),
            SettingsNotInitialized, LOG_CRITICAL);
        return SettingsNotInitialized;
    }
    // The toolkit keeps its first error for good: after a failed save a fresh
    // object, so that this save is judged on its own.
    if (m_settings->status() != QSettings::NoError && !m_readFailed)
        m_settings = std::make_unique<QSettings>(m_settings->fileName(), QSettings::IniFormat);
    QSettings &s = *m_settings;
    if (m_savingBlocked) {
        qInfo().noquote()
            << "Saving settings is blocked (config file was replaced by an import), not writing"
            << s.fileName();
        return SettingsOk;
    }
    if (m_readFailed) {
        // The file on disk holds the user's settings we failed to read; writing
        // now would replace them with defaults.
        setLastError(ORVIX_METHOD
                + QStringLiteral("Settings file %1 could not be read; not overwriting it")
                      .arg(s.fileName()),
            SettingsStatusError, LOG_CRITICAL);
        return SettingsStatusError;
    }

    if (m_pendingVst3State && !m_pendingVst3State->attempted) {
        // The legacy inline state is the only copy: its keys go only once the
        // state file exists. One try per load; the keys stay for the next start.
        m_pendingVst3State->attempted = true;
        const PendingVst3State &p = *m_pendingVst3State;
        if (saveVst3PluginState(p.name, QString(), p.classUid, p.pluginPath, p.slotId, p.state)) {
            qDebug().noquote() << "VST3: Migrated inline plugin state to per-plugin file for:"
                               << p.name;
            m_keys.remove(QStringLiteral("Vst3Fx/pluginState"));
            m_keys.remove(QStringLiteral("Vst3Fx/pluginIdentifier"));
            m_pendingVst3State.reset();
        }
    }
    SettingsKeyMap &k = m_keys;
    QStringList previousSecretForms;
    for (const auto &[key, field] : secretFields())
        previousSecretForms.append(k.value(key).toString());
    k.setValue(QStringLiteral("settingsVersion"), settingsVersion);
    writeArrays(k);
    writeEffects(k);
    writePlayer(k);
    writeStreamingAndAudio(k);
    writeNetworkGroups(k);
    writeMidi(k);
    writeMiscGroups(k);
    const bool secretsKept = protectSecrets(k, previousSecretForms);

    // Owner-only before the toolkit writes its first byte: its atomic replace
    // gives the new copy the mode of the file it replaces.
    if (!prepareOwnerOnlyFile(s.fileName())) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not create the settings file %1 owner-only")
                      .arg(s.fileName()),
            SettingsFileError, LOG_CRITICAL);
        return SettingsStatusError;
    }
    k.storeInto(s);
    {
        // The toolkit's lock file and temporary copy as well.
        const OwnerOnlyFileCreation ownerOnly;
        s.sync();
    }
    if (s.status() != QSettings::NoError) {
        const int status = int(s.status());
        setLastError(ORVIX_METHOD
                + QStringLiteral("Saving settings failed. QSettings::status() returned %1")
                      .arg(status),
            status, LOG_CRITICAL);
        return SettingsStatusError;
    }
    m_migrationUnsaved = false;
    qInfo().noquote() << "Settings saved to:" << s.fileName();
    if (!secretsKept) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("A password could not be stored protected and was not saved"),
            SettingsFileError, LOG_CRITICAL);
        return SettingsFileError;
    }
    return SettingsOk;
}

// ---- protected values -------------------------------------------------------

std::array<std::pair<QString, QString *>, 3> SettingsManager::secretFields()
{
    return { { { QStringLiteral("NotificationSettings/mailPassword"),
                   &notificationSettings.mailPassword },
        { QStringLiteral("OrvixLinkSettings/serverPassword"), &orvixLinkSettings.serverPassword },
        { QStringLiteral("WebRemoteSettings/cloudPassword"), &webRemoteSettings.cloudPassword } } };
}

void SettingsManager::revealSecrets()
{
    SecretStore store(settingsDirectory());
    m_revealedSecrets.clear();
    for (const auto &[key, field] : secretFields()) {
        // The reader put the stored form into the field.
        const QString form = *field;
        if (!SecretStore::isProtectedForm(form))
            continue; // a clear value of an older file: protected by the next save
        const SecretStore::Revealed revealed = store.reveal(key, form);
        *field = revealed.value;
        m_revealedSecrets.insert(key, { revealed.value, revealed.resolved });
    }
}

bool SettingsManager::protectSecrets(SettingsKeyMap &s, const QStringList &previousForms)
{
    SecretStore store(settingsDirectory());
    bool allKept = true;
    qsizetype i = 0;
    for (const auto &[key, field] : secretFields()) {
        const QString previous = previousForms.value(i++);
        const QString &value = *field;
        const auto known = m_revealedSecrets.constFind(key);
        if (SecretStore::isProtectedForm(previous)) {
            // Also a form the load could not read: empty since then, it still
            // holds the user's value for a start that can read it. A save
            // without a load (a new default file) keeps nothing of the old one.
            const bool unchanged = known != m_revealedSecrets.cend()
                && (known->resolved ? known->value == value : value.isEmpty());
            if (unchanged) {
                s.setValue(key, previous);
                continue;
            }
        }
        if (value.isEmpty()) {
            s.setValue(key, QString());
            store.forget(key, previous);
            m_revealedSecrets.remove(key);
            continue;
        }
        const std::optional<QString> form = store.protect(key, value, previous);
        if (form) {
            s.setValue(key, *form);
            m_revealedSecrets.insert(key, { value, true });
            continue;
        }
        // Never the value in the clear: the earlier protected form stays, or
        // nothing.
        allKept = false;
        s.setValue(key, SecretStore::isProtectedForm(previous) ? previous : QString());
    }
    return allKept;
}

bool SettingsManager::carrySecretsInto(const QString &copyPath, SecretCopy mode)
{
    QMutexLocker lock(&m_mutex);
    const OwnerOnlyFileCreation ownerOnly;
    QSettings copy(copyPath, QSettings::IniFormat);
    SecretStore ours(settingsDirectory());
    SecretStore theirs(QFileInfo(copyPath).absolutePath());
    bool carried = true;
    bool changed = false;
    for (const auto &[key, field] : secretFields()) {
        const QString form = copy.value(key).toString();
        if (mode == SecretCopy::Clear && !SecretStore::isProtectedForm(form))
            continue;
        if (form.isEmpty())
            continue;
        const SecretStore::Revealed revealed = ours.reveal(key, form);
        if (!revealed.resolved) {
            carried = false;
            continue;
        }
        if (mode == SecretCopy::Clear) {
            copy.setValue(key, revealed.value);
        } else {
            const std::optional<QString> fresh = theirs.protect(key, revealed.value, QString());
            if (!fresh) {
                // Never the value in the clear in the copy.
                copy.remove(key);
                carried = false;
                changed = true;
                continue;
            }
            copy.setValue(key, *fresh);
        }
        changed = true;
    }
    if (changed) {
        copy.sync();
        if (copy.status() != QSettings::NoError)
            return false;
    }
    return carried;
}

void SettingsManager::setSavingBlocked(bool blocked)
{
    QMutexLocker lock(&m_mutex);
    if (blocked && m_settings)
        m_settings->sync();
    m_savingBlocked = blocked;
}

// ---- defaults ---------------------------------------------------------------

SettingsManager::ErrorCode SettingsManager::setDefaultSettings()
{
    if (!m_settings) {
        setLastError(ORVIX_METHOD + QStringLiteral("Settings are not initialized"),
            SettingsNotInitialized, LOG_CRITICAL);
        return SettingsNotInitialized;
    }

    static const struct
    {
        const char *name;
        Encoder::Codec codec;
    } presets[] = {
        { "MP3 Encoder (default)", Encoder::MP3 },
        { "AAC Encoder (default)", Encoder::AAC },
        { "Opus Encoder (default)", Encoder::OPUS },
        { "Vorbis Encoder (default)", Encoder::VORBIS },
        { "FLAC Encoder (default)", Encoder::FLAC },
        { "WAV Encoder (default)", Encoder::WAV },
    };
    encoderSettingsList.clear();
    for (const auto &p : presets) {
        EncoderSettings e;
        e.name = QString::fromLatin1(p.name);
        e.codec = p.codec;
        encoderSettingsList.append(e);
    }

    miscSettings.themeName = QStringLiteral("dark");
    recordSettings.encoderName = QStringLiteral("MP3 Encoder (default)");
    recordSettings.folder = getDefaultRecordingsFolder();
    if (recordSettings.folder.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to get location of music folder"),
            MusicFolderUnknown, LOG_CRITICAL);
        recordSettings.folder = QStringLiteral("/ORVIX recordings/");
    }
    recordSettings.fileName = QStringLiteral("rec_%Y%m%d_%H_%M_%S.mp3");
    recordSettings.infoLabelType = InfoLabelTime;
    songProtocolSettings.folder = getDefaultDocumentsFolder();
    songProtocolSettings.fileName = QStringLiteral("ORVIX song protocol %Y-%m.csv");

    StationSettings station;
    station.name = QStringLiteral("Station #1");
    station.encoderName = QStringLiteral("MP3 Encoder (default)");
    station.isEnabled = true;
    station.infoLabelType = InfoLabelTime;
    stationSettingsList.append(station);

    setDefaultSchedulers();
    return SettingsOk;
}

void SettingsManager::setDefaultSchedulers()
{
    const QTime now = QTime::currentTime();
    SchedulerSettings first;
    first.name = QStringLiteral("Scheduler #1");
    first.schedulerAction = int(SchedulerAction::StartStreaming);
    first.schedulerInterval = 1;
    first.time = QTime(now.hour(), now.minute());
    first.date = QDate::currentDate();
    first.dayOfWeek = 0;
    first.dayOfMonth = 1;
    first.allStreamers = true;
    first.isEnabled = false;
    for (const StationSettings &station : std::as_const(stationSettingsList))
        first.streamerList.append(station.name);
    schedulerSettingsList.append(first);

    SchedulerSettings second = first;
    second.name = QStringLiteral("Scheduler #2");
    second.schedulerAction = int(SchedulerAction::StopStreaming);
    schedulerSettingsList.append(second);
}

void SettingsManager::setDefaultMidiCommands()
{
    using namespace MIDICommandNames;
    using K = MIDIWidgetType;
    static const MidiDefault table[] = {
        { ConnectAll, QT_TRANSLATE_NOOP("SettingsManager", "Connect all Stations"), K::Button, 1 },
        { DisconnectAll, QT_TRANSLATE_NOOP("SettingsManager", "Disconnect all Stations"), K::Button,
            2 },
        { ToggleConnectAll, QT_TRANSLATE_NOOP("SettingsManager", "Connect/Disconnect all Stations"),
            K::Button, 3 },
        { StartRecording, QT_TRANSLATE_NOOP("SettingsManager", "Start recording"), K::Button, 4 },
        { StopRecording, QT_TRANSLATE_NOOP("SettingsManager", "Stop recording"), K::Button, 5 },
        { ToggleRecording, QT_TRANSLATE_NOOP("SettingsManager", "Start/Stop recording"), K::Button,
            6 },
        { Input1Gain, QT_TRANSLATE_NOOP("SettingsManager", "Input 1 gain"), K::SliderSpinBox, 7 },
        { Input2Gain, QT_TRANSLATE_NOOP("SettingsManager", "Input 2 gain"), K::SliderSpinBox, 8 },
        { PlayerGain, QT_TRANSLATE_NOOP("SettingsManager", "Audio Player gain"), K::SliderSpinBox,
            18 },
        { LinkGain, QT_TRANSLATE_NOOP("SettingsManager", "ORVIX Link gain"), K::SliderSpinBox, 19 },
        { StreamingGain, QT_TRANSLATE_NOOP("SettingsManager", "Streaming gain"), K::SliderSpinBox,
            9 },
        { RecordingGain, QT_TRANSLATE_NOOP("SettingsManager", "Recording gain"), K::SliderSpinBox,
            10 },
        { MonitorGain, QT_TRANSLATE_NOOP("SettingsManager", "Monitor gain"), K::SliderSpinBox, 11 },
        { MasterGain, QT_TRANSLATE_NOOP("SettingsManager", "Master gain"), K::SliderSpinBox, 12 },
        { Crossfader, QT_TRANSLATE_NOOP("SettingsManager", "Mixer Crossfader"), K::Slider, 13 },
        { MuteInput1, QT_TRANSLATE_NOOP("SettingsManager", "Mute/Unmute input 1"), K::Button, 14 },
        { MuteInput2, QT_TRANSLATE_NOOP("SettingsManager", "Mute/Unmute input 2"), K::Button, 15 },
        { MutePlayer, QT_TRANSLATE_NOOP("SettingsManager", "Mute/Unmute Audio Player"), K::Button,
            20 },
        { MuteLink, QT_TRANSLATE_NOOP("SettingsManager", "Mute/Unmute ORVIX Link"), K::Button, 21 },
        { MuteStreaming, QT_TRANSLATE_NOOP("SettingsManager", "Mute/Unmute Streaming"), K::Button,
            16 },
        { MuteRecording, QT_TRANSLATE_NOOP("SettingsManager", "Mute/Unmute Recording"), K::Button,
            17 },
        { MuteMonitor, QT_TRANSLATE_NOOP("SettingsManager", "Mute/Unmute Monitor"), K::Button, 22 },
        { DeckAPlayPause, QT_TRANSLATE_NOOP("SettingsManager", "Deck A Play/Pause"), K::Button,
            23 },
        { DeckAStop, QT_TRANSLATE_NOOP("SettingsManager", "Deck A Stop"), K::Button, 24 },
        { DeckAVolume, QT_TRANSLATE_NOOP("SettingsManager", "Deck A Volume"), K::Slider, 25 },
        { DeckALive, QT_TRANSLATE_NOOP("SettingsManager", "Deck A Live"), K::Button, 26 },
        { DeckBPlayPause, QT_TRANSLATE_NOOP("SettingsManager", "Deck B Play/Pause"), K::Button,
            27 },
        { DeckBStop, QT_TRANSLATE_NOOP("SettingsManager", "Deck B Stop"), K::Button, 28 },
        { DeckBVolume, QT_TRANSLATE_NOOP("SettingsManager", "Deck B Volume"), K::Slider, 29 },
        { DeckBLive, QT_TRANSLATE_NOOP("SettingsManager", "Deck B Live"), K::Button, 30 },
        { ToggleShow, QT_TRANSLATE_NOOP("SettingsManager", "Start/Stop Show"), K::Button, 31 },
        { PlayerCrossfader, QT_TRANSLATE_NOOP("SettingsManager", "Audio Player Crossfader"),
            K::Slider, 32 },
    };
    QList<MIDICommand> commands;
    commands.reserve(std::size(table));
    for (const MidiDefault &d : table) {
        MIDICommand c;
        c.name = QString::fromLatin1(d.name);
        c.displayName = QCoreApplication::translate("SettingsManager", d.displayName);
        c.mode = CommandMode::Absolute;
        c.widgetType = d.kind;
        c.widget = nullptr;
        c.isEnabled = false;
        const bool button = d.kind == K::Button;
        c.softTakeover = !button;
        c.noteOnSupported = button;
        c.channel = 0;
        c.messageNumber = std::uint8_t(d.messageNumber);
        c.messageType = 0;
        commands.append(c);
    }
    midiControlSettings.MIDICommands = commands;
}

// ---- paths ------------------------------------------------------------------

QString SettingsManager::getPath()
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings) {
        setLastError(ORVIX_METHOD + QStringLiteral("Settings are not initialized"),
            SettingsNotInitialized, LOG_CRITICAL);
        return QString();
    }
    return m_settings->fileName();
}

QString SettingsManager::getConfigDirectory()
{
    QMutexLocker lock(&m_mutex);
    return settingsDirectory() + QLatin1Char('/');
}

QString SettingsManager::getDefaultConfigDirectory()
{
    QMutexLocker lock(&m_mutex);
    return QFileInfo(defaultSettingsFile()).absolutePath() + QLatin1Char('/');
}

void SettingsManager::setInstanceDirectory(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_instanceDirectory = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QString SettingsManager::getInstanceDirectory() const
{
    return m_instanceDirectory;
}

QString SettingsManager::getDefaultRecordingsFolder() const
{
    if (!m_instanceDirectory.isEmpty())
        return m_instanceDirectory + QStringLiteral("/recordings/");
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (music.isEmpty())
        return QString();
    return music + QStringLiteral("/ORVIX recordings/");
}

QString SettingsManager::getDefaultDocumentsFolder() const
{
    if (!m_instanceDirectory.isEmpty())
        return m_instanceDirectory + QLatin1Char('/');
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return docs + QLatin1Char('/');
}

QString SettingsManager::getDefaultShowsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return QDir(docs).filePath(QStringLiteral("ORVIX Shows"));
}

QString SettingsManager::getTrackStoreDirectory() const
{
    if (!m_instanceDirectory.isEmpty())
        return m_instanceDirectory + QLatin1Char('/');
    QString base = playerSettings.trackStorePath;
    if (base.isEmpty())
        base = LibraryManager::defaultTrackStorePath();
    return base + QLatin1Char('/');
}

QString SettingsManager::getTrackStorePath() const
{
    if (!playerSettings.trackStorePath.isEmpty())
        return playerSettings.trackStorePath;
    if (!m_instanceDirectory.isEmpty())
        return QDir::cleanPath(m_instanceDirectory);
    return LibraryManager::defaultTrackStorePath();
}

QString SettingsManager::getAudioDeviceCachePath() const
{
    return settingsDirectory() + QStringLiteral("/audio_devices.cache");
}

QSettings *SettingsManager::settings()
{
    if (!m_settings) {
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
            QStringLiteral("ORVIX"), QStringLiteral("ORVIX"));
        m_settingsDirectory = QFileInfo(m_settings->fileName()).absolutePath();
        m_keys.loadFrom(*m_settings);
    }
    return m_settings.get();
}

QString SettingsManager::defaultSettingsFile()
{
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ORVIX"),
        QStringLiteral("ORVIX"));
    return probe.fileName();
}

QString SettingsManager::settingsDirectory() const
{
    if (!m_settingsDirectory.isEmpty())
        return m_settingsDirectory;
    // Before any init: where init with an empty path would look.
    return QFileInfo(defaultSettingsFile()).absolutePath();
}

bool SettingsManager::protectionFlag(ProtectedWindow window) const
{
    const int i = int(window);
    return i >= 0 && i < int(m_protectionFlags.size()) ? m_protectionFlags[std::size_t(i)] : false;
}

void SettingsManager::setProtectionFlag(ProtectedWindow window, bool on)
{
    const int i = int(window);
    if (i >= 0 && i < int(m_protectionFlags.size()))
        m_protectionFlags[std::size_t(i)] = on;
}

// ---- reading ----------------------------------------------------------------

void SettingsManager::readArrays(SettingsKeyMap &s)
{
    serverSettingsList.clear();
    int n = beginBoundedReadArray(s, QStringLiteral("StreamerServer"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        ServerSettings r;
        ORVIX_READ(r, name);
        ORVIX_READ(r, address);
        ORVIX_READ(r, mountpoint);
        ORVIX_READ(r, user);
        ORVIX_READ(r, password);
        ORVIX_READ(r, streamID);
        ORVIX_READ(r, whip);
        ORVIX_READ(r, bearerToken);
        ORVIX_READ(r, icyName);
        ORVIX_READ(r, icyDescription);
        ORVIX_READ(r, icyGenre);
        ORVIX_READ(r, icyURL);
        ORVIX_READ(r, icyIRC);
        ORVIX_READ(r, icyICQ);
        ORVIX_READ(r, icyAIM);
        ORVIX_READ(r, port);
        ORVIX_READ(r, icecastProtocol);
        ORVIX_READ(r, serverType);
        ORVIX_READ(r, useEncryption);
        ORVIX_READ(r, icyIsPublic);
        ORVIX_READ(r, useICYMetadata);
        ORVIX_READ(r, customListenersURL);
        ORVIX_READ(r, customListenersMountpoint);
        ORVIX_READ(r, rtmpUrl);
        ORVIX_READ(r, rtmpStreamKey);
        ORVIX_READ(r, rtmpImageSource);
        ORVIX_READ(r, rtmpStillImagePath);
        ORVIX_READ(r, rtmpVideoWidth);
        ORVIX_READ(r, rtmpVideoHeight);
        ORVIX_READ(r, rtmpVideoFps);
        ORVIX_READ(r, rtmpVideoBitRate);
        serverSettingsList.append(r);
    }
    s.endArray();

    encoderSettingsList.clear();
    n = beginBoundedReadArray(s, QStringLiteral("Encoder"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        EncoderSettings e;
        e.name = s.value(QStringLiteral("name")).toString();
        e.codec = Encoder::Codec(s.value(QStringLiteral("codec"), int(e.codec)).toInt());
        switch (e.codec) {
        case Encoder::MP3:
            ORVIX_READ(e.mp3, bitRate);
            ORVIX_READ(e.mp3, sampleRate);
            ORVIX_READ(e.mp3, encodingMode);
            ORVIX_READ(e.mp3, stereoMode);
            ORVIX_READ(e.mp3, quality);
            ORVIX_READ(e.mp3, vbrQuality);
            ORVIX_READ(e.mp3, vbrMinBitRate);
            ORVIX_READ(e.mp3, vbrForceMinBitRate);
            ORVIX_READ(e.mp3, vbrMaxBitRate);
            ORVIX_READ(e.mp3, lowPassFreqActive);
            ORVIX_READ(e.mp3, lowPassWidthActive);
            ORVIX_READ(e.mp3, highPassFreqActive);
            ORVIX_READ(e.mp3, highPassWidthActive);
            ORVIX_READ(e.mp3, lowPassFreq);
            ORVIX_READ(e.mp3, lowPassWidth);
            ORVIX_READ(e.mp3, highPassFreq);
            ORVIX_READ(e.mp3, highPassWidth);
            break;
        case Encoder::AAC:
            ORVIX_READ(e.aac, bitRate);
            ORVIX_READ(e.aac, sampleRate);
            ORVIX_READ(e.aac, encodingMode);
            ORVIX_READ(e.aac, profile);
            ORVIX_READ(e.aac, manualBandwidth);
            ORVIX_READ(e.aac, enableManualBandwidth);
            ORVIX_READ(e.aac, afterburner);
            break;
        case Encoder::OPUS:
            ORVIX_READ(e.opus, bitRate);
            ORVIX_READ(e.opus, sampleRate);
            ORVIX_READ(e.opus, encodingMode);
            ORVIX_READ(e.opus, optimization);
            ORVIX_READ(e.opus, quality);
            ORVIX_READ(e.opus, maxBandwidth);
            break;
        case Encoder::VORBIS:
            ORVIX_READ(e.vorbis, bitRate);
            ORVIX_READ(e.vorbis, sampleRate);
            ORVIX_READ(e.vorbis, encodingMode);
            ORVIX_READ(e.vorbis, vbrQuality);
            ORVIX_READ(e.vorbis, abrMinBitrate);
            ORVIX_READ(e.vorbis, abrMaxBitrate);
            break;
        case Encoder::FLAC:
            ORVIX_READ(e.flac, bitDepth);
            ORVIX_READ(e.flac, sampleRate);
            break;
        case Encoder::WAV:
            ORVIX_READ(e.wav, bitDepth);
            break;
        }
        encoderSettingsList.append(e);
    }
    s.endArray();

    stationSettingsList.clear();
    n = beginBoundedReadArray(s, QStringLiteral("StreamerWidget"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        StationSettings r;
        ORVIX_READ(r, name);
        ORVIX_READ(r, serverName);
        ORVIX_READ(r, encoderName);
        ORVIX_READ(r, isEnabled);
        ORVIX_READ(r, infoLabelType);
        stationSettingsList.append(r);
    }
    s.endArray();

    schedulerSettingsList.clear();
    n = beginBoundedReadArray(s, QStringLiteral("Scheduler"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        SchedulerSettings r;
        ORVIX_READ(r, name);
        ORVIX_READ(r, schedulerAction);
        ORVIX_READ(r, schedulerInterval);
        ORVIX_READ(r, time);
        ORVIX_READ(r, stopTime);
        ORVIX_READ(r, date);
        ORVIX_READ(r, dayOfWeek);
        r.streamerList = s.value(QStringLiteral("streamerList")).toStringList();
        ORVIX_READ(r, dayOfMonth);
        ORVIX_READ(r, isEnabled);
        ORVIX_READ(r, allStreamers);
        ORVIX_READ(r, withStreaming);
        ORVIX_READ(r, withStreamingStart);
        ORVIX_READ(r, withStreamingStop);
        ORVIX_READ(r, useSpecificShowFile);
        ORVIX_READ(r, showFilePath);
        schedulerSettingsList.append(r);
    }
    s.endArray();
    if (schedulerSettingsList.isEmpty())
        setDefaultSchedulers();
}

void SettingsManager::readEffects(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("Equalizer"));
    ORVIX_READ(equalizerSettings, isEnabled);
    ORVIX_READ(equalizerSettings, routing);
    ORVIX_READ(equalizerSettings, presetName);
    {
        // A shorter list leaves the remaining bands; more than ten are ignored.
        const QVariantList bands = s.value(QStringLiteral("bands")).toList();
        const qsizetype count = std::min<qsizetype>(bands.size(), equalizerSettings.bands.size());
        for (qsizetype j = 0; j < count; ++j)
            equalizerSettings.bands[j] = bands.at(j).toDouble();
    }
    s.endGroup();

    s.beginGroup(QStringLiteral("Compressor"));
    ORVIX_READ(compressorSettings, isEnabled);
    ORVIX_READ(compressorSettings, routing);
    ORVIX_READ(compressorSettings, modeIdx);
    ORVIX_READ(compressorSettings, threshold);
    ORVIX_READ(compressorSettings, ratio);
    ORVIX_READ(compressorSettings, attack);
    ORVIX_READ(compressorSettings, release);
    ORVIX_READ(compressorSettings, makeupGainLog);
    s.endGroup();

    s.beginGroup(QStringLiteral("Limiter"));
    ORVIX_READ(limiterSettings, isEnabled);
    ORVIX_READ(limiterSettings, routing);
    ORVIX_READ(limiterSettings, preGainLog);
    ORVIX_READ(limiterSettings, ceiling);
    ORVIX_READ(limiterSettings, attack);
    ORVIX_READ(limiterSettings, release);
    s.endGroup();

    s.beginGroup(QStringLiteral("Vst3Fx"));
    ORVIX_READ(vst3FxSettings, bypassAll);
    ORVIX_READ(vst3FxSettings, rememberPluginSettings);
    ORVIX_READ(vst3FxSettings, routing);
    ORVIX_READ(vst3FxSettings, pluginsSearchFolder);
    vst3FxSettings.plugins.clear();
    const int n = beginBoundedReadArray(s, QStringLiteral("plugins"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        Vst3PluginSlot slot;
        slot.slotId = s.value(QStringLiteral("slotId")).toString();
        slot.pluginPath = s.value(QStringLiteral("pluginPath")).toString();
        slot.pluginClassUid = s.value(QStringLiteral("pluginClassUid")).toString();
        slot.isEnabled = s.value(QStringLiteral("isEnabled"), true).toBool();
        slot.editorVisible = s.value(QStringLiteral("editorVisible"), false).toBool();
        slot.crashedWhileLoading = s.value(QStringLiteral("crashedWhileLoading"), false).toBool();
        // The slot id names the state file: anything but a UUID is replaced.
        if (!isValidVst3SlotId(slot.slotId))
            slot.slotId = createVst3SlotId();
        if (slot.pluginPath.isEmpty())
            continue;
        vst3FxSettings.plugins.append(slot);
    }
    s.endArray();
    migrateLegacyVst3Keys(s);
    s.endGroup();
}

void SettingsManager::migrateLegacyVst3Keys(SettingsKeyMap &s)
{
    // In memory only: the keys leave the file in the save that writes the slot.
    const QString path = s.value(QStringLiteral("pluginPath"), QString()).toString();
    const QString classUid = s.value(QStringLiteral("pluginClassUid"), QString()).toString();
    if (vst3FxSettings.plugins.isEmpty() && !path.isEmpty()) {
        Vst3PluginSlot slot;
        slot.slotId = QUuid::createUuidV5(
            LegacySlotNamespace, (path + QLatin1Char('\n') + classUid).toUtf8())
                          .toString(QUuid::WithoutBraces);
        slot.pluginPath = path;
        slot.pluginClassUid = classUid;
        vst3FxSettings.plugins.append(slot);
        qDebug().noquote() << "VST3: Migrated legacy single plugin into the rack:" << path;
    }
    if (s.contains(QStringLiteral("pluginPath")) || s.contains(QStringLiteral("pluginClassUid"))) {
        s.remove(QStringLiteral("pluginPath"));
        s.remove(QStringLiteral("pluginClassUid"));
        m_migrationUnsaved = true;
    }

    const QString inlineState = s.value(QStringLiteral("pluginState"), QString()).toString();
    const QString identifier = s.value(QStringLiteral("pluginIdentifier"), QString()).toString();
    if (inlineState.isEmpty() || vst3FxSettings.plugins.isEmpty())
        return;
    m_migrationUnsaved = true;

    const QByteArray decoded = QByteArray::fromBase64(inlineState.toLatin1());
    const Vst3PluginSlot &first = vst3FxSettings.plugins.first();
    if (decoded.size() >= 17 && !first.pluginClassUid.isEmpty()) {
        const QByteArray payload = decoded.left(decoded.size() - 16);
        const QByteArray digest = decoded.right(16);
        if (md5(payload) == digest) {
            const QByteArray state = qUncompress(payload);
            if (!state.isEmpty()) {
                // Written to its file by the save; until then the slot reads it from here.
                const QString name = identifier.isEmpty() ? QStringLiteral("migrated") : identifier;
                m_pendingVst3State = PendingVst3State { name, first.pluginClassUid,
                    first.pluginPath, first.slotId, state, false };
                return;
            }
        }
    }
    // Damaged beyond use: nothing to keep.
    s.remove(QStringLiteral("pluginState"));
    s.remove(QStringLiteral("pluginIdentifier"));
}

void SettingsManager::readPlayer(SettingsKeyMap &s)
{
    PlayerSettings &p = playerSettings;
    s.beginGroup(QStringLiteral("Mixer"));
    ORVIX_READ(mixerSettings, input1Muted);
    ORVIX_READ(mixerSettings, input2Muted);
    ORVIX_READ(mixerSettings, playerMuted);
    ORVIX_READ(mixerSettings, monitorMuted);
    ORVIX_READ(mixerSettings, streamingMuted);
    ORVIX_READ(mixerSettings, recordingMuted);
    ORVIX_READ(mixerSettings, remoteMuted);
    ORVIX_READ(mixerSettings, input1MonitorEnabled);
    ORVIX_READ(mixerSettings, input2MonitorEnabled);
    ORVIX_READ(mixerSettings, playerMonitorEnabled);
    ORVIX_READ(mixerSettings, remoteMonitorEnabled);
    ORVIX_READ(mixerSettings, streamingMonitorEnabled);
    ORVIX_READ(mixerSettings, recordingMonitorEnabled);
    ORVIX_READ(mixerSettings, input1Gain);
    ORVIX_READ(mixerSettings, input2Gain);
    ORVIX_READ(mixerSettings, playerGain);
    ORVIX_READ(mixerSettings, streamingGain);
    ORVIX_READ(mixerSettings, recordingGain);
    ORVIX_READ(mixerSettings, remoteGain);
    ORVIX_READ(mixerSettings, monitorGain);
    ORVIX_READ(mixerSettings, masterGain);
    ORVIX_READ(mixerSettings, crossFader);
    ORVIX_READ(mixerSettings, windowGeometry);
    s.endGroup();

    s.beginGroup(QStringLiteral("Player"));
    ORVIX_READ(p, trackStorePath);
    p.libraryImportMode = s.value(QStringLiteral("libraryImportMode"), 1).toInt() == 1 ? 1 : 0;
    p.largeCopyNoticeShown = s.value(QStringLiteral("largeCopyNoticeShown"), false).toBool();
    p.skipLeadingSilence = s.value(QStringLiteral("skipLeadingSilence"), false).toBool();
    p.skipTrailingSilence = s.value(QStringLiteral("skipTrailingSilence"), false).toBool();
    p.padSkipLeadingSilence = s.value(QStringLiteral("padSkipLeadingSilence"), false).toBool();
    p.padSkipTrailingSilence = s.value(QStringLiteral("padSkipTrailingSilence"), false).toBool();
    p.silenceThresholdDb = s.value(QStringLiteral("silenceThresholdDb"), -50.0).toDouble();
    ORVIX_READ(p, crossfadeDuration);
    p.normalizationEnabled = s.value(QStringLiteral("normalizationEnabled"), false).toBool();
    ORVIX_READ(p, normalizationTargetLufs);
    ORVIX_READ(p, normalizationTruePeakCeilingDbtp);
    ORVIX_READ(p, normalizationMaxBoostDb);
    p.playbackMode = s.value(QStringLiteral("playbackMode"), 0).toInt() == 1 ? 1 : 0;
    ORVIX_READ(p, showEndAction);
    if (p.showEndAction != 1 && p.showEndAction != 2)
        p.showEndAction = 0;
    ORVIX_READ(p, crossfadeMode);
    if (p.crossfadeMode < 1 || p.crossfadeMode > 3)
        p.crossfadeMode = 0;
    ORVIX_READ(p, sortColumn);
    ORVIX_READ(p, sortOrder);
    p.dockState = s.value(QStringLiteral("dockState")).toByteArray();
    p.windowGeometry = s.value(QStringLiteral("windowGeometry")).toByteArray();
    p.showListHeaderState = s.value(QStringLiteral("showListHeaderState")).toByteArray();
    ORVIX_READ(p, showSoundboardCoverArt);
    ORVIX_READ(p, layoutLocked);
    ORVIX_READ(p, mixerDocked);
    p.currentShowPath = s.value(QStringLiteral("currentShowPath"), QString()).toString();
    p.showDirty = s.value(QStringLiteral("showDirty"), false).toBool();
    p.lastShowListDir = s.value(QStringLiteral("lastShowListDir"), QString()).toString();
    if (s.contains(QStringLiteral("showsFolder")))
        p.showsFolder = s.value(QStringLiteral("showsFolder"), QString()).toString();
    else
        p.showsFolder = !p.lastShowListDir.isEmpty() && QFileInfo(p.lastShowListDir).isDir()
            ? p.lastShowListDir
            : QString();
    ORVIX_READ(p, icyMetadataLegacyEncoding);
    p.soundboardPads.clear();
    const int pads = beginBoundedReadArray(s, QStringLiteral("soundboardPads"));
    for (int i = 0; i < pads; ++i) {
        s.setArrayIndex(i);
        p.soundboardPads.append(s.value(QStringLiteral("uid"), 0).toInt());
    }
    s.endArray();
    s.endGroup();
}

void SettingsManager::readStreamingAndAudio(SettingsKeyMap &s)
{
    StreamSettings &st = streamSettings;
    s.beginGroup(QStringLiteral("StreamSettings"));
    ORVIX_READ(st, startOnAppLaunch);
    ORVIX_READ(st, startStreamingOnSignalDetection);
    ORVIX_READ(st, stopStreamingOnSilenceDetection);
    ORVIX_READ(st, showListenerCount);
    ORVIX_READ(st, updateListenerCountInterval);
    ORVIX_READ(st, reconnectDelay);
    ORVIX_READ(st, reconnectMode);
    ORVIX_READ(st, playAudioAfterConnect);
    ORVIX_READ(st, connectAudioPath);
    ORVIX_READ(st, playAudioBeforeDisconnect);
    ORVIX_READ(st, disconnectAudioPath);
    ORVIX_READ(st, muteOtherAudioDuringOnAirJingle);
    ORVIX_READ(st, confirmDisconnectAll);
    s.endGroup();

    RecordSettings &r = recordSettings;
    s.beginGroup(QStringLiteral("RecordSettings"));
    ORVIX_READ(r, folder);
    ORVIX_READ(r, fileName);
    ORVIX_READ(r, encoderName);
    ORVIX_READ(r, fileSplitInterval);
    ORVIX_READ(r, fileSplitIsActive);
    ORVIX_READ(r, syncFileSplitToFullHour);
    ORVIX_READ(r, overwriteExistingFiles);
    ORVIX_READ(r, startRecordingOnConnect);
    ORVIX_READ(r, startRecordingWhenConnected);
    ORVIX_READ(r, stopRecordingOnDisconnect);
    ORVIX_READ(r, startRecordingOnAppLaunch);
    ORVIX_READ(r, startRecordingOnSignalDetection);
    ORVIX_READ(r, stopRecordingOnSilenceDetection);
    ORVIX_READ(r, deleteRecordingsOlderThanDaysEnabled);
    ORVIX_READ(r, deleteRecordingsOlderThanDaysValue);
    ORVIX_READ(r, confirmStopRecording);
    ORVIX_READ(r, recordAsM4A);
    ORVIX_READ(r, infoLabelType);
    s.endGroup();

    AudioSettings &a = audioSettings;
    s.beginGroup(QStringLiteral("AudioSettings"));
    ORVIX_READ(a, sampleRate);
    ORVIX_READ(a, globalAudioBufferDuration);
    readValue(s, QStringLiteral("input1Name"), a.input1.name);
    readValue(s, QStringLiteral("input2Name"), a.input2.name);
    readValue(s, QStringLiteral("monitorName"), a.monitor.name);
    const auto anyDeviceStartsWith = [&a](const QString &prefix) {
        return a.input1.name.startsWith(prefix) || a.input2.name.startsWith(prefix)
            || a.monitor.name.startsWith(prefix);
    };
    if (anyDeviceStartsWith(QStringLiteral("[DirectSound]")))
        a.includeDirectSound = true;
    readValue(s, QStringLiteral("input1LeftChannelIndex"), a.input1.leftChannelIndex);
    readValue(s, QStringLiteral("input1RightChannelIndex"), a.input1.rightChannelIndex);
    readValue(s, QStringLiteral("input1SumLRToMono"), a.input1.sumLRToMono);
    readValue(s, QStringLiteral("input2LeftChannelIndex"), a.input2.leftChannelIndex);
    readValue(s, QStringLiteral("input2RightChannelIndex"), a.input2.rightChannelIndex);
    readValue(s, QStringLiteral("input2SumLRToMono"), a.input2.sumLRToMono);
    readValue(s, QStringLiteral("monitorLeftChannelIndex"), a.monitor.leftChannelIndex);
    readValue(s, QStringLiteral("monitorRightChannelIndex"), a.monitor.rightChannelIndex);
    ORVIX_READ(a, effectsOrder);
    ORVIX_READ(a, streamingChannelMode);
    ORVIX_READ(a, recordingChannelMode);
    ORVIX_READ(a, duckingIsEnabled);
    ORVIX_READ(a, duckingThreshold);
    ORVIX_READ(a, duckingAmount);
    ORVIX_READ(a, duckingEnvelopeAttack);
    ORVIX_READ(a, duckingEnvelopeRelease);
    ORVIX_READ(a, duckingDestination);
    ORVIX_READ(a, signalThreshold);
    ORVIX_READ(a, silenceThreshold);
    ORVIX_READ(a, signalDuration);
    ORVIX_READ(a, silenceDuration);
    ORVIX_READ(a, disableDithering);
    ORVIX_READ(a, bufferSizeWarningShown);
    ORVIX_READ(a, defaultInputDeviceInitialized);
    if (anyDeviceStartsWith(QStringLiteral("[ASIO]")))
        a.enableASIO = true;
    else
        ORVIX_READ(a, enableASIO);
    s.endGroup();
}

void SettingsManager::readNetworkGroups(SettingsKeyMap &s)
{
    SongUpdateSettings &u = songUpdateSettings;
    s.beginGroup(QStringLiteral("SongUpdateSettings"));
    ORVIX_READ(u, updateFromTextFile);
    ORVIX_READ(u, songFileOutputFormat);
    ORVIX_READ(u, songFileReadMode);
    ORVIX_READ(u, textFilePath);
    ORVIX_READ(u, updateFromWindowTitle);
    ORVIX_READ(u, windowTitleAppName);
    ORVIX_READ(u, windowTitleRemoveText);
    ORVIX_READ(u, updateFromApplication);
    ORVIX_READ(u, applicationName);
    ORVIX_READ(u, applicationOutputFormat);
    ORVIX_READ(u, updateFromURL);
    ORVIX_READ(u, updateInterval);
    ORVIX_READ(u, URL);
    ORVIX_READ(u, updateFromOrvixPlayer);
    ORVIX_READ(u, orvixPlayerOutputFormat);
    ORVIX_READ(u, updateFromNetwork);
    ORVIX_READ(u, port);
    ORVIX_READ(u, protocol);
    ORVIX_READ(u, networkInputFormat);
    ORVIX_READ(u, networkOutputFormat);
    ORVIX_READ(u, songPrefix);
    ORVIX_READ(u, songSuffix);
    ORVIX_READ(u, updateDelay);
    ORVIX_READ(u, forceUTF8);
    s.endGroup();

    SongProtocolSettings &p = songProtocolSettings;
    s.beginGroup(QStringLiteral("SongProtocolSettings"));
    ORVIX_READ(p, writeProtocolFile);
    p.folder = s.value(QStringLiteral("folder"), getDefaultDocumentsFolder()).toString();
    ORVIX_READ(p, fileName);
    ORVIX_READ(p, songFormat);
    ORVIX_READ(p, delimiter);
    s.endGroup();

    s.beginGroup(QStringLiteral("NetworkControlSettings"));
    ORVIX_READ(networkControlSettings, port);
    ORVIX_READ(networkControlSettings, allowFrom);
    s.endGroup();

    WebRemoteSettings &w = webRemoteSettings;
    s.beginGroup(QStringLiteral("WebRemoteSettings"));
    ORVIX_READ(w, allowFrom);
    w.allowFrom = QStringLiteral("Disabled"); // local-network access stays off
    ORVIX_READ(w, port);
    ORVIX_READ(w, password);
    ORVIX_READ(w, cloudDeviceId);
    ORVIX_READ(w, cloudPassword);
    ORVIX_READ(w, cloudAccount);
    ORVIX_READ(w, cloudPairingCode);
    ORVIX_READ(w, cloudSignupPassword);
    s.endGroup();
}

void SettingsManager::readMidi(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("MIDIControlSettings"));
    ORVIX_READ(midiControlSettings, deviceName);
    QList<MIDICommand> &commands = midiControlSettings.MIDICommands;
    const int n = beginBoundedReadArray(s, QStringLiteral("MIDICommands"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        const QString name = s.value(QStringLiteral("commandName"), QString()).toString();
        auto it = std::find_if(commands.begin(), commands.end(),
            [&name](const MIDICommand &c) { return c.name == name; });
        if (it == commands.end())
            continue;
        it->mode = CommandMode(s.value(QStringLiteral("mode"), int(it->mode)).toInt());
        ORVIX_READ(*it, isEnabled);
        ORVIX_READ(*it, softTakeover);
        readUInt8(s, QStringLiteral("channel"), it->channel);
        readUInt8(s, QStringLiteral("messageNumber"), it->messageNumber);
        readUInt8(s, QStringLiteral("messageType"), it->messageType);
    }
    s.endArray();
    s.endGroup();
}

void SettingsManager::readMiscGroups(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("OrvixLinkSettings"));
    ORVIX_READ(orvixLinkSettings, serverEnabled);
    ORVIX_READ(orvixLinkSettings, listenPort);
    ORVIX_READ(orvixLinkSettings, serverPassword);
    s.endGroup();

    NotificationSettings &n = notificationSettings;
    s.beginGroup(QStringLiteral("NotificationSettings"));
    ORVIX_READ(n, mailServer);
    ORVIX_READ(n, mailPort);
    ORVIX_READ(n, useTLS);
    ORVIX_READ(n, mailUser);
    ORVIX_READ(n, mailPassword);
    ORVIX_READ(n, mailSender);
    ORVIX_READ(n, mailRecipient);
    ORVIX_READ(n, sendMailWhenConnected);
    ORVIX_READ(n, sendMailWhenDisconnected);
    ORVIX_READ(n, sendMailWhenRecordingStarted);
    ORVIX_READ(n, sendMailWhenRecordingStopped);
    ORVIX_READ(n, sendMailWhenRecordingFileSplit);
    ORVIX_READ(n, sendMailWhenSongUpdated);
    ORVIX_READ(n, sendMailWhenSilenceDetected);
    ORVIX_READ(n, sendMailWhenSignalDetected);
    ORVIX_READ(n, mailSubject);
    ORVIX_READ(n, mailBody);
    ORVIX_READ(n, httpMethod);
    ORVIX_READ(n, openURLWhenConnected);
    ORVIX_READ(n, openURLWhenDisconnected);
    ORVIX_READ(n, openURLWhenRecordingStarted);
    ORVIX_READ(n, openURLWhenRecordingStopped);
    ORVIX_READ(n, openURLWhenRecordingFileSplit);
    ORVIX_READ(n, openURLWhenSongUpdated);
    ORVIX_READ(n, openURLWhenSilenceDetected);
    ORVIX_READ(n, openURLWhenSignalDetected);
    ORVIX_READ(n, connectedURL);
    ORVIX_READ(n, disconnectedURL);
    ORVIX_READ(n, recordingStartedURL);
    ORVIX_READ(n, recordingStoppedURL);
    ORVIX_READ(n, recordingFileSplitURL);
    ORVIX_READ(n, songUpdatedURL);
    ORVIX_READ(n, silenceDetectedURL);
    ORVIX_READ(n, signalDetectedURL);
    s.endGroup();

    s.beginGroup(QStringLiteral("SecuritySettings"));
    ORVIX_READ(securitySettings, caCertFile);
    ORVIX_READ(securitySettings, caCertFolder);
    ORVIX_READ(securitySettings, ignoreAllSSLErrors);
    ORVIX_READ(securitySettings, allowHostnameMismatch);
    ORVIX_READ(securitySettings, allowSelfSignedCertificates);
    ORVIX_READ(securitySettings, allowExpiredCertificates);
    s.endGroup();

    MiscSettings &m = miscSettings;
    s.beginGroup(QStringLiteral("MiscSettings"));
    ORVIX_READ(m, checkForUpdates);
    ORVIX_READ(m, stayOnTop);
    ORVIX_READ(m, rememberWindowGeometry);
    ORVIX_READ(m, minimizeToTray);
    ORVIX_READ(m, confirmOnCloseMode);
    ORVIX_READ(m, customWindowTitle);
    ORVIX_READ(m, windowGeometry);
    ORVIX_READ(m, logLevel);
    ORVIX_READ(m, uiScalePercent);
    ORVIX_READ(m, themeName);
    ORVIX_READ(m, languageCode);
    ORVIX_READ(m, meterFillStyle);
    ORVIX_READ(m, showShortTermLUFS);
    s.endGroup();
}

// ---- writing ----------------------------------------------------------------

void SettingsManager::writeArrays(SettingsKeyMap &s)
{
    s.remove(QStringLiteral("StreamerServer"));
    s.beginWriteArray(QStringLiteral("StreamerServer"));
    for (qsizetype i = 0; i < serverSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const ServerSettings &r = serverSettingsList.at(i);
        ORVIX_WRITE(r, name);
        ORVIX_WRITE(r, address);
        ORVIX_WRITE(r, mountpoint);
        ORVIX_WRITE(r, user);
        ORVIX_WRITE(r, password);
        ORVIX_WRITE(r, streamID);
        ORVIX_WRITE(r, whip);
        ORVIX_WRITE(r, bearerToken);
        ORVIX_WRITE(r, icyName);
        ORVIX_WRITE(r, icyDescription);
        ORVIX_WRITE(r, icyGenre);
        ORVIX_WRITE(r, icyURL);
        ORVIX_WRITE(r, icyIRC);
        ORVIX_WRITE(r, icyICQ);
        ORVIX_WRITE(r, icyAIM);
        ORVIX_WRITE(r, port);
        ORVIX_WRITE(r, icecastProtocol);
        ORVIX_WRITE(r, serverType);
        ORVIX_WRITE(r, useEncryption);
        ORVIX_WRITE(r, icyIsPublic);
        ORVIX_WRITE(r, useICYMetadata);
        ORVIX_WRITE(r, customListenersURL);
        ORVIX_WRITE(r, customListenersMountpoint);
        ORVIX_WRITE(r, rtmpUrl);
        ORVIX_WRITE(r, rtmpStreamKey);
        ORVIX_WRITE(r, rtmpImageSource);
        ORVIX_WRITE(r, rtmpStillImagePath);
        ORVIX_WRITE(r, rtmpVideoWidth);
        ORVIX_WRITE(r, rtmpVideoHeight);
        ORVIX_WRITE(r, rtmpVideoFps);
        ORVIX_WRITE(r, rtmpVideoBitRate);
    }
    s.endArray();

    s.remove(QStringLiteral("Encoder"));
    s.beginWriteArray(QStringLiteral("Encoder"));
    for (qsizetype i = 0; i < encoderSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const EncoderSettings &e = encoderSettingsList.at(i);
        ORVIX_WRITE(e, name);
        s.setValue(QStringLiteral("codec"), int(e.codec));
        switch (e.codec) {
        case Encoder::MP3:
            ORVIX_WRITE(e.mp3, bitRate);
            ORVIX_WRITE(e.mp3, sampleRate);
            ORVIX_WRITE(e.mp3, encodingMode);
            ORVIX_WRITE(e.mp3, stereoMode);
            ORVIX_WRITE(e.mp3, quality);
            ORVIX_WRITE(e.mp3, vbrQuality);
            ORVIX_WRITE(e.mp3, vbrMinBitRate);
            ORVIX_WRITE(e.mp3, vbrForceMinBitRate);
            ORVIX_WRITE(e.mp3, vbrMaxBitRate);
            ORVIX_WRITE(e.mp3, lowPassFreqActive);
            ORVIX_WRITE(e.mp3, lowPassWidthActive);
            ORVIX_WRITE(e.mp3, highPassFreqActive);
            ORVIX_WRITE(e.mp3, highPassWidthActive);
            ORVIX_WRITE(e.mp3, lowPassFreq);
            ORVIX_WRITE(e.mp3, lowPassWidth);
            ORVIX_WRITE(e.mp3, highPassFreq);
            ORVIX_WRITE(e.mp3, highPassWidth);
            break;
        case Encoder::AAC:
            ORVIX_WRITE(e.aac, bitRate);
            ORVIX_WRITE(e.aac, sampleRate);
            ORVIX_WRITE(e.aac, encodingMode);
            ORVIX_WRITE(e.aac, profile);
            ORVIX_WRITE(e.aac, manualBandwidth);
            ORVIX_WRITE(e.aac, enableManualBandwidth);
            ORVIX_WRITE(e.aac, afterburner);
            break;
        case Encoder::OPUS:
            ORVIX_WRITE(e.opus, bitRate);
            ORVIX_WRITE(e.opus, sampleRate);
            ORVIX_WRITE(e.opus, encodingMode);
            ORVIX_WRITE(e.opus, optimization);
            ORVIX_WRITE(e.opus, quality);
            ORVIX_WRITE(e.opus, maxBandwidth);
            break;
        case Encoder::VORBIS:
            ORVIX_WRITE(e.vorbis, bitRate);
            ORVIX_WRITE(e.vorbis, sampleRate);
            ORVIX_WRITE(e.vorbis, encodingMode);
            ORVIX_WRITE(e.vorbis, vbrQuality);
            ORVIX_WRITE(e.vorbis, abrMinBitrate);
            ORVIX_WRITE(e.vorbis, abrMaxBitrate);
            break;
        case Encoder::FLAC:
            ORVIX_WRITE(e.flac, bitDepth);
            ORVIX_WRITE(e.flac, sampleRate);
            break;
        case Encoder::WAV:
            ORVIX_WRITE(e.wav, bitDepth);
            break;
        }
    }
    s.endArray();

    s.remove(QStringLiteral("StreamerWidget"));
    s.beginWriteArray(QStringLiteral("StreamerWidget"));
    for (qsizetype i = 0; i < stationSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const StationSettings &r = stationSettingsList.at(i);
        ORVIX_WRITE(r, name);
        ORVIX_WRITE(r, serverName);
        ORVIX_WRITE(r, encoderName);
        ORVIX_WRITE(r, isEnabled);
        ORVIX_WRITE(r, infoLabelType);
    }
    s.endArray();

    s.remove(QStringLiteral("Scheduler"));
    s.beginWriteArray(QStringLiteral("Scheduler"));
    for (qsizetype i = 0; i < schedulerSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const SchedulerSettings &r = schedulerSettingsList.at(i);
        ORVIX_WRITE(r, name);
        ORVIX_WRITE(r, schedulerAction);
        ORVIX_WRITE(r, schedulerInterval);
        ORVIX_WRITE(r, time);
        ORVIX_WRITE(r, stopTime);
        ORVIX_WRITE(r, date);
        ORVIX_WRITE(r, dayOfWeek);
        ORVIX_WRITE(r, streamerList);
        ORVIX_WRITE(r, dayOfMonth);
        ORVIX_WRITE(r, isEnabled);
        ORVIX_WRITE(r, allStreamers);
        ORVIX_WRITE(r, withStreaming);
        ORVIX_WRITE(r, withStreamingStart);
        ORVIX_WRITE(r, withStreamingStop);
        ORVIX_WRITE(r, useSpecificShowFile);
        ORVIX_WRITE(r, showFilePath);
    }
    s.endArray();
}

void SettingsManager::writeEffects(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("Equalizer"));
    ORVIX_WRITE(equalizerSettings, isEnabled);
    ORVIX_WRITE(equalizerSettings, routing);
    ORVIX_WRITE(equalizerSettings, presetName);
    {
        QVariantList bands;
        for (double gain : std::as_const(equalizerSettings.bands))
            bands.append(gain);
        s.setValue(QStringLiteral("bands"), bands);
    }
    s.endGroup();

    s.beginGroup(QStringLiteral("Compressor"));
    ORVIX_WRITE(compressorSettings, isEnabled);
    ORVIX_WRITE(compressorSettings, routing);
    ORVIX_WRITE(compressorSettings, modeIdx);
    ORVIX_WRITE(compressorSettings, threshold);
    ORVIX_WRITE(compressorSettings, ratio);
    ORVIX_WRITE(compressorSettings, attack);
    ORVIX_WRITE(compressorSettings, release);
    ORVIX_WRITE(compressorSettings, makeupGainLog);
    s.endGroup();

    s.beginGroup(QStringLiteral("Limiter"));
    ORVIX_WRITE(limiterSettings, isEnabled);
    ORVIX_WRITE(limiterSettings, routing);
    ORVIX_WRITE(limiterSettings, preGainLog);
    ORVIX_WRITE(limiterSettings, ceiling);
    ORVIX_WRITE(limiterSettings, attack);
    ORVIX_WRITE(limiterSettings, release);
    s.endGroup();

    s.beginGroup(QStringLiteral("Vst3Fx"));
    ORVIX_WRITE(vst3FxSettings, bypassAll);
    ORVIX_WRITE(vst3FxSettings, rememberPluginSettings);
    ORVIX_WRITE(vst3FxSettings, routing);
    ORVIX_WRITE(vst3FxSettings, pluginsSearchFolder);
    // Not removed first: the size key alone bounds the array.
    s.beginWriteArray(QStringLiteral("plugins"));
    for (qsizetype i = 0; i < vst3FxSettings.plugins.size(); ++i) {
        s.setArrayIndex(int(i));
        const Vst3PluginSlot &slot = vst3FxSettings.plugins.at(i);
        ORVIX_WRITE(slot, slotId);
        ORVIX_WRITE(slot, pluginPath);
        ORVIX_WRITE(slot, pluginClassUid);
        ORVIX_WRITE(slot, isEnabled);
        ORVIX_WRITE(slot, editorVisible);
        ORVIX_WRITE(slot, crashedWhileLoading);
    }
    s.endArray();
    s.endGroup();
}

void SettingsManager::writePlayer(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("Mixer"));
    ORVIX_WRITE(mixerSettings, input1Muted);
    ORVIX_WRITE(mixerSettings, input2Muted);
    ORVIX_WRITE(mixerSettings, playerMuted);
    ORVIX_WRITE(mixerSettings, monitorMuted);
    ORVIX_WRITE(mixerSettings, streamingMuted);
    ORVIX_WRITE(mixerSettings, recordingMuted);
    ORVIX_WRITE(mixerSettings, remoteMuted);
    ORVIX_WRITE(mixerSettings, input1MonitorEnabled);
    ORVIX_WRITE(mixerSettings, input2MonitorEnabled);
    ORVIX_WRITE(mixerSettings, playerMonitorEnabled);
    ORVIX_WRITE(mixerSettings, remoteMonitorEnabled);
    ORVIX_WRITE(mixerSettings, streamingMonitorEnabled);
    ORVIX_WRITE(mixerSettings, recordingMonitorEnabled);
    ORVIX_WRITE(mixerSettings, input1Gain);
    ORVIX_WRITE(mixerSettings, input2Gain);
    ORVIX_WRITE(mixerSettings, playerGain);
    ORVIX_WRITE(mixerSettings, streamingGain);
    ORVIX_WRITE(mixerSettings, recordingGain);
    ORVIX_WRITE(mixerSettings, remoteGain);
    ORVIX_WRITE(mixerSettings, monitorGain);
    ORVIX_WRITE(mixerSettings, masterGain);
    ORVIX_WRITE(mixerSettings, crossFader);
    ORVIX_WRITE(mixerSettings, windowGeometry);
    s.endGroup();

    const PlayerSettings &p = playerSettings;
    s.beginGroup(QStringLiteral("Player"));
    ORVIX_WRITE(p, trackStorePath);
    ORVIX_WRITE(p, libraryImportMode);
    ORVIX_WRITE(p, largeCopyNoticeShown);
    ORVIX_WRITE(p, skipLeadingSilence);
    ORVIX_WRITE(p, skipTrailingSilence);
    ORVIX_WRITE(p, padSkipLeadingSilence);
    ORVIX_WRITE(p, padSkipTrailingSilence);
    ORVIX_WRITE(p, silenceThresholdDb);
    ORVIX_WRITE(p, crossfadeDuration);
    ORVIX_WRITE(p, normalizationEnabled);
    ORVIX_WRITE(p, normalizationTargetLufs);
    ORVIX_WRITE(p, normalizationTruePeakCeilingDbtp);
    ORVIX_WRITE(p, normalizationMaxBoostDb);
    ORVIX_WRITE(p, playbackMode);
    ORVIX_WRITE(p, showEndAction);
    ORVIX_WRITE(p, crossfadeMode);
    ORVIX_WRITE(p, sortColumn);
    ORVIX_WRITE(p, sortOrder);
    ORVIX_WRITE(p, dockState);
    ORVIX_WRITE(p, windowGeometry);
    ORVIX_WRITE(p, showListHeaderState);
    ORVIX_WRITE(p, showSoundboardCoverArt);
    ORVIX_WRITE(p, layoutLocked);
    ORVIX_WRITE(p, mixerDocked);
    ORVIX_WRITE(p, currentShowPath);
    ORVIX_WRITE(p, showDirty);
    ORVIX_WRITE(p, lastShowListDir);
    ORVIX_WRITE(p, showsFolder);
    ORVIX_WRITE(p, icyMetadataLegacyEncoding);
    // Size given up front and not removed: stale elements beyond it are ignored.
    s.beginWriteArray(QStringLiteral("soundboardPads"), int(p.soundboardPads.size()));
    for (qsizetype i = 0; i < p.soundboardPads.size(); ++i) {
        s.setArrayIndex(int(i));
        s.setValue(QStringLiteral("uid"), p.soundboardPads.at(i));
    }
    s.endArray();
    s.endGroup();
}

void SettingsManager::writeStreamingAndAudio(SettingsKeyMap &s)
{
    const StreamSettings &st = streamSettings;
    s.beginGroup(QStringLiteral("StreamSettings"));
    ORVIX_WRITE(st, startOnAppLaunch);
    ORVIX_WRITE(st, startStreamingOnSignalDetection);
    ORVIX_WRITE(st, stopStreamingOnSilenceDetection);
    ORVIX_WRITE(st, showListenerCount);
    ORVIX_WRITE(st, updateListenerCountInterval);
    ORVIX_WRITE(st, reconnectDelay);
    ORVIX_WRITE(st, reconnectMode);
    ORVIX_WRITE(st, playAudioAfterConnect);
    ORVIX_WRITE(st, connectAudioPath);
    ORVIX_WRITE(st, playAudioBeforeDisconnect);
    ORVIX_WRITE(st, disconnectAudioPath);
    ORVIX_WRITE(st, muteOtherAudioDuringOnAirJingle);
    ORVIX_WRITE(st, confirmDisconnectAll);
    s.endGroup();

    const RecordSettings &r = recordSettings;
    s.beginGroup(QStringLiteral("RecordSettings"));
    ORVIX_WRITE(r, folder);
    ORVIX_WRITE(r, fileName);
    ORVIX_WRITE(r, encoderName);
    ORVIX_WRITE(r, fileSplitInterval);
    ORVIX_WRITE(r, fileSplitIsActive);
    ORVIX_WRITE(r, syncFileSplitToFullHour);
    ORVIX_WRITE(r, overwriteExistingFiles);
    ORVIX_WRITE(r, startRecordingOnConnect);
    ORVIX_WRITE(r, startRecordingWhenConnected);
    ORVIX_WRITE(r, stopRecordingOnDisconnect);
    ORVIX_WRITE(r, startRecordingOnAppLaunch);
    ORVIX_WRITE(r, startRecordingOnSignalDetection);
    ORVIX_WRITE(r, stopRecordingOnSilenceDetection);
    ORVIX_WRITE(r, deleteRecordingsOlderThanDaysEnabled);
    ORVIX_WRITE(r, deleteRecordingsOlderThanDaysValue);
    ORVIX_WRITE(r, confirmStopRecording);
    ORVIX_WRITE(r, recordAsM4A);
    ORVIX_WRITE(r, infoLabelType);
    s.endGroup();

    const AudioSettings &a = audioSettings;
    s.beginGroup(QStringLiteral("AudioSettings"));
    ORVIX_WRITE(a, sampleRate);
    s.setValue(QStringLiteral("input1Name"), a.input1.name);
    s.setValue(QStringLiteral("input1LeftChannelIndex"), a.input1.leftChannelIndex);
    s.setValue(QStringLiteral("input1RightChannelIndex"), a.input1.rightChannelIndex);
    s.setValue(QStringLiteral("input1SumLRToMono"), a.input1.sumLRToMono);
    s.setValue(QStringLiteral("input2Name"), a.input2.name);
    s.setValue(QStringLiteral("input2LeftChannelIndex"), a.input2.leftChannelIndex);
    s.setValue(QStringLiteral("input2RightChannelIndex"), a.input2.rightChannelIndex);
    s.setValue(QStringLiteral("input2SumLRToMono"), a.input2.sumLRToMono);
    s.setValue(QStringLiteral("monitorName"), a.monitor.name);
    s.setValue(QStringLiteral("monitorLeftChannelIndex"), a.monitor.leftChannelIndex);
    s.setValue(QStringLiteral("monitorRightChannelIndex"), a.monitor.rightChannelIndex);
    ORVIX_WRITE(a, effectsOrder);
    ORVIX_WRITE(a, streamingChannelMode);
    ORVIX_WRITE(a, recordingChannelMode);
    ORVIX_WRITE(a, enableASIO);
    ORVIX_WRITE(a, duckingIsEnabled);
    ORVIX_WRITE(a, duckingThreshold);
    ORVIX_WRITE(a, duckingAmount);
    ORVIX_WRITE(a, duckingEnvelopeAttack);
    ORVIX_WRITE(a, duckingEnvelopeRelease);
    ORVIX_WRITE(a, duckingDestination);
    ORVIX_WRITE(a, globalAudioBufferDuration);
    ORVIX_WRITE(a, signalThreshold);
    ORVIX_WRITE(a, silenceThreshold);
    ORVIX_WRITE(a, signalDuration);
    ORVIX_WRITE(a, silenceDuration);
    ORVIX_WRITE(a, disableDithering);
    ORVIX_WRITE(a, bufferSizeWarningShown);
    ORVIX_WRITE(a, defaultInputDeviceInitialized);
    s.endGroup();
}

void SettingsManager::writeNetworkGroups(SettingsKeyMap &s)
{
    const SongUpdateSettings &u = songUpdateSettings;
    s.beginGroup(QStringLiteral("SongUpdateSettings"));
    ORVIX_WRITE(u, updateFromTextFile);
    ORVIX_WRITE(u, songFileOutputFormat);
    ORVIX_WRITE(u, songFileReadMode);
    ORVIX_WRITE(u, textFilePath);
    ORVIX_WRITE(u, updateFromWindowTitle);
    ORVIX_WRITE(u, windowTitleAppName);
    ORVIX_WRITE(u, windowTitleRemoveText);
    ORVIX_WRITE(u, updateFromApplication);
    ORVIX_WRITE(u, applicationName);
    ORVIX_WRITE(u, applicationOutputFormat);
    ORVIX_WRITE(u, updateFromURL);
    ORVIX_WRITE(u, updateInterval);
    ORVIX_WRITE(u, URL);
    ORVIX_WRITE(u, updateFromOrvixPlayer);
    ORVIX_WRITE(u, orvixPlayerOutputFormat);
    ORVIX_WRITE(u, updateFromNetwork);
    ORVIX_WRITE(u, port);
    ORVIX_WRITE(u, protocol);
    ORVIX_WRITE(u, networkInputFormat);
    ORVIX_WRITE(u, networkOutputFormat);
    ORVIX_WRITE(u, songPrefix);
    ORVIX_WRITE(u, songSuffix);
    ORVIX_WRITE(u, updateDelay);
    ORVIX_WRITE(u, forceUTF8);
    s.endGroup();

    const SongProtocolSettings &p = songProtocolSettings;
    s.beginGroup(QStringLiteral("SongProtocolSettings"));
    ORVIX_WRITE(p, writeProtocolFile);
    ORVIX_WRITE(p, folder);
    ORVIX_WRITE(p, fileName);
    ORVIX_WRITE(p, songFormat);
    ORVIX_WRITE(p, delimiter);
    s.endGroup();

    s.beginGroup(QStringLiteral("NetworkControlSettings"));
    ORVIX_WRITE(networkControlSettings, port);
    ORVIX_WRITE(networkControlSettings, allowFrom);
    s.endGroup();

    const WebRemoteSettings &w = webRemoteSettings;
    s.beginGroup(QStringLiteral("WebRemoteSettings"));
    ORVIX_WRITE(w, allowFrom);
    ORVIX_WRITE(w, port);
    ORVIX_WRITE(w, password);
    ORVIX_WRITE(w, cloudDeviceId);
    ORVIX_WRITE(w, cloudPassword);
    ORVIX_WRITE(w, cloudAccount);
    ORVIX_WRITE(w, cloudPairingCode);
    ORVIX_WRITE(w, cloudSignupPassword);
    s.endGroup();
}

void SettingsManager::writeMidi(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("MIDIControlSettings"));
    ORVIX_WRITE(midiControlSettings, deviceName);
    s.remove(QStringLiteral("MIDICommands"));
    s.beginWriteArray(QStringLiteral("MIDICommands"));
    const QList<MIDICommand> &commands = midiControlSettings.MIDICommands;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        s.setArrayIndex(int(i));
        const MIDICommand &c = commands.at(i);
        s.setValue(QStringLiteral("commandName"), c.name);
        s.setValue(QStringLiteral("mode"), int(c.mode));
        s.setValue(QStringLiteral("isEnabled"), c.isEnabled);
        s.setValue(QStringLiteral("softTakeover"), c.softTakeover);
        s.setValue(QStringLiteral("channel"), int(c.channel));
        s.setValue(QStringLiteral("messageNumber"), int(c.messageNumber));
        s.setValue(QStringLiteral("messageType"), int(c.messageType));
    }
    s.endArray();
    s.endGroup();
}

void SettingsManager::writeMiscGroups(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("OrvixLinkSettings"));
    ORVIX_WRITE(orvixLinkSettings, serverEnabled);
    ORVIX_WRITE(orvixLinkSettings, listenPort);
    ORVIX_WRITE(orvixLinkSettings, serverPassword);
    s.endGroup();

    const NotificationSettings &n = notificationSettings;
    s.beginGroup(QStringLiteral("NotificationSettings"));
    ORVIX_WRITE(n, mailServer);
    ORVIX_WRITE(n, mailPort);
    ORVIX_WRITE(n, useTLS);
    ORVIX_WRITE(n, mailUser);
    ORVIX_WRITE(n, mailPassword);
    ORVIX_WRITE(n, mailSender);
    ORVIX_WRITE(n, mailRecipient);
    ORVIX_WRITE(n, sendMailWhenConnected);
    ORVIX_WRITE(n, sendMailWhenDisconnected);
    ORVIX_WRITE(n, sendMailWhenRecordingStarted);
    ORVIX_WRITE(n, sendMailWhenRecordingStopped);
    ORVIX_WRITE(n, sendMailWhenRecordingFileSplit);
    ORVIX_WRITE(n, sendMailWhenSongUpdated);
    ORVIX_WRITE(n, sendMailWhenSilenceDetected);
    ORVIX_WRITE(n, sendMailWhenSignalDetected);
    ORVIX_WRITE(n, mailSubject);
    ORVIX_WRITE(n, mailBody);
    ORVIX_WRITE(n, httpMethod);
    ORVIX_WRITE(n, openURLWhenConnected);
    ORVIX_WRITE(n, openURLWhenDisconnected);
    ORVIX_WRITE(n, openURLWhenRecordingStarted);
    ORVIX_WRITE(n, openURLWhenRecordingStopped);
    ORVIX_WRITE(n, openURLWhenRecordingFileSplit);
    ORVIX_WRITE(n, openURLWhenSongUpdated);
    ORVIX_WRITE(n, openURLWhenSilenceDetected);
    ORVIX_WRITE(n, openURLWhenSignalDetected);
    ORVIX_WRITE(n, connectedURL);
    ORVIX_WRITE(n, disconnectedURL);
    ORVIX_WRITE(n, recordingStartedURL);
    ORVIX_WRITE(n, recordingStoppedURL);
    ORVIX_WRITE(n, recordingFileSplitURL);
    ORVIX_WRITE(n, songUpdatedURL);
    ORVIX_WRITE(n, silenceDetectedURL);
    ORVIX_WRITE(n, signalDetectedURL);
    s.endGroup();

    s.beginGroup(QStringLiteral("SecuritySettings"));
    ORVIX_WRITE(securitySettings, caCertFile);
    ORVIX_WRITE(securitySettings, caCertFolder);
    ORVIX_WRITE(securitySettings, ignoreAllSSLErrors);
    ORVIX_WRITE(securitySettings, allowHostnameMismatch);
    ORVIX_WRITE(securitySettings, allowSelfSignedCertificates);
    ORVIX_WRITE(securitySettings, allowExpiredCertificates);
    s.endGroup();

    const MiscSettings &m = miscSettings;
    s.beginGroup(QStringLiteral("MiscSettings"));
    ORVIX_WRITE(m, checkForUpdates);
    ORVIX_WRITE(m, stayOnTop);
    ORVIX_WRITE(m, rememberWindowGeometry);
    ORVIX_WRITE(m, minimizeToTray);
    ORVIX_WRITE(m, confirmOnCloseMode);
    ORVIX_WRITE(m, customWindowTitle);
    ORVIX_WRITE(m, windowGeometry);
    ORVIX_WRITE(m, logLevel);
    ORVIX_WRITE(m, uiScalePercent);
    ORVIX_WRITE(m, themeName);
    ORVIX_WRITE(m, languageCode);
    ORVIX_WRITE(m, meterFillStyle);
    ORVIX_WRITE(m, showShortTermLUFS);
    s.endGroup();
}

// ---- upgrade ----------------------------------------------------------------

SettingsManager::ErrorCode SettingsManager::upgradeSettings(int from, int to)
{
    if (!m_settings) {
        setLastError(ORVIX_METHOD + QStringLiteral("Settings are not initialized"),
            SettingsNotInitialized, LOG_CRITICAL);
        return SettingsNotInitialized;
    }
    SettingsKeyMap &s = m_keys;
    if (to != from + 1 || from < 1 || from > 8)
        return SettingsOk; // a pair without a step changes nothing

    switch (from) {
    case 1:
        for (const char *group : { "Equalizer", "Compressor", "Limiter" }) {
            s.beginGroup(QLatin1String(group));
            const bool streaming = s.value(QStringLiteral("isEnabledForStreaming"), false).toBool();
            const bool recording = s.value(QStringLiteral("isEnabledForRecording"), false).toBool();
            if (streaming || recording) {
                s.setValue(QStringLiteral("isEnabled"), true);
                s.setValue(QStringLiteral("routing"),
                    streaming && recording ? QStringLiteral("in 1+2,out s+r")
                        : streaming        ? QStringLiteral("in 1+2,out s")
                                           : QStringLiteral("in 1+2,out r"));
            }
            s.remove(QStringLiteral("isEnabledForStreaming"));
            s.remove(QStringLiteral("isEnabledForRecording"));
            s.endGroup();
        }
        break;
    case 2: {
        const int n = beginBoundedReadArray(s, QStringLiteral("Scheduler"));
        QList<QTime> times;
        for (int i = 0; i < n; ++i) {
            s.setArrayIndex(i);
            times.append(s.value(QStringLiteral("time")).toTime());
        }
        s.endArray();
        if (n > 0) {
            s.beginWriteArray(QStringLiteral("Scheduler"), n);
            for (int i = 0; i < n; ++i) {
                s.setArrayIndex(i);
                const QTime &t = times.at(i);
                s.setValue(QStringLiteral("time"), QTime(t.hour(), t.minute()));
            }
            s.endArray();
        }
        break;
    }
    case 3:
        s.setValue(QStringLiteral("AudioSettings/globalAudioBufferDuration"), 0.05);
        break;
    case 4: {
        s.beginGroup(QStringLiteral("AudioSettings"));
        bool mono = false;
        migrateChannelModeKey(mono, QStringLiteral("input1ChannelModeIndex"),
            QStringLiteral("input1LeftChannelIndex"), QStringLiteral("input1RightChannelIndex"),
            QStringLiteral("input1SumLRToMono"));
        migrateChannelModeKey(mono, QStringLiteral("input2ChannelModeIndex"),
            QStringLiteral("input2LeftChannelIndex"), QStringLiteral("input2RightChannelIndex"),
            QStringLiteral("input2SumLRToMono"));
        if (mono) {
            if (!s.contains(QStringLiteral("streamingChannelMode")))
                s.setValue(QStringLiteral("streamingChannelMode"), 0);
            if (!s.contains(QStringLiteral("recordingChannelMode")))
                s.setValue(QStringLiteral("recordingChannelMode"), 0);
        }
        s.endGroup();
        break;
    }
    case 5:
        s.beginGroup(QStringLiteral("Vst3Fx"));
        if (s.contains(QStringLiteral("isEnabled"))) {
            if (!s.value(QStringLiteral("isEnabled")).toBool())
                s.setValue(QStringLiteral("bypassAll"), true);
            s.remove(QStringLiteral("isEnabled"));
        }
        s.endGroup();
        break;
    case 6: {
        s.beginGroup(QStringLiteral("Player"));
        if (s.contains(QStringLiteral("crossfadeEnabled"))) {
            if (s.value(QStringLiteral("crossfadeEnabled")).toBool())
                s.setValue(QStringLiteral("crossfadeMode"), 1);
            s.remove(QStringLiteral("crossfadeEnabled"));
        }
        s.endGroup();
        s.beginGroup(QStringLiteral("AudioSettings"));
        const bool lufs = s.value(QStringLiteral("showShortTermLUFS"), false).toBool();
        s.remove(QStringLiteral("showShortTermLUFS"));
        s.endGroup();
        s.setValue(QStringLiteral("MiscSettings/showShortTermLUFS"), lufs);
        break;
    }
    case 7:
        s.beginGroup(QStringLiteral("MiscSettings"));
        if (s.contains(QStringLiteral("confirmOnClose"))) {
            if (s.value(QStringLiteral("confirmOnClose")).toBool())
                s.setValue(QStringLiteral("confirmOnCloseMode"), 2);
            s.remove(QStringLiteral("confirmOnClose"));
        }
        s.endGroup();
        break;
    case 8:
        if (!s.contains(QStringLiteral("Player/libraryImportMode")))
            s.setValue(QStringLiteral("Player/libraryImportMode"), 0);
        break;
    default:
        break;
    }
    s.setValue(QStringLiteral("settingsVersion"), to);
    return SettingsOk;
}

void SettingsManager::migrateChannelModeKey(bool &monoFlag, const QString &oldKey,
    const QString &leftKey, const QString &rightKey, const QString &sumKey)
{
    SettingsKeyMap &s = m_keys;
    if (!s.contains(oldKey))
        return;
    if (s.value(oldKey).toInt() != 0) {
        s.remove(oldKey);
        return;
    }
    monoFlag = true;
    const int left = s.value(leftKey, 0).toInt();
    const int right = s.value(rightKey, 1).toInt();
    if (left != right)
        s.setValue(sumKey, true);
    s.remove(oldKey);
}

// ---- plug-in state files ----------------------------------------------------

QString SettingsManager::createVst3SlotId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool SettingsManager::isValidVst3SlotId(const QString &slotId)
{
    // 8-4-4-4-12 hexadecimal digits, nothing else: the id becomes a file name.
    if (slotId.size() != 36)
        return false;
    for (qsizetype i = 0; i < slotId.size(); ++i) {
        const char16_t u = slotId.at(i).unicode();
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (dash ? u != '-' : !hex)
            return false;
    }
    return true;
}

QString SettingsManager::getVst3StatesDirectory() const
{
    return settingsDirectory() + QStringLiteral("/vst3_states/");
}

QString SettingsManager::vst3StateFilePath(
    const QString &name, const QString &classUid, const QString &slotId) const
{
    QString path = getVst3StatesDirectory() + sanitizeFileNamePart(name) + QLatin1Char('_')
        + cleanClassUid(classUid);
    if (!slotId.isEmpty())
        path += QLatin1Char('_') + slotId;
    return path + QStringLiteral(".vststate");
}

bool SettingsManager::saveVst3PluginState(const QString &name, const QString &vendor,
    const QString &classUid, const QString &pluginPath, const QString &slotId,
    const QByteArray &state)
{
    if (classUid.isEmpty() || state.isEmpty())
        return false;
    if (cleanClassUid(classUid).isEmpty() || (!slotId.isEmpty() && !isValidVst3SlotId(slotId))) {
        qWarning().noquote() << "VST3: Refusing to save state with an unusable class id or slot id:"
                             << classUid << slotId;
        return false;
    }
    const QString folder = getVst3StatesDirectory();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) {
            qWarning().noquote() << "VST3: Failed to create state folder:" << folder;
            return false;
        }
        QFile::setPermissions(folder, OwnerOnlyDir);
    }

    const QString path = vst3StateFilePath(name, classUid, slotId);
    // Owner-only before the first byte: the atomic replace keeps the mode of
    // the file it replaces.
    const bool created = !QFileInfo::exists(path);
    QSaveFile file(path);
    bool opened = prepareOwnerOnlyFile(path);
    if (opened) {
        const OwnerOnlyFileCreation ownerOnly;
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened) {
        qWarning().noquote() << "VST3: Failed to open state file for writing:" << path;
        if (created)
            QFile::remove(path);
        return false;
    }
    const QByteArray compressed = qCompress(state, 9);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setVersion(QDataStream::Qt_6_0);
    out << StateFileMagic << StateFileVersion << name << vendor << classUid << pluginPath
        << compressed << md5(compressed);
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qWarning().noquote() << "VST3: Failed to write state file:" << path << file.errorString();
        if (created)
            QFile::remove(path);
        return false;
    }
    qDebug().noquote() << "VST3: Saved plugin state to:" << path << "(" << QFileInfo(path).size()
                       << "bytes)";
    return true;
}

QByteArray SettingsManager::readVst3StateFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "VST3: Failed to open state file for reading:" << path;
        return QByteArray();
    }
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (magic != StateFileMagic || version != StateFileVersion) {
        qWarning().noquote() << "VST3: Invalid state file header in:" << path;
        return QByteArray();
    }
    // The stream grows its buffers only as data arrives, so a forged length
    // cannot make it allocate more than the file holds; short fields read empty.
    QString name, vendor, classUid, pluginPath;
    QByteArray compressed, digest;
    in >> name >> vendor >> classUid >> pluginPath >> compressed >> digest;
    if (md5(compressed) != digest) {
        qWarning().noquote() << "VST3: State file checksum mismatch:" << path;
        return QByteArray();
    }
    const QByteArray state = qUncompress(compressed);
    if (state.isEmpty() && !compressed.isEmpty()) {
        qWarning().noquote() << "VST3: Failed to decompress plugin state from:" << path;
        return QByteArray();
    }
    qDebug().noquote() << "VST3: Loaded plugin state from:" << path << "(" << state.size()
                       << "bytes)";
    return state;
}

QStringList SettingsManager::stateFilesEndingWith(const QString &key) const
{
    QStringList found;
    const QDir dir(getVst3StatesDirectory());
    if (key.isEmpty() || !dir.exists())
        return found;
    const QString suffix = QLatin1Char('_') + key + QStringLiteral(".vststate");
    const QStringList names
        = dir.entryList({ QStringLiteral("*.vststate") }, QDir::Files, QDir::Unsorted);
    for (const QString &fileName : names) {
        if (fileName.endsWith(suffix, Qt::CaseInsensitive))
            found.append(dir.filePath(fileName));
    }
    return found;
}

QByteArray SettingsManager::loadVst3PluginStateBySlotId(const QString &slotId) const
{
    if (m_pendingVst3State && !slotId.isEmpty() && m_pendingVst3State->slotId == slotId)
        return m_pendingVst3State->state;
    const QStringList files = stateFilesEndingWith(slotId);
    return files.isEmpty() ? QByteArray() : readVst3StateFile(files.first());
}

QByteArray SettingsManager::readVst3PluginStateForSlot(const QString &classUid) const
{
    if (m_pendingVst3State && !classUid.isEmpty()
        && cleanClassUid(m_pendingVst3State->classUid) == cleanClassUid(classUid))
        return m_pendingVst3State->state;
    const QStringList files = stateFilesEndingWith(cleanClassUid(classUid));
    return files.isEmpty() ? QByteArray() : readVst3StateFile(files.first());
}

bool SettingsManager::deleteVst3PluginStateBySlotId(const QString &slotId) const
{
    bool removed = false;
    for (const QString &path : stateFilesEndingWith(slotId)) {
        if (QFile::remove(path)) {
            qDebug().noquote() << "VST3: Deleted state file:" << QFileInfo(path).fileName();
            removed = true;
        }
    }
    return removed;
}

bool SettingsManager::deleteVst3PluginStateByFilePath(const QString &path) const
{
    if (path.isEmpty() || !QFile::remove(path))
        return false;
    qDebug().noquote() << "VST3: Deleted state file:" << path;
    return true;
}

QList<SettingsManager::Vst3StateInfo> SettingsManager::listVst3PluginStates() const
{
    QList<Vst3StateInfo> list;
    const QDir dir(getVst3StatesDirectory());
    if (!dir.exists())
        return list;
    const QFileInfoList files
        = dir.entryInfoList({ QStringLiteral("*.vststate") }, QDir::Files, QDir::Time);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDataStream in(&file);
        in.setByteOrder(QDataStream::LittleEndian);
        in.setVersion(QDataStream::Qt_6_0);
        quint32 magic = 0;
        quint32 version = 0;
        in >> magic >> version;
        if (magic != StateFileMagic || version != StateFileVersion)
            continue;
        Vst3StateInfo entry;
        in >> entry.pluginName >> entry.pluginVendor >> entry.pluginClassUid >> entry.pluginPath;
        entry.filePath = info.absoluteFilePath();
        entry.fileSize = info.size();
        entry.lastModified = info.lastModified();
        list.append(entry);
    }
    return list;
}

void SettingsManager::writeVst3LoadingMarker(const QString &text) const
{
    QFile file(settingsDirectory() + QStringLiteral("/vst3_loading.marker"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, OwnerOnlyFile))
        return;
    file.write(text.toUtf8());
    file.close();
}

void SettingsManager::removeVst3LoadingMarker() const
{
    QFile::remove(settingsDirectory() + QStringLiteral("/vst3_loading.marker"));
}

QString SettingsManager::readVst3LoadingMarker() const
{
    QFile file(settingsDirectory() + QStringLiteral("/vst3_loading.marker"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    file.remove();
    return text;
}

// ---- settings password ------------------------------------------------------

QString SettingsManager::getPasswordFilePath()
{
    return getConfigDirectory() + PasswordFileName;
}

bool SettingsManager::hasPassword()
{
    const PasswordFile pwd = readPasswordFile(getPasswordFilePath());
    return pwd.present && (pwd.unreadable || !pwd.hash.isEmpty());
}

bool SettingsManager::isPasswordFileUnreadable()
{
    return readPasswordFile(getPasswordFilePath()).unreadable;
}

bool SettingsManager::isProtected(ProtectedWindow window)
{
    const int i = int(window);
    if (i < 0 || i >= int(m_protectionFlags.size()))
        return false;
    const PasswordFile pwd = readPasswordFile(getPasswordFilePath());
    if (pwd.unreadable)
        return true; // its flags cannot be read either
    return pwd.present && !pwd.hash.isEmpty() && m_protectionFlags[std::size_t(i)];
}

QByteArray SettingsManager::derivePasswordKey(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, PasswordIterations, PasswordKeyLength);
}

bool SettingsManager::verifyPassword(const QString &password)
{
    const QString path = getPasswordFilePath();
    const PasswordFile pwd = readPasswordFile(path);
    if (pwd.unreadable) {
        qWarning().noquote() << "The password file" << Util::toDisplayPath(path)
                             << "exists but cannot be read; no password is accepted";
        return false;
    }
    if (!pwd.present || pwd.hash.isEmpty())
        return true;
    const QByteArray hash = QByteArray::fromHex(pwd.hash.toLatin1());
    const QByteArray salt = QByteArray::fromHex(pwd.salt.toLatin1());
    if (hash.isEmpty() || salt.isEmpty())
        return false;
    const QByteArray key = derivePasswordKey(password, salt);
    if (key.size() != hash.size())
        return false;
    // Every byte is compared, so the time taken does not tell how much matched.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < key.size(); ++i)
        diff |= static_cast<unsigned char>(key[i] ^ hash[i]);
    return diff == 0;
}

bool SettingsManager::setPassword(const QString &password)
{
    QByteArray salt(PasswordSaltLength, Qt::Uninitialized);
    for (char &byte : salt)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    const QByteArray key = derivePasswordKey(password, salt);
    const QString hashText = QString::fromLatin1(key.toHex());
    const QString saltText = QString::fromLatin1(salt.toHex());

    const QString path = getPasswordFilePath();
    // Owner-only before the toolkit writes into it: its atomic replace keeps
    // the mode of the file it replaces, and makes a new one with the umask.
    if (prepareOwnerOnlyFile(path)) {
        QSettings pwd(path, QSettings::IniFormat);
        pwd.setValue(QStringLiteral("Password/hash"), hashText);
        pwd.setValue(QStringLiteral("Password/salt"), saltText);
        writeProtectionFlags(pwd);
        const OwnerOnlyFileCreation ownerOnly;
        pwd.sync();
    }
    // Only what reached the disk protects anything; the toolkit's own status
    // does not see every failure of its atomic replace.
    const PasswordFile written = readPasswordFile(path);
    if (written.hash == hashText && written.salt == saltText)
        return true;
    setLastError(ORVIX_METHOD
            + QStringLiteral("Could not write the password file %1").arg(Util::toDisplayPath(path)),
        SettingsFileError, LOG_CRITICAL);
    return false;
}

bool SettingsManager::isPasswordFileWritable()
{
    const QString path = getPasswordFilePath();
    const QFileInfo info(path);
    // Only a plain file, or a folder to make one in, can take the write: a
    // folder in the file's place or a plain file in the folder's place passes
    // the permission check (always, for root) and then fails unseen.
    const QFileInfo folder(info.absolutePath());
    const bool writable = info.exists() ? info.isFile() && info.isWritable()
                                        : folder.isDir() && folder.isWritable();
    if (!writable) {
        QMessageBox::critical(nullptr, tr("Error"),
            tr("The password settings cannot be changed because the file or its folder is not "
               "writable.\n\nPlease check the permissions for:\n%1")
                .arg(Util::toDisplayPath(path)),
            QMessageBox::Ok);
    }
    return writable;
}

bool SettingsManager::saveProtectionFlags()
{
    if (!hasPassword())
        return false;
    // Not writable says so; a file that is merely unreadable is never
    // overwritten, as that would drop its password.
    if (!isPasswordFileWritable() || isPasswordFileUnreadable())
        return false;
    const QString path = getPasswordFilePath();
    if (!prepareOwnerOnlyFile(path))
        return false;
    QSettings pwd(path, QSettings::IniFormat);
    writeProtectionFlags(pwd);
    {
        const OwnerOnlyFileCreation ownerOnly;
        pwd.sync();
    }
    return pwd.status() == QSettings::NoError;
}

bool SettingsManager::removePassword()
{
    const QString path = getPasswordFilePath();
    if (!QFileInfo::exists(path))
        return true;
    if (!QFile::remove(path))
        return false;
    m_protectionFlags.fill(true);
    return true;
}

void SettingsManager::readProtectionFlags(const QString &passwordFilePath)
{
    const PasswordFile pwd = readPasswordFile(passwordFilePath);
    if (pwd.present)
        m_protectionFlags = pwd.flags;
}

void SettingsManager::writeProtectionFlags(QSettings &s) const
{
    for (std::size_t i = 0; i < ProtectionKeys.size(); ++i)
        s.setValue(QLatin1String(ProtectionKeys[i]), m_protectionFlags[i]);
}
