/*
 * Drives the Audio page of the settings window against a scripted audio library and checks what
 * the page stores, requests and shows. A test seeds the settings store, builds a window on the
 * wrapper, fills its widgets and then changes them in code. The page answers a change by writing
 * the store, by emitting a light signal, or by asking for a chain rebuild that ChainReceiver
 * accepts or refuses. The store is a process-wide singleton and outlives the tests, so init()
 * resets it before each one, while the backend and the wrapper are built anew.
 */
#include "FakeAudioBackend.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "audio/AudioDebugRecorder.h"
#include "audio/PortAudioWrapper.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Names as the lists show them: the host API in brackets, then the device name. They must match
// the devices added in init(), because the tests look items up by this text.
const QString kCard = QStringLiteral("[ALSA] Card");
const QString kMic = QStringLiteral("[ALSA] Mic");
const QString kSpeakers = QStringLiteral("[ALSA] Speakers");

// Stands in for the main window's chain rebuild: records every request and
// answers a non-empty callback with the result the test chose.
class ChainReceiver : public QObject
{
public:
    // The connection has this object as its context, so it ends with the receiver and a window
    // that lives longer no longer calls into it.
    explicit ChainReceiver(SettingsWindow &window)
    {
        connect(&window, &SettingsWindow::audioDeviceSettingsChangedSignal, this,
            [this](SettingsManager::AudioSettings settings, std::function<void(bool)> callback) {
                // Logged before the callback runs, so a request the page makes from inside the
                // callback lands after the one that caused it.
                requests.append(settings);
                withCallback.append(bool(callback));
                // A request without a callback gets no answer at all, so it can be neither
                // accepted nor refused.
                if (callback)
                    callback(answer);
            });
    }
    void clear()
    {
        // Both lists are emptied together because they run in parallel: withCallback.at(i) belongs
        // to requests.at(i).
        requests.clear();
        withCallback.clear();
    }

    // Read when a request arrives, so a test can accept one change and refuse the next by setting
    // it in between.
    bool answer = true;
    QList<SettingsManager::AudioSettings> requests;
    QList<bool> withCallback;
};

// The items in list order, so that one comparison checks the texts, their order and their number
// at once.
QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The Audio page offscreen on a scripted audio library: device lists, the
// apply requests and what a failed one puts back, the device search, the
// once-only warnings, the locks, and the write-through groups below.
class TestSettingsWindowAudio : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and init() and cleanup() around each test function
    // and around each row of a data-driven one. A slot ending in _data supplies the rows for the
    // slot of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void listingFillsTheListsAndChoosesTheDefaultInputOnce();
    void deviceChangeIsStoredOnlyWhenTheChainRuns_data();
    void deviceChangeIsStoredOnlyWhenTheChainRuns();
    void aDeviceTheWrapperLostIsRefusedAndTheComboGoesBack();
    void failedRateOrBufferPutsTheStoredItemBack();
    void shortBufferWarningIsShownOncePerSettingsFile();
    void directSoundKeepsTheBufferAtFiftyMilliseconds();
    void channelModeIsStoredBeforeTheRequestAndRevertedOnFailure();
    void channelChoicesAreStoredAndAppliedWithoutARebuild();
    void searchOffersANewDeviceWithTheButtonsItCanServe();
    void searchResetsEveryRoleOfAVanishedDevice();
    void asioIsEnabledOnlyAfterTheQuestion();
    void lockLeavesTheChannelCombosAndKeepsAMonoDeviceBoxOff();
    void duckingAndDetectionWriteThroughInTheirUnits();
    void millisecondsComeBackUnchangedAfterARestart_data();
    void millisecondsComeBackUnchangedAfterARestart();
    void ditheringAndDuckingDestinationRebuildWithoutACallback();
    void developerSectionAndDebugRecorder();
    void failedDebugRecorderUnchecksItsBoxAndSaysWhy();
    void closeWritesTheFileOwnerOnlyAndEscapeDoesNot();
    void failedSaveKeepsTheWindowOpen();

private:
    // Finds a widget by object name and type. QWidget as T matches a widget of whatever class with
    // that name, which the lock test relies on. A missing name aborts the run instead of returning
    // null, so callers use the result unchecked; QVERIFY would not compile here, as it returns
    // without a value.
    template <typename T> T *child(SettingsWindow &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    void makeWrapper();
    // One file for the whole run. A test that compares file contents therefore saves first and
    // does not rely on what an earlier test left there.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("ORVIX.ini")); }

    QTemporaryDir m_dir;
    // The same instance the window works on. Seeding it before setSettingsWidgets() decides what
    // the page shows, and reading it afterwards tells what the page stored.
    SettingsManager *m_store = SettingsManager::instance();
    // Declared before the wrapper, which works through a raw pointer to it. Members are destroyed
    // in reverse order, so the wrapper goes first.
    std::unique_ptr<FakeAudioBackend> m_backend;
    std::unique_ptr<PortAudioWrapper> m_wrapper;
};

void TestSettingsWindowAudio::initTestCase()
{
    // The path of the settings file is derived from this folder, so a folder that could not be
    // created has to stop the run here.
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_store->init(iniPath()), SettingsManager::SettingsOk);
}

void TestSettingsWindowAudio::makeWrapper()
{
    // On a second call in one test the new wrapper is built before the assignment destroys the old
    // one, so for a moment both exist on the same backend.
    m_wrapper = std::make_unique<PortAudioWrapper>(0.05f, nullptr, m_backend.get());
    m_wrapper->setIncludeDirectSound(true);
    // A failed QCOMPARE returns from this helper only. The test is then marked as failed, but the
    // caller runs on.
    QCOMPARE(m_wrapper->init(), 0);
    QCOMPARE(m_wrapper->evalAvailableDevices(false, false), 0);
}

void TestSettingsWindowAudio::init()
{
    m_store->setDefaultSettings();
    m_store->audioSettings = {};
    // Marks the first choice of an input as done. Without this the listing would put the system's
    // default input into input 1, and tests that start from an empty input 1 would find the
    // microphone there.
    m_store->audioSettings.defaultInputDeviceInitialized = true;
    m_backend = std::make_unique<FakeAudioBackend>();
    m_backend->addHostApi(QStringLiteral("ALSA"));
    // Card: two in, two out; Mic: one in; Speakers: two out.
    m_backend->addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 44100, 48000 },
        { 44100, 48000 });
    m_backend->addDevice(QStringLiteral("ALSA"), QStringLiteral("Mic"), 1, 0, { 48000 }, {});
    m_backend->addDevice(QStringLiteral("ALSA"), QStringLiteral("Speakers"), 0, 2, {}, { 48000 });
    // Indexes follow the order of the addDevice() calls: Card 0, Mic 1, Speakers 2. The default
    // input is thus the microphone and the default output the speakers.
    m_backend->setDefaultDevices(1, 2);
    makeWrapper();
}

