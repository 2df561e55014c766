#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "settings/SettingsManager.h"
#include "stations/StreamerWindow.h"
#include "streaming/ServerType.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// The station manager offscreen: which servers and presets it offers, the
// indexes it hands the main window, the RTMP codec warning and the Save that
// announces the change.
class TestStreamerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stationsShowTheirServerAndAnEncodedPreset();
    void openButtonsNameThePositionInTheFullLists();
    void rtmpWithoutAacIsWarnedAbout();
    void choicesStayInTheWorkingCopyUntilSave();
    void listsFollowTheOtherManagersSaves();

private:
    template <typename T> T *child(StreamerWindow &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

namespace {

SettingsManager::ServerSettings server(const QString &name, ServerType type)
{
    SettingsManager::ServerSettings s;
    s.name = name;
    s.serverType = int(type);
    return s;
}

EncoderSettings preset(const QString &name, Encoder::Codec codec)
{
    EncoderSettings p;
    p.name = name;
    p.codec = codec;
    return p;
}

SettingsManager::StationSettings station(
    const QString &name, const QString &serverName, const QString &encoderName)
{
    SettingsManager::StationSettings s;
    s.name = name;
    s.serverName = serverName;
    s.encoderName = encoderName;
    return s;
}

} // namespace

void TestStreamerWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestStreamerWindow::init()
{
    m_store->setDefaultSettings();
    m_store->serverSettingsList
        = { server("Icecast", ServerType::Icecast), server("Video", ServerType::Rtmp) };
    m_store->encoderSettingsList = { preset("Archive", Encoder::WAV),
        preset("MP3 128", Encoder::MP3), preset("AAC 96", Encoder::AAC) };
    m_store->stationSettingsList
        = { station("Main", "Icecast", "MP3 128"), station("Second", "Video", "AAC 96") };
}

void TestStreamerWindow::stationsShowTheirServerAndAnEncodedPreset()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVIX Station Manager"));
    QVERIFY(window.isModal());
    auto *list = child<QListWidget>(window, "streamerListWidget");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentRow(), 0);
    auto *encoders = child<QComboBox>(window, "encoderComboBox");
    QCOMPARE(encoders->count(), 2);
    QCOMPARE(encoders->itemText(0), QStringLiteral("MP3 128"));
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->currentText(), QStringLiteral("Icecast"));
    QCOMPARE(encoders->currentText(), QStringLiteral("MP3 128"));
    QCOMPARE(child<QGroupBox>(window, "streamerSettingsGroupBox")->title(), QStringLiteral("Main"));

    list->setCurrentRow(1);
    QCOMPARE(window.currentStreamerRow, 1);
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->currentText(), QStringLiteral("Video"));
    QCOMPARE(encoders->currentText(), QStringLiteral("AAC 96"));
}

void TestStreamerWindow::openButtonsNameThePositionInTheFullLists()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy servers(&window, &StreamerWindow::openServerManagerButtonClicked);
    QSignalSpy encoders(&window, &StreamerWindow::openEncoderManagerButtonClicked);
    child<QPushButton>(window, "openServerManagerButton")->click();
    child<QPushButton>(window, "openEncoderManagerButton")->click();
    QCOMPARE(servers.takeFirst().at(0).toInt(), 0);
    // The WAV preset before it is not offered but still counts.
    QCOMPARE(encoders.takeFirst().at(0).toInt(), 1);

    m_store->serverSettingsList.clear();
    window.updateServerListSlot();
    child<QPushButton>(window, "openServerManagerButton")->click();
    QCOMPARE(servers.takeFirst().at(0).toInt(), -1);
}

void TestStreamerWindow::rtmpWithoutAacIsWarnedAbout()
{
    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    auto *warning = child<QLabel>(window, "rtmpCodecWarningLabel");
    QVERIFY(!warning->isVisible());
    child<QComboBox>(window, "serverComboBox")->setCurrentIndex(1);
    QVERIFY(warning->isVisible());
    QCOMPARE(window.workingStationList().first().serverName, QStringLiteral("Video"));
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(1);
    QVERIFY(!warning->isVisible());
}

void TestStreamerWindow::choicesStayInTheWorkingCopyUntilSave()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy changed(&window, &StreamerWindow::streamerSettingsChangedSignal);
    window.show();
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(1);
    QCOMPARE(m_store->stationSettingsList.first().encoderName, QStringLiteral("MP3 128"));
    child<QPushButton>(window, "cancelButton")->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.workingStationList().first().encoderName, QStringLiteral("MP3 128"));

    window.show();
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(1);
    window.setSaveButtonEnabled(false);
    QVERIFY(!child<QPushButton>(window, "saveButton")->isEnabled());
    window.setSaveButtonEnabled(true);
    child<QPushButton>(window, "saveButton")->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_store->stationSettingsList.first().encoderName, QStringLiteral("AAC 96"));

    // Closing with a change asks; "Discard Changes" keeps the store.
    window.show();
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(0);
    ModalAnswerer answerer({ QStringLiteral("Discard Changes") });
    window.close();
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("Do you want to save your changes before closing?") });
    QCOMPARE(m_store->stationSettingsList.first().encoderName, QStringLiteral("AAC 96"));
    QCOMPARE(window.workingStationList().first().encoderName, QStringLiteral("AAC 96"));
}

void TestStreamerWindow::listsFollowTheOtherManagersSaves()
{
    QWidget parent;
    StreamerWindow window(&parent);
    m_store->serverSettingsList.prepend(server("Backup", ServerType::Shoutcast));
    m_store->encoderSettingsList.append(preset("Opus 64", Encoder::OPUS));
    window.updateServerListSlot();
    window.updateEncoderListSlot();
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->count(), 3);
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->currentText(), QStringLiteral("Icecast"));
    QCOMPARE(child<QComboBox>(window, "encoderComboBox")->count(), 3);
    QCOMPARE(child<QComboBox>(window, "encoderComboBox")->currentText(), QStringLiteral("MP3 128"));
}

ORVIX_TEST_MAIN(TestStreamerWindow)
#include "tst_StreamerWindow.moc"
