// Whether a start can open a window at all, decided before the toolkit would
// abort, and the messages held back while the application object is made.

#include "TestGuard.h"
#include "foundation/DisplayGate.h"

#include "MessageCapture.h"

#include <QLoggingCategory>
#include <QtTest>

Q_LOGGING_CATEGORY(lcTestQpa, "qt.qpa.test")

class TestDisplayGate : public QObject
{
    Q_OBJECT

private slots:
    void missingDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("missing");
        QTest::newRow("default, nothing set") << "" << QByteArray() << QByteArray() << true;
        QTest::newRow("default, X11") << "" << QByteArray(":0") << QByteArray() << false;
        QTest::newRow("default, Wayland session") << "" << QByteArray() << QByteArray("wayland-0") << false;
        QTest::newRow("xcb without DISPLAY") << "xcb" << QByteArray() << QByteArray("wayland-0") << true;
        QTest::newRow("xcb with options") << "xcb:nomitshm" << QByteArray() << QByteArray() << true;
        QTest::newRow("xcb with DISPLAY") << "xcb" << QByteArray(":5") << QByteArray() << false;
        QTest::newRow("offscreen") << "offscreen" << QByteArray() << QByteArray() << false;
        QTest::newRow("list with a fallback") << "xcb;offscreen" << QByteArray() << QByteArray() << false;
        QTest::newRow("wayland asked") << "wayland" << QByteArray() << QByteArray() << false;
        QTest::newRow("only separators") << ";;" << QByteArray() << QByteArray() << true;
    }
    void missingDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, missing);
        const QString line = DisplayGate::missingDisplay(platform, display, wayland);
        QCOMPARE(!line.isEmpty(), missing);
        if (missing) {
            QVERIFY(line.startsWith(QStringLiteral("ORVIX: no display")));
            QVERIFY(!line.contains(QLatin1Char('\n')));
        }
    }

    void platformFromTheCommandLineWinsOverTheEnvironment()
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QCOMPARE(DisplayGate::platformOf({ "orvix", "-platform", "offscreen" }), QStringLiteral("offscreen"));
        QCOMPARE(DisplayGate::platformOf({ "orvix", "--platform", "vnc", "-n" }), QStringLiteral("vnc"));
        QCOMPARE(DisplayGate::platformOf({ "orvix", "-n" }), QStringLiteral("xcb"));
        QCOMPARE(DisplayGate::platformOf({ "orvix", "-platform" }), QStringLiteral("xcb"));
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // What the toolkit says while the gate is shut comes out once it opens,
    // in order and with its category.
    void heldMessagesGoOnWhenTheGateOpens()
    {
        MessageCapture log;
        {
            DisplayGate gate;
            qWarning() << "first";
            qCWarning(lcTestQpa) << "second";
            QCOMPARE(log.countContaining("first"), 0);
            gate.open();
            QCOMPARE(log.countContaining("first"), 1);
            QCOMPARE(log.countContaining("second"), 1);
            gate.open();
        }
        QCOMPARE(log.countContaining("first"), 1);
        qWarning() << "after";
        QCOMPARE(log.countContaining("after"), 1);
    }
};

ORVIX_TEST_MAIN_APP(TestDisplayGate, QCoreApplication)
#include "tst_DisplayGate.moc"
