#include "TestGuard.h"

#include "broadcast/RecordingService.h"
#include "foundation/ActionErrorReporter.h"
#include "settings/SettingsManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// The recording's state as the recording panel shows it, with no panel: the
// texts, styles and tool tips of each status, the announcements it asks for,
// and the info's views.
class TestRecordingService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void statusShowsItselfAndAsksForItsAnnouncement_data();
    void statusShowsItselfAndAsksForItsAnnouncement();
    void infoViewsCycleAndTheNewViewIsAnnounced();
    void aScheduleNoteStaysUntilTheRecordingStarts();

private:
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
    ActionErrorReporter m_errors;
};

void TestRecordingService::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestRecordingService::init()
{
    m_store->setDefaultSettings();
}

void TestRecordingService::statusShowsItselfAndAsksForItsAnnouncement_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("announced");
    const QString plain = QStringLiteral("color: palette(window-text);");
    QTest::newRow("scheduled") << 0 << 2 << "Scheduled" << "QLabel { color: rgb(0, 0, 255); }"
                               << "Recording scheduled";
    QTest::newRow("schedule dropped") << 2 << 0 << "Not recording" << plain << QString();
    QTest::newRow("started") << 0 << 1 << "Recording" << "color: rgb(20, 202, 20);"
                             << "Recording started";
    QTest::newRow("stopped") << 1 << 0 << "Not recording" << plain << "Recording stopped";
}

void TestRecordingService::statusShowsItselfAndAsksForItsAnnouncement()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, info);
    QFETCH(QString, style);
    QFETCH(QString, announced);
    RecordingService recording(m_store, &m_errors, {});
    recording.setRecordingState(from);
    QSignalSpy changes(&recording, &RecordingService::infoChanged);
    QSignalSpy announcements(&recording, &RecordingService::announcementRequested);
    recording.setRecordingStatus(to);
    QCOMPARE(recording.recordingStatus(), to);
    QCOMPARE(recording.infoText(), info);
    QCOMPARE(recording.infoStyle(), style);
    QCOMPARE(recording.descriptionText(), QStringLiteral("Recording Status"));
    QVERIFY(!changes.isEmpty());
    QCOMPARE(announcements.size(), announced.isEmpty() ? 0 : 1);
    if (!announced.isEmpty())
        QCOMPARE(announcements.first().first().toString(), announced);
    // The same status again changes nothing and says nothing.
    changes.clear();
    recording.setRecordingStatus(to);
    QVERIFY(changes.isEmpty());
    QCOMPARE(announcements.size(), announced.isEmpty() ? 0 : 1);
}

void TestRecordingService::infoViewsCycleAndTheNewViewIsAnnounced()
{
    RecordingService recording(m_store, &m_errors, {});
    QSignalSpy announcements(&recording, &RecordingService::announcementRequested);
    int &view = m_store->recordSettings.infoLabelType;
    view = SettingsManager::InfoLabelStatus;
    const QList<std::pair<int, QString>> cycle = {
        { SettingsManager::InfoLabelTime, QStringLiteral("Recording Time") },
        { SettingsManager::InfoLabelData, QStringLiteral("Recording Data") },
        { SettingsManager::InfoLabelStatus, QStringLiteral("Recording Status") },
    };
    for (const auto &[next, caption] : cycle) {
        recording.onRecordingInfoLabelClicked();
        QCOMPARE(view, next);
        QCOMPARE(recording.descriptionText(), caption);
        QTRY_COMPARE(announcements.size(), 1);
        QCOMPARE(announcements.takeFirst().first().toString(),
            caption + QStringLiteral(": Not recording"));
    }
}

void TestRecordingService::aScheduleNoteStaysUntilTheRecordingStarts()
{
    RecordingService recording(m_store, &m_errors, {});
    recording.setRecordingStatus(2);
    QSignalSpy changes(&recording, &RecordingService::infoChanged);
    recording.setInfoToolTip(QStringLiteral("Scheduled for: 01.03.26 13:00:00"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(recording.infoToolTip(), QStringLiteral("Scheduled for: 01.03.26 13:00:00"));
    recording.setRecordingStatus(2);
    QCOMPARE(recording.infoToolTip(), QStringLiteral("Scheduled for: 01.03.26 13:00:00"));
    recording.setRecordingStatus(1);
    QVERIFY(recording.infoToolTip().isEmpty());
}

// No widget can exist here.
ORVIX_TEST_MAIN_APP(TestRecordingService, QCoreApplication)
#include "tst_RecordingService.moc"