void TestSettingsWindowAudio::cleanup()
{
    // The wrapper goes before the backend it points to; the other order would leave it with a
    // dangling pointer during its own destruction.
    m_wrapper.reset();
    m_backend.reset();
}

void TestSettingsWindowAudio::listingFillsTheListsAndChoosesTheDefaultInputOnce()
{
    // Takes back what init() set, so that this listing counts as the first one and chooses an
    // input.
    m_store->audioSettings.defaultInputDeviceInitialized = false;
    // The fields are name, left channel, right channel and sum to mono. The channels are crossed
    // on purpose: with 1 and 0 a mix-up of the two channel combos would show.
    m_store->audioSettings.monitor = { kCard, 1, 0, false };
    // A rate the combo has no item for. The page then selects nothing (index -1) instead of
    // showing a rate that is not the stored one.
    m_store->audioSettings.sampleRate = 12000;
    // Declared before the window so that it is destroyed after it. A parent that went first would
    // delete its child, and this child lives on the stack.
    QWidget parent;
    SettingsWindow window(&parent);
    // Has to come before setSettingsWidgets(), which fills the device lists from what the wrapper
    // has listed.
    window.setPortAudioWrapper(m_wrapper.get());
    // Connected before the page is filled, unlike in the tests below, to prove that filling the
    // widgets asks for no rebuild.
    ChainReceiver chain(window);
    window.setSettingsWidgets();
    QVERIFY(chain.requests.isEmpty());

    auto *input1 = child<QComboBox>(window, "input1ComboBox");
    // The speakers are missing here because they have no input channel, and the microphone is
    // missing from the monitor list because it has no output. "None" stands at index 0 in all
    // three lists.
    QCOMPARE(itemTexts(input1), (QStringList { "None", kCard, kMic }));
    QCOMPARE(itemTexts(child<QComboBox>(window, "input2ComboBox")),
        (QStringList { "None", kCard, kMic }));
    QCOMPARE(itemTexts(child<QComboBox>(window, "monitorComboBox")),
        (QStringList { "None", kCard, kSpeakers }));
    // The system's input is taken for input 1 on the first listing, one channel twice.
    QCOMPARE(m_store->audioSettings.input1.name, kMic);
    QCOMPARE(m_store->audioSettings.input1.rightChannelIndex, 0);
    QVERIFY(m_store->audioSettings.defaultInputDeviceInitialized);
    QCOMPARE(input1->currentText(), kMic);
    // Channels are shown counting from 1 but stored counting from 0, so item "1" is channel index
    // 0.
    QCOMPARE(itemTexts(child<QComboBox>(window, "input1LeftChannelComboBox")), QStringList { "1" });
    // The microphone has a single channel, so there is no pair to sum and the box stays off.
    QVERIFY(!child<QCheckBox>(window, "input1SumToMonoCheckBox")->isEnabled());
    QCOMPARE(child<QComboBox>(window, "monitorComboBox")->currentText(), kCard);
    QCOMPARE(child<QComboBox>(window, "monitorLeftChannelComboBox")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(window, "monitorRightChannelComboBox")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(window, "sampleRateComboBox")->currentIndex(), -1);
    // The default duration of 0.05 s, stored in seconds and shown in milliseconds.
    QCOMPARE(child<QComboBox>(window, "bufferSizeComboBox")->currentText(), QStringLiteral("50 ms"));

    // Later listings leave empty inputs empty.
    m_store->audioSettings.input1 = {};
    // Lists again with the flag now set. Input 1 was emptied just before and has to stay empty, or
    // a user who chose "None" would get the default device back.
    window.populateAudioDeviceList();
    QVERIFY(m_store->audioSettings.input1.name.isEmpty());
    QCOMPARE(input1->currentIndex(), 0);

    // Accessible names a screen reader reads on this page.
    QCOMPARE(input1->accessibleName(), QStringLiteral("Input 1 device"));
    QCOMPARE(child<QComboBox>(window, "input2RightChannelComboBox")->accessibleName(),
        QStringLiteral("Input 2 right channel"));
    QCOMPARE(child<QComboBox>(window, "monitorComboBox")->accessibleName(),
        QStringLiteral("Monitor device"));
    QCOMPARE(child<QPushButton>(window, "audioSearchDevicesButton")->accessibleName(),
        QStringLiteral("Update device lists"));
}

void TestSettingsWindowAudio::deviceChangeIsStoredOnlyWhenTheChainRuns_data()
{
    // The columns are the combo to change, the device stored beforehand, the device to choose and
    // the receiver's answer.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("input 1 two channels") << "input1ComboBox" << QString() << kCard << true;
    QTest::newRow("input 2 one channel") << "input2ComboBox" << kCard << kMic << true;
    QTest::newRow("monitor") << "monitorComboBox" << kCard << kSpeakers << true;
    // A refused row has to start from the card, because the failure branch expects that name and
    // its two channels to come back.
    QTest::newRow("input 1 refused") << "input1ComboBox" << kCard << kMic << false;
    QTest::newRow("monitor refused") << "monitorComboBox" << kCard << kSpeakers << false;
}

