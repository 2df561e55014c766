// The declarations in src/platform/vst3 against the binary facts of the
// interface as plug-ins built by others have it on Linux x86-64: the 16
// bytes of each interface id, the vtable slot of each method (the base
// interfaces' included) and the size and field offsets of each record.
#include "TestGuard.h"

#include "platform/vst3/Vst3ClassId.h"
#include "platform/vst3/Vst3Controller.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace vst3;

namespace {

// The vtable slot of a virtual method, from its member pointer (Itanium
// C++ ABI: one plus the byte offset into the vtable).
template <class C, class R, class... A> int slotOf(R (C::*method)(A...))
{
    // Two words, laid out as this ABI stores a member function pointer. Only the first is read;
    // the second makes the struct the same size as the pointer, so that the copy below is
    // complete.
    struct
    {
        std::uintptr_t ptr;
        std::ptrdiff_t adjust;
    } raw;
    // Stops the build on an ABI with another member pointer layout, where the copied words would
    // mean something else.
    static_assert(sizeof(raw) == sizeof(method));
    // The language has no cast from a member pointer to an integer, so the bytes are copied out.
    std::memcpy(&raw, &method, sizeof(raw));
    // An odd first word marks a virtual method. Slot 3 lies at byte 24 of the vtable and is stored
    // as 25, and (25 - 1) / 8 gives 3 again. A method that is not virtual yields -1, which matches
    // no expected slot, so losing a "virtual" fails its row.
    return (raw.ptr & 1) ? int((raw.ptr - 1) / sizeof(void *)) : -1;
}

// Prints the 16 bytes in memory order, in upper case like the expected texts. Comparing text
// instead of raw bytes makes a failed row readable.
QByteArray hex(const Uid &uid)
{
    return QByteArray(uid.data(), 16).toHex().toUpper();
}

} // namespace

// The interface's name becomes the row name, so a failure says at once which id is wrong.
#define IID_ROW(I, bytes) QTest::newRow(#I) << hex(I::iid) << QByteArray(bytes)
// The type of &I::method is deduced by slotOf, so the name must not be overloaded in the
// interface; an overloaded one would not compile here.
#define SLOT_ROW(I, method, slot) QTest::newRow(#I "::" #method) << slotOf(&I::method) << (slot)
// sizeof gives a size_t, while the column is declared as int. Qt Test checks the type of each
// value put into a row, hence the cast.
#define SIZE_ROW(S, size) QTest::newRow("sizeof " #S) << int(sizeof(S)) << (size)
// Names the row after the record and the field, and casts to int for the same reason as above.
#define OFFSET_ROW(S, field, at) QTest::newRow(#S "." #field) << int(offsetof(S, field)) << (at)

