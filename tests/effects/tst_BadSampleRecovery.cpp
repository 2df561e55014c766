// Samples that are not numbers or far beyond any level, in one block of what
// reaches a node that keeps a filter or envelope state: none leaves the node,
// nothing louder than the tone leaves it, and the node is back at work on the
// tone within a second, as if the bad samples had been silence.
#include "BadSampleChain.h"
#include "TestGuard.h"

#include "foundation/FiniteSamples.h"

#include <QtTest>

using namespace BadSampleChain;

Q_DECLARE_METATYPE(BadSampleChain::Filter)
Q_DECLARE_METATYPE(BadSampleChain::Bad)

class TestBadSampleRecovery : public QObject
{
    Q_OBJECT

private slots:
    void filterGoesOnAfterABadBlock_data()
    {
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<Bad>("bad");
        for (Filter filter : { Filter::Equalizer, Filter::Compressor, Filter::Limiter,
                 Filter::Ducker, Filter::Resampler })
            for (Bad bad : { Bad::NotANumber, Bad::Huge, Bad::OneNaNInTheTone })
                QTest::addRow("%s, %s", qPrintable(filterName(filter)), qPrintable(badName(bad)))
                    << filter << bad;
    }

    void filterGoesOnAfterABadBlock()
    {
        QFETCH(Filter, filter);
        QFETCH(Bad, bad);
        // The same node beside it gets the bad block as silence where its
        // samples were bad.
        ToneSource source;
        Tail tail(filter, &source);
        ToneSource cleanSource;
        Tail clean(filter, &cleanSource);
        const int blocksPerSecond = kRate / kFrames;
        const int badAt = blocksPerSecond;
        const int blocks = badAt + 2 * blocksPerSecond;
        for (int b = 0; b < blocks; ++b) {
            for (ToneSource *src : { &source, &cleanSource, tail.sidechain(), clean.sidechain() }) {
                if (!src)
                    continue;
                if (b != badAt) {
                    src->fillTone();
                    continue;
                }
                src->fillBad(bad);
                if (src == &cleanSource || src == clean.sidechain())
                    for (int c = 0; c < 2; ++c)
                        FiniteSamples::sanitize(src->channel(c), kFrames);
            }
            source.push();
            cleanSource.push();
            if (tail.sidechain()) {
                tail.sidechain()->push();
                clean.sidechain()->push();
            }
        }

        const std::size_t perSecond = std::size_t(tail.outRate());
        QVERIFY(tail.out.size() >= 2 * perSecond);
        QVERIFY(clean.out.size() >= 2 * perSecond);
        // Nothing but the tone's own level, at no time.
        const float cleanPeak = peakFrom(clean.out, 0);
        const float peak = peakFrom(tail.out, 0);
        QVERIFY2(peak <= cleanPeak + 0.01f,
            qPrintable(
                QStringLiteral("peak %1, without the bad samples %2").arg(peak).arg(cleanPeak)));
        // From a second after the bad block on, the tone at its level, in
        // every tenth of a second.
        const std::size_t tenth = perSecond / 10;
        const std::size_t from
            = std::size_t(badAt + blocksPerSecond) * kFrames * perSecond / std::size_t(kRate);
        for (std::size_t at = from; at + tenth <= std::min(tail.out.size(), clean.out.size());
             at += tenth) {
            const double level = rmsDb(tail.out, at, tenth);
            const double cleanLevel = rmsDb(clean.out, at, tenth);
            QVERIFY2(cleanLevel > -40.0, qPrintable(QString::number(cleanLevel)));
            QVERIFY2(qAbs(level - cleanLevel) <= 0.5,
                qPrintable(QStringLiteral("%1 dB at %2 s, without the bad samples %3 dB")
                               .arg(level)
                               .arg(double(at) / double(perSecond))
                               .arg(cleanLevel)));
        }
    }
};

ORVIX_TEST_MAIN_APP(TestBadSampleRecovery, QCoreApplication)
#include "tst_BadSampleRecovery.moc"
