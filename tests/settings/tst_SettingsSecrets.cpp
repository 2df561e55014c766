// The credentials the settings keep (the SMTP, link server and web remote
// passwords, every server's password, token and stream key, the user-info of
// the URLs) never stand in the INI in the clear. Built twice: against a real
// gnome-keyring-daemon on a private bus (ORVIX_TEST_WITH_KEYCHAIN), and with
// no session bus at all, where the owner-only key file takes over.
#include "MessageCapture.h"
#include "settings/KeychainBackend.h"
#include "settings/SettingsFileBackup.h"
#include "settings/SettingsManager.h"

#ifdef ORVIX_TEST_WITH_KEYCHAIN
#include "SecretServiceDaemon.h"
#endif

#include <QElapsedTimer>
#include <QtTest>

#include <functional>

using SM = SettingsManager;

namespace {

const QString MailKey = QStringLiteral("NotificationSettings/mailPassword");
const QString LinkKey = QStringLiteral("OrvixLinkSettings/serverPassword");
const QString TokenKey = QStringLiteral("WebRemoteSettings/cloudPassword");

#ifdef ORVIX_TEST_WITH_KEYCHAIN
const QString StoredPrefix = QStringLiteral("[ORVIX keychain] ");
#else
const QString StoredPrefix = QStringLiteral("[ORVIX sealed] ");
#endif

struct Secrets
{
    QString mail;
    QString link;
    QString token;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isOwnerOnly(const QString &path)
{
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFileInfo::exists(path) && !(QFile::permissions(path) & others);
}

// The INI as another program reads it, past the toolkit's cache of parsed files.
QString rawValue(const QString &path, const QString &key)
{
    const QString group = key.section(QLatin1Char('/'), 0, 0);
    // Array entries stand as "1\password" in their group.
    const QString name = key.section(QLatin1Char('/'), 1).replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString current;
    const QList<QByteArray> lines = readAll(path).split('\n');
    for (const QByteArray &line : lines) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            current = text.mid(1, text.size() - 2);
        else if (current == group && text.startsWith(name + QLatin1Char('='))) {
            const QString value = text.mid(name.size() + 1);
            // The toolkit quotes a value with '=', ';' or ',' in it.
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                return value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QString();
}

std::unique_ptr<SM> loadedStore(const QString &path)
{
    auto store = std::make_unique<SM>();
    if (store->init(path) != SM::SettingsOk || store->loadFromFile() != SM::SettingsOk)
        return nullptr;
    return store;
}

void setSecrets(SM &store, const Secrets &s)
{
    store.notificationSettings.mailPassword = s.mail;
    store.orvixLinkSettings.serverPassword = s.link;
    store.webRemoteSettings.cloudPassword = s.token;
}

Secrets secretsOf(const SM &store)
{
    return { store.notificationSettings.mailPassword, store.orvixLinkSettings.serverPassword,
        store.webRemoteSettings.cloudPassword };
}

void writeIni(const QString &path, const QList<QPair<QString, QString>> &values)
{
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("settingsVersion"), SM::CurrentSettingsVersion);
    for (const auto &kv : values)
        s.setValue(kv.first, kv.second);
    s.sync();
}

// Every other credential of the file: a key, its field, and the value to
// store. In a URL only the user-info is secret.
struct Credential
{
    const char *key;
    QString &(*field)(SM &);
    QString value;
    QString secret; // what must never stand in the file or the log
};

QList<Credential> credentials()
{
    return {
        { "StreamerServer/1/password", [](SM &s) -> QString & { return s.serverSettingsList[0].password; },
            QStringLiteral("SrcSecret11"), QStringLiteral("SrcSecret11") },
        { "StreamerServer/2/password", [](SM &s) -> QString & { return s.serverSettingsList[1].password; },
            QStringLiteral("SrcSecret22/+="), QStringLiteral("SrcSecret22/+=") },
        { "StreamerServer/1/bearerToken",
            [](SM &s) -> QString & { return s.serverSettingsList[0].bearerToken; },
            QStringLiteral("Zq9bearer"), QStringLiteral("Zq9bearer") },
        { "StreamerServer/2/rtmpStreamKey",
            [](SM &s) -> QString & { return s.serverSettingsList[1].rtmpStreamKey; },
            QStringLiteral("Zq9streamkey"), QStringLiteral("Zq9streamkey") },
        { "StreamerServer/2/rtmpUrl", [](SM &s) -> QString & { return s.serverSettingsList[1].rtmpUrl; },
            QStringLiteral("rtmp://dj:Zq9r@tmp@live.example:1935/app"), QStringLiteral("Zq9r@tmp") },
        { "StreamerServer/1/rtmpUrl", [](SM &s) -> QString & { return s.serverSettingsList[0].rtmpUrl; },
            QStringLiteral("dj:Zq9noscheme@live.example/app"), QStringLiteral("Zq9noscheme") },
        { "StreamerServer/1/customListenersURL",
            [](SM &s) -> QString & { return s.serverSettingsList[0].customListenersURL; },
            QStringLiteral("http://admin:Zq9stats@radio.example:8000/admin/stats?mount=/live"),
            QStringLiteral("Zq9stats") },
        { "NotificationSettings/connectedURL",
            [](SM &s) -> QString & { return s.notificationSettings.connectedURL; },
            QStringLiteral("https://hook:Zq9hook@hooks.example/on?e=%EVENT%"), QStringLiteral("Zq9hook") },
        { "NotificationSettings/signalDetectedURL",
            [](SM &s) -> QString & { return s.notificationSettings.signalDetectedURL; },
            QStringLiteral("https://Zq9onlyuser@hooks.example/signal"), QStringLiteral("Zq9onlyuser") },
        // Typed with a '#' and a '?': both stay in the password.
        { "NotificationSettings/songUpdatedURL",
            [](SM &s) -> QString & { return s.notificationSettings.songUpdatedURL; },
            QStringLiteral("http://nu:Zq9Notif#P?w@hooks.example/song"), QStringLiteral("Zq9Notif#P?w") },
        { "SongUpdateSettings/URL", [](SM &s) -> QString & { return s.songUpdateSettings.URL; },
            QStringLiteral("http://np:Zq9nowplaying@radio.example/now.txt"), QStringLiteral("Zq9nowplaying") },
        { "WebRemoteSettings/password", [](SM &s) -> QString & { return s.webRemoteSettings.password; },
            QStringLiteral("Zq9remote"), QStringLiteral("Zq9remote") },
        { "WebRemoteSettings/cloudSignupPassword",
            [](SM &s) -> QString & { return s.webRemoteSettings.cloudSignupPassword; },
            QStringLiteral("Zq9claim_-abcdefghijklmnopqrstuvwxyz0123456"),
            QStringLiteral("Zq9claim_-abcdefghijklmnopqrstuvwxyz0123456") },
    };
}

void addServers(SM &store)
{
    store.serverSettingsList = { SM::ServerSettings(), SM::ServerSettings() };
    store.serverSettingsList[0].name = QStringLiteral("Icecast one");
    store.serverSettingsList[1].name = QStringLiteral("RTMP two");
    store.serverSettingsList[1].serverType = 5;
}

// The secret as it stands, and as base64 and URL-encoded.
QList<QByteArray> spellingsOf(const QString &secret)
{
    const QByteArray utf8 = secret.toUtf8();
    return { utf8, utf8.toBase64(), QUrl::toPercentEncoding(secret) };
}

} // namespace

#define VERIFY_NO_CREDENTIAL_IN(bytes)                                                           \
    do {                                                                                         \
        const QByteArray b_ = (bytes);                                                           \
        for (const Credential &c_ : credentials())                                               \
            for (const QByteArray &spelt_ : spellingsOf(c_.secret))                              \
                QVERIFY2(!b_.contains(spelt_), qPrintable(QLatin1String(c_.key)));               \
    } while (false)

#define COMPARE_SECRETS(actual, expected)                                                        \
    do {                                                                                         \
        const Secrets a_ = (actual);                                                             \
        const Secrets e_ = (expected);                                                           \
        QCOMPARE(a_.mail, e_.mail);                                                              \
        QCOMPARE(a_.link, e_.link);                                                              \
        QCOMPARE(a_.token, e_.token);                                                            \
    } while (false)

#define VERIFY_NOT_IN(bytes, s)                                                                  \
    do {                                                                                         \
        const QByteArray b_ = (bytes);                                                           \
        for (const QString &v_ : { (s).mail, (s).link, (s).token })                              \
            if (!v_.isEmpty())                                                                   \
                QVERIFY2(!b_.contains(v_.toUtf8()), qPrintable(v_));                             \
    } while (false)

class TstSettingsSecrets : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_ini;
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    SecretServiceDaemon m_keyring;
#endif