// Three tables and one plain test. Each table puts the declared value beside a written-out number,
// so a change to a header that moves a method, a field or an id byte fails the row named after it.
// The expected numbers belong to plug-ins already built and must not be adjusted to follow a
// changed header.
class TestVst3Interfaces : public QObject
{
    Q_OBJECT

private slots:
    void interfaceIdsAreTheLinuxBytes_data()
    {
        QTest::addColumn<QByteArray>("declared");
        QTest::addColumn<QByteArray>("expected");
        // The bytes stand in the order of the text, the high byte of each 32-bit word first.
        // Windows keeps the first words of an id in another byte order, so ids dumped there cannot
        // be pasted in unchanged.
        IID_ROW(FUnknown, "0000000000000000C000000000000046");
        IID_ROW(IPluginBase, "22888DDB156E45AE8358B34808190625");
        IID_ROW(IPluginFactory, "7A4D811C52114A1FAED9D2EE0B43BF9F");
        IID_ROW(IPluginFactory2, "0007B650F24B4C0BA464EDB9F00B2ABB");
        IID_ROW(IPluginFactory3, "4555A2ABC1234E579B12291036878931");
        IID_ROW(IBStream, "C3BF6EA2309947529B6BF9901EE33E9B");
        IID_ROW(IComponent, "E831FF31F2D54301928EBBEE25697802");
        IID_ROW(IAudioProcessor, "42043F99B7DA453CA569E79D9AAEC33D");
        IID_ROW(IProcessContextRequirements, "2A654303EF764E3D95B5FE83730EF6D0");
        IID_ROW(IEditController, "DCD7BBE37742448DA874AACC979C759E");
        IID_ROW(IEditController2, "7F4EFE59F3204967AC27A3AEAFB63038");
        IID_ROW(IComponentHandler, "93A0BEA30BD045DB8E890B0CC1E46AC6");
        IID_ROW(IComponentHandler2, "F040B4B3A36045ECABCDC045B4D5A2CC");
        IID_ROW(IComponentHandler3, "69F11617D26B400DA4B6B9647B6EBBAB");
        IID_ROW(IConnectionPoint, "70A4156F6E6E4026989148BFAA60D8D1");
        IID_ROW(IMessage, "936F033BC6C047DBBB0882F813C1E613");
        IID_ROW(IAttributeList, "1E5F0AEBCC7F4533A254401138AD5EE4");
        IID_ROW(IHostApplication, "58E595CCDB2D49698B6AAF8C36A664E5");
        IID_ROW(IParameterChanges, "A47796630BB64A56B44384A8466FEB9D");
        IID_ROW(IParamValueQueue, "01263A18ED074F6F98C9D3564686F9BA");
        IID_ROW(IEventList, "3A2C4214346349FEB2C4F397B9695A44");
        IID_ROW(IPlugView, "5BC32507D06049EAA6151B522B755B29");
        IID_ROW(IPlugFrame, "367FAF01AFA946938D4DA2A0ED0882A3");
        IID_ROW(IPlugViewContentScaleSupport, "65ED96908AC445258AADEF7A72EA703F");
        // The run loop and its two handlers live in the nested Linux namespace; the macro takes
        // the qualified name as it is.
        IID_ROW(Linux::IRunLoop, "18C3536697764F1A9C5B83857A871389");
        IID_ROW(Linux::IEventHandler, "561E65C913A0496F813A2C35654D7983");
        IID_ROW(Linux::ITimerHandler, "10BDD94F41424774821FAD8FECA72CA9");
        IID_ROW(IPlugInterfaceSupport, "4FB58B9E9EAA4E0FAB361C1CCCB56FEA");
    }
    void interfaceIdsAreTheLinuxBytes()
    {
        QFETCH(QByteArray, declared);
        QFETCH(QByteArray, expected);
        QCOMPARE(declared, expected);
    }

