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

#include <optional>
#include <utility>

SecretFieldTable::Text SecretFieldTable::split(const QString &text, bool userInfo)
{
    if (!userInfo)
        return { QString(), text, QString() };
    const UrlUserInfo::Parts parts = SecretStore::splitStoredUrl(text);
    return { parts.head, parts.userInfo, parts.tail };
}

QString SecretFieldTable::join(const Text &t, const QString &secret, bool userInfo)
{
    return userInfo ? UrlUserInfo::join(t.head, secret, t.tail) : secret;
}

QList<SecretFieldTable::Field> SecretFieldTable::fields(SettingsManager &records)
{
    QList<Field> fields;
    for (qsizetype i = 0; i < records.serverSettingsList.size(); ++i) {
        SettingsManager::ServerSettings &server = records.serverSettingsList[i];
        const QString prefix = QStringLiteral("StreamerServer/%1/").arg(i + 1);
        const auto add = [&](const char *key, QString &field, bool userInfo) {
            fields.append({ prefix + QLatin1String(key), &field, userInfo, server.name });
        };
        add("password", server.password, false);
        add("bearerToken", server.bearerToken, false);
        add("customListenersURL", server.customListenersURL, true);
        add("rtmpUrl", server.rtmpUrl, true);
        add("rtmpStreamKey", server.rtmpStreamKey, false);
    }
    const auto add = [&fields](const char *key, QString &field, bool userInfo) {
        fields.append({ QLatin1String(key), &field, userInfo, QString() });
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
    for (const QString &key : keys.allKeys()) {
        if (SettingsRecordFields::isSecretKey(key)
            || SettingsRecordFields::isUserInfoSecretKey(key))
            forms.insert(key, keys.value(key).toString());
    }
    return forms;
}

void SecretFieldTable::reveal(SettingsManager &records, const QString &folder)
{
    SecretStore store(folder);
    m_revealed.clear();
    m_lost.clear();
    for (const Field &f : fields(records)) {
        // The reader put the stored form into the field.
        const Text stored = split(*f.field, f.userInfo);
        if (!SecretStore::isProtectedForm(stored.secret))
            continue; // a clear value of an older file: protected by the next save
        const SecretStore::Revealed revealed = store.reveal(f.key, stored.secret);
        *f.field = join(stored, revealed.value, f.userInfo);
        m_revealed.insert(f.key, { *f.field, revealed.resolved, f.owner });
        if (revealed.lost)
            m_lost.append(
                f.owner.isEmpty() ? f.key : QStringLiteral("%1 (\"%2\")").arg(f.key, f.owner));
    }
}

bool SecretFieldTable::protect(SettingsManager &records, SettingsKeyMap &s,
    const QHash<QString, QString> &previousForms, const QString &folder)
{
    SecretStore store(folder);
    bool allKept = true;
    QSet<QString> written;
    for (const Field &f : fields(records)) {
        written.insert(f.key);
        const QString previousText = previousForms.value(f.key);
        const QString previous = split(previousText, f.userInfo).secret;
        const QString &value = *f.field;
        const auto known = m_revealed.constFind(f.key);
        if (SecretStore::isProtectedForm(previous)) {
            // Also a form the load could not read: without its secret since
            // then, the field is unchanged while the rest of it is, and the
            // form still holds the user's value for a start that can read it.
            // A save without a load (a new default file) keeps nothing of the
            // old one, nor does a form whose entry now holds another record.
            const bool unchanged = known != m_revealed.cend() && known->owner == f.owner
                && (known->resolved
                        ? known->value == value
                        : known->value == value && split(value, f.userInfo).secret.isEmpty());
            if (unchanged) {
                s.setValue(f.key, previousText);
                continue;
            }
        }
        const Text parts = split(value, f.userInfo);
        if (parts.secret.isEmpty()) {
            s.setValue(f.key, value);
            store.forget(f.key, previous);
            m_revealed.remove(f.key);
            continue;
        }
        const std::optional<QString> form = store.protect(f.key, parts.secret, previous);
        if (form) {
            s.setValue(f.key, join(parts, *form, f.userInfo));
            m_revealed.insert(f.key, { value, true, f.owner });
            continue;
        }
        // Never the value in the clear: the earlier protected form stays, or
        // nothing.
        allKept = false;
        s.setValue(f.key,
            join(parts, SecretStore::isProtectedForm(previous) ? previous : QString(), f.userInfo));
        m_revealed.remove(f.key);
    }
    // The entries of servers that are gone.
    for (auto it = previousForms.cbegin(); it != previousForms.cend(); ++it) {
        if (written.contains(it.key()))
            continue;
        store.forget(it.key(),
            split(it.value(), SettingsRecordFields::isUserInfoSecretKey(it.key())).secret);
        m_revealed.remove(it.key());
    }
    return allKept;
}

bool SecretFieldTable::carryInto(const QString &copyPath, CopyMode mode, const QString &folder)
{
    const OwnerOnlyFileCreation ownerOnly;
    QSettings copy(copyPath, QSettings::IniFormat);
    SecretStore ours(folder);
    SecretStore theirs(QFileInfo(copyPath).absolutePath());
    bool carried = true;
    bool changed = false;
    for (const QString &key : copy.allKeys()) {
        const bool userInfo = SettingsRecordFields::isUserInfoSecretKey(key);
        if (!userInfo && !SettingsRecordFields::isSecretKey(key))
            continue;
        const Text stored = split(copy.value(key).toString(), userInfo);
        const QString &form = stored.secret;
        if (mode == CopyMode::Clear && !SecretStore::isProtectedForm(form))
            continue;
        if (form.isEmpty())
            continue;
        const SecretStore::Revealed revealed = ours.reveal(key, form);
        if (!revealed.resolved) {
            carried = false;
            continue;
        }
        if (mode == CopyMode::Clear) {
            copy.setValue(key, join(stored, revealed.value, userInfo));
        } else {
            const std::optional<QString> fresh = theirs.protect(key, revealed.value, QString());
            if (!fresh) {
                // Never the value in the clear in the copy.
                if (userInfo)
                    copy.setValue(key, join(stored, QString(), userInfo));
                else
                    copy.remove(key);
                carried = false;
                changed = true;
                continue;
            }
            copy.setValue(key, join(stored, *fresh, userInfo));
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

bool SecretFieldTable::isUnreadable(SettingsManager &records, const QString &key) const
{
    const auto known = m_revealed.constFind(key);
    if (known == m_revealed.cend() || known->resolved)
        return false;
    for (const Field &f : fields(records)) {
        if (f.key == key)
            return known->owner == f.owner && known->value == *f.field
                && split(*f.field, f.userInfo).secret.isEmpty();
    }
    return false;
}

QStringList SecretFieldTable::revealAgain(
    SettingsManager &records, const QHash<QString, QString> &storedForms, const QString &folder)
{
    SecretStore store(folder);
    QStringList readable;
    for (const Field &f : fields(records)) {
        if (!isUnreadable(records, f.key))
            continue;
        const QString form = split(storedForms.value(f.key), f.userInfo).secret;
        if (!SecretStore::isProtectedForm(form))
            continue;
        const SecretStore::Revealed revealed = store.reveal(f.key, form);
        if (!revealed.resolved)
            continue;
        *f.field = join(split(*f.field, f.userInfo), revealed.value, f.userInfo);
        m_revealed.insert(f.key, { *f.field, true, f.owner });
        readable.append(f.key);
    }
    return readable;
}

QStringList SecretFieldTable::takeLost()
{
    return std::exchange(m_lost, QStringList());
}