void TestSettingsWindowAudio::deviceChangeIsStoredOnlyWhenTheChainRuns()
{
    QFETCH(QString, combo);
    QFETCH(QString, stored);
    QFETCH(QString, device);
    QFETCH(bool, succeeds);
    // Cuts the role out of the combo's name, "input1ComboBox" giving "input1". The role then picks
    // the settings entry and the names of the channel combo and the mono box.
    const QString role = combo.left(combo.indexOf(QLatin1String("ComboBox")));
    // A pointer to member, so the same checks can read one role's entry from the store, from a
    // request and from a snapshot. Whatever is neither input1 nor input2 is taken as the monitor.
    SettingsManager::AudioDeviceEntry SettingsManager::AudioSettings::*entry
        = role == QLatin1String("input1") ? &SettingsManager::AudioSettings::input1
        : role == QLatin1String("input2") ? &SettingsManager::AudioSettings::input2
                                          : &SettingsManager::AudioSettings::monitor;
    (m_store->audioSettings.*entry) = { stored, 1, 1, false };

    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    chain.answer = succeeds;
    // Has to exist before the change that may open a message box, since a modal box blocks until
    // it is answered.
    ModalAnswerer boxes;
    // A copy taken after the page was filled, so the failure branch compares with the state right
    // before the change.
    const SettingsManager::AudioSettings before = m_store->audioSettings;

    auto *box = child<QComboBox>(window, qPrintable(combo));
    auto *left = child<QComboBox>(window, qPrintable(role + "LeftChannelComboBox"));
    // Everything happens inside this call: the combo's signal, the request, the receiver's answer
    // and a message box if there is one. The checks can follow without waiting for the event loop.
    box->setCurrentIndex(box->findText(device));

    QVERIFY(!chain.requests.isEmpty());
    QCOMPARE((chain.requests.first().*entry).name, device);
    // The stored entry had channels 1 and 1, so a 0 here proves that a new device starts from its
    // first channel and does not inherit the old choice.
    QCOMPARE((chain.requests.first().*entry).leftChannelIndex, 0);
    if (succeeds) {
        const bool mono = device == kMic;
        QCOMPARE(chain.requests.size(), 1);
        QCOMPARE((m_store->audioSettings.*entry).name, device);
        // A two-channel device gets the pair 0 and 1; a one-channel device gets 0 for both sides,
        // because index 1 does not exist there.
        QCOMPARE((m_store->audioSettings.*entry).rightChannelIndex, mono ? 0 : 1);
        QCOMPARE(itemTexts(left), mono ? QStringList { "1" } : (QStringList { "1", "2" }));
        QCOMPARE(box->toolTip(), device);
        if (role == QLatin1String("input2"))
            QVERIFY(!child<QCheckBox>(window, "input2SumToMonoCheckBox")->isEnabled());
        QVERIFY(boxes.titles.isEmpty());

        // "None" empties the name, keeps the channels and empties the lists.
        chain.clear();
        // Index 0 is "None". Clearing a role is a device change too and takes one rebuild request
        // of its own.
        box->setCurrentIndex(0);
        QCOMPARE(chain.requests.size(), 1);
        QVERIFY((m_store->audioSettings.*entry).name.isEmpty());
        QCOMPARE(left->count(), 0);
    } else {
        // Warned, put back, and the stored chain asked for again.
        QCOMPARE(boxes.titles, QStringList { "Failed to start audio device" });
        QCOMPARE(m_store->audioSettings, before);
        QCOMPARE(box->currentText(), kCard);
        QCOMPARE(itemTexts(left), (QStringList { "1", "2" }));
        QCOMPARE(chain.requests.size(), 2);
        // The first request carries a callback and is refused. The second brings the stored
        // settings back without a callback, so its outcome cannot set off another round of warning
        // and restoring.
        QCOMPARE(chain.withCallback, (QList<bool> { true, false }));
        QCOMPARE(chain.requests.last(), before);
    }
}

void TestSettingsWindowAudio::aDeviceTheWrapperLostIsRefusedAndTheComboGoesBack()
{
    m_store->audioSettings.input1 = { kCard, 0, 1, false };
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    ModalAnswerer boxes;
    // The wrapper lists again without the page knowing.
    m_backend->removeDevice(1);
    QCOMPARE(m_wrapper->evalAvailableDevices(true, false), 0);

    auto *input1 = child<QComboBox>(window, "input1ComboBox");
    // The page was not told of the new listing, so its combo still holds the microphone and
    // findText() finds it.
    input1->setCurrentIndex(input1->findText(kMic));
    QCOMPARE(boxes.titles, QStringList { "Invalid Device" });
    QCOMPARE(boxes.texts, QStringList { "The selected device could not be found." });
    // The device is looked up before the chain is asked, so a lost one costs no rebuild and the
    // running chain stays as it is.
    QVERIFY(chain.requests.isEmpty());
    QCOMPARE(input1->currentText(), kCard);
    QCOMPARE(m_store->audioSettings.input1.name, kCard);
}

void TestSettingsWindowAudio::failedRateOrBufferPutsTheStoredItemBack()
{
    // Keeps the short-buffer warning away, which choosing 20 ms would otherwise open; the list of
    // titles below has to hold the two failures alone.
    m_store->audioSettings.bufferSizeWarningShown = true;
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    ModalAnswerer boxes;
    auto *rate = child<QComboBox>(window, "sampleRateComboBox");
    auto *buffer = child<QComboBox>(window, "bufferSizeComboBox");

    // Accepted, as request 0. It makes 44100 the stored rate, so the refusal that follows has
    // something other than the default to return to.
    rate->setCurrentIndex(rate->findText(QStringLiteral("44100 Hz")));
    QCOMPARE(m_store->audioSettings.sampleRate, 44100);
    chain.answer = false;
    rate->setCurrentIndex(rate->findText(QStringLiteral("96000 Hz")));
    // Request 1 is the refused 96000 Hz and request 2 puts 44100 Hz back. The refused buffer then
    // makes request 3 with 0.02 s and request 4 with the stored 0.05 s.
    QCOMPARE(chain.requests.at(1).sampleRate, 96000);
    QCOMPARE(m_store->audioSettings.sampleRate, 44100);
    QCOMPARE(rate->currentText(), QStringLiteral("44100 Hz"));
    QCOMPARE(chain.requests.last().sampleRate, 44100);

    buffer->setCurrentIndex(buffer->findText(QStringLiteral("20 ms")));
    // Durations are doubles, and QCOMPARE compares those with a small relative tolerance, so 20 ms
    // converted to seconds need not match the literal bit for bit.
    QCOMPARE(chain.requests.at(3).globalAudioBufferDuration, 0.02);
    QCOMPARE(m_store->audioSettings.globalAudioBufferDuration, 0.05);
    QCOMPARE(buffer->currentText(), QStringLiteral("50 ms"));
    QCOMPARE(boxes.titles,
        (QStringList { "Failed to start audio device", "Failed to apply buffer size" }));
    // One accepted change gives a single true, and each refused one gives a true for the attempt
    // and a false for the restoring request.
    QCOMPARE(chain.withCallback, (QList<bool> { true, true, false, true, false }));
}