    QString keyFile() const { return QFileInfo(m_ini).absolutePath() + QStringLiteral("/ORVIX.key"); }
    QString asideKeyFile() const { return m_dir->filePath(QStringLiteral("aside.key")); }

    // The stored forms cannot be read in this start: the key file is away,
    // or the keyring is locked.
    void makeFormsUnreadable()
    {
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        QVERIFY(m_keyring.lockLogin());
#else
        QVERIFY(QFile::rename(keyFile(), asideKeyFile()));
#endif
    }
    void makeFormsReadable()
    {
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        QVERIFY(m_keyring.unlockLogin());
#else
        QVERIFY(QFile::remove(keyFile()) || !QFileInfo::exists(keyFile()));
        QVERIFY(QFile::rename(asideKeyFile(), keyFile()));
#endif
    }

    // The settings file saved with two servers and what `fill` sets.
    void saveWithServers(const std::function<void(SM &)> &fill)
    {
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        addServers(*store);
        fill(*store);
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
    }
    static void fillCredentials(SM &store)
    {
        for (const Credential &c : credentials())
            c.field(store) = c.value;
    }
    static void twoSourcePasswords(SM &store)
    {
        store.serverSettingsList[0].password = QStringLiteral("Zq9first");
        store.serverSettingsList[1].password = QStringLiteral("Zq9second");
    }

