#include "TestGuard.h"
#include "WindowManager.h"
#include "XvfbServer.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Effects and Mixer windows on a desktop with a real window manager: where
// they open (frames as the X server has them) and how wide the mixer opens.
namespace {

QByteArray g_display;
bool g_managed = false;

QString x11Output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLatin1(process.readAllStandardOutput());
}

// The window's frame on the root window: the client's place from the X server
// widened by the frame extents the window manager set.
QRect x11Frame(QWidget *window)
{
    const QString id = QString::number(window->winId());
    const QString info = x11Output(QStringLiteral("xwininfo"), { QStringLiteral("-id"), id });
    QMap<QString, int> v;
    for (QString line : info.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            v.insert(line.left(colon), line.mid(colon + 1).trimmed().toInt());
    }
    const QString extents = x11Output(QStringLiteral("xprop"),
        { QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS") });
    int left = 0, right = 0, top = 0, bottom = 0;
    const int eq = extents.indexOf(QLatin1Char('='));
    if (eq > 0) {
        const QStringList parts = extents.mid(eq + 1).split(QLatin1Char(','));
        if (parts.size() == 4) {
            left = parts.at(0).trimmed().toInt();
            right = parts.at(1).trimmed().toInt();
            top = parts.at(2).trimmed().toInt();
            bottom = parts.at(3).trimmed().toInt();
        }
    }
    if (!v.contains(QStringLiteral("Absolute upper-left X")))
        return {};
    return QRect(v.value(QStringLiteral("Absolute upper-left X")) - left,
        v.value(QStringLiteral("Absolute upper-left Y")) - top,
        v.value(QStringLiteral("Width")) + left + right,
        v.value(QStringLiteral("Height")) + top + bottom);
}

// Waits until the window manager has framed the window and it holds still.
QRect settledFrame(QWidget *window)
{
    QRect last;
    int still = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000 && still < 3) {
        QTest::qWait(150);
        const QRect now = x11Frame(window);
        still = now == last && now.isValid() ? still + 1 : 0;
        last = now;
    }
    return last;
}

} // namespace

class TestEffectsWindowsX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (!g_managed)
            QSKIP("openbox is not installed");
        QVERIFY(m_dir.isValid());
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
    }

    // Wherever the main window stands, and with the player open, the Effects
    // window opens with its whole frame, title bar included, on the screen.
    void effectsWindowOpensWhollyOnTheScreen_data()
    {
        QTest::addColumn<QRect>("mainGeometry");
        QTest::addColumn<bool>("playerOpen");
        QTest::newRow("player open") << QRect(560, 240, 800, 600) << true;
        QTest::newRow("main window at the top") << QRect(0, 0, 500, 200) << false;
        QTest::newRow("main window at the bottom right") << QRect(1500, 900, 400, 150) << true;
        QTest::newRow("main window hidden, player open") << QRect() << true;
    }
    void effectsWindowOpensWhollyOnTheScreen()
    {
        QFETCH(QRect, mainGeometry);
        QFETCH(bool, playerOpen);
        QMainWindow main;
        main.setWindowTitle(QStringLiteral("ORVIX"));
        if (mainGeometry.isValid()) {
            main.setGeometry(mainGeometry);
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            settledFrame(&main);
        }
        std::unique_ptr<PlayerWindow> player;
        if (playerOpen) {
            player = std::make_unique<PlayerWindow>();
            player->show();
            QVERIFY(QTest::qWaitForWindowExposed(player.get()));
            settledFrame(player.get());
        }
        EffectsWindow effects(&main);
        effects.show();
        QVERIFY(QTest::qWaitForWindowExposed(&effects));
        settledFrame(&effects);
        const QRect area = effects.screen()->availableGeometry();
        // The window may be put right a moment after the manager framed it.
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(x11Frame(&effects)), 30000);
        const QRect frame = x11Frame(&effects);
        QVERIFY2(area.contains(frame),
            qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(area.width())
                           .arg(area.height())));
        effects.hide();
    }

    // The Mixer window opens at its designed width or wider, every strip in
    // sight, on the screen.
    void mixerWindowOpensWithEveryStripInSight()
    {
        MixerWindow mixer;
        mixer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mixer));
        settledFrame(&mixer);
        QTRY_VERIFY_WITH_TIMEOUT(
            mixer.screen()->availableGeometry().contains(x11Frame(&mixer)), 8000);
        const QRect frame = x11Frame(&mixer);
        auto *area = mixer.findChild<QScrollArea *>(QStringLiteral("channelsScrollArea"));
        QVERIFY(area);
        QVERIFY2(mixer.width() >= 1260, qPrintable(QString::number(mixer.width())));
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QVERIFY2(mixer.screen()->availableGeometry().contains(frame),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())));
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    WindowManager manager;
    if (xvfb.start(1920, 1080)) {
        g_display = xvfb.display();
        qputenv("DISPLAY", g_display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        g_managed = manager.start(g_display);
    }
    QApplication app(argc, argv);
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestEffectsWindowsX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_EffectsWindowsX11.moc"
