#include "TestGuard.h"
#include "FakeWindowTitleEnumerator.h"
#include "XvfbServer.h"
#include "platform/WindowTitleEnumerator.h"

#include <QtTest>
#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace {

const WindowEntry *findTitle(const QList<WindowEntry> &list, const QString &title)
{
    for (const WindowEntry &e : list)
        if (e.title == title)
            return &e;
    return nullptr;
}

// Lists the display until a window with that title shows up or 10 s pass.
QList<WindowEntry> waitForTitle(const QByteArray &display, const QString &title)
{
    QList<WindowEntry> list;
    QDeadlineTimer deadline(10000);
    do {
        list = WindowTitleEnumerator::enumerateDisplay(display);
        if (findTitle(list, title))
            break;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return list;
}

} // namespace

class TestWindowTitleEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void processNameFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("several dots") << "/usr/lib/x/my.tool.exe"
                                      << "my";
        QTest::newRow("no dot") << "/usr/bin/xterm"
                                << "xterm";
        QTest::newRow("dot in folder only") << "/opt/app.d/player"
                                            << "player";
        QTest::newRow("leading dot") << "/home/u/.hidden"
                                     << "";
    }
    void processNameFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(WindowTitleEnumerator::processNameFromPath(path), name);
    }

    void processNameFromProc()
    {
        QCOMPARE(WindowTitleEnumerator::processNameForPid(quint32(::getpid())),
            QStringLiteral("test_window_title_enumerator"));
        QVERIFY(WindowTitleEnumerator::processNameForPid(0).isEmpty());
        QVERIFY(WindowTitleEnumerator::processNameForPid(0x7ffffff0).isEmpty());
    }

    void emptyWithoutDisplay()
    {
        const QByteArray saved = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        WindowTitleEnumerator enumerator;
        QVERIFY(enumerator.isAvailable());
        QVERIFY(enumerator.enumerateWindows().isEmpty());
        enumerator.cleanup();
        if (!saved.isEmpty())
            qputenv("DISPLAY", saved);
        // A display nobody serves.
        QVERIFY(WindowTitleEnumerator::enumerateDisplay(":4093").isEmpty());
    }

    void fakeListsWhatItWasGiven()
    {
        FakeWindowTitleEnumerator fake;
        WindowEntry e;
        e.handle = 7;
        e.title = QStringLiteral("Artist - Title");
        e.processName = QStringLiteral("player");
        e.processId = 1234;
        fake.setWindows({ e });
        WindowTitleEnumerator *base = &fake;
        QCOMPARE(base->enumerateWindows().size(), 1);
        QCOMPARE(base->enumerateWindows().first().title, e.title);
        base->cleanup();
        QCOMPARE(fake.cleanupCount(), 1);
    }

    void listsRealWindows()
    {
        if (!XvfbServer::isInstalled())
            QSKIP("Xvfb is not installed");
        XvfbServer server;
        QVERIFY(server.start());

        QProcess xterm;
        xterm.start(QStringLiteral("xterm"),
            { QStringLiteral("-display"), QString::fromLatin1(server.display()),
                QStringLiteral("-T"), QStringLiteral("Artist - Title"), QStringLiteral("-e"),
                QStringLiteral("sleep"), QStringLiteral("60") });
        QVERIFY(xterm.waitForStarted(5000));
        auto stopXterm = qScopeGuard([&xterm] {
            xterm.kill();
            xterm.waitForFinished(3000);
        });

        // Windows of our own: one whose process cannot be found, and kinds
        // that are not listed.
        Display *dpy = XOpenDisplay(server.display().constData());
        QVERIFY(dpy);
        auto closeDisplay = qScopeGuard([dpy] { XCloseDisplay(dpy); });
        const Window root = DefaultRootWindow(dpy);
        auto makeWindow = [&](const QByteArray &title, bool map) {
            const Window w = XCreateSimpleWindow(dpy, root, 0, 0, 50, 50, 0, 0, 0);
            XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False),
                XInternAtom(dpy, "UTF8_STRING", False), 8, PropModeReplace,
                reinterpret_cast<const unsigned char *>(title.constData()), int(title.size()));
            if (map)
                XMapWindow(dpy, w);
            return w;
        };
        const Window orphan = makeWindow(QByteArray("Ünïcode – orphan"), false);
        const long missingPid = 0x7ffffff0;
        XChangeProperty(dpy, orphan, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char *>(&missingPid), 1);
        XMapWindow(dpy, orphan);
        const Window tool = makeWindow("tool window", false);
        const Atom utility = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_UTILITY", False);
        XChangeProperty(dpy, tool, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
            PropModeReplace, reinterpret_cast<const unsigned char *>(&utility), 1);
        XMapWindow(dpy, tool);
        makeWindow("never mapped", false);
        const Window legacy = makeWindow(QByteArray(), true);
        XDeleteProperty(dpy, legacy, XInternAtom(dpy, "_NET_WM_NAME", False));
        XStoreName(dpy, legacy, "legacy name");
        XSync(dpy, False);

        QVERIFY(findTitle(waitForTitle(server.display(), QStringLiteral("Artist - Title")),
            QStringLiteral("Artist - Title")));
        // xterm may still restack its own window after it first shows up, so
        // raise ours until the stacking has settled with it on top.
        QList<WindowEntry> list;
        QDeadlineTimer settle(5000);
        do {
            XRaiseWindow(dpy, legacy);
            XSync(dpy, False);
            list = WindowTitleEnumerator::enumerateDisplay(server.display());
            if (!list.isEmpty() && list.first().title == QStringLiteral("legacy name"))
                break;
            QThread::msleep(50);
        } while (!settle.hasExpired());
        const WindowEntry *entry = findTitle(list, QStringLiteral("Artist - Title"));
        QVERIFY2(entry, "the xterm window is listed");
        QCOMPARE(entry->processName, QStringLiteral("xterm"));
        QCOMPARE(qint64(entry->processId), xterm.processId());
        QVERIFY(entry->handle != 0);

        const WindowEntry *own = findTitle(list, QString::fromUtf8("Ünïcode – orphan"));
        QVERIFY(own);
        QCOMPARE(own->handle, quintptr(orphan));
        QVERIFY(own->processName.isEmpty());
        QVERIFY(findTitle(list, QStringLiteral("legacy name")));
        QVERIFY(!findTitle(list, QStringLiteral("tool window")));
        QVERIFY(!findTitle(list, QStringLiteral("never mapped")));
        // Front to back: the raised window comes first.
        QCOMPARE(list.first().title, QStringLiteral("legacy name"));
    }
};

ORVIX_TEST_MAIN_APP(TestWindowTitleEnumerator, QCoreApplication)
#include "tst_WindowTitleEnumerator.moc"