    static Secrets sample()
    {
        return { QStringLiteral("Zq9secret-mail"), QStringLiteral("Zq9secret-link"),
            QStringLiteral("Zq9secret-token") };
    }

private slots:
    void initTestCase()
    {
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        QVERIFY2(SecretServiceDaemon::isInstalled(),
            "gnome-keyring-daemon, dbus-daemon and dbus-send are needed (tools/install-deps)");
        QVERIFY2(m_keyring.start(), qPrintable(m_keyring.errorOutput()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_keyring.address());
#else
        // Nothing answers: no session bus to reach.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
#endif
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_ini = m_dir->filePath(QStringLiteral("ORVIX.ini"));
    }

    void secretsAreStoredProtectedAndReadBack_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("token");
        const Secrets s = sample();
        QTest::newRow("all three") << s.mail << s.link << s.token;
        QTest::newRow("INI syntax and other scripts")
            << QStringLiteral("a=b;c,\"d\"\\e#f") << QStringLiteral("pässwörd Ωμέγα 密码")
            << QStringLiteral("[ORVIX MASKED PASSWORD]x");
        QTest::newRow("long and only one") << QString(4096, QLatin1Char('k')) << QString()
                                           << QString();
    }
    void secretsAreStoredProtectedAndReadBack()
    {
        QFETCH(QString, mail);
        QFETCH(QString, link);
        QFETCH(QString, token);
        const Secrets secrets { mail, link, token };
        MessageCapture log;
        {
            auto store = loadedStore(m_ini);
            QVERIFY(store);
            setSecrets(*store, secrets);
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
            COMPARE_SECRETS(secretsOf(*store), secrets);
        }
        const QByteArray ini = readAll(m_ini);
        VERIFY_NOT_IN(ini, secrets);
        const QList<QPair<QString, QString>> fields
            = { { MailKey, mail }, { LinkKey, link }, { TokenKey, token } };
        for (const auto &[key, value] : fields) {
            const QString stored = rawValue(m_ini, key);
            if (value.isEmpty())
                QCOMPARE(stored, QString());
            else
                QVERIFY2(stored.startsWith(StoredPrefix), qPrintable(key + QLatin1Char('=') + stored));
        }
        QVERIFY(isOwnerOnly(m_ini));
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        QVERIFY(!QFileInfo::exists(keyFile()));
        QCOMPARE(log.countContaining(QStringLiteral("secret store is not available")), 0);
        // The keyring's own files hold nothing readable either.
        const QDir keyrings(m_keyring.keyringFolder());
        for (const QString &name : keyrings.entryList(QDir::Files))
            VERIFY_NOT_IN(readAll(keyrings.filePath(name)), secrets);
#else
        QVERIFY(isOwnerOnly(keyFile()));
        QCOMPARE(QFileInfo(keyFile()).size(), 32);
        // Said once per process, not per value or save.
        QVERIFY(log.countContaining(QStringLiteral("secret store is not available")) <= 1);
#endif
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        COMPARE_SECRETS(secretsOf(*reread), secrets);
        QByteArray logged;
        for (const MessageCapture::Message &m : log.messages())
            logged += m.text.toUtf8() + '\n';
        VERIFY_NOT_IN(logged, secrets);
    }

    void anOlderClearFileIsReadAndProtectedOnSave()
    {
        const Secrets secrets = sample();
        writeIni(m_ini, { { MailKey, secrets.mail }, { LinkKey, secrets.link },
            { TokenKey, secrets.token } });
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        COMPARE_SECRETS(secretsOf(*store), secrets);
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        VERIFY_NOT_IN(readAll(m_ini), secrets);
        QVERIFY(rawValue(m_ini, MailKey).startsWith(StoredPrefix));
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        COMPARE_SECRETS(secretsOf(*reread), secrets);
    }

