/*
 * Checks what the compressor, limiter and equaliser nodes have in common as effects that work in
 * the buffers of their source. Tests that matter for all three take the node type from a data row
 * and build it through a factory; the rest use the compressor or a mix. Control goes from
 * connecting, which copies the source's format and shares its buffers, to enable, which only
 * requests a fade, to the pushed blocks, which carry the fade out. Meter signals and pending flags
 * show how far that sequence has come.
 */
#include "EffectTestChain.h"
#include "TestGuard.h"
#include "effects/APCompressorNode.h"
#include "effects/APEqualizerNode.h"
#include "effects/APLimiterNode.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The shared behaviour of the in-place effect nodes: connection rules,
// pointer refresh, the block guard and the two-block fade protocol.
class TestEffectFrame : public QObject
{
    Q_OBJECT

private:
    // Any name other than the first two gives an equaliser. Callers get the base class, so they
    // can use only what the nodes share.
    static std::unique_ptr<APEffectNode> makeNode(const QString &type)
    {
        if (type == QLatin1String("compressor"))
            return std::make_unique<APCompressorNode>();
        if (type == QLatin1String("limiter"))
            return std::make_unique<APLimiterNode>();
        return std::make_unique<APEqualizerNode>();
    }

    // Called from the _data functions of several tests; QFETCH finds the column by its name, so
    // the two must match.
    void addNodeTypes()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("compressor") << QStringLiteral("compressor");
        QTest::newRow("limiter") << QStringLiteral("limiter");
        QTest::newRow("equaliser") << QStringLiteral("equaliser");
    }

