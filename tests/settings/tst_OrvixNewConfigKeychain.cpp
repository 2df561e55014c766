// `orvix -n` over a configuration whose passwords are in the desktop's
// keyring (a real gnome-keyring-daemon on a private bus): the copy it keeps of
// the old file, renamed back, gives every password back, because the new
// configuration leaves the entries the copy refers to alone.
#include "SecretServiceDaemon.h"
#include "TestGuard.h"
#include "settings/SettingsManager.h"

#include <QtTest>

class TestOrvixNewConfigKeychain : public QObject
{
    Q_OBJECT

    SecretServiceDaemon m_keyring;

private slots:
    void initTestCase()
    {
        QVERIFY2(SecretServiceDaemon::isInstalled(),
            "gnome-keyring-daemon, dbus-daemon and dbus-send are needed (tools/install-deps)");
        QVERIFY2(m_keyring.start(), qPrintable(m_keyring.errorOutput()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_keyring.address());
    }

    void theKeptCopyGivesEveryPasswordBack()
    {
        QTemporaryDir home;
        QTemporaryDir instance;
        const QString ini = instance.filePath(QStringLiteral("ORVIX.ini"));
        {
            SettingsManager store;
            QCOMPARE(store.init(ini), SettingsManager::SettingsOk);
            QCOMPARE(store.loadFromFile(), SettingsManager::SettingsOk);
            for (const QString &name : { QStringLiteral("Local Icecast"), QStringLiteral("Backup") }) {
                SettingsManager::ServerSettings server;
                server.name = name;
                server.password = QStringLiteral("Zq9source-") + name;
                store.serverSettingsList.append(server);
            }
            store.notificationSettings.mailPassword = QStringLiteral("Zq9mail");
            store.orvixLinkSettings.serverPassword = QStringLiteral("Zq9link");
            QCOMPARE(store.saveToFile(), SettingsManager::SettingsOk);
        }
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(before.contains("[ORVIX keychain] "));

        QProcess run;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("HOME"), home.path());
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        e.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        e.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(m_keyring.address()));
        run.setProcessEnvironment(e);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(TestGuard::binDir() + QStringLiteral("/orvix"),
            { QStringLiteral("-d"), instance.path(), QStringLiteral("-n") });
        QString output;
        QElapsedTimer timer;
        timer.start();
        while (!output.contains(QLatin1String("Settings saved to:")) && timer.elapsed() < 60000
            && run.state() != QProcess::NotRunning) {
            run.waitForReadyRead(100);
            output += QString::fromUtf8(run.readAll());
        }
        run.kill();
        run.waitForFinished(5000);
        QVERIFY2(output.contains(QLatin1String("Settings saved to:")), qPrintable(output));
        const QString copy = ini + QStringLiteral(".bak-") + QDate::currentDate().toString(Qt::ISODate);
        QVERIFY2(output.contains(QStringLiteral("The previous settings file was kept as ") + copy),
            qPrintable(output));

        QVERIFY(QFile::rename(ini, ini + QStringLiteral(".new")));
        QVERIFY(QFile::rename(copy, ini));
        SettingsManager restored;
        QCOMPARE(restored.init(ini), SettingsManager::SettingsOk);
        QCOMPARE(restored.loadFromFile(), SettingsManager::SettingsOk);
        QCOMPARE(restored.serverSettingsList.size(), 2);
        QCOMPARE(restored.serverSettingsList[0].password, QStringLiteral("Zq9source-Local Icecast"));
        QCOMPARE(restored.serverSettingsList[1].password, QStringLiteral("Zq9source-Backup"));
        QCOMPARE(restored.notificationSettings.mailPassword, QStringLiteral("Zq9mail"));
        QCOMPARE(restored.orvixLinkSettings.serverPassword, QStringLiteral("Zq9link"));
        QVERIFY(restored.takeUnreadableSecrets().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestOrvixNewConfigKeychain)
#include "tst_OrvixNewConfigKeychain.moc"