    void anUnchangedValueKeepsItsFormAChangeOrClearReplacesIt()
    {
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        setSecrets(*store, sample());
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        const QString mailForm = rawValue(m_ini, MailKey);
        const QString linkForm = rawValue(m_ini, LinkKey);
        {
            auto reread = loadedStore(m_ini);
            QVERIFY(reread);
            QCOMPARE(reread->saveToFile(), SM::SettingsOk);
        }
        QCOMPARE(rawValue(m_ini, MailKey), mailForm);

        store->notificationSettings.mailPassword = QStringLiteral("Zq9secret-changed");
        store->orvixLinkSettings.serverPassword.clear();
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QCOMPARE(rawValue(m_ini, LinkKey), QString());
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        // Its entry is rewritten in place, and the cleared one leaves the keyring.
        QCOMPARE(rawValue(m_ini, MailKey), mailForm);
        QString gone;
        QCOMPARE(KeychainBackend::read(LinkKey + QLatin1Char(' ')
                         + linkForm.mid(StoredPrefix.size()),
                     gone),
            KeychainBackend::Result::NotFound);
#else
        QVERIFY(rawValue(m_ini, MailKey) != mailForm);
#endif
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        COMPARE_SECRETS(secretsOf(*reread),
            (Secrets { QStringLiteral("Zq9secret-changed"), QString(), sample().token }));
        VERIFY_NOT_IN(readAll(m_ini), (Secrets { QStringLiteral("Zq9secret-changed"), {}, {} }));
    }