    void methodsSitInTheirVtableSlots_data()
    {
        QTest::addColumn<int>("declared");
        QTest::addColumn<int>("expected");
        // The three base methods fill slots 0 to 2, so an interface derived directly from FUnknown
        // begins at 3. A virtual destructor added to the base would take two slots in this ABI and
        // push the later methods out of place.
        SLOT_ROW(FUnknown, queryInterface, 0);
        SLOT_ROW(FUnknown, addRef, 1);
        SLOT_ROW(FUnknown, release, 2);
        // The two methods of this base take slots 3 and 4, so the interfaces built on it,
        // IComponent and IEditController, start their own at 5.
        SLOT_ROW(IPluginBase, initialize, 3);
        SLOT_ROW(IPluginBase, terminate, 4);
        SLOT_ROW(IPluginFactory, getFactoryInfo, 3);
        SLOT_ROW(IPluginFactory, countClasses, 4);
        SLOT_ROW(IPluginFactory, getClassInfo, 5);
        SLOT_ROW(IPluginFactory, createInstance, 6);
        // Each newer factory extends the one before it: the first ends at slot 6, the second adds
        // 7 and the third adds 8 and 9.
        SLOT_ROW(IPluginFactory2, getClassInfo2, 7);
        SLOT_ROW(IPluginFactory3, getClassInfoUnicode, 8);
        SLOT_ROW(IPluginFactory3, setHostContext, 9);
        SLOT_ROW(IBStream, read, 3);
        SLOT_ROW(IBStream, write, 4);
        SLOT_ROW(IBStream, seek, 5);
        SLOT_ROW(IBStream, tell, 6);
        // First slot after initialize and terminate. The order of declaration in the header
        // decides the slots, so sorting the methods there would break calls into plug-ins.
        SLOT_ROW(IComponent, getControllerClassId, 5);
        SLOT_ROW(IComponent, setIoMode, 6);
        SLOT_ROW(IComponent, getBusCount, 7);
        SLOT_ROW(IComponent, getBusInfo, 8);
        SLOT_ROW(IComponent, getRoutingInfo, 9);
        SLOT_ROW(IComponent, activateBus, 10);
        SLOT_ROW(IComponent, setActive, 11);
        SLOT_ROW(IComponent, setState, 12);
        SLOT_ROW(IComponent, getState, 13);
        SLOT_ROW(IAudioProcessor, setBusArrangements, 3);
        SLOT_ROW(IAudioProcessor, getBusArrangement, 4);
        SLOT_ROW(IAudioProcessor, canProcessSampleSize, 5);
        SLOT_ROW(IAudioProcessor, getLatencySamples, 6);
        SLOT_ROW(IAudioProcessor, setupProcessing, 7);
        SLOT_ROW(IAudioProcessor, setProcessing, 8);
        SLOT_ROW(IAudioProcessor, process, 9);
        SLOT_ROW(IAudioProcessor, getTailSamples, 10);
        SLOT_ROW(IProcessContextRequirements, getProcessContextRequirements, 3);
        // Also 5, as the controller shares the plug-in base with the component but not the
        // component's own methods.
        SLOT_ROW(IEditController, setComponentState, 5);
        SLOT_ROW(IEditController, setState, 6);
        SLOT_ROW(IEditController, getState, 7);
        SLOT_ROW(IEditController, getParameterCount, 8);
        SLOT_ROW(IEditController, getParameterInfo, 9);
        SLOT_ROW(IEditController, getParamStringByValue, 10);
        SLOT_ROW(IEditController, getParamValueByString, 11);
        SLOT_ROW(IEditController, normalizedParamToPlain, 12);
        SLOT_ROW(IEditController, plainParamToNormalized, 13);
        SLOT_ROW(IEditController, getParamNormalized, 14);
        SLOT_ROW(IEditController, setParamNormalized, 15);
        SLOT_ROW(IEditController, setComponentHandler, 16);
        SLOT_ROW(IEditController, createView, 17);
        // Back to 3: this interface stands beside IEditController and does not extend it. Derived
        // from it, its first method would land at 18.
        SLOT_ROW(IEditController2, setKnobMode, 3);
        SLOT_ROW(IEditController2, openHelp, 4);
        SLOT_ROW(IEditController2, openAboutBox, 5);
        SLOT_ROW(IComponentHandler, beginEdit, 3);
        SLOT_ROW(IComponentHandler, performEdit, 4);
        SLOT_ROW(IComponentHandler, endEdit, 5);
        SLOT_ROW(IComponentHandler, restartComponent, 6);
        // The handler's later interfaces are separate ones too and start at 3 again, instead of
        // going on from slot 6.
        SLOT_ROW(IComponentHandler2, setDirty, 3);
        SLOT_ROW(IComponentHandler2, requestOpenEditor, 4);
        SLOT_ROW(IComponentHandler2, startGroupEdit, 5);
        SLOT_ROW(IComponentHandler2, finishGroupEdit, 6);
        SLOT_ROW(IComponentHandler3, createContextMenu, 3);
        SLOT_ROW(IConnectionPoint, connect, 3);
        SLOT_ROW(IConnectionPoint, disconnect, 4);
        SLOT_ROW(IConnectionPoint, notify, 5);
        SLOT_ROW(IMessage, getMessageID, 3);
        SLOT_ROW(IMessage, setMessageID, 4);
        SLOT_ROW(IMessage, getAttributes, 5);
        // Setters and getters alternate, kind by kind, so a getter moved away from its setter
        // would shift the ones between them.
        SLOT_ROW(IAttributeList, setInt, 3);
        SLOT_ROW(IAttributeList, getInt, 4);
        SLOT_ROW(IAttributeList, setFloat, 5);
        SLOT_ROW(IAttributeList, getFloat, 6);
        SLOT_ROW(IAttributeList, setString, 7);
        SLOT_ROW(IAttributeList, getString, 8);
        SLOT_ROW(IAttributeList, setBinary, 9);
        SLOT_ROW(IAttributeList, getBinary, 10);
        SLOT_ROW(IHostApplication, getName, 3);
        SLOT_ROW(IHostApplication, createInstance, 4);
        SLOT_ROW(IParameterChanges, getParameterCount, 3);
        SLOT_ROW(IParameterChanges, getParameterData, 4);
        SLOT_ROW(IParameterChanges, addParameterData, 5);
        SLOT_ROW(IParamValueQueue, getParameterId, 3);
        SLOT_ROW(IParamValueQueue, getPointCount, 4);
        SLOT_ROW(IParamValueQueue, getPoint, 5);
        SLOT_ROW(IParamValueQueue, addPoint, 6);
        SLOT_ROW(IEventList, getEventCount, 3);
        SLOT_ROW(IEventList, getEvent, 4);
        SLOT_ROW(IEventList, addEvent, 5);
        SLOT_ROW(IPlugView, isPlatformTypeSupported, 3);
        SLOT_ROW(IPlugView, attached, 4);
        SLOT_ROW(IPlugView, removed, 5);
        SLOT_ROW(IPlugView, onWheel, 6);
        SLOT_ROW(IPlugView, onKeyDown, 7);
        SLOT_ROW(IPlugView, onKeyUp, 8);
        SLOT_ROW(IPlugView, getSize, 9);
        SLOT_ROW(IPlugView, onSize, 10);
        SLOT_ROW(IPlugView, onFocus, 11);
        SLOT_ROW(IPlugView, setFrame, 12);
        SLOT_ROW(IPlugView, canResize, 13);
        SLOT_ROW(IPlugView, checkSizeConstraint, 14);
        SLOT_ROW(IPlugFrame, resizeView, 3);
        SLOT_ROW(IPlugViewContentScaleSupport, setContentScaleFactor, 3);
        // Both register and unregister pairs keep this order; the callbacks they deal with have a
        // single method each, at slot 3.
        SLOT_ROW(Linux::IRunLoop, registerEventHandler, 3);
        SLOT_ROW(Linux::IRunLoop, unregisterEventHandler, 4);
        SLOT_ROW(Linux::IRunLoop, registerTimer, 5);
        SLOT_ROW(Linux::IRunLoop, unregisterTimer, 6);
        SLOT_ROW(Linux::IEventHandler, onFDIsSet, 3);
        SLOT_ROW(Linux::ITimerHandler, onTimer, 3);
        SLOT_ROW(IPlugInterfaceSupport, isPlugInterfaceSupported, 3);
    }
    void methodsSitInTheirVtableSlots()
    {
        QFETCH(int, declared);
        QFETCH(int, expected);
        QCOMPARE(declared, expected);
    }

