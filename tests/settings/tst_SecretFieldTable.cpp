// The table of protected fields and the record tables' secret flags name the
// same credentials twice: a field flagged but missing from the table (or
// pointing at another member) would be written in the clear, and a table
// field without its flag would stay unmasked in an export. Also the split of
// a stored URL around its user-info that the table protects.
#include "TestGuard.h"
#include "settings/SecretFieldTable.h"
#include "settings/SettingsKeyMap.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRecordFields.h"

#include <QtTest>

#include <functional>

using SM = SettingsManager;

namespace {

constexpr unsigned SecretFlags = SettingsSecret | SettingsSecretUserInfo;

// A flagged key of a record and how its own table writes it.
struct Flagged
{
    QString key;
    bool userInfo = false;
    std::function<void(SettingsKeyMap &)> write;
};

template <typename R>
void addFlagged(QList<Flagged> &out, const QString &prefix,
    std::span<const SettingsField<R>> fields, const R &record)
{
    for (const SettingsField<R> &f : fields) {
        if (!(f.flags & SecretFlags))
            continue;
        const QString key = prefix + QLatin1String(f.key);
        out.append({ key, bool(f.flags & SettingsSecretUserInfo),
            [&f, &record, key](SettingsKeyMap &s) { f.write(s, key, record); } });
    }
}

template <typename R> QStringList flaggedKeysOf(std::span<const SettingsField<R>> fields)
{
    QStringList keys;
    for (const SettingsField<R> &f : fields) {
        if (f.flags & SecretFlags)
            keys.append(QLatin1String(f.key));
    }
    return keys;
}

} // namespace

class TestSecretFieldTable : public QObject
{
    Q_OBJECT

private slots:
    void everyFlaggedCredentialIsATableFieldOfTheSameMember()
    {
        SM store;
        store.serverSettingsList = { SM::ServerSettings(), SM::ServerSettings() };
        store.serverSettingsList[0].name = QStringLiteral("Icecast one");
        store.serverSettingsList[1].name = QStringLiteral("RTMP two");

        QList<Flagged> flagged;
        for (qsizetype i = 0; i < store.serverSettingsList.size(); ++i)
            addFlagged(flagged, QStringLiteral("StreamerServer/%1/").arg(i + 1),
                SettingsRecordFields::server(), store.serverSettingsList[i]);
        addFlagged(flagged, QStringLiteral("WebRemoteSettings/"), SettingsRecordFields::webRemote(),
            store.webRemoteSettings);
        addFlagged(flagged, QStringLiteral("OrvixLinkSettings/"), SettingsRecordFields::orvixLink(),
            store.orvixLinkSettings);
        addFlagged(flagged, QStringLiteral("NotificationSettings/"),
            SettingsRecordFields::notification(), store.notificationSettings);
        addFlagged(flagged, QStringLiteral("SongUpdateSettings/"),
            SettingsRecordFields::songUpdate(), store.songUpdateSettings);

        const QList<SecretFieldTable::Field> table = SecretFieldTable::fields(store);
        QHash<QString, SecretFieldTable::Field> byKey;
        for (const SecretFieldTable::Field &f : table) {
            QVERIFY2(!byKey.contains(f.key), qPrintable(f.key));
            QVERIFY2(f.field, qPrintable(f.key));
            byKey.insert(f.key, f);
        }
        QStringList tableKeys = byKey.keys();
        QStringList flaggedKeys;
        for (const Flagged &f : flagged)
            flaggedKeys.append(f.key);
        tableKeys.sort();
        flaggedKeys.sort();
        QCOMPARE(tableKeys, flaggedKeys);

        for (const Flagged &f : flagged) {
            const SecretFieldTable::Field field = byKey.value(f.key);
            QVERIFY2(field.userInfo == f.userInfo, qPrintable(f.key));
            QCOMPARE(SettingsRecordFields::isUserInfoSecretKey(f.key), f.userInfo);
            QCOMPARE(SettingsRecordFields::isSecretKey(f.key), !f.userInfo);
            // The table's field is the member the record table writes.
            const QString marker = QStringLiteral("marker of ") + f.key;
            *field.field = marker;
            SettingsKeyMap written;
            f.write(written);
            QCOMPARE(written.value(f.key).toString(), marker);
            const bool ofServer = f.key.startsWith(QLatin1String("StreamerServer/"));
            const QString owner = !ofServer ? QString()
                : f.key.startsWith(QLatin1String("StreamerServer/1/"))
                ? QStringLiteral("Icecast one")
                : QStringLiteral("RTMP two");
            QCOMPARE(field.owner, owner);
        }
    }

