// The objects the host makes for plug-ins: messages and attribute lists
// from the host context, and the proxies between a plug-in's two halves.
#include "TestGuard.h"

#include "platform/vst3/Vst3ConnectionProxy.h"
#include "platform/vst3/Vst3Controller.h"
#include "platform/vst3/Vst3HostApplication.h"

#include <string>
#include <vector>

using namespace vst3;

namespace {

// One half of a plug-in: remembers its peer and the messages it got.
class Half final : public IConnectionPoint
{
public:
    // Offers no further interface. The out pointer is nulled first, so a caller that skips the
    // result does not read an uninitialised pointer.
    tresult queryInterface(const TUID, void **obj) override
    {
        *obj = nullptr;
        return kNoInterface;
    }
    // The count starts at 1 for the test's own stack object and nothing is deleted at zero. The
    // count is there to show whether the proxies gave back each reference they took.
    uint32 addRef() override { return ++refs; }
    uint32 release() override { return --refs; }
    tresult connect(IConnectionPoint *other) override
    {
        // One peer at a time: a second connect is refused until the first peer is disconnected, so
        // no reference is overwritten and lost.
        if (peer)
            return kResultFalse;
        peer = other;
        peer->addRef();
        return kResultOk;
    }
    tresult disconnect(IConnectionPoint *other) override
    {
        // The argument has to be the very pointer that connect stored. A proxy must therefore name
        // itself here, not the half behind it.
        if (!peer || other != peer)
            return kInvalidArgument;
        peer->release();
        peer = nullptr;
        return kResultOk;
    }
    tresult notify(IMessage *message) override
    {
        // Pushing into a vector of std::string copies the text, so the entry outlives the message.
        received.push_back(message->getMessageID());
        return kResultOk;
    }

    uint32 refs = 1;
    IConnectionPoint *peer = nullptr;
    std::vector<std::string> received;
};

template <class I> IPtr<I> make(HostApplication &host)
{
    // The interface's own id serves as class id and as interface id, since the host makes its
    // objects by interface. An empty pointer comes back when the host refuses.
    char cid[16];
    char iid[16];
    std::memcpy(cid, I::iid.data(), 16);
    std::memcpy(iid, I::iid.data(), 16);
    void *obj = nullptr;
    if (host.createInstance(cid, iid, &obj) != kResultOk)
        return {};
    // The new object arrives with one reference that belongs to the caller. Adopting takes it
    // over; adding another would leak the object.
    return IPtr<I>::adopt(static_cast<I *>(obj));
}

} // namespace

class TestVst3HostObjects : public QObject
{
    Q_OBJECT

private slots:
    void hostMakesMessagesAndAttributeListsOnly()
    {
        HostApplication host;
        IPtr<IMessage> message = make<IMessage>(host);
        QVERIFY(message);
        message->setMessageID("BinaryMessage");
        QCOMPARE(QByteArray(message->getMessageID()), QByteArray("BinaryMessage"));
        IAttributeList *attributes = message->getAttributes();
        QVERIFY(attributes);
        const char blob[3] = { 1, 2, 3 };
        QCOMPARE(attributes->setBinary("data", blob, 3), kResultOk);
        const void *data = nullptr;
        uint32 size = 0;
        QCOMPARE(attributes->getBinary("data", data, size), kResultOk);
        QCOMPARE(QByteArray(static_cast<const char *>(data), int(size)), QByteArray(blob, 3));
        // A value is read back only as the kind it was set as.
        QCOMPARE(attributes->setInt("n", 7), kResultOk);
        double d = 0;
        QCOMPARE(attributes->getFloat("n", d), kResultFalse);
        QVERIFY(make<IAttributeList>(host));

        char other[16] = {};
        // Starts as a non-null dummy, so the null check below proves that the refusing
        // createInstance cleared it.
        void *obj = reinterpret_cast<void *>(1);
        QCOMPARE(host.createInstance(other, other, &obj), kResultFalse);
        QCOMPARE(obj, nullptr);
        // Both faces of the host give the same object back as FUnknown.
        void *unknown = nullptr;
        QCOMPARE(host.queryInterface(FUnknown::iid.data(), &unknown), kResultOk);
        // The cast to IHostApplication comes first because each base of the host can have its own
        // address, and void pointers compare by address alone.
        QCOMPARE(unknown, static_cast<void *>(static_cast<IHostApplication *>(&host)));
        QCOMPARE(host.isPlugInterfaceSupported(IEditController::iid.data()), kResultOk);
        QCOMPARE(host.isPlugInterfaceSupported(other), kResultFalse);
    }

