/*
 * Loads, holds and saves the program's settings. init() chooses the INI file and fills the key map
 * m_keys; loadFromFile() upgrades that map, lets the read functions copy it into the record
 * members and reveals the secrets. A save runs the other way: the write functions fill m_keys, the
 * secrets take their protected form, and QSettings gets the map and syncs it. Loading and saving
 * hold m_mutex throughout, so what they call must not take it again. After a failed read,
 * m_readFailed keeps saves from replacing the file until a new init() or a load that finds no
 * file.
 */
#include "SettingsManager.h"

#include "foundation/Util.h"
#include "platform/OwnerOnlyFileCreation.h"
#include "remote/MIDICommandNames.h"
#include "settings/OwnerOnlyFile.h"
#include "settings/SettingsPasswordFile.h"
#include "settings/Vst3StateFiles.h"
#include "settings/SettingsField.h"
#include "settings/SettingsRecordFields.h"
#include "settings/SettingsUpgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>
#include <QVariant>

#include <utility>

namespace {


// Names the slot of a plug-in migrated from the single-plug-in keys, so that a
// migration repeated after a crash finds the state file the first one wrote.
const QUuid LegacySlotNamespace(QStringLiteral("{5d0b8c1e-7a51-4f0e-9a3c-2b6e4f1d8c70}"));

// An empty settings file holds nothing of the user's: what a first save cut
// short by a kill left in earlier versions. It counts as no file and goes, so
// that the first-run defaults are written and do not take its mode.
void dropEmptySettingsFile(const QString &path)
{
    const QFileInfo info(path);
    // A link is left alone because the size tested here is that of its target, while remove()
    // would take away the link itself.
    if (info.isSymLink() || !info.isFile() || info.size() != 0)
        return;
    if (QFile::remove(path))
        qInfo().noquote() << "Settings file" << path << "was empty; starting with the defaults";
}

// Reads the number as an int and keeps its low eight bits, so a stored 300 becomes 44 and -1
// becomes 255. The field's present value is the default when the key is absent; text that is no
// number reads as 0.
void readUInt8(const SettingsKeyMap &s, const QString &key, std::uint8_t &field)
{
    field = std::uint8_t(s.value(key, int(field)).toInt() & 0xFF);
}

// Key name = field name, so a record and its group cannot drift apart.
#define ORVIX_READ(rec, f) readSettingsValue(s, QStringLiteral(#f), (rec).f)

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
    // The probe opens the copy by name, so the bytes must have left this object's buffer first;
    // without the flush a good file could look cut off. A copy that cannot be written says nothing
    // about the original, hence NoError.
    if (copy.write(bytes) != bytes.size() || !copy.flush())
        return QSettings::NoError;
    const QSettings probe(copy.fileName(), QSettings::IniFormat);
    return int(probe.status());
}

// One row of the default command table. The name is what readMidi() matches against the file, the
// display name is still untranslated, the kind decides the takeover and note flags, and the
// message number has to fit the byte it is cast to.
struct MidiDefault
{
    const char *name;
    const char *displayName;
    MIDIWidgetType kind;
    int messageNumber;
};

} // namespace

// Keeps ASCII letters and digits, '-', '.', '_' and letters or numbers beyond ASCII, turns a space
// into '_' and drops the rest, path separators included: "My FX: v1/2" becomes "My_FX_v12". The
// test looks at single UTF-16 units, so characters made of a surrogate pair are dropped and the
// cut at 64 units cannot split one.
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

// The marker lies in the folder of the file that the given object writes. A null object gives an
// empty path, which the caller has to expect.
QString vst3LoadingMarkerPath(const QSettings *settings)
{
    if (!settings)
        return QString();
    return QFileInfo(settings->fileName()).absolutePath() + QStringLiteral("/vst3_loading.marker");
}

// ---------------------------------------------------------------------------

SettingsManager::SettingsManager()
{
    // The command list has to exist before the first load, because readMidi() only updates
    // commands already in it and skips names it does not find.
    setDefaultMidiCommands();
}

SettingsManager::~SettingsManager() = default;

SettingsManager *SettingsManager::instance()
{
    // A local static is initialised once even if several threads arrive together, and the meta
    // type is registered in the same step, before a caller can hold the store.
    static SettingsManager *store = [] {
        qRegisterMetaType<SettingsManager::AudioSettings>("SettingsManager::AudioSettings");
        // Deliberately never deleted: the program ends without running exit handlers.
        return new SettingsManager;
    }();
    return store;
}

// Binds the store to one INI file and drops what belonged to the file before it: keys, pending
// plug-in state, failure flags and revealed secrets. The record members are not filled here; that
// is the work of loadFromFile(). A block set through setSavingBlocked() stays in force. An empty
// path means the user's default file.
SettingsManager::ErrorCode SettingsManager::init(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_settings.reset();
    m_keys.clear();
    m_pendingVst3State.reset();
    m_migrationUnsaved = false;
    m_readFailed = false;
    m_secretFields.forgetRevealed();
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
        // Only tried in a real folder that can be written to; an empty file anywhere else stays
        // where it is, for the checks below to report.
        if (dirInfo.isDir() && dirInfo.isWritable())
            dropEmptySettingsFile(path);
        // The first check that fails names the reason. The folder has to be writable as well as
        // the file, since a save replaces the file through a temporary copy made beside it, and it
        // needs the execute permission before files in it can be reached. On refusal m_settings
        // stays null, so later loads and saves report that nothing is initialised.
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
    // The second look happens only when the first found no error, so an error the toolkit does
    // report is not replaced. A file that does not exist yet is not probed and counts as no error.
    if (status == QSettings::NoError && QFileInfo::exists(m_settings->fileName()))
        status = probeFileStatus(m_settings->fileName());
    if (status != QSettings::NoError) {
        // A file we could not read must not be replaced by what we hold in memory.
        m_readFailed = QFileInfo::exists(m_settings->fileName());
        // loadFromFile() reports this status when the toolkit's own status is NoError, as it can
        // be for a file that came from its cache.
        m_readStatus = status;
        setLastError(ORVIX_METHOD
                + QStringLiteral("Failed to initialize settings. QSettings::status() returned %1")
                      .arg(status),
            status, LOG_CRITICAL);
        // Unlike a refused path, this failure leaves m_settings set: getPath() still names the
        // file, and loadFromFile() can still fill the members with what could be parsed.
        return SettingsInitError;
    }
    return SettingsOk;
}

