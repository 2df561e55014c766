#pragma once

#include "foundation/UrlUserInfo.h"

#include <QString>

#include <optional>

// Keeps the settings' secrets out of the INI. A value goes to the desktop's
// secret store (KeychainBackend) and the INI keeps a reference to the entry;
// where that store does not answer, the value is sealed with the key file
// beside the INI (SecretKeyFile) and the INI keeps the sealed text. Either
// form reads as an unknown password to a program that does not know it.
// Text without the prefix is a clear value of an older file and reads as it
// stands. Made on the stack by the settings store for one folder, under the
// store's mutex, on the thread that loads or saves.
class SecretStore
{
public:
    explicit SecretStore(const QString &folder);

    // Why a stored form could not be read.
    enum class Problem {
        None,
        Lost, // the desktop's store answered and no longer holds the entry
        Locked, // its keyring is locked: the value waits for it
        NoStore, // no desktop store answers in this session
        KeyFile, // the key file is missing or does not open the value
        Damaged, // the form itself is not one this program writes
    };

    struct Revealed
    {
        QString value;
        // False when the form names a value that cannot be reached now (no
        // store, no key file, a damaged form): the caller keeps the form.
        bool resolved = true;
        bool wasClear = false; // a non-empty value held in the clear
        // The desktop's store answered and no longer holds the entry.
        bool lost = false;
        Problem problem = Problem::None;
    };

    // `name` is the INI key ("NotificationSettings/mailPassword"): it names the
    // keychain entry and is bound into a sealed value.
    Revealed reveal(const QString &name, const QString &stored);
    // The form to store for a non-empty value. `previous` is the form the INI
    // holds now: a keychain entry of it is rewritten rather than a new one
    // made. Empty when neither the desktop store nor the key file can keep it.
    std::optional<QString> protect(const QString &name, const QString &value,
        const QString &previous);
    // Removes the keychain entry of a form the INI no longer holds.
    void forget(const QString &name, const QString &previous);

    // The reason a server refused a login whose saved password could not be
    // read (in place of "wrong password"), for the user.
    static QString unreadablePasswordReason();

    static bool isProtectedForm(const QString &stored);
    // The parts of a stored URL, with or without its scheme, whose user-info
    // may be a protected form (UrlUserInfo's stand-in: a sealed one can hold
    // a '/', so it runs to the first '@').
    static UrlUserInfo::Parts splitStoredUrl(const QString &stored);
    static bool isKeychainForm(const QString &stored);

private:
    void noteFallback();

    QString m_folder;
};
