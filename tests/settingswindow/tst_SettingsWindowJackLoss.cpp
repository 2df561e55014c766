// The Audio page when the JACK server under the chosen device goes away: a
// device search or another sample rate comes back within seconds instead of
// waiting on the library, the device's roles fall to "None" with one notice,
// and nothing aborts; once the server runs again, a search lists its device
// and a stream of it runs, without a restart. Each case runs in a child copy
// of this test, so that a hang or an abort there fails the case rather than
// blocking it.

#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "effectswindow/MixerWindow.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/VUMeterWidget.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");
const char *const kScenarioVariable = "ORVIX_TEST_JACK_LOSS_SCENARIO";
} // namespace

class TestSettingsWindowJackLoss : public QObject
{
    Q_OBJECT

private slots:
    void theWindowAnswersWhenTheServerGoesAway_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("device search") << QStringLiteral("search");
        QTest::newRow("sample rate") << QStringLiteral("rate");
        // The server's device is listed but unused.
        QTest::newRow("unused device search") << QStringLiteral("unused");
    }

    void theWindowAnswersWhenTheServerGoesAway()
    {
        if (qEnvironmentVariableIsSet(kScenarioVariable))
            QSKIP("runs in the parent");
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QFETCH(QString, scenario);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kScenarioVariable), scenario);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), { "lostServer" });
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(60000);
        if (!ended) {
            child.kill();
            child.waitForFinished(5000);
        }
        const QString out = QString::fromUtf8(child.readAll());
        QVERIFY2(ended, qPrintable("the case did not end within 60 s:\n" + out.right(4000)));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
            qPrintable(out.right(4000)));
        QVERIFY2(out.contains("PASS   : TestSettingsWindowJackLoss::lostServer()"),
            qPrintable(out.right(4000)));
    }

    // The case itself, in the child.
    void lostServer()
    {
        const QString scenario = qEnvironmentVariable(kScenarioVariable);
        if (scenario.isEmpty())
            QSKIP("runs in a child of the test");
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        FakeMidiBackend midi;
        DeviceSetup::setMidiBackend(&midi);
        AppLook::loadFonts();
        QTemporaryDir dir;
        {
            QSettings ini(dir.filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            const QString device = scenario == QLatin1String("unused") ? QString() : kJackDevice;
            ini.setValue("AudioSettings/input1Name", device);
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", device);
            ini.setValue("AudioSettings/sampleRate", 48000);
            ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = dir.path();
        auto window = std::make_unique<MainWindow>(args);
        SettingsWindow *settingsWindow = window->toolWindows()->settingsWindow();
        QVERIFY(settingsWindow);
        auto *input1 = settingsWindow->findChild<QComboBox *>("input1ComboBox");
        auto *monitor = settingsWindow->findChild<QComboBox *>("monitorComboBox");
        auto *rate = settingsWindow->findChild<QComboBox *>("sampleRateComboBox");
        auto *search = settingsWindow->findChild<QPushButton *>("audioSearchDevicesButton");
        QVERIFY(input1 && monitor && rate && search);
        QVERIFY(input1->findText(kJackDevice) > 0);
        SettingsManager *store = SettingsManager::instance();
        if (scenario == QLatin1String("unused")) {
            jack.stop();
            ModalAnswerer boxes;
            QElapsedTimer answering;
            answering.start();
            search->click();
            QVERIFY2(answering.elapsed() < 10000, qPrintable(QString::number(answering.elapsed())));
            QCOMPARE(input1->findText(kJackDevice), -1);
            QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
            window->close();
            return;
        }
        QCOMPARE(input1->currentText(), kJackDevice);
        // The device search loses the server twice, so the library started
        // anew is watched for a loss as the first one was.
        const int rounds = scenario == QLatin1String("search") ? 2 : 1;
        QElapsedTimer answering;
        for (int round = 0; round < rounds; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(!jack.clientPort("in").isEmpty(), 10000);
            jack.stop();
            ModalAnswerer boxes;
            answering.start();
            if (scenario == QLatin1String("search"))
                search->click();
            else
                rate->setCurrentIndex(rate->findText(QStringLiteral("44100 Hz")));
            QVERIFY2(answering.elapsed() < 10000, qPrintable(QString::number(answering.elapsed())));

            QTRY_VERIFY_WITH_TIMEOUT(store->audioSettings.input1.name.isEmpty()
                    && store->audioSettings.monitor.name.isEmpty(),
                5000);
            QCOMPARE(input1->currentIndex(), 0);
            QCOMPARE(monitor->currentIndex(), 0);
            QCOMPARE(input1->findText(kJackDevice), -1);
            QCOMPARE(boxes.titles.count(QStringLiteral("Audio Device Lost")), 1);
            QVERIFY2(boxes.titles.size() == 1, qPrintable(boxes.titles.join(", ")));
            QVERIFY2(boxes.texts.first().contains(QStringLiteral("\"Update device lists\"")),
                qPrintable(boxes.texts.first()));
            if (scenario == QLatin1String("rate"))
                QCOMPARE(store->audioSettings.sampleRate, 44100);
            // A second search finds the rest again without waiting on the lost device.
            answering.restart();
            search->click();
            QVERIFY2(answering.elapsed() < 10000, qPrintable(QString::number(answering.elapsed())));
            QCOMPARE(boxes.titles.size(), 1);

            // The server comes back under its name: a search finds its device
            // again, the roles can take it, and its stream runs.
            const QString serverName = jack.name();
            QVERIFY2(jack.start(), qPrintable(jack.output()));
            QCOMPARE(jack.name(), serverName);
            answering.restart();
            search->click();
            QVERIFY2(answering.elapsed() < 10000, qPrintable(QString::number(answering.elapsed())));
            QVERIFY(input1->findText(kJackDevice) > 0);
            QVERIFY(monitor->findText(kJackDevice) > 0);
            QCOMPARE(boxes.titles.count(QStringLiteral("Audio Device Lost")), 1);
            input1->setCurrentIndex(input1->findText(kJackDevice));
            monitor->setCurrentIndex(monitor->findText(kJackDevice));
            QTRY_COMPARE_WITH_TIMEOUT(store->audioSettings.input1.name, kJackDevice, 5000);
            QCOMPARE(store->audioSettings.monitor.name, kJackDevice);
            QProcess metro;
            metro.start(QStringLiteral("jack_metro"),
                { "-n", "metro", "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" });
            QVERIFY(metro.waitForStarted());
            const auto stopMetro = qScopeGuard([&metro] {
                metro.terminate();
                if (!metro.waitForFinished(3000)) {
                    metro.kill();
                    metro.waitForFinished();
                }
            });
            QVERIFY(jack.connectMetroToInput(10000));
            VUMeterWidget *meter = window->mixerWindow()->getInput1VUMeter();
            // The meter held silence until now: the stream of the fresh
            // library runs.
            if (round == 0)
                QTRY_VERIFY_WITH_TIMEOUT(meter->peakLeftDb() > -30.0, 10000);
        }

        answering.restart();
        window->close();
        window.reset();
        QVERIFY2(answering.elapsed() < 10000, qPrintable(QString::number(answering.elapsed())));
    }
};

ORVIX_TEST_MAIN(TestSettingsWindowJackLoss)
#include "tst_SettingsWindowJackLoss.moc"