void TestSettingsWindowAudio::shortBufferWarningIsShownOncePerSettingsFile()
{
    {
        // The scope ends the first window before the second is built, as a restart would.
        QWidget parent;
        SettingsWindow window(&parent);
        window.setPortAudioWrapper(m_wrapper.get());
        window.setSettingsWidgets();
        ChainReceiver chain(window);
        ModalAnswerer boxes;
        auto *buffer = child<QComboBox>(window, "bufferSizeComboBox");
        // The first short value warns. The 10 ms after it is shorter still but stays silent,
        // because the flag is already set.
        buffer->setCurrentIndex(buffer->findText(QStringLiteral("25 ms")));
        buffer->setCurrentIndex(buffer->findText(QStringLiteral("10 ms")));
        QCOMPARE(boxes.titles, QStringList { "Buffer Size Warning" });
        QCOMPARE(m_store->audioSettings.globalAudioBufferDuration, 0.01);
        // The flag is in the settings of the very first request, so it is set before the chain is
        // asked and not after it has answered.
        QVERIFY(chain.requests.first().bufferSizeWarningShown);
        QCOMPARE(m_store->saveToFile(), SettingsManager::SettingsOk);
    }
    // The flag travels with the file: a restart does not warn again.
    m_store->audioSettings = {};
    // The settings were reset to their defaults just before, so the flag and the 10 ms checked
    // below can only have come from the file.
    QCOMPARE(m_store->loadFromFile(), SettingsManager::SettingsOk);
    QVERIFY(m_store->audioSettings.bufferSizeWarningShown);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    ModalAnswerer boxes;
    auto *buffer = child<QComboBox>(window, "bufferSizeComboBox");
    QCOMPARE(buffer->currentText(), QStringLiteral("10 ms"));
    buffer->setCurrentIndex(buffer->findText(QStringLiteral("15 ms")));
    QVERIFY(boxes.titles.isEmpty());
}

void TestSettingsWindowAudio::directSoundKeepsTheBufferAtFiftyMilliseconds()
{
    m_backend->addHostApi(QStringLiteral("Windows DirectSound"));
    m_backend->addDevice(QStringLiteral("Windows DirectSound"), QStringLiteral("Primary"), 2, 2,
        { 48000 }, { 48000 });
    // The first wrapper listed its devices before DirectSound was added, so a new one is needed to
    // see it.
    makeWrapper();
    // The listed name shortens the host API: "Windows DirectSound" becomes "[DirectSound]".
    const QString primary = QStringLiteral("[DirectSound] Primary");
    m_store->audioSettings.bufferSizeWarningShown = true;
    // 25 ms, shorter than the 50 ms that DirectSound is held to. It is set before the page is
    // filled, so the conflict arises only when the device is chosen.
    m_store->audioSettings.globalAudioBufferDuration = 0.025;
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    ModalAnswerer boxes;
    auto *buffer = child<QComboBox>(window, "bufferSizeComboBox");
    auto *input1 = child<QComboBox>(window, "input1ComboBox");

    // Chosen while the buffer is short: applied at 50 ms, then said so.
    input1->setCurrentIndex(input1->findText(primary));
    QCOMPARE(chain.requests.size(), 1);
    // The duration is raised before the request goes out. The chain is asked once, with 50 ms, and
    // not first with the short buffer and then again.
    QCOMPARE(chain.requests.first().globalAudioBufferDuration, 0.05);
    QCOMPARE(m_store->audioSettings.input1.name, primary);
    QCOMPARE(boxes.titles, QStringList { "Buffer Size Restricted" });
    QCOMPARE(buffer->currentText(), QStringLiteral("50 ms"));

    // A shorter buffer is put back without a request; 50 ms applies.
    buffer->setCurrentIndex(buffer->findText(QStringLiteral("25 ms")));
    // Still the request from the device change: a short buffer is turned down before the chain is
    // asked.
    QCOMPARE(chain.requests.size(), 1);
    QCOMPARE(buffer->currentText(), QStringLiteral("50 ms"));
    QCOMPARE(boxes.titles.size(), 2);
    // 30 ms is too short as well, and the third box shows that this restriction is told each time,
    // unlike the short-buffer warning.
    buffer->setCurrentIndex(buffer->findText(QStringLiteral("30 ms")));
    QCOMPARE(boxes.titles.size(), 3);
    // The combo already shows 50 ms, and choosing the current item emits no change. Moving it to
    // 25 ms without a signal makes the next line a real change.
    Util::setCurrentIndexQuietly(buffer, buffer->findText(QStringLiteral("25 ms")));
    buffer->setCurrentIndex(buffer->findText(QStringLiteral("50 ms")));
    QCOMPARE(chain.requests.size(), 2);
    QCOMPARE(boxes.titles.size(), 3);

    // 49.6 ms is less than half a millisecond short and passes as 50 ms: the function returns
    // false, for nothing changed, and leaves the value as it was.
    SettingsManager::AudioSettings nearly;
    nearly.monitor.name = primary;
    nearly.globalAudioBufferDuration = 0.0496;
    QVERIFY(!SettingsWindow::enforceDirectSoundBufferMinimum(nearly));
    QCOMPARE(nearly.globalAudioBufferDuration, 0.0496);
}

void TestSettingsWindowAudio::channelModeIsStoredBeforeTheRequestAndRevertedOnFailure()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ModalAnswerer boxes;
    auto *stream = child<QComboBox>(window, "streamChannelModeComboBox");
    auto *record = child<QComboBox>(window, "recordChannelModeComboBox");
    // -1 is neither of the modes used here, so a 0 afterwards proves that a request with a
    // callback arrived and found the new mode stored.
    int storedDuringRequest = -1;
    bool answer = true;
    int requests = 0;
    // ChainReceiver logs the request but not the store. This receiver reads the store while the
    // request is still open, which shows whether the mode was written before the callback was
    // called.
    connect(&window, &SettingsWindow::audioDeviceSettingsChangedSignal, this,
        [&](SettingsManager::AudioSettings, std::function<void(bool)> callback) {
            // Counted before the check for a callback, so that restoring requests, which have
            // none, are included.
            ++requests;
            if (!callback)
                return;
            storedDuringRequest = m_store->audioSettings.streamingChannelMode;
            callback(answer);
        });

    stream->setCurrentIndex(0);
    QCOMPARE(storedDuringRequest, 0);
    QCOMPARE(m_store->audioSettings.streamingChannelMode, 0);
    // The stored mode again: nothing is asked.
    Util::setCurrentIndexQuietly(stream, 1);
    // The combo was moved to 1 quietly while mode 0 stayed stored. Going back to 0 is a change for
    // the combo but not for the settings, so the count stays at 1.
    stream->setCurrentIndex(0);
    QCOMPARE(requests, 1);

    answer = false;
    record->setCurrentIndex(0);
    // The refused mode 0 was to replace the default 1, so both the store and the combo have to be
    // back at 1.
    QCOMPARE(m_store->audioSettings.recordingChannelMode, 1);
    QCOMPARE(record->currentIndex(), 1);
    // One request from the stream mode, then the refused one and the one that restores the old
    // mode.
    QCOMPARE(requests, 3);
    QCOMPARE(boxes.titles, QStringList { "Failed to update recording channel mode" });
}

