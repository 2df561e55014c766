/*
 * Swaps the user-info part of a stream URL for its protected form on the way into the database and
 * back on the way out. Both directions fill one table from stored text to full URL, so a URL
 * protected in this session is revealed without asking the settings again. Removals inside a
 * transaction collect their forms between transactionBegun() and transactionEnded().
 */
#include "LibraryUrlCredentials.h"

#include "foundation/UrlUserInfo.h"
#include "settings/SecretStore.h"
#include "settings/SettingsManager.h"

#include <utility>

namespace {

// The name a URL's protected user-info is kept under (its keychain entry, and
// bound into its sealed form).
const QString UrlSecretName = QStringLiteral("AudioLibrary/sourcePath");

} // namespace

std::optional<QString> LibraryUrlCredentials::protect(const QString &url)
{
    const UrlUserInfo::Parts parts = UrlUserInfo::split(url);
    // A URL without user-info has nothing to protect, and one already in protected form is
    // returned as it is, so calling this twice does not protect twice.
    if (!parts.hasUserInfo || parts.userInfo.isEmpty()
        || SecretStore::isProtectedForm(parts.userInfo))
        return url;
    const std::optional<QString> form
        = SettingsManager::instance()->protectSecret(UrlSecretName, parts.userInfo);
    if (!form)
        return std::nullopt;
    const QString stored = UrlUserInfo::join(parts.head, *form, parts.tail);
    m_revealed.insert(stored, url);
    return stored;
}

QString LibraryUrlCredentials::reveal(const QString &stored) const
{
    const UrlUserInfo::Parts parts = UrlUserInfo::split(stored);
    if (!parts.hasUserInfo || !SecretStore::isProtectedForm(parts.userInfo))
        return stored;
    // Looked up by the whole stored text, since the result includes the address as well.
    const auto known = m_revealed.constFind(stored);
    if (known != m_revealed.cend())
        return known.value();
    const SecretStore::Revealed revealed
        = SettingsManager::instance()->revealSecret(UrlSecretName, parts.userInfo);
    // Unreadable now: the address without them (the store's log line says why).
    const QString url = UrlUserInfo::join(
        parts.head, revealed.resolved ? revealed.value : QString(), parts.tail);
    m_revealed.insert(stored, url);
    return url;
}

void LibraryUrlCredentials::rowRemoved(const QString &stored, bool inTransaction)
{
    const UrlUserInfo::Parts parts = UrlUserInfo::split(stored);
    // Only a keychain form has an entry outside the database; other forms need no further step
    // when the row goes.
    if (!SecretStore::isKeychainForm(parts.userInfo))
        return;
    // A rollback brings the row back, and it would still need its entry.
    if (inTransaction)
        m_formsToForget.append(parts.userInfo);
    else
        SettingsManager::instance()->forgetSecret(UrlSecretName, parts.userInfo);
}

void LibraryUrlCredentials::transactionBegun()
{
    m_formsToForget.clear();
}

void LibraryUrlCredentials::transactionEnded(bool committed)
{
    // The list is emptied on both paths: after a rollback the forms are dropped and their entries
    // stay.
    const QStringList forms = std::exchange(m_formsToForget, QStringList());
    if (!committed)
        return;
    for (const QString &form : forms)
        SettingsManager::instance()->forgetSecret(UrlSecretName, form);
}

void LibraryUrlCredentials::clear()
{
    // Drops the readable URLs held in memory. Pending forms are dropped too, without forgetting
    // their entries.
    m_revealed.clear();
    m_formsToForget.clear();
}