    // Only the five groups above are masked and protected: a flag anywhere
    // else would protect nothing.
    void noOtherRecordFlagsASecret()
    {
        QStringList keys;
        keys << flaggedKeysOf(SettingsRecordFields::encoder())
             << flaggedKeysOf(SettingsRecordFields::vst3Slot())
             << flaggedKeysOf(SettingsRecordFields::station())
             << flaggedKeysOf(SettingsRecordFields::scheduler())
             << flaggedKeysOf(SettingsRecordFields::equalizer())
             << flaggedKeysOf(SettingsRecordFields::compressor())
             << flaggedKeysOf(SettingsRecordFields::limiter())
             << flaggedKeysOf(SettingsRecordFields::vst3Fx())
             << flaggedKeysOf(SettingsRecordFields::mixer())
             << flaggedKeysOf(SettingsRecordFields::player())
             << flaggedKeysOf(SettingsRecordFields::stream())
             << flaggedKeysOf(SettingsRecordFields::record())
             << flaggedKeysOf(SettingsRecordFields::audio())
             << flaggedKeysOf(SettingsRecordFields::songProtocol())
             << flaggedKeysOf(SettingsRecordFields::networkControl())
             << flaggedKeysOf(SettingsRecordFields::midiControl())
             << flaggedKeysOf(SettingsRecordFields::security())
             << flaggedKeysOf(SettingsRecordFields::misc());
        for (int codec = 0; codec <= 5; ++codec)
            keys << flaggedKeysOf(SettingsRecordFields::encoderCodec(codec));
        QCOMPARE(keys, QStringList());
    }

    void aStoredUrlSplitsAroundItsUserInfoAndJoinsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("userInfo");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("tail");

        QTest::newRow("a password is all secret")
            << QStringLiteral("pa:ss@word://x") << false << QString()
            << QStringLiteral("pa:ss@word://x") << QString();
        QTest::newRow("user and password")
            << QStringLiteral("https://hook:Zq9@hooks.example/on?e=%EVENT%") << true
            << QStringLiteral("https://") << QStringLiteral("hook:Zq9")
            << QStringLiteral("hooks.example/on?e=%EVENT%");
        QTest::newRow("an '@' in the password")
            << QStringLiteral("rtmp://dj:Zq9r@tmp@live.example:1935/app") << true
            << QStringLiteral("rtmp://") << QStringLiteral("dj:Zq9r@tmp")
            << QStringLiteral("live.example:1935/app");
        QTest::newRow("no scheme") << QStringLiteral("dj:pw@live.example/app") << true << QString()
                                   << QStringLiteral("dj:pw") << QStringLiteral("live.example/app");
        QTest::newRow("no user-info, an '@' in the query")
            << QStringLiteral("http://radio.example/stats?to=a@b") << true
            << QStringLiteral("http://") << QString()
            << QStringLiteral("radio.example/stats?to=a@b");
        QTest::newRow("empty") << QString() << true << QString() << QString() << QString();
        // As typed: '#' and '?' end the authority only after the last '@'
        // before the path, as the log masker reads them.
        QTest::newRow("a '#' in the password")
            << QStringLiteral("http://nu:Notif#Pw@host.example/now?x=1") << true
            << QStringLiteral("http://") << QStringLiteral("nu:Notif#Pw")
            << QStringLiteral("host.example/now?x=1");
        QTest::newRow("a '?' and an '@' in the password")
            << QStringLiteral("https://dj:a?b@c@host.example") << true << QStringLiteral("https://")
            << QStringLiteral("dj:a?b@c") << QStringLiteral("host.example");
        QTest::newRow("a blank ends the address")
            << QStringLiteral("http://host.example?mail=a b@c") << true << QStringLiteral("http://")
            << QString() << QStringLiteral("host.example?mail=a b@c");
        // A sealed form may hold a '/' and a keychain reference a space:
        // the user-info runs to the first '@'.
        QTest::newRow("sealed form with a '/'")
            << QStringLiteral("https://[ORVIX sealed] ab/c+d=@hooks.example/x") << true
            << QStringLiteral("https://") << QStringLiteral("[ORVIX sealed] ab/c+d=")
            << QStringLiteral("hooks.example/x");
        QTest::newRow("sealed form, no scheme")
            << QStringLiteral("[ORVIX sealed] a/b@live.example/app") << true << QString()
            << QStringLiteral("[ORVIX sealed] a/b") << QStringLiteral("live.example/app");
        QTest::newRow("keychain reference")
            << QStringLiteral(
                   "http://[ORVIX keychain] 0f1e@radio.example:8000/admin/stats?mount=/live")
            << true << QStringLiteral("http://") << QStringLiteral("[ORVIX keychain] 0f1e")
            << QStringLiteral("radio.example:8000/admin/stats?mount=/live");
    }

    void aStoredUrlSplitsAroundItsUserInfoAndJoinsBack()
    {
        QFETCH(QString, text);
        QFETCH(bool, userInfo);
        QFETCH(QString, head);
        QFETCH(QString, secret);
        QFETCH(QString, tail);

        const SecretFieldTable::Text parts = SecretFieldTable::split(text, userInfo);
        QCOMPARE(parts.head, head);
        QCOMPARE(parts.secret, secret);
        QCOMPARE(parts.tail, tail);
        QCOMPARE(SecretFieldTable::join(parts, parts.secret, userInfo), text);
        // Another form in the secret's place leaves the rest as it was.
        const QString form = QStringLiteral("[ORVIX sealed] x/y=");
        const QString replaced = SecretFieldTable::join(parts, form, userInfo);
        QCOMPARE(replaced, userInfo ? head + form + QLatin1Char('@') + tail : form);
        QCOMPARE(SecretFieldTable::split(replaced, userInfo).secret, form);
    }
};

ORVIX_TEST_MAIN_APP(TestSecretFieldTable, QCoreApplication)
#include "tst_SecretFieldTable.moc"