    void recordsHaveTheirSizesAndOffsets_data()
    {
        QTest::addColumn<int>("declared");
        QTest::addColumn<int>("expected");
        // The fields add up without padding: 64 bytes of vendor, 256 of url, 128 of email and 4 of
        // flags make 452.
        SIZE_ROW(FactoryInfo, 452);
        OFFSET_ROW(FactoryInfo, vendor, 0);
        OFFSET_ROW(FactoryInfo, url, 64);
        OFFSET_ROW(FactoryInfo, email, 320);
        OFFSET_ROW(FactoryInfo, flags, 448);
        // 16 bytes of id, 4 of cardinality, 32 of category and 64 of name make 116.
        SIZE_ROW(PClassInfo, 116);
        OFFSET_ROW(PClassInfo, cid, 0);
        OFFSET_ROW(PClassInfo, cardinality, 16);
        OFFSET_ROW(PClassInfo, category, 20);
        OFFSET_ROW(PClassInfo, name, 52);
        // Starts with the same four fields at the same offsets as PClassInfo. Its own fields begin
        // at 116, where the smaller record ends, and the last text takes 64 bytes from 376 to 440.
        SIZE_ROW(PClassInfo2, 440);
        OFFSET_ROW(PClassInfo2, cid, 0);
        OFFSET_ROW(PClassInfo2, cardinality, 16);
        OFFSET_ROW(PClassInfo2, category, 20);
        OFFSET_ROW(PClassInfo2, name, 52);
        OFFSET_ROW(PClassInfo2, classFlags, 116);
        OFFSET_ROW(PClassInfo2, subCategories, 120);
        OFFSET_ROW(PClassInfo2, vendor, 248);
        OFFSET_ROW(PClassInfo2, version, 312);
        OFFSET_ROW(PClassInfo2, sdkVersion, 376);
        // Here the name takes 128 bytes, 64 units of two bytes, which moves the flags from 116 to
        // 180. The category still takes 32 bytes and the sub-categories 128, so those two are not
        // widened.
        SIZE_ROW(PClassInfoW, 696);
        OFFSET_ROW(PClassInfoW, cid, 0);
        OFFSET_ROW(PClassInfoW, cardinality, 16);
        OFFSET_ROW(PClassInfoW, category, 20);
        OFFSET_ROW(PClassInfoW, name, 52);
        OFFSET_ROW(PClassInfoW, classFlags, 180);
        OFFSET_ROW(PClassInfoW, subCategories, 184);
        OFFSET_ROW(PClassInfoW, vendor, 312);
        OFFSET_ROW(PClassInfoW, version, 440);
        OFFSET_ROW(PClassInfoW, sdkVersion, 568);
        // Three texts of 256 bytes follow the 4-byte id and end at 772. With stepCount after them
        // the double falls on 776, a multiple of 8, so no padding is needed.
        SIZE_ROW(ParameterInfo, 792);
        OFFSET_ROW(ParameterInfo, id, 0);
        OFFSET_ROW(ParameterInfo, title, 4);
        OFFSET_ROW(ParameterInfo, shortTitle, 260);
        OFFSET_ROW(ParameterInfo, units, 516);
        OFFSET_ROW(ParameterInfo, stepCount, 772);
        OFFSET_ROW(ParameterInfo, defaultNormalizedValue, 776);
        OFFSET_ROW(ParameterInfo, unitId, 784);
        OFFSET_ROW(ParameterInfo, flags, 788);
        // The name fills the 256 bytes from 12 to 268, between the 4-byte fields.
        SIZE_ROW(BusInfo, 276);
        OFFSET_ROW(BusInfo, mediaType, 0);
        OFFSET_ROW(BusInfo, direction, 4);
        OFFSET_ROW(BusInfo, channelCount, 8);
        OFFSET_ROW(BusInfo, name, 12);
        OFFSET_ROW(BusInfo, busType, 268);
        OFFSET_ROW(BusInfo, flags, 272);
        SIZE_ROW(RoutingInfo, 12);
        OFFSET_ROW(RoutingInfo, mediaType, 0);
        OFFSET_ROW(RoutingInfo, busIndex, 4);
        OFFSET_ROW(RoutingInfo, channel, 8);
        // Three 4-byte fields end at 12, and the double needs a multiple of 8, so four bytes of
        // padding bring it to 16.
        SIZE_ROW(ProcessSetup, 24);
        OFFSET_ROW(ProcessSetup, processMode, 0);
        OFFSET_ROW(ProcessSetup, symbolicSampleSize, 4);
        OFFSET_ROW(ProcessSetup, maxSamplesPerBlock, 8);
        OFFSET_ROW(ProcessSetup, sampleRate, 16);
        // Four bytes of padding follow the channel count, so that the 64-bit flags start at 8.
        SIZE_ROW(AudioBusBuffers, 24);
        OFFSET_ROW(AudioBusBuffers, numChannels, 0);
        OFFSET_ROW(AudioBusBuffers, silenceFlags, 8);
        OFFSET_ROW(AudioBusBuffers, channelBuffers32, 16);
        // Five 4-byte fields end at 20 and are padded to 24. Seven pointers follow, 56 bytes,
        // which gives 80.
        SIZE_ROW(ProcessData, 80);
        OFFSET_ROW(ProcessData, processMode, 0);
        OFFSET_ROW(ProcessData, symbolicSampleSize, 4);
        OFFSET_ROW(ProcessData, numSamples, 8);
        OFFSET_ROW(ProcessData, numInputs, 12);
        OFFSET_ROW(ProcessData, numOutputs, 16);
        OFFSET_ROW(ProcessData, inputs, 24);
        OFFSET_ROW(ProcessData, outputs, 32);
        OFFSET_ROW(ProcessData, inputParameterChanges, 40);
        OFFSET_ROW(ProcessData, outputParameterChanges, 48);
        OFFSET_ROW(ProcessData, inputEvents, 56);
        OFFSET_ROW(ProcessData, outputEvents, 64);
        OFFSET_ROW(ProcessData, processContext, 72);
        // The last field ends at 108, and the record is padded to 112 because its 8-byte members
        // need that alignment in arrays too.
        SIZE_ROW(ProcessContext, 112);
        OFFSET_ROW(ProcessContext, state, 0);
        OFFSET_ROW(ProcessContext, sampleRate, 8);
        OFFSET_ROW(ProcessContext, projectTimeSamples, 16);
        OFFSET_ROW(ProcessContext, systemTime, 24);
        OFFSET_ROW(ProcessContext, continousTimeSamples, 32);
        OFFSET_ROW(ProcessContext, projectTimeMusic, 40);
        OFFSET_ROW(ProcessContext, barPositionMusic, 48);
        OFFSET_ROW(ProcessContext, cycleStartMusic, 56);
        OFFSET_ROW(ProcessContext, cycleEndMusic, 64);
        OFFSET_ROW(ProcessContext, tempo, 72);
        OFFSET_ROW(ProcessContext, timeSigNumerator, 80);
        OFFSET_ROW(ProcessContext, timeSigDenominator, 84);
        OFFSET_ROW(ProcessContext, chord, 88);
        OFFSET_ROW(ProcessContext, smpteOffsetSubframes, 92);
        OFFSET_ROW(ProcessContext, frameRate, 96);
        OFFSET_ROW(ProcessContext, samplesToNextClock, 104);
        // Two 2-byte fields at 16 and 18 end at 20. The payload needs 8-byte alignment and starts
        // at 24, which leaves it 24 bytes.
        SIZE_ROW(Event, 48);
        OFFSET_ROW(Event, busIndex, 0);
        OFFSET_ROW(Event, sampleOffset, 4);
        OFFSET_ROW(Event, ppqPosition, 8);
        OFFSET_ROW(Event, flags, 16);
        OFFSET_ROW(Event, type, 18);
        OFFSET_ROW(Event, payload, 24);
        SIZE_ROW(ViewRect, 16);
        OFFSET_ROW(ViewRect, left, 0);
        OFFSET_ROW(ViewRect, top, 4);
        OFFSET_ROW(ViewRect, right, 8);
        OFFSET_ROW(ViewRect, bottom, 12);
        // A 64-bit mask with one bit for each speaker.
        SIZE_ROW(SpeakerArrangement, 8);
    }
    void recordsHaveTheirSizesAndOffsets()
    {
        QFETCH(int, declared);
        QFETCH(int, expected);
        QCOMPARE(declared, expected);
    }

