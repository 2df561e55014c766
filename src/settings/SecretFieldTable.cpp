/*
 * Moves each secret between its readable value in the records and its stored form in the settings
 * file. fields() builds the table of pointers that the load, retry and save passes walk, and
 * SecretStore does the reading and protecting. The passes share m_revealed, keyed by binding:
 * reveal() fills it, retryUnreadable() updates it, and protect() compares against it and then
 * replaces it. A load therefore has to come before a save that should keep unchanged forms.
 * carryInto() works apart from this state, directly on the keys of a copied file.
 */
#include "SecretFieldTable.h"

#include "foundation/UrlUserInfo.h"
#include "platform/OwnerOnlyFileCreation.h"
#include "settings/SecretStore.h"
#include "settings/SettingsKeyMap.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRecordFields.h"

#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QUuid>

#include <algorithm>

#include <optional>
#include <utility>

// With userInfo false the whole text is the secret and head and tail stay empty. Otherwise only
// the user-info is the secret, and callers keep head and tail to rebuild the URL around a new one.
SecretFieldTable::Text SecretFieldTable::split(const QString &text, bool userInfo)
{
    if (!userInfo)
        return { QString(), text, QString() };
    const UrlUserInfo::Parts parts = SecretStore::splitStoredUrl(text);
    return { parts.head, parts.userInfo, parts.tail };
}

QString SecretFieldTable::join(const Text &t, const QString &secret, bool userInfo)
{
    // For a plain secret t is ignored, so passing the parts of another text is harmless there. For
    // a URL, t decides which address the secret ends up in.
    return userInfo ? UrlUserInfo::join(t.head, secret, t.tail) : secret;
}

namespace {

const QString ServerArray = QStringLiteral("StreamerServer");

// An id is 1 to 64 ASCII letters, digits or hyphens. It cannot contain a slash, so a binding built
// from it still splits into exactly three parts in credentialIdInBinding().
bool isCredentialId(const QString &id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        // The ASCII test is needed because isLetterOrNumber() also accepts letters and digits of
        // other scripts.
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-'));
    });
}

// "StreamerServer/3/password" -> 2 and "password"; -1 for any other key.
int serverElementOf(const QString &key, QString *field = nullptr)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    if (parts.size() != 3 || parts[0] != ServerArray)
        return -1;
    bool ok = false;
    const int number = parts[1].toInt(&ok);
    // Elements are numbered from 1 in the file, so "StreamerServer/0/password" and a part that is
    // no number, such as the key "StreamerServer/x/password", are not server elements.
    if (!ok || number < 1)
        return -1;
    if (field)
        *field = parts[2];
    return number - 1;
}

QString serverBinding(const QString &id, const QString &field)
{
    return ServerArray + QLatin1Char('/') + id + QLatin1Char('/') + field;
}

// The credential id inside a server binding, else empty.
QString credentialIdInBinding(const QString &binding)
{
    const QStringList parts = binding.split(QLatin1Char('/'));
    return parts.size() == 3 && parts[0] == ServerArray ? parts[1] : QString();
}

} // namespace

QString SecretFieldTable::credentialIdOf(const QString &stored, int index)
{
    // With index 2, a stored "a1-b2" is returned as it is, while an empty or malformed text gives
    // "3".
    return isCredentialId(stored) ? stored : QString::number(index + 1);
}

QString SecretFieldTable::bindingOf(
    const QString &key, const std::function<QString(const QString &)> &valueOf)
{
    QString field;
    const int index = serverElementOf(key, &field);
    // Outside the server array the INI key does not depend on a position, so it serves as the
    // binding itself.
    if (index < 0)
        return key;
    // The id is looked up under the element's file number, hence index + 1. If
    // StreamerServer/3/credentialId holds "a1-b2", the key "StreamerServer/3/password" gives
    // "StreamerServer/a1-b2/password"; without that entry it gives "StreamerServer/3/password".
    const QString stored
        = valueOf(QStringLiteral("%1/%2/credentialId").arg(ServerArray).arg(index + 1));
    return serverBinding(credentialIdOf(stored, index), field);
}