    void aDamagedFormReadsEmptyAndIsKept_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("sealed, not base64") << QStringLiteral("[ORVIX sealed] !!!not base64!!!");
        QTest::newRow("sealed, too short") << QStringLiteral("[ORVIX sealed] AAAA");
        QTest::newRow("sealed, forged bytes")
            << QStringLiteral("[ORVIX sealed] ") + QString::fromLatin1(QByteArray(64, 'x').toBase64());
        QTest::newRow("keychain, no entry id") << QStringLiteral("[ORVIX keychain] ../../etc");
        QTest::newRow("keychain, unknown entry")
            << QStringLiteral("[ORVIX keychain] 3f0c1a52-9d7e-4b8e-a1c2-5e6f7a8b9c0d");
    }
    void aDamagedFormReadsEmptyAndIsKept()
    {
        QFETCH(QString, form);
        writeIni(m_ini, { { MailKey, form } });
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        QCOMPARE(store->notificationSettings.mailPassword, QString());
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QCOMPARE(rawValue(m_ini, MailKey), form);
    }

    void aValueMovedToAnotherKeyDoesNotOpen()
    {
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        setSecrets(*store, sample());
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        writeIni(m_ini, { { LinkKey, rawValue(m_ini, MailKey) } });
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        QCOMPARE(reread->orvixLinkSettings.serverPassword, QString());
    }

    void copiesCarryUsableValues()
    {
        const Secrets secrets = sample();
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        setSecrets(*store, secrets);
        QCOMPARE(store->saveToFile(), SM::SettingsOk);

        // An export with passwords: the values themselves, usable anywhere.
        const QString exported = m_dir->filePath(QStringLiteral("export.ini"));
        QVERIFY(QFile::copy(m_ini, exported));
        QVERIFY(store->carrySecretsInto(exported, SM::SecretCopy::Clear));
        QCOMPARE(rawValue(exported, MailKey), secrets.mail);
        QCOMPARE(rawValue(exported, LinkKey), secrets.link);
        QCOMPARE(rawValue(exported, TokenKey), secrets.token);

        // A new instance folder: protected anew, readable there on its own.
        QTemporaryDir other;
        const QString copy = other.filePath(QStringLiteral("ORVIX.ini"));
        QVERIFY(QFile::copy(m_ini, copy));
        QVERIFY(store->carrySecretsInto(copy, SM::SecretCopy::ForFolder));
        VERIFY_NOT_IN(readAll(copy), secrets);
        QVERIFY(rawValue(copy, MailKey).startsWith(StoredPrefix));
        auto instance = loadedStore(copy);
        QVERIFY(instance);
        COMPARE_SECRETS(secretsOf(*instance), secrets);
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        // Entries of its own: a change there leaves this instance's value.
        QVERIFY(rawValue(copy, MailKey) != rawValue(m_ini, MailKey));
        instance->notificationSettings.mailPassword = QStringLiteral("Zq9secret-other");
        QCOMPARE(instance->saveToFile(), SM::SettingsOk);
#else
        QVERIFY(isOwnerOnly(other.filePath(QStringLiteral("ORVIX.key"))));
#endif
        QVERIFY(QFile::remove(keyFile()) || !QFileInfo::exists(keyFile()));
        auto moved = loadedStore(copy);
        QVERIFY(moved);
        QCOMPARE(moved->orvixLinkSettings.serverPassword, secrets.link);
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        auto original = loadedStore(m_ini);
        QVERIFY(original);
        COMPARE_SECRETS(secretsOf(*original), secrets);
#endif
    }

    void everyCredentialIsStoredProtectedAndTheRestOfItsUrlStaysReadable()
    {
        MessageCapture log;
        // Saved twice: an unchanged value keeps its form.
        saveWithServers(fillCredentials);
        saveWithServers(fillCredentials);
        VERIFY_NO_CREDENTIAL_IN(readAll(m_ini));
        for (const Credential &c : credentials()) {
            const QString key = QLatin1String(c.key);
            const QString stored = rawValue(m_ini, key);
            if (!c.value.contains(QLatin1String("://"))) {
                QVERIFY2(stored.startsWith(StoredPrefix), qPrintable(key + QLatin1Char('=') + stored));
                continue;
            }
            // The address, its port, path and query stay as they were.
            const QString head = c.value.left(c.value.indexOf(QLatin1String("://")) + 3);
            const QString tail = c.value.mid(c.value.lastIndexOf(QLatin1Char('@'), c.value.indexOf(QLatin1Char('/'), head.size())) + 1);
            QVERIFY2(stored.startsWith(head + StoredPrefix), qPrintable(stored));
            QVERIFY2(stored.endsWith(QLatin1Char('@') + tail), qPrintable(stored));
        }
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        for (const Credential &c : credentials())
            QCOMPARE(c.field(*reread), c.value);
        QCOMPARE(reread->serverSettingsList.value(1).name, QStringLiteral("RTMP two"));
        QByteArray logged;
        for (const MessageCapture::Message &m : log.messages())
            logged += m.text.toUtf8() + '\n';
        VERIFY_NO_CREDENTIAL_IN(logged);
    }

    void anOlderFileWithClearCredentialsIsProtectedOnTheNextSave()
    {
        QList<QPair<QString, QString>> values;
        for (const Credential &c : credentials())
            values.append({ QLatin1String(c.key), c.value });
        values.append({ QStringLiteral("StreamerServer/1/name"), QStringLiteral("Icecast one") });
        values.append({ QStringLiteral("StreamerServer/2/name"), QStringLiteral("RTMP two") });
        values.append({ QStringLiteral("StreamerServer/size"), QStringLiteral("2") });
        writeIni(m_ini, values);
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        QCOMPARE(store->serverSettingsList.size(), 2);
        for (const Credential &c : credentials())
            QCOMPARE(c.field(*store), c.value);
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        VERIFY_NO_CREDENTIAL_IN(readAll(m_ini));
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        for (const Credential &c : credentials())
            QCOMPARE(c.field(*reread), c.value);
    }

    void copiesCarryEveryCredential()
    {
        saveWithServers(fillCredentials);
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        const QString exported = m_dir->filePath(QStringLiteral("export.ini"));
        QVERIFY(QFile::copy(m_ini, exported));
        QVERIFY(store->carrySecretsInto(exported, SM::SecretCopy::Clear));
        QSettings clear(exported, QSettings::IniFormat);
        for (const Credential &c : credentials())
            QCOMPARE(clear.value(QLatin1String(c.key)).toString(), c.value);

        QTemporaryDir other;
        const QString copy = other.filePath(QStringLiteral("ORVIX.ini"));
        QVERIFY(QFile::copy(m_ini, copy));
        QVERIFY(store->carrySecretsInto(copy, SM::SecretCopy::ForFolder));
        VERIFY_NO_CREDENTIAL_IN(readAll(copy));
        QVERIFY(QFile::remove(keyFile()) || !QFileInfo::exists(keyFile()));
        auto instance = loadedStore(copy);
        QVERIFY(instance);
        for (const Credential &c : credentials())
            QCOMPARE(c.field(*instance), c.value);
    }

    void aRemovedOrMovedServerTakesNoOtherServersCredential()
    {
        saveWithServers(twoSourcePasswords);
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        const QString firstForm = rawValue(m_ini, QStringLiteral("StreamerServer/1/password"));
        const QString secondForm = rawValue(m_ini, QStringLiteral("StreamerServer/2/password"));
        store->serverSettingsList.removeFirst();
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        QCOMPARE(reread->serverSettingsList.size(), 1);
        QCOMPARE(reread->serverSettingsList[0].password, QStringLiteral("Zq9second"));
        // The second keeps its own form, now under the first element.
        QCOMPARE(rawValue(m_ini, QStringLiteral("StreamerServer/1/password")), secondForm);
#ifdef ORVIX_TEST_WITH_KEYCHAIN
        // The entry of the server that went is gone from the keyring.
        QString gone;
        QCOMPARE(KeychainBackend::read(QStringLiteral("StreamerServer/1/password ")
                         + firstForm.mid(StoredPrefix.size()),
                     gone),
            KeychainBackend::Result::NotFound);
#else
        Q_UNUSED(firstForm);
#endif
    }

    // Three servers whose stored forms cannot be read in this start (the key
    // file away, the keyring locked): removed, renamed and moved, each keeps
    // its own value for the start that can read it again.
    void unreadableFormsStayWithTheirServersThroughEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("passwords");
        QTest::newRow("the first removed") << QStringLiteral("remove first")
                                           << QStringList { "Two", "Three" }
                                           << QStringList { "Zq9two", "Zq9three" };
        QTest::newRow("the first renamed") << QStringLiteral("rename first")
                                           << QStringList { "Local Icecast", "Two", "Three" }
                                           << QStringList { "Zq9one", "Zq9two", "Zq9three" };
        QTest::newRow("the last moved up") << QStringLiteral("move last up")
                                           << QStringList { "Three", "One", "Two" }
                                           << QStringList { "Zq9three", "Zq9one", "Zq9two" };
        QTest::newRow("removed, renamed, moved, added")
            << QStringLiteral("all") << QStringList { "Three", "Second", "New" }
            << QStringList { "Zq9three", "Zq9two", "" };
    }
    void unreadableFormsStayWithTheirServersThroughEdits()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, names);
        QFETCH(QStringList, passwords);
        {
            auto store = loadedStore(m_ini);
            QVERIFY(store);
            for (const QString &name : { QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three") }) {
                SM::ServerSettings server;
                server.name = name;
                server.password = QStringLiteral("Zq9") + name.toLower();
                server.rtmpStreamKey = QStringLiteral("Zq9key-") + name.toLower();
                store->serverSettingsList.append(server);
            }
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
        }
        const QByteArray withThree = readAll(m_ini);
        makeFormsUnreadable();
        {
            auto store = loadedStore(m_ini);
            QVERIFY(store);
            QList<SM::ServerSettings> &servers = store->serverSettingsList;
            QCOMPARE(servers.size(), 3);
            for (const SM::ServerSettings &server : servers) {
                QCOMPARE(server.password, QString());
                QVERIFY(store->isServerSecretUnreadable(server, QStringLiteral("password")));
            }
            // As the server manager does it: on a copy, handed back.
            QList<SM::ServerSettings> copy = servers;
            if (edit == QLatin1String("remove first")) {
                copy.removeFirst();
            } else if (edit == QLatin1String("rename first")) {
                copy[0].name = QStringLiteral("Local Icecast");
            } else if (edit == QLatin1String("move last up")) {
                copy.move(2, 0);
            } else {
                copy.removeFirst();
                copy[0].name = QStringLiteral("Second");
                copy.move(1, 0);
                // In the place the removed one's forms had: it takes none.
                SM::ServerSettings added;
                added.name = QStringLiteral("New");
                copy.append(added);
            }
            servers = copy;
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
            // Saved twice: the forms stay where they went.
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
        }
        QVERIFY(readAll(m_ini) != withThree);
        makeFormsReadable();
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        QStringList readNames;
        QStringList readPasswords;
        for (const SM::ServerSettings &server : std::as_const(store->serverSettingsList)) {
            readNames.append(server.name);
            readPasswords.append(server.password);
            const QString password = passwords.value(readNames.size() - 1);
            const QString expectedKey
                = password.isEmpty() ? QString() : QStringLiteral("Zq9key-") + password.mid(3);
            QCOMPARE(server.rtmpStreamKey, expectedKey);
        }
        QCOMPARE(readNames, names);
        QCOMPARE(readPasswords, passwords);
        QVERIFY(store->takeUnreadableSecrets().isEmpty());
    }

    // A new configuration replaces the file after a byte-identical copy of it
    // was kept: the copy, renamed back, gives every credential back; the new
    // file's values go to entries of their own.
    void theCopyKeptBeforeANewConfigurationKeepsItsSecrets()
    {
        saveWithServers(fillCredentials);
        {
            SM store;
            QCOMPARE(store.init(m_ini), SM::SettingsOk);
            const SettingsFileBackup::Result copy
                = SettingsFileBackup::keep(m_ini, QDate(2026, 12, 29));
            QVERIFY2(copy.kept, qPrintable(copy.error));
            store.leaveSecretsToCopy(copy.path);
            QCOMPARE(store.setDefaultSettings(), SM::SettingsOk);
            QCOMPARE(store.saveToFile(), SM::SettingsOk);
            // The new configuration's own servers and passwords.
            addServers(store);
            store.serverSettingsList[0].password = QStringLiteral("Zq9new-first");
            store.notificationSettings.mailPassword = QStringLiteral("Zq9new-mail");
            QCOMPARE(store.saveToFile(), SM::SettingsOk);
            QVERIFY(QFile::rename(m_ini, m_ini + QStringLiteral(".new")));
            QVERIFY(QFile::rename(copy.path, m_ini));
        }
        auto restored = loadedStore(m_ini);
        QVERIFY(restored);
        for (const Credential &c : credentials())
            QCOMPARE(c.field(*restored), c.value);
        QVERIFY(restored->takeUnreadableSecrets().isEmpty());
        auto fresh = loadedStore(m_ini + QStringLiteral(".new"));
        QVERIFY(fresh);
        QCOMPARE(fresh->serverSettingsList.value(0).password, QStringLiteral("Zq9new-first"));
        QCOMPARE(fresh->notificationSettings.mailPassword, QStringLiteral("Zq9new-mail"));
    }