    void constantsHaveTheirLinuxValues()
    {
        // Plug-ins return these as plain numbers. Windows uses COM result codes in their place, so
        // the values hold for this platform only.
        QCOMPARE(int(kNoInterface), -1);
        QCOMPARE(int(kResultFalse), 1);
        QCOMPARE(int(kNotImplemented), 3);
        // Mono has a speaker bit of its own, 1 << 19, and is not the centre bit 0x4. Stereo is the
        // two lowest bits, left and right.
        QCOMPARE(Speaker::kMono, SpeakerArrangement(0x80000));
        QCOMPARE(Speaker::kStereo, SpeakerArrangement(0x3));
        QCOMPARE(Speaker::kCenter, SpeakerArrangement(0x4));
        QCOMPARE(int(ParameterInfo::kIsBypass), 0x10000);
        // A view is asked about this exact text before it is attached, so its spelling is part of
        // the interface.
        QCOMPARE(QByteArray(kPlatformTypeX11EmbedWindowID), QByteArray("X11EmbedWindowID"));
        // The class-id text reads the bytes in order, as the plug-ins' own
        // module descriptions write it.
        char tuid[16];
        // 32 hex digits fill 16 bytes, the first pair going into byte 0.
        QVERIFY(classIdFromText(QStringLiteral("84E8DE5F92554F5396FAE4133C935A18"), tuid));
        QCOMPARE(
            QByteArray(tuid, 16).toHex().toUpper(), QByteArray("84E8DE5F92554F5396FAE4133C935A18"));
        // The way back, from an id built of four 32-bit words: 0x84E8DE5F must come out as
        // 84E8DE5F, not with its bytes reversed.
        QCOMPARE(classIdText(Uid(0x84E8DE5F, 0x92554F53, 0x96FAE413, 0x3C935A18).data()),
            QStringLiteral("84E8DE5F92554F5396FAE4133C935A18"));
    }
};

ORVIX_TEST_MAIN_APP(TestVst3Interfaces, QCoreApplication)
#include "tst_Vst3Interfaces.moc"
