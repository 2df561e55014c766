#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class SettingsKeyMap;
class SettingsManager;

// The settings' credentials walked as one table: each protected field of the
// records (the servers' passwords, bearer tokens and stream keys, the
// user-info of the URLs, the SMTP, link and web remote passwords) with its INI
// key. After a load it puts the values behind the stored forms into the
// records and names those the keyring no longer holds; on save it protects
// them (an older file's clear values too) and keeps an unchanged value's
// form; it carries them into a copy of the file. Owned by the
// SettingsManager and used under its mutex on the thread that loads or saves.
class SecretFieldTable
{
public:
    enum class CopyMode { Clear, ForFolder };

    // One protected value: its INI key, its field, whether only the field's
    // URL user-info is secret, and the record it belongs to (a server's
    // name), so that a form whose array entry now holds another server is not
    // kept for it.
    struct Field
    {
        QString key;
        QString *field = nullptr;
        bool userInfo = false;
        QString owner;
    };
    static QList<Field> fields(SettingsManager &records);

    // A protected value inside its field: the whole text, or the user-info of
    // a URL with the URL's other parts around it.
    struct Text
    {
        QString head;
        QString secret;
        QString tail;
    };
    static Text split(const QString &text, bool userInfo);
    static QString join(const Text &t, const QString &secret, bool userInfo);

    // The stored text of every secret key the file holds, by key.
    static QHash<QString, QString> storedForms(const SettingsKeyMap &keys);

    // The reader put the stored forms into the fields; `folder` holds the
    // settings file (and its key file).
    void reveal(SettingsManager &records, const QString &folder);
    // Writes each field's form into `s`; `previousForms` is what the file
    // held before. False when a value could not be stored protected (it is
    // then not stored at all).
    bool protect(SettingsManager &records, SettingsKeyMap &s,
        const QHash<QString, QString> &previousForms, const QString &folder);
    // Gives a copy of the file (`folder` holds the original) usable values:
    // Clear the values themselves, ForFolder forms protected anew for the
    // copy's own folder. False when a value could not be carried over.
    static bool carryInto(const QString &copyPath, CopyMode mode, const QString &folder);

    // A new file: no stored form stands for a value any more.
    void forgetRevealed() { m_revealed.clear(); }
    QStringList takeLost();

    // The field of `key` holds nothing because its stored form could not be
    // read (no secret store, no key file, an entry the store lost), and no
    // new value was given since: what that secret guards must stay shut.
    bool isUnreadable(SettingsManager &records, const QString &key) const;
    // Reads the forms that could not be read once more (`storedForms` as
    // storedForms gives them); the keys whose value is in its field now.
    QStringList revealAgain(SettingsManager &records, const QHash<QString, QString> &storedForms,
        const QString &folder);

private:
    // What each protected form of the file stood for when it was last read or
    // written: an unchanged value keeps its form, and a form that could not
    // be read (no secret store now) is kept rather than lost.
    struct Revealed
    {
        QString value; // the whole field
        bool resolved = false;
        QString owner;
    };
    QHash<QString, Revealed> m_revealed;
    // Keys whose keychain entry the last load found missing.
    QStringList m_lost;
};