// The entries hold raw pointers into `records`, so a list must not be used after servers were
// added, removed or moved. The bindings are also fixed here, from the credential ids as they stand
// now, and a later change of an id calls for a new list.
QList<SecretFieldTable::Field> SecretFieldTable::fields(SettingsManager &records)
{
    QList<Field> fields;
    for (qsizetype i = 0; i < records.serverSettingsList.size(); ++i) {
        SettingsManager::ServerSettings &server = records.serverSettingsList[i];
        // The key carries the server's present place, while the binding below carries its id.
        // After a move the same form is written under another key but still found by its binding.
        const QString prefix = QStringLiteral("StreamerServer/%1/").arg(i + 1);
        const QString id = credentialIdOf(server.credentialId, int(i));
        const auto add = [&](const char *key, QString &field, bool userInfo) {
            fields.append({ prefix + QLatin1String(key), &field, userInfo, server.name,
                serverBinding(id, QLatin1String(key)) });
        };
        add("password", server.password, false);
        add("bearerToken", server.bearerToken, false);
        // The flag must agree with what SettingsRecordFields says about the same key: here it
        // decides how the field is split, while the passes over stored forms ask
        // SettingsRecordFields instead.
        add("customListenersURL", server.customListenersURL, true);
        add("rtmpUrl", server.rtmpUrl, true);
        add("rtmpStreamKey", server.rtmpStreamKey, false);
    }
    const auto add = [&fields](const char *key, QString &field, bool userInfo) {
        fields.append({ QLatin1String(key), &field, userInfo, QString(), QLatin1String(key) });
    };
    SettingsManager::WebRemoteSettings &web = records.webRemoteSettings;
    add("WebRemoteSettings/password", web.password, false);
    add("WebRemoteSettings/cloudPassword", web.cloudPassword, false);
    add("WebRemoteSettings/cloudSignupPassword", web.cloudSignupPassword, false);
    add("OrvixLinkSettings/serverPassword", records.orvixLinkSettings.serverPassword, false);
    SettingsManager::NotificationSettings &n = records.notificationSettings;
    add("NotificationSettings/mailPassword", n.mailPassword, false);
    add("NotificationSettings/connectedURL", n.connectedURL, true);
    add("NotificationSettings/disconnectedURL", n.disconnectedURL, true);
    add("NotificationSettings/recordingStartedURL", n.recordingStartedURL, true);
    add("NotificationSettings/recordingStoppedURL", n.recordingStoppedURL, true);
    add("NotificationSettings/recordingFileSplitURL", n.recordingFileSplitURL, true);
    add("NotificationSettings/songUpdatedURL", n.songUpdatedURL, true);
    add("NotificationSettings/silenceDetectedURL", n.silenceDetectedURL, true);
    add("NotificationSettings/signalDetectedURL", n.signalDetectedURL, true);
    add("SongUpdateSettings/URL", records.songUpdateSettings.URL, true);
    return fields;
}

QHash<QString, QString> SecretFieldTable::storedForms(const SettingsKeyMap &keys)
{
    QHash<QString, QString> forms;
    const auto valueOf = [&keys](const QString &key) { return keys.value(key).toString(); };
    // Both kinds of secret are taken, whole values and URLs with user-info. The full text is kept,
    // so whoever uses the result has to split a URL first.
    for (const QString &key : keys.allKeys()) {
        if (SettingsRecordFields::isSecretKey(key)
            || SettingsRecordFields::isUserInfoSecretKey(key))
            forms.insert(bindingOf(key, valueOf), keys.value(key).toString());
    }
    return forms;
}

void SecretFieldTable::reveal(SettingsManager &records, const QString &folder)
{
    SecretStore store(folder);
    // Everything known from an earlier load is dropped first, so a form of the previous file
    // cannot be taken for one of this file.
    m_revealed.clear();
    m_unreadable.clear();
    for (const Field &f : fields(records)) {
        // The reader put the stored form into the field.
        const QString form = *f.field;
        const Text stored = split(form, f.userInfo);
        // Such a field gets no entry in m_revealed. That missing entry is what makes protect()
        // treat the value as new and store it protected.
        if (!SecretStore::isProtectedForm(stored.secret))
            continue; // a clear value of an older file: protected by the next save
        const SecretStore::Revealed revealed = store.reveal(f.binding, stored.secret);
        *f.field = join(stored, revealed.value, f.userInfo);
        // The form is recorded even where reading failed, since the field itself no longer holds
        // it from here on. protect() and retryUnreadable() take it from this entry.
        Revealed known { *f.field, revealed.resolved, form, std::nullopt, revealed.problem };
        if (!revealed.resolved) {
            // Remembers how the field looks without its secret: empty for a password, the address
            // without user-info for a URL. It stays set after a successful retry, so that older
            // copies of the records can still be recognised.
            known.unreadValue = *f.field;
            m_unreadable.append({ f.key, f.owner, revealed.problem });
        }
        m_revealed.insert(f.binding, known);
    }
}

