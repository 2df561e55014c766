// The memory of the user's links on the program's JACK ports, fed with the
// server's notices as libjack hands them on, against a graph of its own:
// which removals are the user's, which went with a port that left, what a
// look just before the close finds, and its bounds.

#include "TestGuard.h"

#include "audio/JackLinkMemory.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <thread>

namespace {
const QByteArray kPrefix = "ORVIX:";
}

class TestJackLinkMemory : public QObject
{
    Q_OBJECT

    // The ports there now, and the device port each own port is joined to.
    QSet<QByteArray> m_ports;
    QByteArray m_default = "mix:out_1";

    JackLinkMemory::Graph graph()
    {
        return { [this](const QByteArray &name) { return m_ports.contains(name); },
            [this](const QByteArray &own) { return own == "in_1" ? m_default : QByteArray(); } };
    }

private slots:
    void init()
    {
        m_ports = { "ORVIX:in_1", "ORVIX:in_2", "mix:out_1", "mix:out_7", "tone:out_1" };
        m_default = "mix:out_1";
    }

    void aRemovalIsTheUsersOnlyWhileBothPortsStay_data()
    {
        QTest::addColumn<bool>("portLeaves");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("kept");
        QTest::newRow("both stay") << false << false << false;
        QTest::newRow("the peer's port left") << true << false << true;
        QTest::newRow("notice of the port leaving") << false << true << true;
    }

    void aRemovalIsTheUsersOnlyWhileBothPortsStay()
    {
        QFETCH(bool, portLeaves);
        QFETCH(bool, gone);
        QFETCH(bool, kept);
        JackLinkMemory memory;
        memory.noteLink(7, 2, "mix:out_7", "ORVIX:in_1", true);
        memory.takeIn(kPrefix, graph());
        QCOMPARE(memory.keptPeers("in_1"), QList<QByteArray> { "mix:out_7" });

        memory.noteLink(7, 2, "mix:out_7", "ORVIX:in_1", false);
        if (portLeaves)
            m_ports.remove("mix:out_7");
        if (gone)
            memory.notePortGone(7);
        memory.takeIn(kPrefix, graph(), true);
        QCOMPARE(memory.keptPeers("in_1").contains("mix:out_7"), kept);
    }

    // The device's own link is made by the program: removed by the user it
    // is not made again, linked by hand again it is.
    void aDevicesOwnLinkRemovedByTheUserStaysRemoved()
    {
        JackLinkMemory memory;
        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", true);
        memory.takeIn(kPrefix, graph());
        QVERIFY(memory.keptPeers("in_1").isEmpty());
        QVERIFY(!memory.removedByUser("in_1", "mix:out_1"));

        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", false);
        memory.takeIn(kPrefix, graph(), true);
        QVERIFY(memory.removedByUser("in_1", "mix:out_1"));
        // The same link going with the device's restart later changes nothing.
        memory.notePortGone(1);
        QVERIFY(memory.removedByUser("in_1", "mix:out_1"));

        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", true);
        memory.takeIn(kPrefix, graph());
        QVERIFY(!memory.removedByUser("in_1", "mix:out_1"));
        QVERIFY(memory.keptPeers("in_1").isEmpty());
    }

    // The device's own link is awaited again only when it went with the
    // device's port, never when it was removed while both stayed (by the
    // user, or by the server itself, as in freewheel).
    void aDevicesOwnLinkIsAwaitedOnlyWhenItWentWithItsPort_data()
    {
        QTest::addColumn<bool>("portGone");
        QTest::newRow("its port went") << true;
        QTest::newRow("removed while both stayed") << false;
    }

    void aDevicesOwnLinkIsAwaitedOnlyWhenItWentWithItsPort()
    {
        QFETCH(bool, portGone);
        JackLinkMemory memory;
        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", true);
        memory.takeIn(kPrefix, graph());
        QVERIFY(!memory.ownLinkAwaited("in_1"));
        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", false);
        if (portGone) {
            memory.notePortGone(1);
            m_ports.remove("mix:out_1");
        }
        memory.takeIn(kPrefix, graph(), true);
        QCOMPARE(memory.ownLinkAwaited("in_1"), portGone);
        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", true);
        memory.takeIn(kPrefix, graph());
        QVERIFY(!memory.ownLinkAwaited("in_1"));
    }

