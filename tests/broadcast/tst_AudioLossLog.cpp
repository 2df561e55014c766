#include "MessageCapture.h"
#include "TestGuard.h"

#include "broadcast/AudioLossLog.h"

#include <QtTest>

// The log of audio the graph dropped, driven by hand: one warning per spell
// naming the plug-in that took the time (one stuck, else the costliest of the
// seconds before or of the late blocks since), and a line with what the spell
// cost once it is over.
class TestAudioLossLog : public QObject
{
    Q_OBJECT

    struct Graph
    {
        double lost = 0.0;
        bool losing = false;
        QString heldBy;
        AudioLossLog::PluginCosts costs { { QStringLiteral("Gain"), 0 }, { QStringLiteral("Burst"), 0 } };
        AudioLossLog::Hooks hooks()
        {
            AudioLossLog::Hooks h;
            h.lostSeconds = [this] { return lost; };
            h.losing = [this] { return losing; };
            h.heldBy = [this] { return heldBy; };
            h.pluginCosts = [this] { return costs; };
            return h;
        }
        // ms of wall time in which each plug-in took its share of it.
        void run(AudioLossLog &log, qint64 &now, int ms, double gainShare, double burstShare)
        {
            for (int t = 0; t < ms; t += AudioLossLog::kIntervalMs) {
                now += AudioLossLog::kIntervalMs;
                costs[0].second += qint64(gainShare * AudioLossLog::kIntervalMs * 1e6);
                costs[1].second += qint64(burstShare * AudioLossLog::kIntervalMs * 1e6);
                log.check(now);
            }
        }
    };

private slots:
    void eachSpellIsToldOnceWithItsCause_data()
    {
        QTest::addColumn<double>("burstShare");
        QTest::addColumn<QString>("heldBy");
        QTest::addColumn<QString>("told");
        QTest::newRow("a plug-in five times a block") << 1.0 << QString()
            << "it falls behind while VST3 plugin Burst takes longer than real time";
        QTest::newRow("a plug-in that does not return") << 0.0 << "Burst"
            << "VST3 plugin Burst holds the audio thread";
        QTest::newRow("no plug-in took the time") << 0.05 << QString()
            << "with no VST3 plugin taking the time";
    }
    void eachSpellIsToldOnceWithItsCause()
    {
        QFETCH(double, burstShare);
        QFETCH(QString, heldBy);
        QFETCH(QString, told);
        Graph graph;
        AudioLossLog log(graph.hooks());
        MessageCapture messages;
        qint64 now = 1000000;
        graph.run(log, now, 2000, 0.01, 0.01);
        QCOMPARE(messages.countContaining("The audio graph"), 0);

        // Two seconds of the burst, dropping audio from its second half on.
        graph.heldBy = heldBy;
        graph.run(log, now, 1000, 0.01, burstShare);
        graph.losing = true;
        for (int i = 0; i < 4; ++i) {
            graph.lost += 0.25;
            graph.run(log, now, 250, 0.01, burstShare);
        }
        QCOMPARE(messages.countContaining("The audio graph drops audio"), 1);
        QCOMPARE(messages.countContaining(told), 1);
        graph.losing = false;
        graph.heldBy.clear();
        graph.run(log, now, 2000, 0.01, 0.01);
        QCOMPARE(messages.countContaining("The audio graph keeps up again; 1.0 s of audio were dropped"), 1);

        // The next spell is told again, once its look for a plug-in is over.
        graph.losing = true;
        graph.lost += 0.5;
        graph.run(log, now, AudioLossLog::kSpellLookMs + AudioLossLog::kIntervalMs, 0.01, 0.01);
        QCOMPARE(messages.countContaining("The audio graph drops audio"), 2);
    }

    // A plug-in that turns slow mid-show has cost little of the seconds
    // before the first drop: the late blocks since tell, also when its cost
    // only counts once those blocks came back.
    void pluginTurnedSlowJustNowIsNamed_data()
    {
        QTest::addColumn<double>("firstLookShare");
        QTest::addColumn<double>("burstShare");
        QTest::newRow("200 ms a block from the first late block") << 0.8 << 0.8;
        QTest::newRow("107 ms a block, counted once its blocks return") << 0.0 << 0.43;
    }
    void pluginTurnedSlowJustNowIsNamed()
    {
        QFETCH(double, firstLookShare);
        QFETCH(double, burstShare);
        Graph graph;
        AudioLossLog log(graph.hooks());
        MessageCapture messages;
        qint64 now = 1000000;
        graph.run(log, now, 3000, 0.01, 0.01);
        graph.losing = true;
        graph.lost += 0.1;
        graph.run(log, now, 250, 0.01, firstLookShare);
        for (int i = 0; i < 7; ++i) {
            graph.lost += 0.1;
            graph.run(log, now, 250, 0.01, burstShare);
        }
        QCOMPARE(messages.countContaining("The audio graph drops audio"), 1);
        QCOMPARE(messages.countContaining(
                     "it falls behind while VST3 plugin Burst takes longer than real time"),
            1);
        graph.losing = false;
        graph.run(log, now, 500, 0.01, 0.01);
        QCOMPARE(messages.countContaining("The audio graph keeps up again"), 1);
    }

    // A spell shorter than the look still gets its line, before its end's.
    void spellOverBeforeItsCauseIsKnownIsToldOnce()
    {
        Graph graph;
        AudioLossLog log(graph.hooks());
        MessageCapture messages;
        qint64 now = 1000000;
        graph.run(log, now, 3000, 0.01, 0.01);
        graph.losing = true;
        graph.lost += 0.1;
        graph.run(log, now, 250, 0.01, 0.01);
        QCOMPARE(messages.countContaining("The audio graph drops audio"), 0);
        graph.losing = false;
        graph.run(log, now, 250, 0.01, 0.01);
        QCOMPARE(messages.countContaining("with no VST3 plugin taking the time"), 1);
        QCOMPARE(messages.countContaining("The audio graph keeps up again; 0.1 s"), 1);
        QStringList order;
        for (const MessageCapture::Message &m : messages.messages())
            if (m.text.startsWith("The audio graph"))
                order << m.text.section(':', 0, 0).section(';', 0, 0);
        QCOMPARE(order, QStringList({ "The audio graph drops audio", "The audio graph keeps up again" }));
    }
};

ORVIX_TEST_MAIN(TestAudioLossLog)
#include "tst_AudioLossLog.moc"
