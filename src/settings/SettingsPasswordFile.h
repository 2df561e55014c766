#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The settings password file ("ORVIX.pwd" beside the settings file): a
// PBKDF2-HMAC-SHA-256 hash and salt of the password and which windows it
// guards. Owner-only; every check reads the file as it is on disk. Static;
// GUI thread (the settings store calls it).
class SettingsPasswordFile
{
public:
    static constexpr const char *FileName = "ORVIX.pwd";
    // In the order of SettingsManager::ProtectedWindow.
    using Flags = std::array<bool, 7>;

    // What the file holds, read from a private copy: the toolkit caches
    // parsed files by name, and a cached entry may still hold values that a
    // failed write never put on disk.
    struct Contents
    {
        bool present = false; // exists and is not empty
        // Exists (or may exist) but cannot be read: it protects everything and
        // accepts no password, since nothing about it can be checked.
        bool unreadable = false;
        QString hash;
        QString salt;
        Flags flags { true, true, true, true, true, true, true };
    };

    static Contents read(const QString &path);
    // The PBKDF2-HMAC-SHA-256 key (150000 rounds, 32 bytes) of a password and salt.
    static QByteArray deriveKey(const QString &password, const QByteArray &salt);
    // Whether the password opens what the readable file holds; a file without
    // a password accepts any.
    static bool accepts(const Contents &file, const QString &password);
    // A new salt and hash of the password with the flags; true only when the
    // file on disk then holds them.
    static bool write(const QString &path, const QString &password, const Flags &flags);
    static bool writeFlags(const QString &path, const Flags &flags);
};
