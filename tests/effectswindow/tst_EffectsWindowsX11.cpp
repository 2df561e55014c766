#include "../vst3/Vst3TestPlugins.h"
#include "TestGuard.h"
#include "WindowManager.h"
#include "XvfbServer.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/Vst3EditorWindow.h"
#include "effectswindow/MixerWindow.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Effects and Mixer windows on a desktop with a real window manager: where
// they open (frames as the X server has them), how wide the mixer opens, and
// where the plug-in editors opened at start stand.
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

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A rack of two test gains whose editors were open at the last quit, as the
// main window fills it at start: the node, then the window that reopens them.
struct EditorsAtStart
{
    APVst3FxNode node;
    EffectsWindow effects;

    explicit EditorsAtStart(const QList<SettingsManager::Vst3PluginSlot> &rack)
    {
        for (const auto &slot : rack)
            node.addPlugin(slot.slotId, slot.pluginPath, slot.pluginClassUid);
        effects.setVst3RackNode(&node);
    }
    // As at the quit: the plug-ins (and their views) go before the windows.
    ~EditorsAtStart()
    {
        effects.detachVst3RackNode();
        node.releasePlugins();
    }
};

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

    // Editors open at the last quit open together at start: each stands
    // apart from the other, on the screen; one the user moved comes back
    // there at the next start, through the settings file.
    void editorsOpenedAtStartStandApartAndComeBackWhereMoved()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        SettingsManager *store = SettingsManager::instance();
        QList<SettingsManager::Vst3PluginSlot> rack;
        for (int i = 0; i < 2; ++i) {
            SettingsManager::Vst3PluginSlot slot;
            slot.slotId = SettingsManager::createVst3SlotId();
            slot.pluginPath = Vst3TestPlugins::bundle(QStringLiteral("OrvixGain"));
            slot.editorVisible = true;
            rack << slot;
        }
        store->vst3FxSettings.plugins = rack;

        QRect movedFrame;
        {
            EditorsAtStart start(rack);
            Vst3EditorWindow *first = start.effects.vst3EditorWindow(rack[0].slotId);
            Vst3EditorWindow *second = start.effects.vst3EditorWindow(rack[1].slotId);
            QVERIFY(first && second);
            QVERIFY(first->isVisible() && second->isVisible());
            const QRect a = settledFrame(first);
            const QRect b = settledFrame(second);
            QVERIFY2(a.isValid() && b.isValid(), qPrintable(describe(a) + " " + describe(b)));
            QVERIFY2(a.topLeft() != b.topLeft(), qPrintable(describe(a) + " " + describe(b)));
            const QRect area = first->screen()->availableGeometry();
            QVERIFY2(area.contains(a) && area.contains(b),
                qPrintable(describe(a) + " " + describe(b)));

            // The user drags the second one elsewhere (through the window
            // manager, as a drag of its title bar does).
            QProcess::execute(QStringLiteral("xdotool"),
                { QStringLiteral("windowmove"), QStringLiteral("--sync"),
                    QString::number(second->winId()), QStringLiteral("200"),
                    QStringLiteral("600") });
            movedFrame = settledFrame(second);
            QVERIFY2(movedFrame.topLeft() != b.topLeft(), qPrintable(describe(movedFrame)));
            QVERIFY(area.contains(movedFrame));
            start.effects.persistVst3EditorVisibility();
        }
        QCOMPARE(store->saveToFile(), SettingsManager::SettingsOk);
        store->vst3FxSettings.plugins.clear();
        QCOMPARE(store->loadFromFile(), SettingsManager::SettingsOk);
        QCOMPARE(store->vst3FxSettings.plugins.size(), 2);
        QVERIFY(store->vst3FxSettings.plugins[1].editorVisible);
        QVERIFY(store->vst3FxSettings.plugins[1].editorPosition);

        EditorsAtStart next(store->vst3FxSettings.plugins);
        Vst3EditorWindow *second = next.effects.vst3EditorWindow(rack[1].slotId);
        QVERIFY(second && second->isVisible());
        const QRect back = settledFrame(second);
        const QPoint stored = *store->vst3FxSettings.plugins[1].editorPosition;
        QVERIFY2(back.topLeft() == movedFrame.topLeft(),
            qPrintable(QStringLiteral("%1 instead of %2 (stored %3,%4)")
                           .arg(describe(back), describe(movedFrame))
                           .arg(stored.x())
                           .arg(stored.y())));
        store->vst3FxSettings.plugins.clear();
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
