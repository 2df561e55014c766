// The command dispatcher without a window: each command answers once through
// the response signal and acts on the program only through its target, the
// errors an action reports make its reply, and an unknown word gets no
// answer (the router then replies for it).

#include "remote/CommandDispatcher.h"
#include "remote/StatusPublisher.h"

#include "FakeCommandTarget.h"
#include "TestGuard.h"
#include "foundation/ActionErrorReporter.h"
#include "settings/SettingsManager.h"

#include <QtTest>

namespace {

// One dispatcher over a fake program, with the replies it sent.
struct Rig
{
    // The dispatcher is built from the target, the settings and the error reporter, so they are
    // declared before it. Members are constructed in this order and destroyed in reverse, which
    // keeps all three alive as long as the dispatcher.
    FakeCommandTarget target;
    SettingsManager settings;
    ActionErrorReporter errors;
    CommandDispatcher dispatcher{target, &settings, &errors};
    QStringList replies;

    Rig()
    {
        errors.setPrompts(&target.fakePrompts);
        // Each emission adds one entry, so the length of the list tells how often a command
        // answered. The lambda holds this, and the connection ends with the dispatcher member.
        QObject::connect(&dispatcher, &CommandDispatcher::networkCommandResponseSignal,
                         &dispatcher, [this](const QString &reply) { replies.append(reply); });
    }
};

} // namespace

class TestCommandDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void commandsAnswerOnceThroughTheTarget_data();
    void commandsAnswerOnceThroughTheTarget();
    void errorsTheActionReportsMakeTheReply();
    void publishedStatusFollowsTheState();
};

// An empty replies or calls list is an expectation too: the test compares whole lists, so a second
// reply or an extra call on the target fails the row.
void TestCommandDispatcher::commandsAnswerOnceThroughTheTarget_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("quit") << "QUIT" << "" << QStringList{"OK"} << QStringList{"quitWithoutAsking"};
    QTest::newRow("connect all without servers")
        << "CONNECT ALL" << "" << QStringList{"ERROR: NO SERVER AVAILABLE"} << QStringList{};
    QTest::newRow("disconnect all, none online")
        << "DISCONNECT ALL" << "" << QStringList{"ERROR: NO SERVER ONLINE"} << QStringList{};
    // Here the action is tried and the error follows from its result, so the call is listed beside
    // the error. The refusals around it leave the calls empty because the target is not asked to
    // act.
    QTest::newRow("start recording that does not start")
        << "START RECORDING" << "" << QStringList{"ERROR: RECORDING NOT STARTED"}
        << QStringList{"startRecording"};
    QTest::newRow("stop recording while not recording")
        << "STOP RECORDING" << "" << QStringList{"ERROR: NOT RECORDING"} << QStringList{};
    QTest::newRow("unknown station")
        << "ENABLE STATION" << "Nowhere" << QStringList{"ERROR: STATION NOT FOUND"}
        << QStringList{};
    QTest::newRow("gain of a channel the mixer lacks")
        << "SET GAIN" << "INPUT1 3" << QStringList{"ERROR: INVALID CHANNEL"} << QStringList{};
    QTest::newRow("mute of input 3")
        << "MUTE INPUT" << "3" << QStringList{"ERROR: INVALID INPUT NUMBER"} << QStringList{};
    QTest::newRow("input crossfader without one")
        << "SET INPUT CROSSFADER" << "10" << QStringList{"ERROR: CROSSFADER NOT AVAILABLE"}
        << QStringList{};
    QTest::newRow("deck C") << "PLAY DECK" << "C" << QStringList{"ERROR: INVALID DECK"}
                            << QStringList{};
    // Both numbers drop by one on the way to the target: "2 16" arrives as 1 15. Together with the
    // next row, where 17 is refused, this tests the highest pad number from both sides.
    QTest::newRow("pads count from one")
        << "TRIGGER PAD" << "2 16" << QStringList{"OK"} << QStringList{"triggerPad 1 15"};
    QTest::newRow("pad 17") << "TRIGGER PAD" << "1 17" << QStringList{"ERROR: VALUE OUT OF RANGE"}
                            << QStringList{};
    QTest::newRow("sound board pre-listen toggles on")
        << "TOGGLE SOUNDBOARD PRE-LISTEN" << "" << QStringList{"OK"}
        << QStringList{"setSoundboardCue 1"};
    // Calls are compared in order: a pending start is cancelled before playback is tried. The
    // space after the first name is part of the recorded text, and the comparison needs it.
    QTest::newRow("start show with nothing to play")
        << "START SHOW" << "" << QStringList{"ERROR: NO PLAYABLE TRACK IN SHOW LIST"}
        << QStringList{"cancelPendingShowStart ", "startShowPlayback"};
    QTest::newRow("next track without a show")
        << "NEXT TRACK" << "" << QStringList{"ERROR: NO SHOW PLAYING"} << QStringList{};
    QTest::newRow("crossfade duration is rounded to a tenth")
        << "SET CROSSFADE DURATION" << "2.26" << QStringList{"OK"}
        << QStringList{"setCrossfadeDuration 2.3"};
    // The first number passes unchanged and the second is limited: 5 500 arrives as 5 100.
    QTest::newRow("library page is held to one hundred rows")
        << "GET LIBRARY" << "BY TITLE DESC 5 500" << QStringList{"{}"}
        << QStringList{"libraryPageJson 5 100 1 1"};
    QTest::newRow("schedules as one compact line")
        << "GET SCHEDULERS" << "" << QStringList{"{}"} << QStringList{};
    // Expects no emission at all. A reply with empty text would be a list of one entry and fail.
    QTest::newRow("unknown word") << "NO SUCH WORD" << "" << QStringList{} << QStringList{};
}

