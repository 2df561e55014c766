#include "TestGuard.h"

#include "settings/SettingsManager.h"
#include "stations/SchedulerWindow.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// The scheduler window offscreen: the schedules it lists, the station check
// list that follows the station manager, and the Save that announces the
// change.
class TestSchedulerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void schedulesAreListedWithTheirStations();
    void stationListFollowsTheStationManager();
    void editsReachTheStoreOnlyWithSave();
    void reloadWaitsWhileTheWindowIsOpen();

private:
    template <typename T> T *child(SchedulerWindow &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }
    static QStringList checked(QListWidget *list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() == Qt::Checked)
                names << list->item(row)->text();
        }
        return names;
    }

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

void TestSchedulerWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestSchedulerWindow::init()
{
    m_store->setDefaultSettings();
    SettingsManager::StationSettings a;
    a.name = QStringLiteral("Main");
    SettingsManager::StationSettings b;
    b.name = QStringLiteral("Second");
    m_store->stationSettingsList = { a, b };
    SettingsManager::SchedulerSettings morning;
    morning.name = QStringLiteral("Morning");
    morning.streamerList = { QStringLiteral("Second") };
    SettingsManager::SchedulerSettings evening;
    evening.name = QStringLiteral("Evening");
    evening.isEnabled = true;
    m_store->schedulerSettingsList = { morning, evening };
}

void TestSchedulerWindow::schedulesAreListedWithTheirStations()
{
    QWidget parent;
    SchedulerWindow window(&parent);
    QCOMPARE(window.objectName(), QStringLiteral("SchedulerWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVIX Scheduler Manager"));
    QVERIFY(window.isModal());
    auto *schedules = child<QListWidget>(window, "schedulerListWidget");
    QCOMPARE(schedules->count(), 2);
    QCOMPARE(schedules->currentRow(), 0);
    QCOMPARE(
        child<QGroupBox>(window, "schedulerSettingsGroupBox")->title(), QStringLiteral("Morning"));
    QVERIFY(!child<QGroupBox>(window, "schedulerGroupBox")->isChecked());
    auto *stations = child<QListWidget>(window, "streamerListWidget");
    QCOMPARE(stations->count(), 2);
    QCOMPARE(checked(stations), QStringList { QStringLiteral("Second") });

    schedules->setCurrentRow(1);
    QCOMPARE(window.currentSchedulerRow, 1);
    QVERIFY(child<QGroupBox>(window, "schedulerGroupBox")->isChecked());
    QVERIFY(checked(stations).isEmpty());
}

void TestSchedulerWindow::stationListFollowsTheStationManager()
{
    QWidget parent;
    SchedulerWindow window(&parent);
    SettingsManager::StationSettings third;
    third.name = QStringLiteral("Third");
    m_store->stationSettingsList.append(third);
    window.updateStreamerListSlot();
    auto *stations = child<QListWidget>(window, "streamerListWidget");
    QCOMPARE(stations->count(), 3);
    QCOMPARE(stations->item(2)->text(), QStringLiteral("Third"));
    QCOMPARE(checked(stations), QStringList { QStringLiteral("Second") });
}

void TestSchedulerWindow::editsReachTheStoreOnlyWithSave()
{
    QWidget parent;
    SchedulerWindow window(&parent);
    QSignalSpy changed(&window, &SchedulerWindow::schedulerSettingsChangedSignal);
    window.show();
    auto *stations = child<QListWidget>(window, "streamerListWidget");
    stations->item(0)->setCheckState(Qt::Checked);
    child<QGroupBox>(window, "schedulerGroupBox")->setChecked(true);
    emit child<QGroupBox>(window, "schedulerGroupBox")->clicked(true);
    QCOMPARE(
        window.workingSchedulerList().first().streamerList, (QStringList { "Second", "Main" }));
    QVERIFY(window.workingSchedulerList().first().isEnabled);
    QVERIFY(!m_store->schedulerSettingsList.first().isEnabled);

    child<QPushButton>(window, "saveButton")->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_store->schedulerSettingsList.first().isEnabled);
    QCOMPARE(
        m_store->schedulerSettingsList.first().streamerList, (QStringList { "Second", "Main" }));
}

void TestSchedulerWindow::reloadWaitsWhileTheWindowIsOpen()
{
    QWidget parent;
    SchedulerWindow window(&parent);
    m_store->schedulerSettingsList.first().isEnabled = true;
    window.show();
    window.reloadSchedulerSettings();
    QVERIFY(!window.workingSchedulerList().first().isEnabled);
    window.hide();
    window.reloadSchedulerSettings();
    QVERIFY(window.workingSchedulerList().first().isEnabled);
    QVERIFY(child<QGroupBox>(window, "schedulerGroupBox")->isChecked());
}

ORVIX_TEST_MAIN(TestSchedulerWindow)
#include "tst_SchedulerWindow.moc"