    // A removal is judged only once the notice of its port leaving would
    // have come; later notices wait behind it.
    void aYoungRemovalWaitsAndWhatComesAfterItToo()
    {
        JackLinkMemory memory;
        QElapsedTimer noted;
        noted.start();
        memory.noteLink(7, 2, "mix:out_7", "ORVIX:in_1", true);
        memory.noteLink(7, 2, "mix:out_7", "ORVIX:in_1", false);
        memory.noteLink(8, 3, "tone:out_1", "ORVIX:in_2", true);
        memory.takeIn(kPrefix, graph());
        // Only where this thread was not held longer than that meanwhile.
        if (noted.elapsed() < JackLinkMemory::kSettleMs) {
            QVERIFY(!memory.settled());
            QCOMPARE(memory.keptPeers("in_1"), QList<QByteArray> { "mix:out_7" });
            QVERIFY(memory.keptPeers("in_2").isEmpty());
        }

        std::this_thread::sleep_for(std::chrono::milliseconds(JackLinkMemory::kSettleMs + 50));
        memory.takeIn(kPrefix, graph());
        QVERIFY(memory.settled());
        QVERIFY(memory.keptPeers("in_1").isEmpty());
        QCOMPARE(memory.keptPeers("in_2"), QList<QByteArray> { "tone:out_1" });
    }

    // Before the ports are unregistered: links whose notices have not come
    // yet are taken from what is linked now.
    void theLookBeforeTheCloseTakesWhatIsLinkedNow()
    {
        JackLinkMemory memory;
        memory.noteLink(7, 2, "mix:out_7", "ORVIX:in_1", true);
        memory.noteLink(8, 2, "tone:out_1", "ORVIX:in_1", true);
        memory.takeIn(kPrefix, graph());
        // tone's link was removed by hand (notice not here yet), another
        // made to the own port is found.
        memory.compare("in_1", { "mix:out_7", "mix:out_1", "ORVIX:in_2" }, graph());
        QCOMPARE(memory.keptPeers("in_1"), (QList<QByteArray> { "mix:out_7", "ORVIX:in_2" }));

        // Its peer gone, a kept link that is not there is not a removal.
        m_ports.remove("mix:out_7");
        memory.compare("in_1", { "ORVIX:in_2" }, graph());
        QVERIFY(memory.keptPeers("in_1").contains("mix:out_7"));
    }

    // A device port renamed while linked keeps its link; when the client
    // then comes back under the first name, neither the device's own link
    // nor the user's on that port counts as removed by the user, whether the
    // close's look or the notices judge it.
    void aRenamedPortsLinksAreNeverJudgedRemoved_data()
    {
        QTest::addColumn<bool>("lookBeforeClose");
        QTest::newRow("notices") << false;
        QTest::newRow("look before the close") << true;
    }