    void stringsAreCutToTheCallersRoom_data()
    {
        QTest::addColumn<uint>("bytes");
        QTest::addColumn<QString>("read");
        QTest::newRow("room for all") << 64u << "Hello World!";
        // Twelve characters and the terminator make 13 units of two bytes, 26 in all. With 24
        // bytes there are 12 units, so the last character goes.
        QTest::newRow("exact") << 26u << "Hello World!";
        QTest::newRow("one short") << 24u << "Hello World";
        QTest::newRow("terminator only") << 2u << "";
        // Half a unit cannot be used: 7 / 2 = 3 units, which hold "He" and the terminator.
        QTest::newRow("odd byte count") << 7u << "He";
    }
    void stringsAreCutToTheCallersRoom()
    {
        QFETCH(uint, bytes);
        QFETCH(QString, read);
        HostApplication host;
        IPtr<IAttributeList> list = make<IAttributeList>(host);
        QCOMPARE(list->setString("text", u"Hello World!"), kResultOk);
        // Filled with 0xFFFF so that untouched units can be told from written ones. The first unit
        // past the room is at bytes / 2, for example 13 for 26 bytes.
        std::vector<char16> buffer(64, char16(0xFFFF));
        QCOMPARE(list->getString("text", buffer.data(), bytes), kResultOk);
        QCOMPARE(QString::fromUtf16(buffer.data()), read);
        // Nothing written past the room given.
        QCOMPARE(buffer[bytes / 2], char16(0xFFFF));
        // One byte cannot hold even the terminator, so this is a refusal and not an empty text.
        QCOMPARE(list->getString("text", buffer.data(), 1), kResultFalse);
        QCOMPARE(list->getString("missing", buffer.data(), 64), kResultFalse);
    }

    void proxiesPassMessagesUntilDisconnected()
    {
        HostApplication host;
        Half component;
        Half controller;
        // A proxy is built on the half that sends and connected to the half that receives, so one
        // is needed for each direction.
        IPtr<ConnectionProxy> toController
            = IPtr<ConnectionProxy>::adopt(new ConnectionProxy(&component));
        IPtr<ConnectionProxy> toComponent
            = IPtr<ConnectionProxy>::adopt(new ConnectionProxy(&controller));
        QCOMPARE(toController->connect(&controller), kResultOk);
        QCOMPARE(toComponent->connect(&component), kResultOk);
        // Each half has the host's proxy as its peer, not the other half.
        QCOMPARE(component.peer, static_cast<IConnectionPoint *>(toController.get()));
        QCOMPARE(controller.peer, static_cast<IConnectionPoint *>(toComponent.get()));

        IPtr<IMessage> m = make<IMessage>(host);
        m->setMessageID("ToController");
        QCOMPARE(component.peer->notify(m.get()), kResultOk);
        QCOMPARE(controller.received, std::vector<std::string> { "ToController" });

        // The proxies accept null here, so the caller need not name the half they were connected
        // to.
        QCOMPARE(toController->disconnect(nullptr), kResultOk);
        QCOMPARE(toComponent->disconnect(nullptr), kResultOk);
        QCOMPARE(component.peer, nullptr);
        // A late message from a half that kept its old peer goes nowhere.
        QCOMPARE(toController->notify(m.get()), kResultFalse);
        QCOMPARE(controller.received.size(), size_t(1));
        // Both proxies go before the counts are read, so a reference still held by either would
        // show as a count above 1.
        toController.reset();
        toComponent.reset();
        QCOMPARE(component.refs, 1u);
        QCOMPARE(controller.refs, 1u);
    }
};

ORVIX_TEST_MAIN_APP(TestVst3HostObjects, QCoreApplication)
#include "tst_Vst3HostObjects.moc"
