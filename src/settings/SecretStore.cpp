/*
 * Turns a secret into a text that can stand in the settings file, and back. protect() tries the
 * desktop's keychain first and returns a reference to the entry; if that does not work, it returns
 * the value sealed by SecretKeyFile. reveal() picks the way back by the prefix of the text, and
 * forget() removes a keychain entry that is no longer wanted. The name given to protect() has to
 * be given again to the other two, as both kinds of form depend on it.
 */
#include "SecretStore.h"

#include "KeychainBackend.h"
#include "SecretKeyFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUuid>

#include <atomic>

namespace {

// Square brackets and spaces: no server or mail account hands out such a
// password, so an older clear value is not taken for a reference. Both begin
// with UrlUserInfo::StandInPrefix: inside a URL a form runs to its first '@'.
const QString KeychainPrefix = QStringLiteral("[ORVIX keychain] ");
// The trailing space belongs to the prefix, so cutting off its length leaves exactly the entry id
// or the base64 text. Stored files contain these prefixes, so changing one would make existing
// forms look like clear values.
const QString SealedPrefix = QStringLiteral("[ORVIX sealed] ");

// Shared by all SecretStore objects of the process, since callers make a new one for each pass.
std::atomic<bool> g_fallbackNoted { false };

QString keychainKey(const QString &name, const QString &id)
{
    return name + QLatin1Char(' ') + id;
}

// Converting back and comparing admits just the spelling protect() writes. The same UUID in braces
// or capitals parses but is refused, as it would name a different keychain entry.
bool isEntryId(const QString &id)
{
    const QUuid uuid = QUuid::fromString(id);
    return !uuid.isNull() && uuid.toString(QUuid::WithoutBraces) == id;
}

} // namespace

SecretStore::SecretStore(const QString &folder)
    : m_folder(folder)
{ }

QString SecretStore::unreadablePasswordReason()
{
    return QCoreApplication::translate("SecretStore",
        "Reason:\nThe saved password of this server cannot be read now: it is in the desktop's "
        "keyring, which is locked or which this session cannot reach. Unlock the keyring (or "
        "start ORVIX in a session that has it) and try again.");
}

bool SecretStore::isKeychainForm(const QString &stored)
{
    return stored.startsWith(KeychainPrefix);
}

// Looks at the prefix alone. A form with a damaged rest still counts as protected, so it is not
// mistaken for a password in the clear.
bool SecretStore::isProtectedForm(const QString &stored)
{
    return isKeychainForm(stored) || stored.startsWith(SealedPrefix);
}

UrlUserInfo::Parts SecretStore::splitStoredUrl(const QString &stored)
{
    if (stored.contains(QLatin1String("://")))
        return UrlUserInfo::split(stored);
    // An RTMP address may be given without its scheme.
    UrlUserInfo::Parts parts = UrlUserInfo::split(QStringLiteral("rtmp://") + stored);
    parts.head.clear();
    return parts;
}

void SecretStore::noteFallback()
{
    // exchange() sets the flag and returns its former state in one step, so one warning appears
    // even if two threads arrive together.
    if (g_fallbackNoted.exchange(true))
        return;
    qWarning().noquote() << QStringLiteral(
        "The desktop's secret store is not available (%1); passwords are kept encrypted with "
        "the key file %2")
                                .arg(KeychainBackend::unavailableReason(),
                                    SecretKeyFile(m_folder).path());
}

