#pragma once

#include "settings/SecretStore.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SettingsKeyMap;
class SettingsManager;

// The settings' credentials walked as one table: each protected field of the
// records (the servers' passwords, bearer tokens and stream keys, the
// user-info of the URLs, the SMTP, link and web remote passwords) with its INI
// key. After a load it puts the values behind the stored forms into the
// records and names those it could not read; on save it protects them (an
// older file's clear values too) and keeps an unchanged value's form; it
// carries them into a copy of the file. A stored form is bound to a name that
// follows its record, not its place in the file: a server's credentials to
// the server's credential id, so that removing, moving or renaming servers
// leaves each one its own, also while the forms cannot be read. Owned by the
// SettingsManager and used under its mutex on the thread that loads or saves.
class SecretFieldTable
{
public:
    enum class CopyMode { Clear, ForFolder };

    // One protected value: its INI key, its field, whether only the field's
    // URL user-info is secret, the record it belongs to (a server's name, for
    // messages) and the name its stored form is bound to.
    struct Field
    {
        QString key;
        QString *field = nullptr;
        bool userInfo = false;
        QString owner;
        QString binding;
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

    // The credential id of the server element `index` (0-based) whose file
    // holds `stored` for it: the stored one when it has the form of an id,
    // else the element's number, which is what every older form is bound to.
    static QString credentialIdOf(const QString &stored, int index);
    // The name the form under that INI key is bound to: the key itself, or
    // for a server's credential "StreamerServer/<credential id>/<field>";
    // `valueOf` reads a key of the same file.
    static QString bindingOf(
        const QString &key, const std::function<QString(const QString &)> &valueOf);

    // The stored text of every secret key the file holds, by the name its
    // form is bound to.
    static QHash<QString, QString> storedForms(const SettingsKeyMap &keys);

    // The reader put the stored forms into the fields; `folder` holds the
    // settings file (and its key file).
    void reveal(SettingsManager &records, const QString &folder);
    // Writes each field's form into `s` (and the servers' credential ids);
    // `previousForms` is what the file held before (storedForms). False when
    // a value could not be stored protected (it is then not stored at all).
    bool protect(SettingsManager &records, SettingsKeyMap &s,
        const QHash<QString, QString> &previousForms, const QString &folder);
    // Gives a copy of the file (`folder` holds the original) usable values:
    // Clear the values themselves, ForFolder forms protected anew for the
    // copy's own folder. False when a value could not be carried over.
    static bool carryInto(const QString &copyPath, CopyMode mode, const QString &folder);

    // A kept copy of the file (storedForms of it) refers to these forms: the
    // desktop store's entries behind them are never removed or rewritten by
    // this file's saves, so that the copy keeps its values.
    void leaveFormsToCopy(const QHash<QString, QString> &forms);

    // A new file: no stored form stands for a value any more.
    void forgetRevealed() { m_revealed.clear(); }

    // A form the last load (or retry) could not read, and why.
    struct Unreadable
    {
        QString key;
        QString owner; // a server's name, else empty
        SecretStore::Problem problem = SecretStore::Problem::None;
    };
    // Each one handed out once.
    QList<Unreadable> takeUnreadable();
    QStringList takeLost();
    // Whether `value` of the field bound to `binding` stands for a stored
    // form that could not be read (the field shows it empty).
    bool isUnreadable(const QString &binding, const QString &value) const;
    bool hasUnreadable(SecretStore::Problem problem) const;
    // Why the form under that binding could not be read when last tried;
    // None when it was read.
    SecretStore::Problem problemOf(const QString &binding) const;
    // Reads again the forms that could not be read; a value found goes into
    // its field unless that was changed meanwhile. Returns the number still
    // unreadable.
    int retryUnreadable(SettingsManager &records, const QString &folder);

private:
    // What each protected form of the file stood for when it was last read or
    // written: an unchanged value keeps its form, and a form that could not
    // be read (no secret store now) is kept rather than lost.
    struct Revealed
    {
        QString value; // the whole field, as the records hold it
        bool resolved = false;
        QString form; // the whole stored text
        // The field as it stood while the form could not be read: a copy of
        // the records made then (a window's) still keeps the form.
        std::optional<QString> unreadValue;
        SecretStore::Problem problem = SecretStore::Problem::None;
    };
    void assignCredentialIds(SettingsManager &records, SettingsKeyMap &s);
    bool isLeftToCopy(const QString &binding, const QString &secretForm) const;

    QHash<QString, Revealed> m_revealed; // by binding
    QList<Unreadable> m_unreadable;
    // binding + '\n' + form of the entries a kept copy refers to.
    QSet<QString> m_leftToCopies;
};