// Goes only through entries that reveal() or protect() left unresolved. The list of unreadable
// forms is rebuilt on the way, so it afterwards names exactly the ones counted in the result.
int SecretFieldTable::retryUnreadable(SettingsManager &records, const QString &folder)
{
    SecretStore store(folder);
    int still = 0;
    m_unreadable.clear();
    for (const Field &f : fields(records)) {
        const auto known = m_revealed.find(f.binding);
        // A field that differs from the value recorded at the failed read was edited since, and
        // the user's input wins over the stored form.
        if (known == m_revealed.end() || known->resolved || *f.field != known->value)
            continue;
        // The secret part comes from the recorded form, because the field was stripped of it when
        // the read failed.
        const Text stored = split(known->form, f.userInfo);
        const SecretStore::Revealed revealed = store.reveal(f.binding, stored.secret);
        known->problem = revealed.problem;
        if (!revealed.resolved) {
            ++still;
            m_unreadable.append({ f.key, f.owner, revealed.problem });
            continue;
        }
        *f.field = join(split(*f.field, f.userInfo), revealed.value, f.userInfo);
        // value has to follow the field. Otherwise the next save would see a difference and
        // protect an unchanged secret again.
        known->value = *f.field;
        known->resolved = true;
    }
    return still;
}

bool SecretFieldTable::isUnreadable(const QString &binding, const QString &value) const
{
    const auto known = m_revealed.constFind(binding);
    if (known == m_revealed.cend())
        return false;
    // While the form is unresolved, the recorded value is the stripped text itself, so equality
    // means nobody has entered anything since.
    if (!known->resolved)
        return known->value == value;
    // After a successful retry, a copy of the records made earlier may still show the stripped
    // text. It counts as unreadable unless the secret that was read leaves the field looking the
    // same.
    return known->unreadValue && *known->unreadValue == value && value != known->value;
}

bool SecretFieldTable::hasUnreadable(SecretStore::Problem problem) const
{
    return std::any_of(m_revealed.cbegin(), m_revealed.cend(),
        [problem](const Revealed &r) { return !r.resolved && r.problem == problem; });
}

SecretStore::Problem SecretFieldTable::problemOf(const QString &binding) const
{
    const auto known = m_revealed.constFind(binding);
    // None is also the answer for a binding without an entry, such as a field that held a clear
    // value or nothing.
    return known == m_revealed.cend() || known->resolved ? SecretStore::Problem::None
                                                         : known->problem;
}

void SecretFieldTable::leaveFormsToCopy(const QHash<QString, QString> &forms)
{
    for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
        const QString secret
            = split(it.value(), SettingsRecordFields::isUserInfoSecretKey(it.key())).secret;
        // Only keychain forms point to an entry outside the file. A sealed form carries its
        // encrypted value in its own text, so the copy already has it.
        if (SecretStore::isKeychainForm(secret))
            m_leftToCopies.insert(it.key() + QLatin1Char('\n') + secret);
    }
}

bool SecretFieldTable::isLeftToCopy(const QString &binding, const QString &secretForm) const
{
    return m_leftToCopies.contains(binding + QLatin1Char('\n') + secretForm);
}

// Gives each server a valid id that no other server in the list has, and writes those that cannot
// be derived from the position. It has to run before fields() is called for a save, since the
// bindings are built from these ids.
void SecretFieldTable::assignCredentialIds(SettingsManager &records, SettingsKeyMap &s)
{
    // The ids in use are gathered before any is handed out, so a number is not given to one server
    // while a later one still holds it.
    QSet<QString> held;
    for (const SettingsManager::ServerSettings &server : std::as_const(records.serverSettingsList)) {
        if (isCredentialId(server.credentialId))
            held.insert(server.credentialId);
    }
    // The forms of servers that are gone: a server made since must not take
    // over a value that is not its own, also where it gets the same id.
    for (auto it = m_revealed.begin(); it != m_revealed.end();) {
        // Bindings outside the server array give an empty id and are left alone.
        const QString id = credentialIdInBinding(it.key());
        if (!id.isEmpty() && !held.contains(id))
            it = m_revealed.erase(it);
        else
            ++it;
    }
    QSet<QString> used;
    for (qsizetype i = 0; i < records.serverSettingsList.size(); ++i) {
        QString &id = records.serverSettingsList[i].credentialId;
        const QString number = QString::number(i + 1);
        // Of two servers with the same id, the first in the list keeps it and the later one gets a
        // new id, so their forms are bound to different names from then on.
        if (!isCredentialId(id) || used.contains(id)) {
            // A server made in memory, or a copy of another one (the same
            // id), which has none of its forms.
            id = held.contains(number) || used.contains(number)
                ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                : number;
        }
        used.insert(id);
        // An id equal to the element's number needs no entry, as credentialIdOf() falls back to
        // that number. Example: the first server holds "2" and the second has none. "2" is written
        // for element 1, and because that number is held, element 2 gets a UUID, which is written
        // too.
        if (id != number)
            s.setValue(QStringLiteral("%1/%2/credentialId").arg(ServerArray, number), id);
    }
}