void TestSettingsWindowAudio::channelChoicesAreStoredAndAppliedWithoutARebuild()
{
    m_store->audioSettings.input1 = { kCard, 0, 1, false };
    m_store->audioSettings.monitor = { kCard, 0, 1, false };
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    // Channel choices have their own signals, one for the input and one for the monitor, and leave
    // the rebuild request alone.
    QSignalSpy input1(&window, &SettingsWindow::audioInput1ChannelChangedSignal);
    QSignalSpy monitor(&window, &SettingsWindow::audioMonitorChannelChangedSignal);
    child<QComboBox>(window, "input1RightChannelComboBox")->setCurrentIndex(0);
    child<QComboBox>(window, "monitorLeftChannelComboBox")->setCurrentIndex(1);
    QCOMPARE(m_store->audioSettings.input1.rightChannelIndex, 0);
    QCOMPARE(m_store->audioSettings.monitor.leftChannelIndex, 1);
    // One change, one signal. A second one would mean that the page answers its own update of the
    // combo.
    QCOMPARE(input1.count(), 1);
    QCOMPARE(monitor.count(), 1);
    QVERIFY(chain.requests.isEmpty());

    // The mono box differs from the channel combos: it does ask for a rebuild and can therefore be
    // refused.
    auto *mono = child<QCheckBox>(window, "input1SumToMonoCheckBox");
    QVERIFY(mono->isEnabled());
    mono->setChecked(true);
    QCOMPARE(chain.requests.size(), 1);
    QVERIFY(m_store->audioSettings.input1.sumLRToMono);
    chain.answer = false;
    ModalAnswerer boxes;
    mono->setChecked(false);
    // The user's uncheck was refused, so the tick comes back together with the stored value.
    QVERIFY(mono->isChecked());
    QVERIFY(m_store->audioSettings.input1.sumLRToMono);
    QCOMPARE(boxes.titles, QStringList { "Failed to update sum-to-mono" });
}

void TestSettingsWindowAudio::searchOffersANewDeviceWithTheButtonsItCanServe()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    auto *search = child<QPushButton>(window, "audioSearchDevicesButton");
    // Added before the two-way device so that it is the first new name found. With outputs alone
    // it can serve as the monitor but not as an input.
    m_backend->addDevice(QStringLiteral("ALSA"), QStringLiteral("USB Out"), 0, 2, {}, { 48000 });
    m_backend->addDevice(QStringLiteral("ALSA"), QStringLiteral("USB Duo"), 2, 2, { 48000 }, { 48000 });

    ModalAnswerer boxes({ QStringLiteral("Use as monitor") });
    QStringList buttons;
    // The button's busy state lasts only while the search runs, and the open box is the moment in
    // which it can be observed. The checks inside return from the lambda only, so the box is still
    // answered when one of them fails.
    boxes.setWhileOpen([&](const QString &) {
        for (auto *button : QApplication::activeModalWidget()->findChildren<QPushButton *>())
            buttons << button->text();
        QCOMPARE(search->text(), QStringLiteral("Searching..."));
        QVERIFY(!search->isEnabled());
    });
    // Returns after the search is over and its box has been answered, so the captured texts are
    // complete when they are checked.
    search->click();
    // Only the first new name is offered, with what it can serve.
    QCOMPARE(boxes.titles, QStringList { "New Audio Device Found" });
    QCOMPARE(boxes.texts,
        QStringList { "A new audio device has been found?\n\n[ALSA] USB Out\n\n" });
    QCOMPARE(buttons, (QStringList { "Use as monitor", "Dismiss" }));
    QCOMPARE(m_store->audioSettings.monitor.name, QStringLiteral("[ALSA] USB Out"));
    QCOMPARE(child<QComboBox>(window, "monitorComboBox")->currentText(),
        QStringLiteral("[ALSA] USB Out"));
    // The button has to come back with its text and enabled, or the user could not search a second
    // time.
    QCOMPARE(search->text(), QStringLiteral("Update device lists"));
    QVERIFY(search->isEnabled());
    // The device change, then the search's own request with the button's callback.
    QCOMPARE(chain.requests.size(), 2);
    QCOMPARE(chain.requests.last(), m_store->audioSettings);
}

