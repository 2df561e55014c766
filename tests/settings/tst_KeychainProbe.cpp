// The start's question to the desktop's secret store, against a real
// gnome-keyring-daemon on a private bus. Built twice, as each case leaves the
// store absent for its process: a service with no default keyring
// (ORVIX_PROBE_NO_DEFAULT_KEYRING), and one that stops answering
// (ORVIX_PROBE_STALLED) while the program quits.
#include "MessageCapture.h"
#include "SecretServiceDaemon.h"
#include "settings/KeychainBackend.h"
#include "settings/SettingsManager.h"

#include <QElapsedTimer>
#include <QtTest>

using SM = SettingsManager;

namespace {

// A file that cannot be opened reads as empty, which would satisfy a check that a secret is
// absent. The cases therefore also look for the seal marker, which an empty result fails.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstKeychainProbe : public QObject
{
    Q_OBJECT

    SecretServiceDaemon m_keyring;
    QTemporaryDir m_dir;

    QString ini() const { return m_dir.filePath(QStringLiteral("ORVIX.ini")); }

private slots:
    void initTestCase()
    {
        QVERIFY2(SecretServiceDaemon::isInstalled(),
            "gnome-keyring-daemon, dbus-daemon and dbus-send are needed (tools/install-deps)");
#ifdef ORVIX_PROBE_NO_DEFAULT_KEYRING
        QVERIFY2(m_keyring.start(false), qPrintable(m_keyring.errorOutput()));
#else
        QVERIFY2(m_keyring.start(), qPrintable(m_keyring.errorOutput()));
#endif
        // Set before a case starts its probe, so the question goes to the private bus and not to
        // the desktop's own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_keyring.address());
        qunsetenv("XDG_CURRENT_DESKTOP");
        QVERIFY(m_dir.isValid());
    }

#ifdef ORVIX_PROBE_NO_DEFAULT_KEYRING
    // The clock starts before the probe and covers the load and the save as well, so one limit of
    // half the probe's timeout holds for all of them together.
    void aServiceWithoutDefaultKeyringCountsAsAbsentFromTheStart()
    {
        MessageCapture log;
        QElapsedTimer timer;
        timer.start();
        KeychainBackend::startProbe();
        SM store;
        QCOMPARE(store.init(ini()), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        store.notificationSettings.mailPassword = QStringLiteral("Zq9first-save");
        // A second secret of another kind: the save has to seal the server password as well as the
        // mail password.
        store.serverSettingsList = { SM::ServerSettings() };
        store.serverSettingsList[0].password = QStringLiteral("Zq9source");
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        // The answer came at once: nothing waited for a prompt.
        QVERIFY2(timer.elapsed() < KeychainBackend::TimeoutMs / 2,
            qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!KeychainBackend::isAvailable());
        QVERIFY(KeychainBackend::unavailableReason().contains(QLatin1String("no default keyring")));
        const QByteArray bytes = readAll(ini());
        QVERIFY(bytes.contains("[ORVIX sealed] "));
        QVERIFY(!bytes.contains("Zq9first-save"));
        QVERIFY(!bytes.contains("Zq9source"));
        // One warning for the whole run: the probe, the load and the save of two secrets must not
        // each repeat it.
        QCOMPARE(log.countContaining(QStringLiteral("secret store is not available")), 1);
        QVERIFY(log.countContaining(QStringLiteral("no default keyring")) >= 1);
    }
#endif

#ifdef ORVIX_PROBE_STALLED
    // The daemon is paused before the probe starts, so no answer can slip in. The clock starts
    // only after stopWaiting(), so the limit of one second applies to the save alone.
    void quittingWaitsForNoStoreThatHasNotAnswered()
    {
        QVERIFY(m_keyring.pause());
        KeychainBackend::startProbe();
        SM store;
        QCOMPARE(store.init(ini()), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        KeychainBackend::stopWaiting();
        store.notificationSettings.mailPassword = QStringLiteral("Zq9at-quit");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        // Resumed only after the timed save, so that no late answer can have helped it.
        QVERIFY(m_keyring.resume());
        QVERIFY(readAll(ini()).contains("[ORVIX sealed] "));
        QVERIFY(!readAll(ini()).contains("Zq9at-quit"));
        // A new store has nothing in memory, so the password it shows was unsealed from the file.
        SM reread;
        QCOMPARE(reread.init(ini()), SM::SettingsOk);
        QCOMPARE(reread.loadFromFile(), SM::SettingsOk);
        QCOMPARE(reread.notificationSettings.mailPassword, QStringLiteral("Zq9at-quit"));
    }
#endif
};

QTEST_GUILESS_MAIN(TstKeychainProbe)
#include "tst_KeychainProbe.moc"