// Runs in a fixed order: collect the old forms, settle the ids, write each field, then remove the
// entries that are no longer referred to. Removal comes last because only then is it known which
// forms the fields still use.
bool SecretFieldTable::protect(SettingsManager &records, SettingsKeyMap &s,
    const QHash<QString, QString> &previousForms, const QString &folder)
{
    SecretStore store(folder);
    // What the file and the last load or save referred to: what no field
    // refers to afterwards leaves the desktop's store.
    QList<std::pair<QString, QString>> before;
    for (auto it = previousForms.cbegin(); it != previousForms.cend(); ++it)
        before.append({ it.key(),
            split(it.value(), SettingsRecordFields::isUserInfoSecretKey(it.key())).secret });
    // This must happen before assignCredentialIds(), which erases the entries of removed servers.
    // Gathered later, their keychain entries would be missing from the clean-up below.
    for (auto it = m_revealed.cbegin(); it != m_revealed.cend(); ++it)
        before.append({ it.key(),
            split(it->form, SettingsRecordFields::isUserInfoSecretKey(it.key())).secret });
    assignCredentialIds(records, s);
    bool allKept = true;
    // The form each binding holds now, and what it stands for.
    QHash<QString, QString> written;
    // Collects the state for the next save while m_revealed still serves for comparison. A binding
    // that gets no entry here is unknown afterwards.
    QHash<QString, Revealed> next;
    for (const Field &f : fields(records)) {
        const QString &value = *f.field;
        const Text parts = split(value, f.userInfo);
        const auto known = m_revealed.constFind(f.binding);
        QString previous;
        if (known != m_revealed.cend()) {
            // Also a form that could not be read: without its secret since
            // then, the field is unchanged while the rest of it is, and the
            // form still holds the user's value for a start that can read it.
            // A save without a load (a new default file) keeps nothing of the
            // old one.
            const bool unchangedUnread = parts.secret.isEmpty()
                && ((!known->resolved && known->value == value)
                    || (known->unreadValue && *known->unreadValue == value));
            // An unchanged secret is written back with its old form, without asking the store.
            // This also lets a save go through unharmed while the keyring is locked.
            if ((known->resolved && known->value == value) || unchangedUnread) {
                // A copy made while the form could not be read: the value
                // read since goes back in.
                if (known->resolved)
                    *f.field = known->value;
                s.setValue(f.key, known->form);
                written.insert(f.binding, split(known->form, f.userInfo).secret);
                next.insert(f.binding, *known);
                continue;
            }
            // The value has changed. The old form is kept at hand so that its entry can be
            // rewritten, or the form retained if protecting fails.
            previous = split(known->form, f.userInfo).secret;
        }
        // A cleared secret is written as it stands, for a URL the bare address. It is not added to
        // `written`, so the clean-up below removes the keychain entry of its former form.
        if (parts.secret.isEmpty()) {
            s.setValue(f.key, value);
            continue;
        }
        // An entry rewritten in place, unless a kept copy of the file still
        // refers to it.
        const QString reuse = isLeftToCopy(f.binding, previous) ? QString() : previous;
        const std::optional<QString> form = store.protect(f.binding, parts.secret, reuse);
        if (form) {
            const QString stored = join(parts, *form, f.userInfo);
            s.setValue(f.key, stored);
            written.insert(f.binding, *form);
            next.insert(f.binding, { value, true, stored, std::nullopt, SecretStore::Problem::None });
            continue;
        }
        // Never the value in the clear: the earlier protected form stays, or
        // nothing.
        allKept = false;
        // No entry goes into `next` on this path, so a later save finds the binding unknown and
        // tries to protect the value again.
        const QString kept = SecretStore::isProtectedForm(previous) ? previous : QString();
        s.setValue(f.key, join(parts, kept, f.userInfo));
        if (!kept.isEmpty())
            written.insert(f.binding, kept);
    }
    // The entries no field refers to any more: of values cleared or replaced,
    // of servers that are gone. Not those a kept copy of the file refers to.
    QSet<QString> forgotten;
    // The same pair can come both from the file and from the last load, and `forgotten` keeps it
    // from being removed twice. An entry rewritten in place has the same form as before, so it
    // matches `written` and stays.
    for (const auto &[binding, form] : std::as_const(before)) {
        if (!SecretStore::isKeychainForm(form) || written.value(binding) == form
            || isLeftToCopy(binding, form) || forgotten.contains(binding + QLatin1Char('\n') + form))
            continue;
        forgotten.insert(binding + QLatin1Char('\n') + form);
        store.forget(binding, form);
    }
    m_revealed = next;
    return allKept;
}