#ifndef ORVIX_TEST_WITH_KEYCHAIN
    void anUnreadableFormStaysWithItsServerOnly()
    {
        saveWithServers(twoSourcePasswords);
        const QString aside = m_dir->filePath(QStringLiteral("aside.key"));
        QVERIFY(QFile::rename(keyFile(), aside));
        {
            auto store = loadedStore(m_ini);
            QVERIFY(store);
            QCOMPARE(store->serverSettingsList[1].password, QString());
            // The first server goes: the second takes its place in the file,
            // but not the first one's password.
            store->serverSettingsList.removeFirst();
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
        }
        QVERIFY(QFile::remove(keyFile()) || !QFileInfo::exists(keyFile()));
        QVERIFY(QFile::rename(aside, keyFile()));
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        QCOMPARE(store->serverSettingsList.size(), 1);
        QCOMPARE(store->serverSettingsList[0].password, QStringLiteral("Zq9second"));
    }

    void aMissingKeyFileLosesNothing()
    {
        const Secrets secrets = sample();
        {
            auto store = loadedStore(m_ini);
            QVERIFY(store);
            setSecrets(*store, secrets);
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
        }
        const QString mailForm = rawValue(m_ini, MailKey);
        const QString aside = m_dir->filePath(QStringLiteral("aside.key"));
        QVERIFY(QFile::rename(keyFile(), aside));
        {
            MessageCapture log;
            auto store = loadedStore(m_ini);
            QVERIFY(store);
            COMPARE_SECRETS(secretsOf(*store), (Secrets {}));
            QVERIFY(log.countContaining(QStringLiteral("cannot be read")) >= 3);
            // A new link password can only be sealed with a new key file; the
            // two values it cannot read stay as they were.
            store->orvixLinkSettings.serverPassword = QStringLiteral("Zq9secret-new");
            QCOMPARE(store->saveToFile(), SM::SettingsOk);
            QCOMPARE(rawValue(m_ini, MailKey), mailForm);
        }
        QVERIFY(QFile::remove(keyFile()));
        QVERIFY(QFile::rename(aside, keyFile()));
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        QCOMPARE(store->notificationSettings.mailPassword, secrets.mail);
        QCOMPARE(store->webRemoteSettings.cloudPassword, secrets.token);
    }

    void aKeyFileThatCannotBeMadeStoresNoClearValue()
    {
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        // A folder in the key file's place: no key can be read or made.
        QVERIFY(QDir().mkpath(keyFile()));
        store->notificationSettings.mailPassword = sample().mail;
        QVERIFY(store->saveToFile() != SM::SettingsOk);
        VERIFY_NOT_IN(readAll(m_ini), sample());
        QCOMPARE(rawValue(m_ini, MailKey), QString());
    }