// Fills the members from the file, or creates the file from the defaults when there is none.
// Upgrade steps change the keys before any record is read from them, and the secrets come after
// the records because they are revealed in the records' fields. A parse error is returned only at
// the end, with the members filled.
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
    // A state kept from an earlier load belongs to keys that have just been read again;
    // migrateLegacyVst3Keys() sets it anew if the file still holds them.
    m_pendingVst3State.reset();
    m_migrationUnsaved = false;
    SettingsKeyMap &s = m_keys;

    dropEmptySettingsFile(file.fileName());
    if (!QFileInfo::exists(file.fileName())) {
        // Without a file there is nothing a save could overwrite, so a failure noted earlier must
        // not block the write of the defaults.
        m_readFailed = false;
        setDefaultSettings();
        // The mutex is already held, hence the internal form; saveToFile() would take it a second
        // time.
        if (saveToFileInternal() == SettingsOk)
            return SettingsOk;
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not create default config file at path %1")
                      .arg(file.fileName()),
            SettingsFileError, LOG_CRITICAL);
        return SettingsFileError;
    }

    // Returns before any record is read, so the members keep the values they had. The flag set
    // here makes later saves refuse, even if the permissions are put right in between; a new
    // init() clears it.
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
    // The steps go one version at a time: a file at version 3 with a current version of 5 would
    // run 3 to 4, then 4 to 5. A file with a higher number than the current one runs no step, and
    // its number is kept and written back by the next save.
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
                // settingsVersion stays at the last step that went through. A later save stores
                // that number, so the next load goes on from there instead of repeating the steps
                // already done.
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
    // Has to follow the read functions: it works on the fields they have just filled from the
    // stored forms.
    m_secretFields.reveal(*this, settingsDirectory());
    // The flags live only in the password file. The path is built here because
    // getPasswordFilePath() would take the mutex held now.
    readProtectionFlags(settingsDirectory() + QLatin1Char('/') + QLatin1String(SettingsPasswordFile::FileName));

    if (file.status() != QSettings::NoError || m_readFailed) {
        // A parse failure found by init stays a failure although the members
        // now hold whatever the toolkit could make of the file.
        const int status = file.status() != QSettings::NoError ? int(file.status()) : m_readStatus;
        // Set here too for an error that only file.status() reports, so that from now on saves are
        // refused for it as for one found by init().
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

// Expects m_mutex to be held. The checks of the store's state come before m_keys is touched, and
// the settings file itself is left alone until preparePlace(), so a save refused earlier leaves
// the file as it was.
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
    // Taken only after the object may have been replaced above; a reference made earlier would
    // point to the deleted one.
    QSettings &s = *m_settings;
    if (m_savingBlocked) {
        qInfo().noquote()
            << "Saving settings is blocked (config file was replaced by an import), not writing"
            << s.fileName();
        // Counts as success, so that callers do not report an error for a write that was held back
        // on purpose.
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
        // If the state file cannot be written, the legacy keys stay in m_keys and go back into the
        // INI below, and loadVst3PluginStateBySlotId() goes on serving the bytes from
        // m_pendingVst3State. Only success removes the keys, by their full names, since no group
        // is open here.
        if (saveVst3PluginState(p.name, QString(), p.classUid, p.pluginPath, p.slotId, p.state)) {
            qDebug().noquote() << "VST3: Migrated inline plugin state to per-plugin file for:"
                               << p.name;
            m_keys.remove(QStringLiteral("Vst3Fx/pluginState"));
            m_keys.remove(QStringLiteral("Vst3Fx/pluginIdentifier"));
            m_pendingVst3State.reset();
        }
    }
    SettingsKeyMap &k = m_keys;
    // Taken before the write functions put the records' values over the stored forms. protect()
    // needs the old forms to rewrite an existing keychain entry instead of making another one.
    const QHash<QString, QString> previousSecretForms = SecretFieldTable::storedForms(k);
    k.setValue(QStringLiteral("settingsVersion"), settingsVersion);
    writeArrays(k);
    writeEffects(k);
    writePlayer(k);
    writeStreamingAndAudio(k);
    writeNetworkGroups(k);
    writeMidi(k);
    writeMiscGroups(k);
    // From the write functions up to this call m_keys holds the secrets as the records have them.
    // storeInto() must therefore stay behind it, or clear values would reach the file.
    const bool secretsKept
        = m_secretFields.protect(*this, k, previousSecretForms, settingsDirectory());

    // Owner-only before the toolkit writes its first byte: its atomic replace
    // gives the new copy the mode of the file it replaces.
    if (!OwnerOnlyFile::preparePlace(s.fileName())) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not create the settings file %1 owner-only")
                      .arg(s.fileName()),
            SettingsFileError, LOG_CRITICAL);
        return SettingsStatusError;
    }
    // Also removes keys from the file that m_keys no longer has, which is how migrated legacy keys
    // and deleted array elements leave it.
    k.storeInto(s);
    {
        // The toolkit's lock file and temporary copy as well.
        const OwnerOnlyFileCreation ownerOnly;
        s.sync();
    }
    // Only sync() writes to disk, so a full disk or a refused write shows in the status here and
    // not earlier.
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
    // At this point the other settings are on disk; the error tells the caller that at least one
    // secret is not.
    if (!secretsKept) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("A password could not be stored protected and was not saved"),
            SettingsFileError, LOG_CRITICAL);
        return SettingsFileError;
    }
    return SettingsOk;
}

// ---- protected values -------------------------------------------------------

bool SettingsManager::carrySecretsInto(const QString &copyPath, SecretCopy mode)
{
    QMutexLocker lock(&m_mutex);
    return SecretFieldTable::carryInto(copyPath, mode, settingsDirectory());
}

QStringList SettingsManager::takeLostSecrets()
{
    QMutexLocker lock(&m_mutex);
    return m_secretFields.takeLost();
}

QList<SecretFieldTable::Unreadable> SettingsManager::takeUnreadableSecrets()
{
    QMutexLocker lock(&m_mutex);
    return m_secretFields.takeUnreadable();
}

