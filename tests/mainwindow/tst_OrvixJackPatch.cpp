// The whole program on a private JACK server with an eight-port mixer and a
// tone client of the test's own: the user unlinks the mixer's out_1/2 from
// ORVIX's in_1/2, links its out_7/8 there instead and the tone client to
// in_3; after the mixer's restarts (its ports registered the other way round)
// and after the server's restart the program's ports carry the same named
// ports and the user's links, not the mixer's own ones.

#include "JackPortClient.h"
#include "JackServer.h"
#include "OrvixProgramRun.h"

#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
const QString kMixDevice = QStringLiteral("[JACK Audio Connection Kit] mix");

QString deviceState(const QJsonObject &status, const QString &role)
{
    for (const QJsonValue &device : status.value("audioDevices").toArray()) {
        if (device.toObject().value("role").toString() == role)
            return device.toObject().value("state").toString();
    }
    return QStringLiteral("none");
}

QByteArray tail(OrvixProgramRun &run)
{
    QStringList lines = run.output().split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("ALSA lib")); });
    return lines.join(QLatin1Char('\n')).right(4000).toLocal8Bit();
}
} // namespace

class TestOrvixJackPatch : public QObject
{
    Q_OBJECT

    JackPortClient m_mix;
    JackPortClient m_tone;

    static QStringList links(const JackServer &jack, const QString &port)
    {
        QStringList list = jack.linksOf(QStringLiteral("ORVIX:") + port);
        list.sort();
        return list;
    }

    // The user's patch, and channels 7/8 on the mixer's out_7/8.
    static bool patched(const JackServer &jack)
    {
        return links(jack, "in_1") == QStringList { "mix:out_7" }
        && links(jack, "in_2") == QStringList { "mix:out_8" }
        && links(jack, "in_3") == QStringList { "mix:out_3", "tone:out_1" }
        && links(jack, "in_7") == QStringList { "mix:out_7" }
        && links(jack, "in_8") == QStringList { "mix:out_8" };
    }

    static QByteArray shown(const JackServer &jack)
    {
        QStringList lines;
        for (const char *port : { "in_1", "in_2", "in_3", "in_7", "in_8" })
            lines.append(QString::fromLatin1(port) + " <- " + links(jack, port).join(' '));
        return lines.join(" | ").toLocal8Bit();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
    }

    void cleanup()
    {
        m_mix.stop();
        m_tone.stop();
    }

    void theUsersPatchSurvivesTheMixersAndTheServersRestart()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", 8)));
        QVERIFY(m_tone.start("tone", { "out_1" }));
        OrvixProgramRun run;
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = kMixDevice;
        QVERIFY(run.writeSettings(onAir));
        QVERIFY2(run.start(), tail(run).constData());
        QVERIFY2(QTest::qWaitFor(
                     [&] { return links(jack, "in_1") == QStringList { "mix:out_1" }; }, 10000),
            tail(run).constData());

        const auto link = [&jack](const QString &from, const QString &to, bool linked) {
            return jack.runTool(linked ? "jack_connect" : "jack_disconnect", { from, to });
        };
        QVERIFY(link("mix:out_1", "ORVIX:in_1", false));
        QVERIFY(link("mix:out_2", "ORVIX:in_2", false));
        QVERIFY(link("mix:out_7", "ORVIX:in_1", true));
        QVERIFY(link("mix:out_8", "ORVIX:in_2", true));
        QVERIFY(link("tone:out_1", "ORVIX:in_3", true));
        QVERIFY2(patched(jack), shown(jack).constData());
        // The program's next look at the server takes the changes in.
        QTest::qWait(1500);

        for (int restart = 0; restart < 2; ++restart) {
            m_mix.stop();
            QTRY_COMPARE_WITH_TIMEOUT(
                deviceState(run.status(), "input1"), QStringLiteral("lost"), 5000);
            QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", 8, true)));
            QTRY_COMPARE_WITH_TIMEOUT(
                deviceState(run.status(), "input1"), QStringLiteral("running"), 10000);
            QVERIFY2(QTest::qWaitFor([&] { return patched(jack); }, 5000), shown(jack).constData());
        }

        // The server goes away with every client on it: nothing is said of
        // the links before.
        jack.stop();
        m_mix.stop();
        m_tone.stop();
        QTRY_COMPARE_WITH_TIMEOUT(
            deviceState(run.status(), "input1"), QStringLiteral("lost"), 5000);
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", 8, true)));
        QTRY_COMPARE_WITH_TIMEOUT(
            deviceState(run.status(), "input1"), QStringLiteral("running"), 15000);
        // The tone client comes back after the program.
        QVERIFY(m_tone.start("tone", { "out_1" }));
        QVERIFY2(QTest::qWaitFor([&] { return patched(jack); }, 5000), shown(jack).constData());
        QTest::qWait(1500);
        QVERIFY2(patched(jack), shown(jack).constData());

        m_mix.stop();
        m_tone.stop();
        QVERIFY2(run.command("QUIT") == QLatin1String("OK") && run.waitForExit(10000),
            tail(run).constData());
        QCOMPARE(run.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestOrvixJackPatch)
#include "tst_OrvixJackPatch.moc"