#endif

#ifdef ORVIX_TEST_WITH_KEYCHAIN
    void aValueTheKeyringLostIsNamedOnceAndItsReferenceKept()
    {
        saveWithServers([](SM &store) {
            setSecrets(store, sample());
            twoSourcePasswords(store);
        });
        const QString serverKey = QStringLiteral("StreamerServer/2/password");
        const QString mailForm = rawValue(m_ini, MailKey);
        const QString serverForm = rawValue(m_ini, serverKey);
        for (const auto &[key, form] : { std::pair { MailKey, mailForm }, { serverKey, serverForm } })
            QCOMPARE(KeychainBackend::remove(key + QLatin1Char(' ') + form.mid(StoredPrefix.size())),
                KeychainBackend::Result::Ok);

        auto store = loadedStore(m_ini);
        QVERIFY(store);
        QCOMPARE(store->notificationSettings.mailPassword, QString());
        QCOMPARE(store->orvixLinkSettings.serverPassword, sample().link);
        QCOMPARE(store->takeLostSecrets(),
            QStringList({ serverKey + QStringLiteral(" (\"RTMP two\")"), MailKey }));
        QCOMPARE(store->takeLostSecrets(), QStringList());
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QCOMPARE(rawValue(m_ini, MailKey), mailForm);
        QCOMPARE(rawValue(m_ini, serverKey), serverForm);
    }

    // A locked login keyring (an automatic login) holds every value still:
    // named as locked, never as lost; asked to unlock, the service prompts,
    // and a dismissed prompt leaves the values waiting; once unlocked, they
    // are read again.
    void aLockedKeyringIsNamedLockedAndItsValuesWaitForIt()
    {
        saveWithServers([](SM &store) {
            setSecrets(store, sample());
            twoSourcePasswords(store);
        });
        const QString mailForm = rawValue(m_ini, MailKey);
        QVERIFY(m_keyring.lockLogin());
        MessageCapture log;
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        COMPARE_SECRETS(secretsOf(*store), (Secrets {}));
        QCOMPARE(store->serverSettingsList[1].password, QString());
        QCOMPARE(store->takeLostSecrets(), QStringList());
        const QList<SecretFieldTable::Unreadable> unreadable = store->takeUnreadableSecrets();
        QCOMPARE(unreadable.size(), 5);
        for (const SecretFieldTable::Unreadable &u : unreadable)
            QVERIFY2(u.problem == SecretStore::Problem::Locked, qPrintable(u.key));
        QVERIFY(store->hasSecretsWaitingForKeyring());
        QVERIFY(store->isSecretUnreadable(MailKey));
        QCOMPARE(log.countContaining(QStringLiteral("no value for")), 0);

        // No one answers the prompt here: the service dismisses it.
        std::optional<bool> answer;
        QObject context;
        KeychainBackend::requestUnlock(&context, [&answer](bool unlocked) { answer = unlocked; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 15000);
        QCOMPARE(*answer, false);

        // Saved while locked: the forms stay, and a value typed meanwhile is
        // kept (sealed) rather than lost.
        store->orvixLinkSettings.serverPassword = QStringLiteral("Zq9secret-typed");
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QCOMPARE(rawValue(m_ini, MailKey), mailForm);

        QVERIFY(m_keyring.unlockLogin());
        QCOMPARE(store->retryUnreadableSecrets(), 0);
        QCOMPARE(store->notificationSettings.mailPassword, sample().mail);
        QCOMPARE(store->serverSettingsList[1].password, QStringLiteral("Zq9second"));
        QCOMPARE(store->orvixLinkSettings.serverPassword, QStringLiteral("Zq9secret-typed"));
        QVERIFY(!store->hasSecretsWaitingForKeyring());
        answer.reset();
        KeychainBackend::requestUnlock(&context, [&answer](bool unlocked) { answer = unlocked; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 15000);
        QCOMPARE(*answer, true);
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        COMPARE_SECRETS(secretsOf(*reread),
            (Secrets { sample().mail, QStringLiteral("Zq9secret-typed"), sample().token }));
    }

    // Last: a store that stops answering stays absent for the process.
    void aStoreThatStopsAnsweringFallsBackToTheKeyFile()
    {
        const Secrets secrets = sample();
        auto store = loadedStore(m_ini);
        QVERIFY(store);
        setSecrets(*store, secrets);
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        const QString tokenForm = rawValue(m_ini, TokenKey);

        MessageCapture log;
        QVERIFY(m_keyring.pause());
        store->notificationSettings.mailPassword = QStringLiteral("Zq9secret-while-paused");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QVERIFY2(timer.elapsed() < KeychainBackend::TimeoutMs + 10000,
            qPrintable(QString::number(timer.elapsed())));
        store->orvixLinkSettings.serverPassword = QStringLiteral("Zq9secret-second");
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QVERIFY(m_keyring.resume());

        QCOMPARE(log.countContaining(QStringLiteral("secret store is not available")), 1);
        QVERIFY(rawValue(m_ini, MailKey).startsWith(QStringLiteral("[ORVIX sealed] ")));
        QVERIFY(isOwnerOnly(keyFile()));
        // The value nobody changed keeps its keychain entry.
        QCOMPARE(rawValue(m_ini, TokenKey), tokenForm);
        VERIFY_NOT_IN(readAll(m_ini),
            (Secrets { QStringLiteral("Zq9secret-while-paused"), QStringLiteral("Zq9secret-second"),
                secrets.token }));
        auto reread = loadedStore(m_ini);
        QVERIFY(reread);
        QCOMPARE(reread->notificationSettings.mailPassword, QStringLiteral("Zq9secret-while-paused"));
        QCOMPARE(reread->orvixLinkSettings.serverPassword, QStringLiteral("Zq9secret-second"));
    }
#endif
};

QTEST_GUILESS_MAIN(TstSettingsSecrets)
#include "tst_SettingsSecrets.moc"