void TestSettingsWindowAudio::searchResetsEveryRoleOfAVanishedDevice()
{
    // The card serves two roles and the microphone one, so the search has to clear every role of
    // the lost device and leave the other device's role alone.
    m_store->audioSettings.input1 = { kCard, 0, 1, false };
    m_store->audioSettings.input2 = { kMic, 0, 0, false };
    m_store->audioSettings.monitor = { kCard, 0, 1, false };
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    ModalAnswerer boxes;
    // Another device takes the card's place: the list keeps its length.
    m_backend->removeDevice(0);
    // Three devices before and three after: comparing the number of devices would miss the change,
    // so the names have to be compared.
    m_backend->addDevice(QStringLiteral("ALSA"), QStringLiteral("Other"), 2, 2, { 48000 }, { 48000 });
    child<QPushButton>(window, "audioSearchDevicesButton")->click();

    // "Other" is new as well, yet it is not offered in a search that had to reset roles.
    QVERIFY(boxes.titles.isEmpty());
    QVERIFY(m_store->audioSettings.input1.name.isEmpty());
    QVERIFY(m_store->audioSettings.monitor.name.isEmpty());
    QCOMPARE(m_store->audioSettings.input2.name, kMic);
    QCOMPARE(child<QComboBox>(window, "input1ComboBox")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(window, "monitorComboBox")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(window, "input2ComboBox")->currentText(), kMic);
    QCOMPARE(chain.requests.size(), 3);
    QCOMPARE(m_store->saveToFile(), SettingsManager::SettingsOk);
    QFile ini(iniPath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // Searches the whole file, so the lost name must not survive under another key either.
    QVERIFY(!ini.readAll().contains("Card"));
}

void TestSettingsWindowAudio::asioIsEnabledOnlyAfterTheQuestion()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    auto *asio = child<QCheckBox>(window, "enableASIOCheckBox");
    {
        // The scope removes this answerer before the next one is set up, so that each question
        // meets a single answer.
        ModalAnswerer boxes({ QStringLiteral("Cancel") });
        asio->setChecked(true);
        QCOMPARE(boxes.titles, QStringList { "Enable ASIO support" });
        // Cancelling puts the box back without a second question, and neither the wrapper, the
        // store nor the chain has noticed anything.
        QVERIFY(!asio->isChecked());
        QVERIFY(!m_wrapper->enableASIO());
        QVERIFY(!m_store->audioSettings.enableASIO);
        QVERIFY(chain.requests.isEmpty());
    }
    ModalAnswerer boxes({ QStringLiteral("Enable ASIO") });
    asio->setChecked(true);
    QVERIFY(m_wrapper->enableASIO());
    // The choice reaches the library's initialisation: the wrapper had to start the library again
    // with ASIO asked for, not merely remember the flag.
    QVERIFY(m_backend->lastInitializeAskedForASIO());
    QVERIFY(m_store->audioSettings.enableASIO);
    QCOMPARE(chain.requests.size(), 1);
    // Switching ASIO off needs no question, which is why the number of boxes is still one at the
    // end.
    asio->setChecked(false);
    QVERIFY(!m_backend->lastInitializeAskedForASIO());
    QVERIFY(!m_store->audioSettings.enableASIO);
    QCOMPARE(boxes.titles.size(), 1);
}

void TestSettingsWindowAudio::lockLeavesTheChannelCombosAndKeepsAMonoDeviceBoxOff()
{
    // A one-channel device on input 1 and a two-channel device on input 2, so their mono boxes
    // must behave differently once the lock is lifted.
    m_store->audioSettings.input1 = { kMic, 0, 0, false };
    m_store->audioSettings.input2 = { kCard, 0, 1, false };
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    // The widgets the lock has to disable, the labels beside the combos included.
    const QStringList locked = { "sampleRateComboBox", "sampleRateLabel", "bufferSizeComboBox",
        "bufferSizeLabel", "input1ComboBox", "input1Label", "input2ComboBox", "input2Label",
        "monitorComboBox", "monitorLabel", "audioSearchDevicesButton", "input1SumToMonoCheckBox",
        "input2SumToMonoCheckBox", "streamChannelModeComboBox", "streamChannelModeLabel",
        "recordChannelModeComboBox", "recordChannelModeLabel", "ditheringCheckBox",
        "enableASIOCheckBox", "duckingDestinationComboBox", "duckingDestinationLabel" };
    // These stay usable under the lock. isEnabled() is also false when a parent is disabled, so
    // they prove that the lock works on single widgets and not on the whole page.
    const QStringList free = { "input1LeftChannelComboBox", "input1RightChannelComboBox",
        "input2LeftChannelComboBox", "input2RightChannelComboBox", "monitorLeftChannelComboBox",
        "monitorRightChannelComboBox", "duckingGroupBox", "signalThresholdSpinBox" };
    window.lockAudioDeviceSettings();
    // child<QWidget> takes combos, labels and buttons alike, and the name passed to QVERIFY2 tells
    // which widget failed.
    for (const QString &name : locked)
        QVERIFY2(!child<QWidget>(window, qPrintable(name))->isEnabled(), qPrintable(name));
    for (const QString &name : free)
        QVERIFY2(child<QWidget>(window, qPrintable(name))->isEnabled(), qPrintable(name));
    // A channel choice while locked does not bring the mono box back.
    child<QComboBox>(window, "input2RightChannelComboBox")->setCurrentIndex(0);
    QVERIFY(!child<QWidget>(window, "input2SumToMonoCheckBox")->isEnabled());

    window.unlockAudioDeviceSettings();
    // Unlocking does not simply enable everything: the microphone's mono box was off before the
    // lock and has to stay off, while the card's comes back.
    QVERIFY(!child<QWidget>(window, "input1SumToMonoCheckBox")->isEnabled());
    QVERIFY(child<QWidget>(window, "input2SumToMonoCheckBox")->isEnabled());
    QVERIFY(child<QWidget>(window, "input1ComboBox")->isEnabled());
    QVERIFY(child<QWidget>(window, "enableASIOCheckBox")->isEnabled());
}

void TestSettingsWindowAudio::duckingAndDetectionWriteThroughInTheirUnits()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    QSignalSpy ducking(&window, &SettingsWindow::audioDuckingSettingsChangedSignal);
    QSignalSpy detection(&window, &SettingsWindow::audioSignalDetectionSettingsChangedSignal);
    // A reference and not a copy, so each check below reads the store as it is at that moment.
    SettingsManager::AudioSettings &audio = m_store->audioSettings;

    auto *group = child<QGroupBox>(window, "duckingGroupBox");
    QVERIFY(!group->isChecked());
    // Qt disables the children of a checkable group box while it is unchecked, so the spin boxes
    // follow the group.
    QVERIFY(!child<QWidget>(window, "duckingThresholdSpinBox")->isEnabled());
    group->setChecked(true);
    // setChecked() emits toggled() but not clicked(), which Qt sends for a user's click only, so
    // the click is emitted by hand after the state is set.
    emit group->clicked(true);
    QVERIFY(audio.duckingIsEnabled);
    child<QSpinBox>(window, "duckingThresholdSpinBox")->setValue(-30);
    child<QSpinBox>(window, "duckingAmountSpinBox")->setValue(12);
    child<QSpinBox>(window, "duckingEnvelopeAttackSpinBox")->setValue(7);
    // The spin boxes count in milliseconds and the store in seconds: 7 becomes 0.007 and 4007
    // becomes 4.007.
    child<QSpinBox>(window, "duckingEnvelopeReleaseSpinBox")->setValue(4007);
    QCOMPARE(audio.duckingThreshold, -30);
    QCOMPARE(audio.duckingAmount, 12);
    QCOMPARE(audio.duckingEnvelopeAttack, 7 * 0.001);
    QCOMPARE(audio.duckingEnvelopeRelease, 4007 * 0.001);
    group->setChecked(false);
    emit group->clicked(false);
    QVERIFY(!audio.duckingIsEnabled);
    // Switching ducking off keeps its values, so they are there again when it is switched on.
    QCOMPARE(audio.duckingThreshold, -30);
    // Two clicks on the group and four spin boxes make six. A spin box emits only when its value
    // changes, so the values chosen above have to differ from the defaults.
    QCOMPARE(ducking.count(), 6);

    child<QSpinBox>(window, "signalThresholdSpinBox")->setValue(-30);
    child<QSpinBox>(window, "silenceThresholdSpinBox")->setValue(0);
    // The detection durations are shown in seconds, so they are stored without conversion.
    child<QDoubleSpinBox>(window, "signalDetectionDurationSpinBox")->setValue(2.5);
    child<QDoubleSpinBox>(window, "silenceDetectionDurationSpinBox")->setValue(120.0);
    QCOMPARE(audio.signalThreshold, -30);
    QCOMPARE(audio.silenceThreshold, 0);
    QCOMPARE(audio.signalDuration, 2.5);
    QCOMPARE(audio.silenceDuration, 120.0);
    QCOMPARE(detection.count(), 4);
    // Ducking and detection reach the audio code by their own signals and do not interrupt a
    // running chain.
    QVERIFY(chain.requests.isEmpty());
}

