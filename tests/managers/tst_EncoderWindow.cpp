#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "managers/EncoderWindow.h"
#include "settings/SettingsManager.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// The encoder manager offscreen: its form, the presets it lists, selecting a
// preset by index and the Save that announces the change.
class TestEncoderWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void presetsAreListedWithTheFirstShown();
    void selectingByIndexShowsThatPresetOrIsRecorded();
    void saveStoresAndAnnouncesAfterClosing();

private:
    void addPreset(const QString &name, Encoder::Codec codec);

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

void TestEncoderWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestEncoderWindow::init()
{
    m_store->setDefaultSettings();
    m_store->encoderSettingsList.clear();
    addPreset(QStringLiteral("MP3 128"), Encoder::MP3);
    addPreset(QStringLiteral("AAC 96"), Encoder::AAC);
    addPreset(QStringLiteral("Archive"), Encoder::WAV);
}

void TestEncoderWindow::addPreset(const QString &name, Encoder::Codec codec)
{
    EncoderSettings preset;
    preset.name = name;
    preset.codec = codec;
    m_store->encoderSettingsList.append(preset);
}

void TestEncoderWindow::presetsAreListedWithTheFirstShown()
{
    QWidget parent;
    EncoderWindow window(&parent);
    QCOMPARE(window.objectName(), QStringLiteral("EncoderWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVIX Encoder Manager"));
    QVERIFY(window.isModal());
    auto *list = window.findChild<QListWidget *>(QStringLiteral("encoderListWidget"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(2)->text(), QStringLiteral("Archive"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("encoderSettingsGroupBox"))->title(),
        QStringLiteral("MP3 128"));
    window.setSaveButtonEnabled(false);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("saveButton"))->isEnabled());
    window.setSaveButtonEnabled(true);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("saveButton"))->isEnabled());
}

void TestEncoderWindow::selectingByIndexShowsThatPresetOrIsRecorded()
{
    QWidget parent;
    EncoderWindow window(&parent);
    // The full list counts, WAV presets included.
    window.selectEncoderSettings(2);
    QCOMPARE(window.currentEncoderIndex(), 2);
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("encoderSettingsGroupBox"))->title(),
        QStringLiteral("Archive"));
    QCOMPARE(window.getLastErrorCode(), 0);
    for (int index : { 3, -1 }) {
        window.selectEncoderSettings(index);
        QCOMPARE(window.currentEncoderIndex(), 2);
        QCOMPARE(window.getLastErrorCode(), 1);
        QVERIFY(window.getLastErrorMessage().endsWith(
            QStringLiteral("Encoder index %1 does not exist").arg(index)));
    }
}

void TestEncoderWindow::saveStoresAndAnnouncesAfterClosing()
{
    QWidget parent;
    EncoderWindow window(&parent);
    window.show();
    bool hiddenWhenAnnounced = false;
    connect(&window, &EncoderWindow::encoderSettingsChangedSignal, this,
        [&] { hiddenWhenAnnounced = !window.isVisible(); });
    QSignalSpy changed(&window, &EncoderWindow::encoderSettingsChangedSignal);
    ModalAnswerer answerer;
    window.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(hiddenWhenAnnounced);
    QVERIFY(answerer.titles.isEmpty());

    // Closing with nothing changed asks nothing.
    window.show();
    window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(answerer.titles.isEmpty());
    QCOMPARE(changed.count(), 1);
}

ORVIX_TEST_MAIN(TestEncoderWindow)
#include "tst_EncoderWindow.moc"
