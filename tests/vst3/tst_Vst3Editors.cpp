// Editors of plug-ins built by others (VSTGUI on X11), opened by a child
// process in the effects window's editor window on an X server of the
// test's own: they embed, paint through the host's run loop, resize both
// ways and leave nothing behind when closed.
#include "RealVst3Plugins.h"
#include "TestGuard.h"
#include "XvfbServer.h"

#include <QProcess>
#include <QWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace RealVst3Plugins;

namespace {

// The child's "key values..." lines.
using Report = QHash<QString, QStringList>;

Report parse(const QByteArray &out)
{
    Report r;
    for (const QByteArray &line : out.split('\n')) {
        const QStringList parts
            = QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            r.insert(parts.first(), parts.mid(1));
    }
    return r;
}

QSize sizeAt(const QStringList &values, int at)
{
    return values.size() >= at + 2 ? QSize(values.at(at).toInt(), values.at(at + 1).toInt())
                                   : QSize();
}

} // namespace

class TestVst3Editors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!RealVst3Plugins::present())
            return;
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            return;
        QVERIFY(m_xvfb.start(1600, 1000));
    }

    void againEditorOpensAtItsSizeAndCloses();
    void hostCheckerEditorResizesBothWays();

private:
    Report runChild(const QString &plugin, const QString &uid, const QStringList &more = {})
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", QString::fromLatin1(m_xvfb.display()));
        child.setProcessEnvironment(env);
        child.start(TestGuard::binDir() + "/vst3_editor_child",
            QStringList { bundle(plugin), uid, m_pictures.path() } + more);
        if (!child.waitForFinished(60000))
            child.kill();
        const QByteArray out = child.readAllStandardOutput();
        m_errors = child.readAllStandardError().right(2000);
        Report r = parse(out);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            r.insert("failed", { QString::fromUtf8(out) });
        return r;
    }

    bool ready() const { return !m_xvfb.display().isEmpty(); }

    XvfbServer m_xvfb;
    QTemporaryDir m_pictures;
    QByteArray m_errors;
};

#define REQUIRE_X_AND_PLUGINS()                                                                    \
    do {                                                                                           \
        REQUIRE_REAL_VST3_PLUGINS();                                                               \
        if (!ready())                                                                              \
            QSKIP("Xvfb or xdotool is not installed");                                             \
    } while (false)

void TestVst3Editors::againEditorOpensAtItsSizeAndCloses()
{
    REQUIRE_X_AND_PLUGINS();
    const Report r = runChild("again", kAGainUid);
    QVERIFY2(!r.contains("failed") && r.contains("done"), m_errors.constData());
    // The plug-in's own window sits in ours, at the size the view asked
    // for; the window holds exactly that.
    const QSize container = sizeAt(r.value("container"), 0);
    QCOMPARE(container, QSize(350, 120));
    QCOMPARE(sizeAt(r.value("window"), 0), container);
    // Its view cannot resize: nor can the window.
    QCOMPARE(sizeAt(r.value("window-limits"), 0), container);
    QCOMPARE(sizeAt(r.value("window-limits"), 2), container);
    QCOMPARE(r.value("plugin-window").value(0), QStringLiteral("1"));
    QCOMPARE(sizeAt(r.value("plugin-window"), 1), container);
    // It painted: most of its picture differs from the empty frame.
    const QStringList differing = r.value("differing");
    QVERIFY2(
        differing.size() == 3 && differing.at(0).toLongLong() > differing.at(2).toLongLong() / 2,
        qPrintable(differing.join(' ')));
    // Closed: removed, its window gone, no run-loop handler left behind.
    QCOMPARE(r.value("open-after-close").value(0), QStringLiteral("0"));
    QCOMPARE(r.value("plugin-window-after-close").value(0), QStringLiteral("0"));
    QCOMPARE(r.value("handlers-left").value(0), QStringLiteral("0"));
}

void TestVst3Editors::hostCheckerEditorResizesBothWays()
{
    REQUIRE_X_AND_PLUGINS();
    // Its "150%" button asks the host's frame for a larger view; then the
    // window is made smaller by hand and the view follows.
    const Report r = runChild("host-checker", kHostCheckerUid, { "click", "128", "376" });
    QVERIFY2(!r.contains("failed") && r.contains("done"), m_errors.constData());
    const QSize opened = sizeAt(r.value("container"), 0);
    QCOMPARE(opened, QSize(744, 400));
    // A view that resizes leaves the window free to grow.
    QCOMPARE(sizeAt(r.value("window-limits"), 2), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(sizeAt(r.value("plugin-window"), 1), opened);
    const QStringList clicked = r.value("after-click");
    QCOMPARE(sizeAt(clicked, 0), QSize(1116, 600));
    QCOMPARE(sizeAt(clicked, 2), QSize(1116, 600));
    QCOMPARE(sizeAt(clicked, 4), QSize(1116, 600));
    const QStringList resized = r.value("after-user-resize");
    QVERIFY2(sizeAt(resized, 0).width() < 1116, qPrintable(resized.join(' ')));
    QCOMPARE(sizeAt(resized, 2), sizeAt(resized, 0));
    QCOMPARE(sizeAt(resized, 4), sizeAt(resized, 0));
    QCOMPARE(r.value("plugin-window-after-close").value(0), QStringLiteral("0"));
    QCOMPARE(r.value("handlers-left").value(0), QStringLiteral("0"));
}

ORVIX_TEST_MAIN(TestVst3Editors)
#include "tst_Vst3Editors.moc"