void TestSettingsWindowAudio::millisecondsComeBackUnchangedAfterARestart_data()
{
    QTest::addColumn<double>("stored");
    // The stored value is in seconds and the shown one in whole milliseconds.
    QTest::addColumn<int>("shown");
    // Guards against cutting off instead of rounding: a product a hair below 4007 would then show
    // 4006.
    QTest::newRow("4.007 s") << 4.007 << 4007;
    QTest::newRow("0.0054 s rounds down") << 0.0054 << 5;
    QTest::newRow("0.0056 s rounds up") << 0.0056 << 6;
    QTest::newRow("1 ms") << 0.001 << 1;
    // 20 s would be 20000 ms, beyond the spin box's maximum of 10000.
    QTest::newRow("beyond the range is clamped") << 20.0 << 10000;
}

void TestSettingsWindowAudio::millisecondsComeBackUnchangedAfterARestart()
{
    QFETCH(double, stored);
    QFETCH(int, shown);
    m_store->audioSettings.duckingEnvelopeRelease = stored;
    // Save, reset, load: the value goes through the text of the file, so digits lost in writing
    // would show up below.
    QCOMPARE(m_store->saveToFile(), SettingsManager::SettingsOk);
    m_store->audioSettings = {};
    QCOMPARE(m_store->loadFromFile(), SettingsManager::SettingsOk);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    QCOMPARE(child<QSpinBox>(window, "duckingEnvelopeReleaseSpinBox")->value(), shown);
    // Shown clamped, stored unchanged until the user changes it.
    QCOMPARE(m_store->audioSettings.duckingEnvelopeRelease, stored);
}

void TestSettingsWindowAudio::ditheringAndDuckingDestinationRebuildWithoutACallback()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    // Has no effect on these requests, as they bring no callback to answer, and that is the point:
    // the new values stay stored whatever the receiver would have said.
    chain.answer = false;
    auto *dithering = child<QCheckBox>(window, "ditheringCheckBox");
    dithering->setChecked(true);
    // The box works in the negative: ticking it sets disableDithering.
    QVERIFY(m_store->audioSettings.disableDithering);
    QVERIFY(chain.requests.last().disableDithering);
    dithering->setChecked(false);
    QVERIFY(!m_store->audioSettings.disableDithering);
    child<QComboBox>(window, "duckingDestinationComboBox")->setCurrentIndex(1);
    QCOMPARE(m_store->audioSettings.duckingDestination, 1);
    QCOMPARE(chain.requests.last().duckingDestination, 1);
    // Ticking, unticking and the new destination, one request each.
    QCOMPARE(chain.withCallback, (QList<bool> { false, false, false }));
}

void TestSettingsWindowAudio::developerSectionAndDebugRecorder()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    QList<QUrl> opened;
    // Takes the place of the desktop's own opener, so no file manager starts and the URL can be
    // checked.
    window.setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    auto *developer = child<QGroupBox>(window, "developerSection");
    // isHidden() and not isVisible(), because this window is not shown and isVisible() would be
    // false for every widget in it.
    QVERIFY(developer->isHidden());
    QVERIFY(child<QWidget>(window, "portAudioGroupBox")->isHidden());

    // The folder is asked for before anything was recorded; the page makes none.
    const QString folder = AudioDebugRecorder::debugDirectoryPath();
    // Clears what an earlier run may have left, or the check that the button creates no folder
    // would prove nothing.
    QDir(folder).removeRecursively();
    child<QPushButton>(window, "openDebugFilesLocationButton")->click();
    QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
    QVERIFY(!QDir(folder).exists());

    auto *debug = child<QCheckBox>(window, "enableAudioDebugCheckBox");
    QVERIFY(!debug->isChecked());
    debug->setChecked(true);
    // The recorder is a singleton like the store, so the test has to switch it off again before it
    // ends.
    QVERIFY(AudioDebugRecorder::instance()->isEnabled());
    // Enabling creates the missing folder and opens the files at once, before any audio has run.
    QVERIFY(QFile::exists(QDir(folder).filePath(
        AudioDebugRecorder::tapFileName(AudioDebugRecorder::PACallbackDebugFileCH1))));
    debug->setChecked(false);
    QVERIFY(!AudioDebugRecorder::instance()->isEnabled());
}

void TestSettingsWindowAudio::failedDebugRecorderUnchecksItsBoxAndSaysWhy()
{
    // A file where the folder should be: the taps cannot be opened.
    const QString folder = AudioDebugRecorder::debugDirectoryPath();
    // The order matters: the old folder has to go before a file can take its name, and the parent
    // has to exist for that file to be created.
    QDir(folder).removeRecursively();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ModalAnswerer boxes;
    auto *debug = child<QCheckBox>(window, "enableAudioDebugCheckBox");
    debug->setChecked(true);
    // The box goes back to unchecked, so it shows the recorder's real state, and the single title
    // below shows that this does not raise a second message.
    QVERIFY(!debug->isChecked());
    QVERIFY(!AudioDebugRecorder::instance()->isEnabled());
    QCOMPARE(boxes.titles, QStringList { "Audio Debug" });
    QVERIFY2(boxes.texts.first().contains(folder), qPrintable(boxes.texts.first()));
    // Clears the path again, so that the folder can be created the next time the recorder is
    // enabled.
    QFile::remove(folder);
}