// Finds the secret field with this INI key and says whether its value cannot be read now.
// inKeyring may be null; otherwise it is set to false at once, and to true only for an unreadable
// field whose stored form refers to a keychain entry. A key that names no secret field gives
// false.
bool SettingsManager::isSecretUnreadable(const QString &key, bool *inKeyring)
{
    QMutexLocker lock(&m_mutex);
    if (inKeyring)
        *inKeyring = false;
    for (const SecretFieldTable::Field &f : SecretFieldTable::fields(*this)) {
        if (f.key != key)
            continue;
        const bool unreadable = m_secretFields.isUnreadable(f.binding, *f.field);
        // In a URL field only the user-info holds the form, so split() takes that part out before
        // it is tested. The form comes from m_keys, because the record's field holds the revealed
        // value or nothing usable.
        if (unreadable && inKeyring)
            *inKeyring = SecretStore::isKeychainForm(
                SecretFieldTable::split(m_keys.value(key).toString(), f.userInfo).secret);
        return unreadable;
    }
    return false;
}

// Works on the caller's own copy of a server record instead of the store's list. The credentialId
// ties the copy to its stored secret through a name such as "StreamerServer/<id>/password", so the
// answer does not depend on the server's place in the list. Without an id, or for a field that is
// no secret, the answer is false.
bool SettingsManager::isServerSecretUnreadable(const ServerSettings &server, const QString &field)
{
    if (server.credentialId.isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    const QString binding = QStringLiteral("StreamerServer/%1/%2").arg(server.credentialId, field);
    QString value;
    if (field == QLatin1String("password"))
        value = server.password;
    else if (field == QLatin1String("bearerToken"))
        value = server.bearerToken;
    else if (field == QLatin1String("rtmpStreamKey"))
        value = server.rtmpStreamKey;
    else if (field == QLatin1String("rtmpUrl"))
        value = server.rtmpUrl;
    else if (field == QLatin1String("customListenersURL"))
        value = server.customListenersURL;
    else
        return false;
    return m_secretFields.isUnreadable(binding, value);
}

SecretStore::Problem SettingsManager::serverSecretProblem(
    const ServerSettings &server, const QString &field)
{
    if (!isServerSecretUnreadable(server, field))
        return SecretStore::Problem::None;
    // Taken only now because isServerSecretUnreadable() locks the same mutex itself and has
    // released it by the time it returns.
    QMutexLocker lock(&m_mutex);
    const SecretStore::Problem problem = m_secretFields.problemOf(
        QStringLiteral("StreamerServer/%1/%2").arg(server.credentialId, field));
    // A copy of the records made while the form could not be read.
    return problem == SecretStore::Problem::None ? SecretStore::Problem::Locked : problem;
}

bool SettingsManager::hasSecretsWaitingForKeyring()
{
    QMutexLocker lock(&m_mutex);
    return m_secretFields.hasUnreadable(SecretStore::Problem::Locked);
}

int SettingsManager::retryUnreadableSecrets()
{
    QMutexLocker lock(&m_mutex);
    return m_secretFields.retryUnreadable(*this, settingsDirectory());
}

// Reads the copy through its own QSettings object and its own key map, so neither m_keys nor the
// open settings file changes. Only the secret forms found in the copy are handed on.
void SettingsManager::leaveSecretsToCopy(const QString &copyPath)
{
    QMutexLocker lock(&m_mutex);
    QSettings copy(copyPath, QSettings::IniFormat);
    SettingsKeyMap keys;
    keys.loadFrom(copy);
    m_secretFields.leaveFormsToCopy(SecretFieldTable::storedForms(keys));
}

// Protects a single value for a caller that stores the returned form itself. No previous form is
// passed on, so a keychain entry made earlier is not rewritten; forgetSecret() is what removes
// one. The result is empty when the value can be kept neither by the desktop store nor with the
// key file.
std::optional<QString> SettingsManager::protectSecret(const QString &name, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    // Before the first save (a library used without settings) the folder of
    // the key file may not exist yet.
    const QString folder = settingsDirectory();
    // The mode is set only on a folder made here; one that already exists keeps the permissions it
    // has.
    if (!QFileInfo(folder).isDir() && QDir().mkpath(folder))
        QFile::setPermissions(folder, OwnerOnlyFile::DirMode);
    return SecretStore(folder).protect(name, value, QString());
}

SecretStore::Revealed SettingsManager::revealSecret(const QString &name, const QString &form)
{
    QMutexLocker lock(&m_mutex);
    // The name has to be the one given to protectSecret(): it is bound into a sealed value, which
    // does not open under another name.
    return SecretStore(settingsDirectory()).reveal(name, form);
}

void SettingsManager::forgetSecret(const QString &name, const QString &form)
{
    QMutexLocker lock(&m_mutex);
    SecretStore(settingsDirectory()).forget(name, form);
}

void SettingsManager::setSavingBlocked(bool blocked)
{
    QMutexLocker lock(&m_mutex);
    // Changes still waiting in the QSettings object are written before the block goes up.
    // Otherwise the object would write them later, at the latest when it is destroyed, over the
    // file that has been put in its place.
    if (blocked && m_settings)
        m_settings->sync();
    m_savingBlocked = blocked;
}

// ---- defaults ---------------------------------------------------------------

SettingsManager::ErrorCode SettingsManager::setDefaultSettings()
{
    // Only members are set here; loadFromFile() writes them to disk afterwards. Records that are
    // not mentioned below keep the values they have.
    if (!m_settings) {
        setLastError(ORVIX_METHOD + QStringLiteral("Settings are not initialized"),
            SettingsNotInitialized, LOG_CRITICAL);
        return SettingsNotInitialized;
    }

    // Other records refer to an encoder by its name. The recording and station defaults below
    // repeat "MP3 Encoder (default)" letter for letter, so a change of the name here has to be
    // made there as well.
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

    // Has to come after the station was added, because the default schedulers take up the names of
    // the stations in the list at that moment.
    setDefaultSchedulers();
    return SettingsOk;
}

void SettingsManager::setDefaultSchedulers()
{
    // The clock is read once so that hour and minute belong together: two readings around 14:59:59
    // could give 14:00. The seconds are dropped below, so 14:37:52 becomes 14:37:00.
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
    // Off until the user turns it on. With today's date and all streamers chosen, an enabled
    // default could start streaming without being asked.
    first.isEnabled = false;
    for (const StationSettings &station : std::as_const(stationSettingsList))
        first.streamerList.append(station.name);
    schedulerSettingsList.append(first);

    // Copied after the first one is complete, so both share time, date, stations and the disabled
    // state and differ only in name and action.
    SchedulerSettings second = first;
    second.name = QStringLiteral("Scheduler #2");
    second.schedulerAction = int(SchedulerAction::StopStreaming);
    schedulerSettingsList.append(second);
}

void SettingsManager::setDefaultMidiCommands()
{
    using namespace MIDICommandNames;
    using K = MIDIWidgetType;
    // The first column is written to the INI as commandName, so a changed name would cut users off
    // from the mapping they stored under the old one. Each message number from 1 to 32 is used
    // once, which keeps any two commands from sharing a default; a new row needs a number of its
    // own. QT_TRANSLATE_NOOP only marks the text for translation.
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
        // Translated when this function runs. A translator installed later does not change the
        // texts already in the list.
        c.displayName = QCoreApplication::translate("SettingsManager", d.displayName);
        c.mode = CommandMode::Absolute;
        c.widgetType = d.kind;
        c.isEnabled = false;
        const bool button = d.kind == K::Button;
        // Soft takeover is for controls with a position: it keeps a value from jumping when the
        // hardware fader stands somewhere else. Buttons have no position and react to note-on
        // messages instead. The crossfader, a slider, so gets takeover and no note-on; "Connect
        // all Stations" gets the reverse.
        c.softTakeover = !button;
        c.noteOnSupported = button;
        c.channel = 0;
        c.messageNumber = std::uint8_t(d.messageNumber);
        c.messageType = 0;
        commands.append(c);
    }
    // Replaces the whole list, so mappings read from the file are gone if this runs after a load.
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

// Locks the mutex, so code that already holds it has to use settingsDirectory(), which also
// returns the folder without the final slash. getPasswordFilePath() counts on the slash when it
// appends the file name.
QString SettingsManager::getConfigDirectory()
{
    QMutexLocker lock(&m_mutex);
    return settingsDirectory() + QLatin1Char('/');
}

// The folder of the user's default file, whichever path init() was given; getConfigDirectory()
// gives the folder in use.
QString SettingsManager::getDefaultConfigDirectory()
{
    QMutexLocker lock(&m_mutex);
    return QFileInfo(defaultSettingsFile()).absolutePath() + QLatin1Char('/');
}

void SettingsManager::setInstanceDirectory(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    // Made absolute so that a later change of the working directory does not move the folder. An
    // empty path clears it, and the default folders then come from the desktop again. Since
    // loading works out some of those defaults, the folder has to be set before loadFromFile() to
    // count there.
    m_instanceDirectory = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QString SettingsManager::getInstanceDirectory() const
{
    return m_instanceDirectory;
}

// An instance folder comes first, so that instances do not share one recordings folder. The result
// is empty when the desktop names no music folder, and setDefaultSettings() tests for that.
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
    // The home folder stands in where the desktop names no documents folder, so unlike the
    // recordings folder this one needs no test for an empty result.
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
    // Here the instance folder wins over the configured path and the result ends in a slash.
    // getTrackStorePath() asks for the configured path first and adds no slash, so the two cannot
    // be swapped for each other.
    if (!m_instanceDirectory.isEmpty())
        return m_instanceDirectory + QLatin1Char('/');
    QString base = playerSettings.trackStorePath;
    if (base.isEmpty())
        base = defaultTrackStorePath();
    return base + QLatin1Char('/');
}

QString SettingsManager::getTrackStorePath() const
{
    if (!playerSettings.trackStorePath.isEmpty())
        return playerSettings.trackStorePath;
    if (!m_instanceDirectory.isEmpty())
        return QDir::cleanPath(m_instanceDirectory);
    return defaultTrackStorePath();
}

QString SettingsManager::defaultTrackStorePath()
{
    const QStringList music = QStandardPaths::standardLocations(QStandardPaths::MusicLocation);
    QString base = music.isEmpty() ? QString() : music.first();
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // A base such as "/data/Music/" loses its last slash, so that the line below joins it to
    // "/data/Music/ORVIX Library" with a single one.
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/ORVIX Library");
}

QString SettingsManager::getAudioDeviceCachePath() const
{
    return settingsDirectory() + QStringLiteral("/audio_devices.cache");
}

// Opens the user's default file on first use if no object exists, and fills m_keys with it so that
// a save does not remove the keys that file already has. The store keeps ownership: the pointer
// holds only until init(), or a save after an error, replaces the object. No lock is taken here.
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

// Lets the toolkit work out the path with the same arguments init() uses for an empty path, so
// both mean the same file on each platform. The object made for this writes nothing.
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

// Gives the bare flag and does not look at whether a password exists; isProtected() puts the two
// together. A window value outside the array reads as false here and is ignored by
// setProtectionFlag(), so the index stays within bounds.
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
    // Each list is emptied before it is read, as a repeated load would otherwise add the file's
    // records to those already held.
    serverSettingsList.clear();
    int n = s.beginBoundedReadArray(QStringLiteral("StreamerServer"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        ServerSettings r;
        readFields(s, r, SettingsRecordFields::server());
        r.credentialId = SecretFieldTable::credentialIdOf(
            s.value(QStringLiteral("credentialId")).toString(), i);
        serverSettingsList.append(r);
    }
    s.endArray();

    encoderSettingsList.clear();
    n = s.beginBoundedReadArray(QStringLiteral("Encoder"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        EncoderSettings e;
        readFields(s, e, SettingsRecordFields::encoder());
        // The codec is read between the two tables because it selects the second one. Before this
        // line e.codec is still the record's default, and encoderCodec() would be asked for the
        // wrong set of fields.
        e.codec = Encoder::Codec(s.value(QStringLiteral("codec"), int(e.codec)).toInt());
        readFields(s, e, SettingsRecordFields::encoderCodec(e.codec));
        encoderSettingsList.append(e);
    }
    s.endArray();

    stationSettingsList.clear();
    n = s.beginBoundedReadArray(QStringLiteral("StreamerWidget"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        StationSettings r;
        readFields(s, r, SettingsRecordFields::station());
        stationSettingsList.append(r);
    }
    s.endArray();

    schedulerSettingsList.clear();
    n = s.beginBoundedReadArray(QStringLiteral("Scheduler"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        SchedulerSettings r;
        readFields(s, r, SettingsRecordFields::scheduler());
        schedulerSettingsList.append(r);
    }
    s.endArray();
    // Has to follow the stations, whose names the default schedulers take up. An array stored with
    // size 0 brings the two defaults back just as a missing one does.
    if (schedulerSettingsList.isEmpty())
        setDefaultSchedulers();
}

void SettingsManager::readEffects(SettingsKeyMap &s)
{
    // A group has to be closed before the next one is opened. Left open, it would make the
    // following keys be looked up below it, as in "Equalizer/Compressor/...", and they would read
    // as absent.
    s.beginGroup(QStringLiteral("Equalizer"));
    readFields(s, equalizerSettings, SettingsRecordFields::equalizer());
    {
        // A shorter list leaves the remaining bands; more than ten are ignored.
        const QVariantList bands = s.value(QStringLiteral("bands")).toList();
        const qsizetype count = std::min<qsizetype>(bands.size(), equalizerSettings.bands.size());
        for (qsizetype j = 0; j < count; ++j)
            equalizerSettings.bands[j] = bands.at(j).toDouble();
    }
    s.endGroup();

    s.beginGroup(QStringLiteral("Compressor"));
    readFields(s, compressorSettings, SettingsRecordFields::compressor());
    s.endGroup();

    s.beginGroup(QStringLiteral("Limiter"));
    readFields(s, limiterSettings, SettingsRecordFields::limiter());
    s.endGroup();

    s.beginGroup(QStringLiteral("Vst3Fx"));
    readFields(s, vst3FxSettings, SettingsRecordFields::vst3Fx());
    vst3FxSettings.plugins.clear();
    const int n = s.beginBoundedReadArray(QStringLiteral("plugins"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        Vst3PluginSlot slot;
        readFields(s, slot, SettingsRecordFields::vst3Slot());
        // The slot id names the state file: anything but a UUID is replaced.
        if (!isValidVst3SlotId(slot.slotId))
            slot.slotId = createVst3SlotId();
        // Leaves out slots that name no plug-in, such as elements made up because the size claims
        // more than the file holds. The slots behind it move up, and the next save numbers them
        // without a gap.
        if (slot.pluginPath.isEmpty())
            continue;
        vst3FxSettings.plugins.append(slot);
    }
    s.endArray();
    // Runs after the rack was read, since it adds a slot only to an empty rack, and before
    // endGroup(), since its key names are relative to this group.
    migrateLegacyVst3Keys(s);
    s.endGroup();
}

// Turns the keys of the single plug-in layout into a rack slot, and an inline state into
// m_pendingVst3State for the next save to write out. Path and class keys are removed even if the
// rack already has plug-ins and they are not used. Setting m_migrationUnsaved makes loadFromFile()
// save at once.
void SettingsManager::migrateLegacyVst3Keys(SettingsKeyMap &s)
{
    // In memory only: the keys leave the file in the save that writes the slot.
    const QString path = s.value(QStringLiteral("pluginPath"), QString()).toString();
    const QString classUid = s.value(QStringLiteral("pluginClassUid"), QString()).toString();
    if (vst3FxSettings.plugins.isEmpty() && !path.isEmpty()) {
        Vst3PluginSlot slot;
        // A version 5 UUID is computed from its namespace and name, so the same path and class
        // always give the same slot id. The newline keeps the two parts apart: without it "ab"
        // with "c" and "a" with "bc" would give one id.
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
    // A state needs a slot to belong to. With an empty rack its keys are left in place, so they
    // stay in the file.
    if (inlineState.isEmpty() || vst3FxSettings.plugins.isEmpty())
        return;
    // Set before the state is decoded because both outcomes need a save: a good state has to get
    // its file, and a damaged one has its keys removed.
    m_migrationUnsaved = true;

    const QByteArray decoded = QByteArray::fromBase64(inlineState.toLatin1());
    const Vst3PluginSlot &first = vst3FxSettings.plugins.first();
    // The last 16 bytes are a checksum of the compressed data before them, so 17 is the least that
    // leaves any data. Of 100 decoded bytes the first 84 are the payload and the other 16 the
    // digest. Without a class id the state could not be tied to a plug-in and counts as unusable.
    if (decoded.size() >= 17 && !first.pluginClassUid.isEmpty()) {
        const QByteArray payload = decoded.left(decoded.size() - 16);
        const QByteArray digest = decoded.right(16);
        // Compared before unpacking, so that damaged bytes do not get as far as qUncompress(),
        // whose empty result is the second check.
        if (Vst3StateFiles::checksum(payload) == digest) {
            const QByteArray state = qUncompress(payload);
            if (!state.isEmpty()) {
                // Written to its file by the save; until then the slot reads it from here.
                const QString name = identifier.isEmpty() ? QStringLiteral("migrated") : identifier;
                // The final false is the attempted mark, which the first save sets to true. The
                // legacy keys stay in m_keys until that save has written the state file.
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
    readFields(s, mixerSettings, SettingsRecordFields::mixer());
    s.endGroup();

    s.beginGroup(QStringLiteral("Player"));
    readFields(s, p, SettingsRecordFields::player());
    // Only a missing key brings in the folder of the last show list, and only if that folder still
    // exists. A key that is present but empty stays empty.
    if (!s.contains(QStringLiteral("showsFolder")))
        p.showsFolder = !p.lastShowListDir.isEmpty() && QFileInfo(p.lastShowListDir).isDir()
            ? p.lastShowListDir
            : QString();
    p.soundboardPads.clear();
    const int pads = s.beginBoundedReadArray(QStringLiteral("soundboardPads"));
    for (int i = 0; i < pads; ++i) {
        s.setArrayIndex(i);
        // An element without a uid reads as 0 instead of being left out, so the pads after it keep
        // their positions.
        p.soundboardPads.append(s.value(QStringLiteral("uid"), 0).toInt());
    }
    s.endArray();
    s.endGroup();
}

void SettingsManager::readStreamingAndAudio(SettingsKeyMap &s)
{
    StreamSettings &st = streamSettings;
    s.beginGroup(QStringLiteral("StreamSettings"));
    readFields(s, st, SettingsRecordFields::stream());
    s.endGroup();

    RecordSettings &r = recordSettings;
    s.beginGroup(QStringLiteral("RecordSettings"));
    readFields(s, r, SettingsRecordFields::record());
    s.endGroup();

    AudioSettings &a = audioSettings;
    s.beginGroup(QStringLiteral("AudioSettings"));
    readFields(s, a, SettingsRecordFields::audio());
    // The driver switches follow the chosen devices: if input1, input2 or monitor was saved under
    // a name starting with "[ASIO]", enableASIO is turned on even where the file says off. The
    // reverse is not done, so without such a device the switch stays as it was read.
    const auto anyDeviceStartsWith = [&a](const QString &prefix) {
        return a.input1.name.startsWith(prefix) || a.input2.name.startsWith(prefix)
            || a.monitor.name.startsWith(prefix);
    };
    if (anyDeviceStartsWith(QStringLiteral("[DirectSound]")))
        a.includeDirectSound = true;
    if (anyDeviceStartsWith(QStringLiteral("[ASIO]")))
        a.enableASIO = true;
    s.endGroup();
}

void SettingsManager::readNetworkGroups(SettingsKeyMap &s)
{
    SongUpdateSettings &u = songUpdateSettings;
    s.beginGroup(QStringLiteral("SongUpdateSettings"));
    readFields(s, u, SettingsRecordFields::songUpdate());
    s.endGroup();

    SongProtocolSettings &p = songProtocolSettings;
    s.beginGroup(QStringLiteral("SongProtocolSettings"));
    readFields(s, p, SettingsRecordFields::songProtocol());
    // Worked out only for a missing key; a stored empty folder is kept as it is.
    if (!s.contains(QStringLiteral("folder")))
        p.folder = getDefaultDocumentsFolder();
    s.endGroup();

    s.beginGroup(QStringLiteral("NetworkControlSettings"));
    readFields(s, networkControlSettings, SettingsRecordFields::networkControl());
    s.endGroup();

    WebRemoteSettings &w = webRemoteSettings;
    s.beginGroup(QStringLiteral("WebRemoteSettings"));
    readFields(s, w, SettingsRecordFields::webRemote());
    s.endGroup();
}

// Lays the stored mappings over the commands already in the list, matched by commandName and not
// by position. A name the list does not know is skipped, and the next save no longer writes it. A
// command missing from the file keeps its present mapping, and if a name occurs twice the later
// entry wins.
void SettingsManager::readMidi(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("MIDIControlSettings"));
    readFields(s, midiControlSettings, SettingsRecordFields::midiControl());
    QList<MIDICommand> &commands = midiControlSettings.MIDICommands;
    const int n = s.beginBoundedReadArray(QStringLiteral("MIDICommands"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        const QString name = s.value(QStringLiteral("commandName"), QString()).toString();
        auto it = std::find_if(commands.begin(), commands.end(),
            [&name](const MIDICommand &c) { return c.name == name; });
        if (it == commands.end())
            continue;
        // Goes through int in both directions, as writeMidi() stores the number of the mode. A
        // missing key leaves the mode as it is.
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
    readFields(s, orvixLinkSettings, SettingsRecordFields::orvixLink());
    s.endGroup();

    NotificationSettings &n = notificationSettings;
    s.beginGroup(QStringLiteral("NotificationSettings"));
    readFields(s, n, SettingsRecordFields::notification());
    s.endGroup();

    s.beginGroup(QStringLiteral("SecuritySettings"));
    readFields(s, securitySettings, SettingsRecordFields::security());
    s.endGroup();

    MiscSettings &m = miscSettings;
    s.beginGroup(QStringLiteral("MiscSettings"));
    readFields(s, m, SettingsRecordFields::misc());
    s.endGroup();
}

// ---- writing ----------------------------------------------------------------

void SettingsManager::writeArrays(SettingsKeyMap &s)
{
    // The old array goes first so that no elements stay behind when the list got shorter: with
    // five servers stored and three left, the keys below "StreamerServer/4" and "StreamerServer/5"
    // would otherwise remain in the file.
    s.remove(QStringLiteral("StreamerServer"));
    s.beginWriteArray(QStringLiteral("StreamerServer"));
    for (qsizetype i = 0; i < serverSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const ServerSettings &r = serverSettingsList.at(i);
        writeFields(s, r, SettingsRecordFields::server());
    }
    // Writes the size from the highest index set, so three records give 3 and an empty list gives
    // 0.
    s.endArray();

    s.remove(QStringLiteral("Encoder"));
    s.beginWriteArray(QStringLiteral("Encoder"));
    for (qsizetype i = 0; i < encoderSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const EncoderSettings &e = encoderSettingsList.at(i);
        writeFields(s, e, SettingsRecordFields::encoder());
        // Stored as the number readArrays() casts back. Since the whole array was removed above,
        // the fields of a codec chosen earlier do not linger beside those of the present one.
        s.setValue(QStringLiteral("codec"), int(e.codec));
        writeFields(s, e, SettingsRecordFields::encoderCodec(e.codec));
    }
    s.endArray();

    s.remove(QStringLiteral("StreamerWidget"));
    s.beginWriteArray(QStringLiteral("StreamerWidget"));
    for (qsizetype i = 0; i < stationSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const StationSettings &r = stationSettingsList.at(i);
        writeFields(s, r, SettingsRecordFields::station());
    }
    s.endArray();

    s.remove(QStringLiteral("Scheduler"));
    s.beginWriteArray(QStringLiteral("Scheduler"));
    for (qsizetype i = 0; i < schedulerSettingsList.size(); ++i) {
        s.setArrayIndex(int(i));
        const SchedulerSettings &r = schedulerSettingsList.at(i);
        writeFields(s, r, SettingsRecordFields::scheduler());
    }
    s.endArray();
}

void SettingsManager::writeEffects(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("Equalizer"));
    writeFields(s, equalizerSettings, SettingsRecordFields::equalizer());
    {
        QVariantList bands;
        for (double gain : std::as_const(equalizerSettings.bands))
            bands.append(gain);
        // All bands form one list value under a single key. readEffects() assigns them by
        // position, so their order is part of the format.
        s.setValue(QStringLiteral("bands"), bands);
    }
    s.endGroup();

    s.beginGroup(QStringLiteral("Compressor"));
    writeFields(s, compressorSettings, SettingsRecordFields::compressor());
    s.endGroup();

    s.beginGroup(QStringLiteral("Limiter"));
    writeFields(s, limiterSettings, SettingsRecordFields::limiter());
    s.endGroup();

    s.beginGroup(QStringLiteral("Vst3Fx"));
    writeFields(s, vst3FxSettings, SettingsRecordFields::vst3Fx());
    // Not removed first: the size key alone bounds the array.
    s.beginWriteArray(QStringLiteral("plugins"));
    for (qsizetype i = 0; i < vst3FxSettings.plugins.size(); ++i) {
        s.setArrayIndex(int(i));
        const Vst3PluginSlot &slot = vst3FxSettings.plugins.at(i);
        writeFields(s, slot, SettingsRecordFields::vst3Slot());
    }
    // Arrays and groups share one stack of levels, so the array has to end before the group does.
    // Only then does the size land at "Vst3Fx/plugins/size".
    s.endArray();
    s.endGroup();
}

void SettingsManager::writePlayer(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("Mixer"));
    writeFields(s, mixerSettings, SettingsRecordFields::mixer());
    s.endGroup();

    const PlayerSettings &p = playerSettings;
    s.beginGroup(QStringLiteral("Player"));
    writeFields(s, p, SettingsRecordFields::player());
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
    writeFields(s, st, SettingsRecordFields::stream());
    s.endGroup();

    const RecordSettings &r = recordSettings;
    s.beginGroup(QStringLiteral("RecordSettings"));
    writeFields(s, r, SettingsRecordFields::record());
    s.endGroup();

    const AudioSettings &a = audioSettings;
    s.beginGroup(QStringLiteral("AudioSettings"));
    writeFields(s, a, SettingsRecordFields::audio());
    s.endGroup();
}

// Each group name goes with the same field table as in readNetworkGroups(). A name or table
// changed on one side only would leave the stored values unread, and the records would keep their
// defaults.
void SettingsManager::writeNetworkGroups(SettingsKeyMap &s)
{
    const SongUpdateSettings &u = songUpdateSettings;
    s.beginGroup(QStringLiteral("SongUpdateSettings"));
    writeFields(s, u, SettingsRecordFields::songUpdate());
    s.endGroup();

    const SongProtocolSettings &p = songProtocolSettings;
    s.beginGroup(QStringLiteral("SongProtocolSettings"));
    writeFields(s, p, SettingsRecordFields::songProtocol());
    s.endGroup();

    s.beginGroup(QStringLiteral("NetworkControlSettings"));
    writeFields(s, networkControlSettings, SettingsRecordFields::networkControl());
    s.endGroup();

    const WebRemoteSettings &w = webRemoteSettings;
    s.beginGroup(QStringLiteral("WebRemoteSettings"));
    writeFields(s, w, SettingsRecordFields::webRemote());
    s.endGroup();
}

void SettingsManager::writeMidi(SettingsKeyMap &s)
{
    s.beginGroup(QStringLiteral("MIDIControlSettings"));
    writeFields(s, midiControlSettings, SettingsRecordFields::midiControl());
    // Removes the old elements, among them entries for names the command list does not have. The
    // group's other keys, written just before, are not touched.
    s.remove(QStringLiteral("MIDICommands"));
    s.beginWriteArray(QStringLiteral("MIDICommands"));
    const QList<MIDICommand> &commands = midiControlSettings.MIDICommands;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        s.setArrayIndex(int(i));
        const MIDICommand &c = commands.at(i);
        // This name is what readMidi() looks up. The display name is not stored, because
        // setDefaultMidiCommands() translates it anew at each start.
        s.setValue(QStringLiteral("commandName"), c.name);
        s.setValue(QStringLiteral("mode"), int(c.mode));
        s.setValue(QStringLiteral("isEnabled"), c.isEnabled);
        s.setValue(QStringLiteral("softTakeover"), c.softTakeover);
        // The three bytes go out as int, which is the type readUInt8() asks for.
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
    writeFields(s, orvixLinkSettings, SettingsRecordFields::orvixLink());
    s.endGroup();

    const NotificationSettings &n = notificationSettings;
    s.beginGroup(QStringLiteral("NotificationSettings"));
    writeFields(s, n, SettingsRecordFields::notification());
    s.endGroup();

    s.beginGroup(QStringLiteral("SecuritySettings"));
    writeFields(s, securitySettings, SettingsRecordFields::security());
    s.endGroup();

    const MiscSettings &m = miscSettings;
    s.beginGroup(QStringLiteral("MiscSettings"));
    writeFields(s, m, SettingsRecordFields::misc());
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
    // Changes m_keys only. If the program ends before the next save, the file still has its old
    // version number and the same step runs again at the next start.
    SettingsUpgrade::step(m_keys, from, to);
    return SettingsOk;
}

// ---- plug-in state files ----------------------------------------------------

QString SettingsManager::createVst3SlotId()
{
    return Vst3StateFiles::createSlotId();
}

bool SettingsManager::isValidVst3SlotId(const QString &slotId)
{
    return Vst3StateFiles::isValidSlotId(slotId);
}

QString SettingsManager::getVst3StatesDirectory() const
{
    return Vst3StateFiles(settingsDirectory()).statesDirectory();
}

QString SettingsManager::vst3StateFilePath(
    const QString &name, const QString &classUid, const QString &slotId) const
{
    return Vst3StateFiles(settingsDirectory()).filePath(name, classUid, slotId);
}

// Takes no lock, as saveToFileInternal() calls it with the mutex held. The Vst3StateFiles object
// is made for this one call from the current settings folder, so after a new init() the files go
// to the new folder.
bool SettingsManager::saveVst3PluginState(const QString &name, const QString &vendor,
    const QString &classUid, const QString &pluginPath, const QString &slotId,
    const QByteArray &state)
{
    return Vst3StateFiles(settingsDirectory()).save(name, vendor, classUid, pluginPath, slotId, state);
}

QByteArray SettingsManager::readVst3StateFile(const QString &path) const
{
    return Vst3StateFiles::read(path);
}

QStringList SettingsManager::stateFilesEndingWith(const QString &key) const
{
    return Vst3StateFiles(settingsDirectory()).filesEndingWith(key);
}

// A state still waiting for its file is served from memory, since a search on disk would not find
// it yet. After that the first file whose name ends with the slot id counts; no such file gives an
// empty array.
QByteArray SettingsManager::loadVst3PluginStateBySlotId(const QString &slotId) const
{
    if (m_pendingVst3State && !slotId.isEmpty() && m_pendingVst3State->slotId == slotId)
        return m_pendingVst3State->state;
    const QStringList files = stateFilesEndingWith(slotId);
    return files.isEmpty() ? QByteArray() : readVst3StateFile(files.first());
}

QByteArray SettingsManager::readVst3PluginStateForSlot(const QString &classUid) const
{
    // Both class ids pass through cleanClassUid() before they are compared, so two spellings of
    // one id still match. A class id can fit several slots of the same plug-in, in which case the
    // first file found is taken; the slot id is the exact way to ask.
    if (m_pendingVst3State && !classUid.isEmpty()
        && Vst3StateFiles::cleanClassUid(m_pendingVst3State->classUid) == Vst3StateFiles::cleanClassUid(classUid))
        return m_pendingVst3State->state;
    const QStringList files = stateFilesEndingWith(Vst3StateFiles::cleanClassUid(classUid));
    return files.isEmpty() ? QByteArray() : readVst3StateFile(files.first());
}

bool SettingsManager::deleteVst3PluginStateBySlotId(const QString &slotId) const
{
    return Vst3StateFiles(settingsDirectory()).deleteBySlotId(slotId);
}

bool SettingsManager::deleteVst3PluginStateByFilePath(const QString &path) const
{
    return Vst3StateFiles::deleteByFilePath(path);
}

QList<SettingsManager::Vst3StateInfo> SettingsManager::listVst3PluginStates() const
{
    return Vst3StateFiles(settingsDirectory()).list();
}

QString SettingsManager::vst3LoadingMarkerFile() const
{
    return Vst3StateFiles(settingsDirectory()).loadingMarkerPath();
}

void SettingsManager::writeVst3LoadingMarker(const QString &text) const
{
    Vst3StateFiles(settingsDirectory()).writeLoadingMarker(text);
}

void SettingsManager::removeVst3LoadingMarker() const
{
    Vst3StateFiles(settingsDirectory()).removeLoadingMarker();
}

QString SettingsManager::readVst3LoadingMarker() const
{
    return Vst3StateFiles(settingsDirectory()).readLoadingMarker();
}

// ---- settings password ------------------------------------------------------

QString SettingsManager::getPasswordFilePath()
{
    return getConfigDirectory() + QLatin1String(SettingsPasswordFile::FileName);
}

// A password file that exists but cannot be read counts as a password, so that trouble with the
// file does not pass for having none. The file is read anew at each call, so a change on disk
// takes effect at once.
bool SettingsManager::hasPassword()
{
    const SettingsPasswordFile::Contents pwd = SettingsPasswordFile::read(getPasswordFilePath());
    return pwd.present && (pwd.unreadable || !pwd.hash.isEmpty());
}

bool SettingsManager::isPasswordFileUnreadable()
{
    return SettingsPasswordFile::read(getPasswordFilePath()).unreadable;
}

bool SettingsManager::isProtected(ProtectedWindow window)
{
    const int i = int(window);
    if (i < 0 || i >= int(m_protectionFlags.size()))
        return false;
    const SettingsPasswordFile::Contents pwd = SettingsPasswordFile::read(getPasswordFilePath());
    if (pwd.unreadable)
        return true; // its flags cannot be read either
    // A flag counts only while a password is set. removePassword() leaves all flags true, and
    // without the test for a hash those would lock windows that no password could open.
    return pwd.present && !pwd.hash.isEmpty() && m_protectionFlags[std::size_t(i)];
}

QByteArray SettingsManager::derivePasswordKey(const QString &password, const QByteArray &salt)
{
    return SettingsPasswordFile::deriveKey(password, salt);
}

bool SettingsManager::verifyPassword(const QString &password)
{
    const QString path = getPasswordFilePath();
    const SettingsPasswordFile::Contents pwd = SettingsPasswordFile::read(path);
    // Treated like a password in force, as in hasPassword() and isProtected(): nothing is accepted
    // until the file can be read again. The log line lets the user tell this from a wrong
    // password.
    if (pwd.unreadable) {
        qWarning().noquote() << "The password file" << Util::toDisplayPath(path)
                             << "exists but cannot be read; no password is accepted";
        return false;
    }
    return SettingsPasswordFile::accepts(pwd, password);
}

// The present window flags are written along with the new password, so a change of password keeps
// the choice of protected windows.
bool SettingsManager::setPassword(const QString &password)
{
    const QString path = getPasswordFilePath();
    if (SettingsPasswordFile::write(path, password, m_protectionFlags))
        return true;
    setLastError(ORVIX_METHOD
            + QStringLiteral("Could not write the password file %1").arg(Util::toDisplayPath(path)),
        SettingsFileError, LOG_CRITICAL);
    return false;
}

// Shows the error itself when the answer is no, so it belongs on the GUI thread and callers need
// no message of their own. It must not run with m_mutex held: the path lookup locks it, and the
// box stays open until the user closes it.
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
    // The flags are stored in the password file, so without a password there is no place to keep
    // them, and false tells the caller that nothing was written.
    if (!hasPassword())
        return false;
    // Not writable says so; a file that is merely unreadable is never
    // overwritten, as that would drop its password.
    if (!isPasswordFileWritable() || isPasswordFileUnreadable())
        return false;
    return SettingsPasswordFile::writeFlags(getPasswordFilePath(), m_protectionFlags);
}

bool SettingsManager::removePassword()
{
    const QString path = getPasswordFilePath();
    // No file means no password, which is the state asked for, so this is a success. The flags in
    // memory are not reset in this case.
    if (!QFileInfo::exists(path))
        return true;
    if (!QFile::remove(path))
        return false;
    // All windows count as protected again, and the next setPassword() writes these flags. They
    // change only once the file is gone, so a failed removal leaves password and flags as they
    // were.
    m_protectionFlags.fill(true);
    return true;
}

void SettingsManager::readProtectionFlags(const QString &passwordFilePath)
{
    const SettingsPasswordFile::Contents pwd = SettingsPasswordFile::read(passwordFilePath);
    // Without a password file the flags in memory stay as they are instead of being cleared.
    if (pwd.present)
        m_protectionFlags = pwd.flags;
}
