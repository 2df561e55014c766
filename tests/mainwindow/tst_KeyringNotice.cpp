// The notice about saved passwords that cannot be read: each is named as the
// user knows it (never by its INI key), the reason is told as it is (a locked
// keyring waits, a lost entry is lost), and the box opens over the main
// window, not in a corner of the screen.
#include "mainwindow/KeyringNotice.h"
#include "settings/SettingsManager.h"

#include <QMessageBox>
#include <QtTest>

using Problem = SecretStore::Problem;
using Unreadable = SecretFieldTable::Unreadable;

Q_DECLARE_METATYPE(QList<Unreadable>)

class TestKeyringNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No desktop store: the key file seals.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    void namesWhatTheUserSeesAndWhy_data()
    {
        QTest::addColumn<QList<Unreadable>>("unreadable");
        QTest::addColumn<QStringList>("contains");
        QTest::addColumn<QStringList>("absent");
        const QStringList internal { "StreamerServer", "OrvixLinkSettings", "SongUpdateSettings",
            "NotificationSettings", "serverPassword" };
        QTest::newRow("a locked keyring")
            << QList<Unreadable> { { "StreamerServer/1/password", "Local Icecast", Problem::Locked },
                   { "OrvixLinkSettings/serverPassword", {}, Problem::Locked },
                   { "SongUpdateSettings/URL", {}, Problem::Locked } }
            << QStringList { "keyring is locked", "wait for it",
                   "The password of server \"Local Icecast\"", "The link password",
                   "The password in the song-update URL" }
            << internal + QStringList { "no longer holds" };
        QTest::newRow("no keyring in this session")
            << QList<Unreadable> { { "StreamerServer/2/rtmpStreamKey", "Live", Problem::NoStore },
                   { "NotificationSettings/mailPassword", {}, Problem::NoStore } }
            << QStringList { "cannot reach", "The stream key of server \"Live\"",
                   "The e-mail password of the notifications" }
            << internal + QStringList { "no longer holds", "locked" };
        QTest::newRow("lost and locked apart")
            << QList<Unreadable> { { "StreamerServer/1/password", "A", Problem::Lost },
                   { "StreamerServer/2/password", "B", Problem::Locked } }
            << QStringList { "no longer holds these saved passwords:\n\u2022 The password of server \"A\"",
                   "unlocked:\n\u2022 The password of server \"B\"" }
            << internal;
        QTest::newRow("nothing to tell") << QList<Unreadable> {} << QStringList {} << QStringList {};
    }
    void namesWhatTheUserSeesAndWhy()
    {
        QFETCH(QList<Unreadable>, unreadable);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, absent);
        const QString text = KeyringNotice::text(unreadable);
        QCOMPARE(text.isEmpty(), unreadable.isEmpty());
        for (const QString &part : contains)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in: ") + text));
        for (const QString &part : absent)
            QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" in: ") + text));
    }

    void theBoxOpensCentredOverTheMainWindow()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("ORVIX.ini"));
        {
            SettingsManager store;
            QCOMPARE(store.init(ini), SettingsManager::SettingsOk);
            QCOMPARE(store.loadFromFile(), SettingsManager::SettingsOk);
            store.orvixLinkSettings.serverPassword = QStringLiteral("Zq9link");
            QCOMPARE(store.saveToFile(), SettingsManager::SettingsOk);
        }
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("ORVIX.key"))));
        SettingsManager store;
        QCOMPARE(store.init(ini), SettingsManager::SettingsOk);
        QCOMPARE(store.loadFromFile(), SettingsManager::SettingsOk);

        QWidget window;
        window.setGeometry(700, 400, 900, 600);
        KeyringNotice notice(&window, &store);
        notice.afterLoad();
        // The window comes up after the load: the box waits for it.
        QTest::qWait(100);
        QVERIFY(!window.findChild<QMessageBox *>(QLatin1String(KeyringNotice::BoxName)));
        window.show();
        QTRY_VERIFY(window.findChild<QMessageBox *>(QLatin1String(KeyringNotice::BoxName)));
        auto *box = window.findChild<QMessageBox *>(QLatin1String(KeyringNotice::BoxName));
        QVERIFY(box->text().contains(QLatin1String("The link password")));
        QVERIFY(box->text().contains(QLatin1String("key file")));
        const QPoint offset = box->geometry().center() - window.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() < 40,
            qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        // Told once.
        QVERIFY(store.takeUnreadableSecrets().isEmpty());
    }
};

QTEST_MAIN(TestKeyringNotice)
#include "tst_KeyringNotice.moc"