SecretStore::Revealed SecretStore::reveal(const QString &name, const QString &stored)
{
    Revealed out;
    // A text without a known prefix is the value itself, as in an older file. wasClear tells the
    // caller so, but not for an empty text.
    if (!isProtectedForm(stored)) {
        out.value = stored;
        out.wasClear = !stored.isEmpty();
        return out;
    }
    // From here on the result counts as unread until a branch sets it otherwise, so each failure
    // only has to give its problem.
    out.resolved = false;
    if (isKeychainForm(stored)) {
        const QString id = stored.mid(KeychainPrefix.size());
        // A damaged id is caught before the keychain is asked. Otherwise the answer would be that
        // no entry exists, and the value would be reported as lost.
        if (!isEntryId(id)) {
            qWarning().noquote() << "The stored form of" << name << "is damaged; it is kept";
            out.problem = Problem::Damaged;
            return out;
        }
        QString value;
        switch (KeychainBackend::read(keychainKey(name, id), value)) {
        case KeychainBackend::Result::Ok:
            out.value = value;
            out.resolved = true;
            break;
        case KeychainBackend::Result::NotFound:
            qWarning().noquote() << "The desktop's secret store holds no value for" << name
                                 << "- it stays empty until it is entered again";
            // Only this answer means the value is gone: the store was reached and has no such
            // entry. After Locked or Unavailable a later try may still succeed.
            out.lost = true;
            out.problem = Problem::Lost;
            break;
        case KeychainBackend::Result::Locked:
            qWarning().noquote() << "The value of" << name
                                 << "is in a locked keyring of the desktop's secret store; it "
                                    "waits for the keyring to be unlocked";
            out.problem = Problem::Locked;
            break;
        case KeychainBackend::Result::Unavailable:
            noteFallback();
            qWarning().noquote() << "The value of" << name
                                 << "is in the desktop's secret store, which is not available;"
                                    " it is kept for a later start";
            out.problem = Problem::NoStore;
            break;
        }
        return out;
    }
    // With strict decoding an illegal character gives an empty array, which open() then rejects as
    // too short, rather than decoding what is left.
    const QByteArray sealed
        = QByteArray::fromBase64(stored.mid(SealedPrefix.size()).toLatin1(),
            QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    SecretKeyFile keyFile(m_folder);
    const std::optional<QString> value = keyFile.open(name, sealed);
    if (!value) {
        qWarning().noquote() << "The value of" << name << "cannot be read:" << keyFile.lastError()
                             << "- it is kept";
        out.problem = Problem::KeyFile;
        return out;
    }
    out.value = *value;
    out.resolved = true;
    return out;
}

std::optional<QString> SecretStore::protect(
    const QString &name, const QString &value, const QString &previous)
{
    if (KeychainBackend::isAvailable()) {
        QString id;
        // Reusing the id overwrites the entry, so the form in the settings file stays the same. A
        // sealed or empty previous form has no id, and a new entry is made.
        if (isKeychainForm(previous) && isEntryId(previous.mid(KeychainPrefix.size())))
            id = previous.mid(KeychainPrefix.size());
        else
            id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const KeychainBackend::Result written = KeychainBackend::write(keychainKey(name, id), value);
        if (written == KeychainBackend::Result::Ok)
            return KeychainPrefix + id;
        // A locked keyring gets its own message, because the store is there and noteFallback()
        // would call it unavailable. Either way the value goes on to the key file below.
        if (written == KeychainBackend::Result::Locked)
            qInfo().noquote() << "The desktop's keyring is locked; the value of" << name
                              << "is kept encrypted with the key file"
                              << SecretKeyFile(m_folder).path();
        else
            noteFallback();
    } else {
        noteFallback();
    }
    SecretKeyFile keyFile(m_folder);
    const std::optional<QByteArray> sealed = keyFile.seal(name, value);
    if (!sealed) {
        qCritical().noquote() << "The value of" << name << "cannot be stored protected:"
                              << keyFile.lastError();
        // The caller has to handle the missing form itself; the value is not handed back in the
        // clear.
        return std::nullopt;
    }
    // Base64 makes the bytes fit for a text file: the 31 bytes of a sealed "abc" become 44
    // characters after the prefix.
    return SealedPrefix + QString::fromLatin1(sealed->toBase64());
}

void SecretStore::forget(const QString &name, const QString &previous)
{
    // A sealed form has nothing outside the settings file to remove. Without a reachable keychain
    // the entry simply stays there.
    if (!isKeychainForm(previous) || !KeychainBackend::isAvailable())
        return;
    const QString id = previous.mid(KeychainPrefix.size());
    if (isEntryId(id))
        KeychainBackend::remove(keychainKey(name, id));
}