private slots:
    void failedConnectionChangesNothing_data()
    {
        QTest::addColumn<int>("srcPort");
        QTest::addColumn<int>("inPort");
        QTest::addColumn<bool>("interleaved");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The compressor's input is port 0, so 1 is the first index out of range, the one an
        // off-by-one check would let through.
        QTest::newRow("input port equal to count")
            << 0 << 1 << false << 3
            << "APCompressorNode::connectSrcNode: Input port 1 does not "
               "exist";
        QTest::newRow("missing source port")
            << 4 << 0 << false << 3
            << "APCompressorNode::connectSrcNode: Could not get source port "
               "4 from source node";
        QTest::newRow("interleaved source")
            << 0 << 0 << true << 4
            << "APCompressorNode::connectSrcNode: The source port must have "
               "non-interleaved channel format";
    }
    void failedConnectionChangesNothing()
    {
        QFETCH(int, srcPort);
        QFETCH(int, inPort);
        QFETCH(bool, interleaved);
        QFETCH(int, code);
        QFETCH(QString, message);
        TestSourceNode src(44100, 2, 441);
        src.setInterleaved(interleaved);
        APCompressorNode node;
        // Calls the node directly, since the code returned by the refusal is itself under test.
        QCOMPARE(int(node.connectSrcNode(&src, srcPort, inPort)), code);
        QCOMPARE(node.getLastErrorCode(), code);
        QCOMPARE(node.getLastErrorMessage(), message);
        // A refused link must leave both ends untouched. A peer set on one side only would be a
        // pointer to a node that knows nothing of the connection.
        QCOMPARE(node.getNodeParams().inSampleRate, 0);
        QCOMPARE(node.getInputPort(0)->peerNode, nullptr);
        QCOMPARE(src.getOutputPort(0)->peerNode, nullptr);
    }

    void connectionAdoptsSourceFormatAndSharesBuffers_data() { addNodeTypes(); }
    void connectionAdoptsSourceFormatAndSharesBuffers()
    {
        QFETCH(QString, type);
        TestSourceNode src(44100, 2, 441);
        auto node = makeNode(type);
        QCOMPARE(int(connectForTest(&src, 0, node.get(), 0)), 0);
        const auto params = node->getNodeParams();
        QCOMPARE(params.inSampleRate, 44100);
        QCOMPARE(params.outSampleRate, 44100);
        QCOMPARE(params.inFrameCount, 441);
        QCOMPARE(params.outFrameCount, 441);
        // Equal pointers mean that the node works in place, which is why the tests here read
        // results from the source.
        QCOMPARE(node->getOutputPort(0)->channelBuffers, src.getOutputPort(0)->channelBuffers);
        QCOMPARE(node->getOutputPort(0)->channelCount, 2);
        QCOMPARE(src.getOutputPort(0)->peerNode, node.get());
    }

    void blockFromUnrecordedSourceIsDropped()
    {
        TestSourceNode src(48000, 2, 64);
        TestSourceNode stranger(48000, 2, 64);
        APCompressorNode node;
        connectForTest(&src, 0, &node, 0);
        BlockRecorder rec(&node);
        // At this point the stranger's port names no peer, so the link is missing on both ends.
        node.inSlot(&stranger, 0);
        // The stranger's port names our node but our input records another source.
        stranger.getOutputPort(0)->peerNode = &node;
        stranger.getOutputPort(0)->peerPortNum = 0;
        node.inSlot(&stranger, 0);
        QCOMPARE(rec.blocks.size(), 0);
        // A dropped block must leave the processing flag clear, and the next block from the
        // recorded source has to pass.
        QVERIFY(!node.isProcessing());
        src.push();
        QCOMPARE(rec.blocks.size(), 1);
    }

    void switchingOnAndOffTakesTwoBlocksEach()
    {
        // A ratio of 1 and no make-up leave the processed signal equal to the
        // dry one, so every sample shows the fade factor alone.
        const int n = 8;
        TestSourceNode src(48000, 2, n);
        APCompressorNode node;
        connectForTest(&src, 0, &node, 0);
        node.setRatio(1.0f);
        QSignalSpy resets(&node, &APCompressorNode::resetMeterSignal);
        QSignalSpy levels(&node, &APCompressorNode::newCompressorLevelAvailableSignal);

        auto run = [&] {
            src.fill(0, 0.5f);
            src.fill(1, -0.25f);
            src.push();
        };
        node.enable(true);
        run();
        for (int i = 0; i < n; ++i) {
            // The first block fades the dry signal out by 1/8 a sample: the factors run 1, 0.875
            // and so on down to 0.125, and do not reach zero within the block.
            const float h = 1.0f + float(i) * (-1.0f / n);
            QCOMPARE(src.channel(0)[i], 0.5f * h);
            QCOMPARE(src.channel(1)[i], -0.25f * h);
        }
        // The node turns active with the first block, but nothing has been compressed yet, so
        // neither meter signal has fired.
        QVERIFY(node.isActive());
        QCOMPARE(resets.size(), 0);
        QCOMPARE(levels.size(), 0);

        run();
        // The second block holds the processed signal rising from 0 to 7/8, and it is the first to
        // reset the meter and to report a level.
        for (int i = 0; i < n; ++i)
            QVERIFY(qAbs(src.channel(0)[i] - 0.5f * float(i) / n) < 1e-6f);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(levels.size(), 1);

        run();
        QCOMPARE(src.channel(0)[0], 0.5f);
        QCOMPARE(src.channel(0)[n - 1], 0.5f);

        node.enable(false);
        run();
        // Switching off mirrors this: the processed signal falls to 0.5 / 8 = 0.0625 at the last
        // sample and the node turns inactive, while the request stays pending for the second half.
        QVERIFY(qAbs(src.channel(0)[n - 1] - 0.5f / n) < 1e-6f);
        QVERIFY(!node.isActive());
        QVERIFY(node.isFadeOutPending());
        run();
        // The dry signal now rises from zero. This block ends the request and resets the meter a
        // second time.
        QCOMPARE(src.channel(0)[0], 0.0f);
        QVERIFY(qAbs(src.channel(0)[n - 1] - 0.5f * float(n - 1) / n) < 1e-6f);
        QVERIFY(!node.isFadeOutPending());
        QCOMPARE(resets.size(), 2);
        run();
        QCOMPARE(src.channel(0)[0], 0.5f);
        // Levels came from the second, third and fourth blocks, the ones that were processed; the
        // dry blocks add none.
        QCOMPARE(levels.size(), 3);
    }

    void repeatedEnableGivesOneFade()
    {
        const int n = 4;
        TestSourceNode src(48000, 2, n);
        APCompressorNode node;
        connectForTest(&src, 0, &node, 0);
        node.setRatio(1.0f);
        node.enable(true);
        src.fill(0, 1.0f);
        src.fill(1, 1.0f);
        // Two pushes without a refill are enough, as they merely use up the fades and their
        // samples are not examined.
        src.push();
        src.push();
        src.fill(0, 1.0f);
        src.push();
        QCOMPARE(src.channel(0)[0], 1.0f);
        // Already active: one processed block faded in from silence.
        node.enable(true);
        src.fill(0, 1.0f);
        src.push();
        // A second enable on an active node skips the dry fade-out: the block is processed at once
        // and starts from zero.
        QCOMPARE(src.channel(0)[0], 0.0f);
        QVERIFY(node.isActive());
        // On then off before a block: only the fade-out stays.
        node.enable(true);
        node.enable(false);
        // The two requests exclude each other; with both pending, one block would have to fade in
        // opposite directions.
        QVERIFY(!node.isFadeInPending());
        QVERIFY(node.isFadeOutPending());
    }

    void monoChannelIsFadedOnce_data() { addNodeTypes(); }
    void monoChannelIsFadedOnce()
    {
        QFETCH(QString, type);
        const int n = 10;
        TestSourceNode src(48000, 1, n);
        auto node = makeNode(type);
        connectForTest(&src, 0, node.get(), 0);
        node->enable(true);
        src.fill(0, 1.0f);
        src.push();
        // If the single channel were handled as both left and right, the factor would be squared:
        // the last sample would be 0.01 and not 0.1.
        for (int i = 0; i < n; ++i)
            QCOMPARE(src.channel(0)[i], 1.0f + float(i) * (-1.0f / n));
    }

    void emptyBlockStillEmits()
    {
        // With zero frames a step of 1 / n has no finite value, so the fades have to advance by
        // blocks and not by samples.
        TestSourceNode src(48000, 2, 0);
        APCompressorNode node;
        connectForTest(&src, 0, &node, 0);
        QSignalSpy levels(&node, &APCompressorNode::newCompressorLevelAvailableSignal);
        BlockRecorder rec(&node);
        node.enable(true);
        src.push();
        src.push();
        QCOMPARE(rec.blocks.size(), 2);
        // The first block is the dry fade-out and reports nothing. The second is processed but has
        // no sample to measure, so its level is 1.0, the same value that silence gives.
        QCOMPARE(levels.size(), 1);
        QCOMPARE(levels.at(0).at(0).toFloat(), 1.0f);
    }

    void pointerRefreshNeedsConnectionAndRunsDownstream()
    {
        APLimiterNode lonely;
        lonely.updateAudioChannelPointers();
        QCOMPARE(lonely.getLastErrorCode(), 5);
        QCOMPARE(lonely.getLastErrorMessage(),
            QStringLiteral(
                "APLimiterNode::updateAudioChannelPointers: Node is not connected"));

        TestSourceNode src(48000, 2, 16);
        TestSourceNode other(48000, 2, 16);
        APCompressorNode first;
        APEqualizerNode second;
        connectForTest(&src, 0, &first, 0);
        connectForTest(&first, 0, &second, 0);
        // Only the first node is refreshed by hand; the second can get the new pointers through it
        // alone.
        src.getOutputPort(0)->channelBuffers = other.getOutputPort(0)->channelBuffers;
        first.updateAudioChannelPointers();
        QCOMPARE(first.getOutputPort(0)->channelBuffers, other.getOutputPort(0)->channelBuffers);
        QCOMPARE(second.getOutputPort(0)->channelBuffers, other.getOutputPort(0)->channelBuffers);
    }

    void queuedSettersArriveByName()
    {
        APCompressorNode comp;
        APLimiterNode lim;
        APEqualizerNode eq;
        // The methods are looked up by name at run time, so a rename or a changed parameter type
        // still compiles; it shows here as a false return.
        QVERIFY(QMetaObject::invokeMethod(
            &comp, "setTreshold", Qt::QueuedConnection, Q_ARG(float, -10.0f)));
        QVERIFY(QMetaObject::invokeMethod(&comp, "setDetectionMode", Qt::QueuedConnection,
            Q_ARG(APCompressorNode::DetectionMode, APCompressorNode::Peak)));
        QVERIFY(QMetaObject::invokeMethod(
            &lim, "setCeiling", Qt::QueuedConnection, Q_ARG(float, -6.0f)));
        QVERIFY(QMetaObject::invokeMethod(&eq, "enable", Qt::QueuedConnection, Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(
            &eq, "loadPreset", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("Rock"))));
        // The calls are queued and take effect once the event loop runs, so the results can be
        // read only after this.
        QCoreApplication::processEvents();
        QCOMPARE(lim.ceiling(), 0.501187f);
        // The compressor has no source and therefore no sample rate, so the new mode leaves the
        // coefficient at zero.
        QCOMPARE(comp.detectorCoefficient(), 0.0f);
        QVERIFY(eq.isFadeInPending());
        QCOMPARE(eq.currentPresetName(), QStringLiteral("Rock"));
    }
};

ORVIX_TEST_MAIN_APP(TestEffectFrame, QCoreApplication)
#include "tst_EffectFrame.moc"