void TestSettingsWindowAudio::closeWritesTheFileOwnerOnlyAndEscapeDoesNot()
{
    m_store->audioSettings.input1 = { kCard, 0, 1, false };
    // Writes a known state first; the later comparisons need a file that differs from what the
    // page is about to change.
    QCOMPARE(m_store->saveToFile(), SettingsManager::SettingsOk);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ChainReceiver chain(window);
    ModalAnswerer boxes;
    // Returns the raw bytes, so even a rewrite with other spacing or key order would be noticed. A
    // file that cannot be opened gives an empty array.
    const auto readIni = [this] {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = readIni();

    child<QComboBox>(window, "sampleRateComboBox")->setCurrentIndex(6); // 44100 Hz
    // Below 50 ms, so this opens the short-buffer warning and sets its flag, which is expected in
    // the file at the end.
    child<QComboBox>(window, "bufferSizeComboBox")->setCurrentIndex(4); // 30 ms
    child<QComboBox>(window, "monitorComboBox")->setCurrentIndex(2); // Speakers
    child<QComboBox>(window, "input1RightChannelComboBox")->setCurrentIndex(0);
    child<QCheckBox>(window, "input1SumToMonoCheckBox")->setChecked(true);
    child<QComboBox>(window, "streamChannelModeComboBox")->setCurrentIndex(0);
    child<QComboBox>(window, "recordChannelModeComboBox")->setCurrentIndex(0);
    child<QComboBox>(window, "duckingDestinationComboBox")->setCurrentIndex(1);
    child<QSpinBox>(window, "duckingEnvelopeReleaseSpinBox")->setValue(4007);
    child<QSpinBox>(window, "signalThresholdSpinBox")->setValue(-30);
    child<QDoubleSpinBox>(window, "silenceDetectionDurationSpinBox")->setValue(7.5);
    child<QCheckBox>(window, "ditheringCheckBox")->setChecked(true);

    // Escape hides the window without the checks and without writing.
    window.show();
    // The key press needs a window that is really on screen, and showing one is asynchronous.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(readIni(), before);

    // A refused close writes nothing either.
    m_store->recordSettings.fileName.clear();
    window.show();
    // close() returns false when the window turns the request down, here because the record file
    // name is empty.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    // Only the last title is compared, because the short-buffer warning came before it.
    QCOMPARE(boxes.titles.last(), QStringLiteral("Missing Record File Name"));
    QCOMPARE(readIni(), before);

    // With a name in place the checks pass and the close writes the file. Changes made before
    // Escape are still in the store, so they are written now.
    m_store->recordSettings.fileName = QStringLiteral("rec.mp3");
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    // Owner read and write, nothing for group and others (the "User" flags
    // repeat the owner's for the running user).
    QCOMPARE(int(QFile::permissions(iniPath())) & 0x7077,
        int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // Read back the way another tool reads INI files.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.RawConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "a = c['AudioSettings']\n"
        "for k in ['sampleRate', 'globalAudioBufferDuration', 'monitorName', "
        "'input1RightChannelIndex', 'input1SumLRToMono', 'streamingChannelMode', "
        "'recordingChannelMode', 'duckingDestination', 'duckingEnvelopeRelease', "
        "'signalThreshold', 'silenceDuration', 'disableDithering', 'bufferSizeWarningShown']:\n"
        "    print(k + '=' + a.get(k, '<missing>'))\n");
    // The script keeps the upper and lower case of the keys, which configparser would otherwise
    // turn to lower case, and takes percent signs literally. A key that is not in the file prints
    // as <missing> instead of ending the script.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), script, iniPath() });
    // Waits up to ten seconds and is also false when the interpreter could not be started, so the
    // test fails here rather than on an empty output.
    QVERIFY(python.waitForFinished(10000));
    // The output ends with a line break; skipping empty parts keeps it from adding an empty last
    // entry.
    const QStringList lines
        = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The values appear in the units of the store: 30 ms as 0.03, the release of 4007 ms as 4.007,
    // and the silence duration of 7.5 s unchanged.
    QCOMPARE(lines,
        (QStringList { "sampleRate=44100", "globalAudioBufferDuration=0.03",
            "monitorName=" + kSpeakers, "input1RightChannelIndex=0", "input1SumLRToMono=true",
            "streamingChannelMode=0", "recordingChannelMode=0", "duckingDestination=1",
            "duckingEnvelopeRelease=4.007", "signalThreshold=-30", "silenceDuration=7.5",
            "disableDithering=true", "bufferSizeWarningShown=true" }));
}

void TestSettingsWindowAudio::failedSaveKeepsTheWindowOpen()
{
    // A folder of its own, so that breaking the path does not touch the settings file the other
    // tests share.
    QTemporaryDir gone;
    const QString path = gone.filePath(QStringLiteral("sub/ORVIX.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The store takes the path while its folder still exists; the folder is removed afterwards, so
    // that it is the save on closing that fails.
    QCOMPARE(m_store->init(path), SettingsManager::SettingsOk);
    m_store->setDefaultSettings();
    QVERIFY(QDir(QFileInfo(path).path()).removeRecursively());
    // A file in the folder's place: not even the owner can write there.
    QFile blocker(QFileInfo(path).path());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QWidget parent;
    SettingsWindow window(&parent);
    window.setPortAudioWrapper(m_wrapper.get());
    window.setSettingsWidgets();
    ModalAnswerer boxes;
    window.show();
    // The settings would be lost if the window closed now, so a failed save refuses the close and
    // leaves the window up.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(boxes.titles, QStringList { "Settings Not Saved" });
    // The box has to pass on the store's own error message, not just a general one.
    QVERIFY2(boxes.texts.first().contains(m_store->getLastErrorMessage()),
        qPrintable(boxes.texts.first()));
    // The store outlives this test, so it is pointed back at the shared file before the temporary
    // folder disappears.
    QCOMPARE(m_store->init(iniPath()), SettingsManager::SettingsOk);
}

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it is included
// below, after the class. Without that include the meta-object would be missing at link time.
ORVIX_TEST_MAIN(TestSettingsWindowAudio)
#include "tst_SettingsWindowAudio.moc"