    void aRenamedPortsLinksAreNeverJudgedRemoved()
    {
        QFETCH(bool, lookBeforeClose);
        JackLinkMemory memory;
        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", true);
        memory.noteLink(7, 3, "mix:out_7", "ORVIX:in_2", true);
        memory.takeIn(kPrefix, graph());
        QCOMPARE(memory.keptPeers("in_2"), QList<QByteArray> { "mix:out_7" });

        memory.noteRename("mix:out_1", "mix:prog_L");
        memory.noteRename("mix:out_7", "mix:prog_R");
        m_ports.remove("mix:out_1");
        m_ports.remove("mix:out_7");
        m_ports += { "mix:prog_L", "mix:prog_R" };
        memory.takeIn(kPrefix, graph());
        QCOMPARE(memory.renamedTo("mix:out_1"), QByteArray("mix:prog_L"));
        if (lookBeforeClose) {
            // Linked now under the new names; the old ones are not there.
            memory.compare("in_1", { "mix:prog_L" }, graph());
            memory.compare("in_2", { "mix:prog_R" }, graph());
        }
        // The client restarts under its first names.
        memory.noteLink(1, 2, "mix:prog_L", "ORVIX:in_1", false);
        memory.noteLink(7, 3, "mix:prog_R", "ORVIX:in_2", false);
        memory.notePortGone(1);
        memory.notePortGone(7);
        m_ports.remove("mix:prog_L");
        m_ports.remove("mix:prog_R");
        m_ports += { "mix:out_1", "mix:out_7" };
        memory.takeIn(kPrefix, graph(), true);
        if (lookBeforeClose) {
            memory.compare("in_1", {}, graph());
            memory.compare("in_2", {}, graph());
        }
        QVERIFY(!memory.removedByUser("in_1", "mix:out_1"));
        QVERIFY(memory.keptPeers("in_1").isEmpty());
        QVERIFY(memory.keptPeers("in_2").contains("mix:out_7"));

        // Renamed back: its name is its own again.
        memory.noteRename("mix:out_7", "mix:prog_R");
        memory.noteRename("mix:prog_R", "mix:out_7");
        memory.takeIn(kPrefix, graph());
        QVERIFY(memory.renamedTo("mix:out_7").isEmpty());
    }

    // A link the user removed before the rename stays removed under the
    // first name.
    void aRemovalBeforeARenameHoldsForTheFirstName()
    {
        JackLinkMemory memory;
        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", true);
        memory.noteLink(1, 2, "mix:out_1", "ORVIX:in_1", false);
        memory.takeIn(kPrefix, graph(), true);
        QVERIFY(memory.removedByUser("in_1", "mix:out_1"));
        memory.noteRename("mix:out_1", "mix:prog_L");
        memory.takeIn(kPrefix, graph());
        QVERIFY(memory.removedByUser("in_1", "mix:out_1"));
    }

    void linksOfOtherClientsAreNotKept()
    {
        JackLinkMemory memory;
        memory.noteLink(7, 9, "mix:out_7", "rec:in_1", true);
        memory.noteLink(7, 2, "mix:out_7", "ORVIX-01:in_1", true);
        memory.takeIn(kPrefix, graph());
        QVERIFY(memory.keptPeers("in_1").isEmpty());
        QVERIFY(memory.keptPeers("rec:in_1").isEmpty());
        QVERIFY(memory.keptPeers("-01:in_1").isEmpty());
    }

    void itsMemoryAndQueueAreBounded()
    {
        JackLinkMemory memory;
        for (int n = 0; n < JackLinkMemory::kMaxPerPort + 10; ++n) {
            const QByteArray peer = "rec-" + QByteArray::number(n) + ":in_1";
            memory.noteLink(100, 2, "ORVIX:in_1", peer, true);
            memory.noteLink(100, 2, "ORVIX:in_1", peer, false);
            memory.notePortGone(100);
        }
        memory.takeIn(kPrefix, graph(), true);
        const QList<QByteArray> kept = memory.keptPeers("in_1");
        QCOMPARE(kept.size(), JackLinkMemory::kMaxPerPort);
        QCOMPARE(kept.last(),
            QByteArray("rec-") + QByteArray::number(JackLinkMemory::kMaxPerPort + 9) + ":in_1");

        for (std::size_t n = 0; n < JackLinkMemory::kMaxQueued + 5; ++n)
            memory.noteLink(7, 2, "mix:out_7", "ORVIX:in_2", true);
        QCOMPARE(memory.takeDropped(), std::size_t(5));
        QCOMPARE(memory.takeDropped(), std::size_t(0));
        memory.takeIn(kPrefix, graph());
        QVERIFY(memory.settled());
        QCOMPARE(memory.keptPeers("in_2"), QList<QByteArray> { "mix:out_7" });
    }
};

ORVIX_TEST_MAIN_APP(TestJackLinkMemory, QCoreApplication)
#include "tst_JackLinkMemory.moc"