void TestCommandDispatcher::commandsAnswerOnceThroughTheTarget()
{
    QFETCH(QString, command);
    QFETCH(QString, parameter);
    QFETCH(QStringList, replies);
    QFETCH(QStringList, calls);

    Rig rig;
    rig.dispatcher.networkCommandReceivedSlot(command, parameter);
    QCOMPARE(rig.replies, replies);
    QCOMPARE(rig.target.calls, calls);
    // Unattended mode must be off again after each row, also when the command was refused or
    // unknown.
    QVERIFY(!rig.errors.isUnattended());
}

void TestCommandDispatcher::errorsTheActionReportsMakeTheReply()
{
    Rig rig;
    bool unattended = false;
    // Runs inside the slot call below, so it reads the mode while the action is at work. After the
    // call the mode is off again and could no longer be seen.
    rig.target.startRecordingAction = [&rig, &unattended] {
        unattended = rig.errors.isUnattended();
        rig.errors.report(QStringLiteral("RECORDING FOLDER MISSING"), QStringLiteral("Recording"),
                          QStringLiteral("The folder is missing."));
    };
    rig.dispatcher.networkCommandReceivedSlot(QStringLiteral("START RECORDING"), QString());
    // Nobody at the computer asked: the error is collected, not waited on.
    QVERIFY(unattended);
    QCOMPARE(rig.replies, QStringList{"ERROR: RECORDING FOLDER MISSING"});
    QVERIFY(!rig.errors.isUnattended());

    // The next command starts with no error of the last one.
    rig.dispatcher.networkCommandReceivedSlot(QStringLiteral("QUIT"), QString());
    QCOMPARE(rig.replies.last(), QStringLiteral("OK"));
}

// The documents the UDP reader answers with equal freshly built ones: built
// when first asked for, again at the next refresh after a change, stale while
// a command answers and built again once it has run.
void TestCommandDispatcher::publishedStatusFollowsTheState()
{
    Rig rig;
    const std::shared_ptr<StatusPublisher::Shared> shared
        = rig.dispatcher.statusPublisher()->shared();
    // Turns a refusal by the shared store into an empty array, so isEmpty() below means that no
    // valid document is available.
    const auto published = [&shared](StatusPublisher::Document document) {
        QByteArray text;
        return shared->published(document, &text) ? text : QByteArray();
    };
    // Builds the document directly from the present state, past the published copy, as the value
    // to compare with.
    const auto fresh = [&rig] {
        return compactJson(rig.dispatcher.statusDocuments().buildStatusJson()).toUtf8();
    };
    QVERIFY(published(StatusPublisher::Status).isEmpty());

    rig.dispatcher.networkCommandReceivedSlot(QStringLiteral("GET STATUS"), QString());
    QCOMPARE(rig.replies.size(), 1);
    QCOMPARE(published(StatusPublisher::Status), rig.replies.last().toUtf8());
    QCOMPARE(published(StatusPublisher::Status), fresh());

    // A reference into the settings: changing it tells the dispatcher nothing, so the publisher
    // has to find the change by itself.
    bool &muted = rig.settings.mixerSettings.input1Muted;
    muted = !muted;
    // No event loop has run since the change, so the old document is still published. The next
    // line runs the loop and compares again until the refresh has happened.
    QVERIFY(published(StatusPublisher::Status) != fresh());
    QTRY_COMPARE(published(StatusPublisher::Status), fresh());

    bool staleWhileAnswering = false;
    // Connected after the rig's own lambda and called directly within the emission, so it looks at
    // the store while the command is still answering.
    QObject::connect(&rig.dispatcher, &CommandDispatcher::networkCommandResponseSignal,
        &rig.dispatcher, [&] { staleWhileAnswering = published(StatusPublisher::Status).isEmpty(); });
    // Changed just before the command, so a document kept from earlier cannot equal the fresh one
    // at the end. No event loop runs in between: the rebuild must be done when the slot returns.
    muted = !muted;
    rig.dispatcher.networkCommandReceivedSlot(QStringLiteral("QUIT"), QString());
    QCOMPARE(rig.replies.last(), QStringLiteral("OK"));
    QVERIFY(staleWhileAnswering);
    QCOMPARE(published(StatusPublisher::Status), fresh());
}

// No widget can exist here.
ORVIX_TEST_MAIN_APP(TestCommandDispatcher, QCoreApplication)
#include "tst_CommandDispatcher.moc"