bool SecretFieldTable::carryInto(const QString &copyPath, CopyMode mode, const QString &folder)
{
    const OwnerOnlyFileCreation ownerOnly;
    QSettings copy(copyPath, QSettings::IniFormat);
    SecretStore ours(folder);
    // The second store is given the copy's folder, so a key file it needs is the one beside the
    // copy.
    SecretStore theirs(QFileInfo(copyPath).absolutePath());
    bool carried = true;
    bool changed = false;
    const auto valueOf = [&copy](const QString &key) { return copy.value(key).toString(); };
    // allKeys() returns a list of its own, so setting and removing keys inside the loop does not
    // disturb the walk. The credentialId entries are not touched, so bindings come out the same
    // throughout.
    for (const QString &key : copy.allKeys()) {
        const bool userInfo = SettingsRecordFields::isUserInfoSecretKey(key);
        if (!userInfo && !SettingsRecordFields::isSecretKey(key))
            continue;
        const QString binding = bindingOf(key, valueOf);
        const Text stored = split(copy.value(key).toString(), userInfo);
        const QString &form = stored.secret;
        // In Clear mode a value already in the clear needs no work. In ForFolder mode it goes on,
        // so that the copy gets it protected.
        if (mode == CopyMode::Clear && !SecretStore::isProtectedForm(form))
            continue;
        if (form.isEmpty())
            continue;
        const SecretStore::Revealed revealed = ours.reveal(binding, form);
        // The copy keeps the text it had for this key, and the remaining keys are still handled.
        // The caller learns of it from the result.
        if (!revealed.resolved) {
            carried = false;
            continue;
        }
        if (mode == CopyMode::Clear) {
            copy.setValue(key, join(stored, revealed.value, userInfo));
        } else {
            // The empty previous form makes the store create an entry of its own for the copy,
            // instead of overwriting the one the original file refers to.
            const std::optional<QString> fresh
                = theirs.protect(binding, revealed.value, QString());
            if (!fresh) {
                // Never the value in the clear in the copy.
                if (userInfo)
                    copy.setValue(key, join(stored, QString(), userInfo));
                else
                    copy.remove(key);
                carried = false;
                // Taking a value out is a change as well. Without this flag the removal might not
                // be checked for a write error below.
                changed = true;
                continue;
            }
            copy.setValue(key, join(stored, *fresh, userInfo));
        }
        changed = true;
    }
    if (changed) {
        // status() tells of a failed write only once sync() has tried it, so the order matters.
        copy.sync();
        if (copy.status() != QSettings::NoError)
            return false;
    }
    return carried;
}

// Hands over the list and leaves it empty. Whoever also wants takeLost() has to call that first,
// since nothing is left for it afterwards.
QList<SecretFieldTable::Unreadable> SecretFieldTable::takeUnreadable()
{
    return std::exchange(m_unreadable, {});
}

// Takes out only the entries whose value is gone from the secret store, and puts the others back
// for takeUnreadable().
QStringList SecretFieldTable::takeLost()
{
    QStringList lost;
    QList<Unreadable> rest;
    for (const Unreadable &u : std::exchange(m_unreadable, {})) {
        if (u.problem != SecretStore::Problem::Lost) {
            rest.append(u);
            continue;
        }
        // A server's credential is shown with the server's name, as in StreamerServer/3/password
        // ("Main"); other fields have no owner and appear as the bare key.
        lost.append(
            u.owner.isEmpty() ? u.key : QStringLiteral("%1 (\"%2\")").arg(u.key, u.owner));
    }
    m_unreadable = rest;
    return lost;
}
