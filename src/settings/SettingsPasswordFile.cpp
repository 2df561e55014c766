#include "SettingsPasswordFile.h"

#include "platform/OwnerOnlyFileCreation.h"
#include "settings/OwnerOnlyFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryFile>

namespace {

constexpr int PasswordIterations = 150000;
constexpr int PasswordKeyLength = 32;
constexpr int PasswordSaltLength = 16;
// Key names in the order of SettingsManager::ProtectedWindow.
constexpr std::array<const char *, 7> ProtectionKeys { "Protection/settings",
    "Protection/stationManager", "Protection/serverManager", "Protection/encoderManager",
    "Protection/scheduler", "Protection/effects", "Protection/mixer" };

void storeFlags(QSettings &pwd, const SettingsPasswordFile::Flags &flags)
{
    for (std::size_t i = 0; i < ProtectionKeys.size(); ++i)
        pwd.setValue(QLatin1String(ProtectionKeys[i]), flags[i]);
}

} // namespace

SettingsPasswordFile::Contents SettingsPasswordFile::read(const QString &path)
{
    Contents out;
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

QByteArray SettingsPasswordFile::deriveKey(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, PasswordIterations, PasswordKeyLength);
}

bool SettingsPasswordFile::accepts(const Contents &file, const QString &password)
{
    if (!file.present || file.hash.isEmpty())
        return true;
    const QByteArray hash = QByteArray::fromHex(file.hash.toLatin1());
    const QByteArray salt = QByteArray::fromHex(file.salt.toLatin1());
    if (hash.isEmpty() || salt.isEmpty())
        return false;
    const QByteArray key = deriveKey(password, salt);
    if (key.size() != hash.size())
        return false;
    // Every byte is compared, so the time taken does not tell how much matched.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < key.size(); ++i)
        diff |= static_cast<unsigned char>(key[i] ^ hash[i]);
    return diff == 0;
}

bool SettingsPasswordFile::write(const QString &path, const QString &password, const Flags &flags)
{
    QByteArray salt(PasswordSaltLength, Qt::Uninitialized);
    for (char &byte : salt)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    const QByteArray key = deriveKey(password, salt);
    const QString hashText = QString::fromLatin1(key.toHex());
    const QString saltText = QString::fromLatin1(salt.toHex());

    // Owner-only before the toolkit writes into it: its atomic replace keeps
    // the mode of the file it replaces, and makes a new one with the umask.
    if (OwnerOnlyFile::preparePlace(path)) {
        QSettings pwd(path, QSettings::IniFormat);
        pwd.setValue(QStringLiteral("Password/hash"), hashText);
        pwd.setValue(QStringLiteral("Password/salt"), saltText);
        storeFlags(pwd, flags);
        const OwnerOnlyFileCreation ownerOnly;
        pwd.sync();
    }
    // Only what reached the disk protects anything; the toolkit's own status
    // does not see every failure of its atomic replace.
    const Contents written = read(path);
    return written.hash == hashText && written.salt == saltText;
}

bool SettingsPasswordFile::writeFlags(const QString &path, const Flags &flags)
{
    if (!OwnerOnlyFile::preparePlace(path))
        return false;
    QSettings pwd(path, QSettings::IniFormat);
    storeFlags(pwd, flags);
    {
        const OwnerOnlyFileCreation ownerOnly;
        pwd.sync();
    }
    return pwd.status() == QSettings::NoError;
}
