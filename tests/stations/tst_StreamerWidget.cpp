/*
 * Puts a Station and its StreamerWidget together without any streaming, changes the station
 * through its setters and reads the result from the panel's labels and buttons, found by object
 * name. Station and panel share the settings store: a station's index picks its record there, and
 * changes to its view and its enabled flag are written back. A fresh single record is set up
 * before each run, so index 0 is valid and index 3 is not. Where time matters, the tests replace
 * the clock of the station or the announcer and move it by hand.
 */
#include "FakeWidgetClock.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "stations/StreamerWidget.h"
#include "widgets/Announcer.h"
#include "widgets/ClickableLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// One station and its panel offscreen: the station's state, the info views
// the panel shows, the enabled flag written into the station record, and a
// station whose record is missing.
class TestStreamerWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void panelTakesItsRecordAndStartsOffline();
    void statesSetTextsButtonsAndTheListenerLabel_data();
    void statesSetTextsButtonsAndTheListenerLabel();
    void clicksCycleTheInfoViewWhileOnAir();
    void dataViewSwitchesToGigabytesAtAMillionKilobytes_data();
    void dataViewSwitchesToGigabytesAtAMillionKilobytes();
    void timeViewCountsHoursPastTwoDigits_data();
    void timeViewCountsHoursPastTwoDigits();
    void onAirTicksRestyleTheInfoLabelOnlyOnAChange();
    void outroDisablesDisconnectUntilTheNextState();
    void disablingIsRefusedUnlessOffline();
    void panelWithoutARecordKeepsTheFormAndReports();
    void onlyThreeChangesAreAnnounced();
    void aHeldBackStationSaysWhyUntilItsStateMovesOn();

private:
    // Returns null for an unknown name, and callers use the result unchecked, so the name must
    // equal the child's object name.
    QLabel *label(StreamerWidget &panel, const char *name)
    {
        return panel.findChild<QLabel *>(QLatin1String(name));
    }
    QPushButton *button(StreamerWidget &panel, const char *name)
    {
        return panel.findChild<QPushButton *>(QLatin1String(name));
    }

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

void TestStreamerWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// Runs before each test function and each data row, so changes to a record do not reach the next
// run.
void TestStreamerWidget::init()
{
    m_store->setDefaultSettings();
    SettingsManager::StationSettings station;
    station.name = QStringLiteral("Main");
    station.serverName = QStringLiteral("Icecast");
    station.encoderName = QStringLiteral("MP3 128");
    // Replaces the whole list, leaving a single record at index 0.
    m_store->stationSettingsList = { station };
}

void TestStreamerWidget::panelTakesItsRecordAndStartsOffline()
{
    // Set to the opposite of what the test switches on later, and before the station is built, so
    // that the value can be seen to come from the record.
    m_store->stationSettingsList.first().isEnabled = false;
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    QCOMPARE(panel.objectName(), QStringLiteral("streamerWidget"));
    // Construction alone makes no encoder, thread or streamer.
    QVERIFY(!station.encoder && !station.encoderThread && !station.streamer);
    QCOMPARE(panel.findChild<QGroupBox *>(QStringLiteral("streamerGroupBox"))->title(),
        QStringLiteral("Main [ Icecast | MP3 128 ]"));
    QVERIFY(!station.isStationEnabled());
    QVERIFY(!panel.findChild<QGroupBox *>(QStringLiteral("streamerGroupBox"))->isChecked());
    QCOMPARE(station.stationState(), StationState::Offline);
    QVERIFY(station.isIdle() && !station.isActive() && !station.isConnected());
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("Offline"));
    QCOMPARE(label(panel, "listenersLabel")->text(), QStringLiteral("N/A"));
    // -1 means no count is known, which the label shows as N/A.
    QCOMPARE(station.listenerCount(), -1);
    QVERIFY(qobject_cast<ClickableLabel *>(label(panel, "infoLabel")));

    // The title has the form name [ server | encoder ] and follows a change of the server at once.
    station.setServerName(QStringLiteral("Backup"));
    QCOMPARE(panel.findChild<QGroupBox *>(QStringLiteral("streamerGroupBox"))->title(),
        QStringLiteral("Main [ Backup | MP3 128 ]"));
    // One call reaches both the stored record and the check box.
    station.setStationEnabled(true);
    QVERIFY(m_store->stationSettingsList.first().isEnabled);
    QVERIFY(panel.findChild<QGroupBox *>(QStringLiteral("streamerGroupBox"))->isChecked());

    // The buttons only send a request and leave the state alone, so the test has to change the
    // state itself.
    QSignalSpy connectSpy(&station, &Station::connectRequested);
    QSignalSpy disconnectSpy(&station, &Station::disconnectRequested);
    button(panel, "connectButton")->click();
    QCOMPARE(connectSpy.count(), 1);
    // Disconnect is disabled while the station is offline, and click() does nothing on a disabled
    // button, so the state must move on before the next click.
    station.setStationState(StationState::Connecting);
    button(panel, "disconnectButton")->click();
    QCOMPARE(disconnectSpy.count(), 1);
}

void TestStreamerWidget::statesSetTextsButtonsAndTheListenerLabel_data()
{
    // Holds the numeric value of StationState: 0 offline, 1 connecting, 2 connected, 3 scheduled.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("value");
    // Disconnect is expected to be the exact opposite, so one column serves both buttons.
    QTest::addColumn<bool>("connectEnabled");
    QTest::addColumn<QString>("colour");
    QTest::newRow("connecting") << 1 << "Connecting" << false << "rgb(255, 165, 0)";
    QTest::newRow("connected") << 2 << "On Air" << false << "rgb(20, 202, 20)";
    QTest::newRow("scheduled") << 3 << "Scheduled" << true << "rgb(0, 0, 255)";
    // Offline takes the palette's text colour instead of a fixed one, so it follows the theme.
    QTest::newRow("offline") << 0 << "Offline" << true << "palette(window-text)";
}

void TestStreamerWidget::statesSetTextsButtonsAndTheListenerLabel()
{
    QFETCH(int, state);
    QFETCH(QString, value);
    QFETCH(bool, connectEnabled);
    QFETCH(QString, colour);
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    station.setListenerCount(5);
    // A count shows whatever the state; the label rule asks for Connected.
    QCOMPARE(label(panel, "listenersLabel")->text(), QStringLiteral("5"));
    station.setStationState(StationState(state));
    // Polled, so the test also passes if the text is updated a little later than the state.
    QTRY_COMPARE(label(panel, "infoLabel")->text(), value);
    QVERIFY(label(panel, "infoLabel")->styleSheet().contains(colour));
    QCOMPARE(button(panel, "connectButton")->isEnabled(), connectEnabled);
    QCOMPARE(button(panel, "disconnectButton")->isEnabled(), !connectEnabled);
    // From here on the count depends on the state: with 5 listeners, state 2 shows "5" and the
    // others N/A. Switching it off again gives N/A even when connected.
    station.setListenerCountShown(true);
    QCOMPARE(label(panel, "listenersLabel")->text(),
        state == 2 ? QStringLiteral("5") : QStringLiteral("N/A"));
    station.setListenerCountShown(false);
    QCOMPARE(label(panel, "listenersLabel")->text(), QStringLiteral("N/A"));
    // A scheduled station does not count as active, although it is not offline either.
    QCOMPARE(station.isActive(), state == 1 || state == 2);
}

void TestStreamerWidget::clicksCycleTheInfoViewWhileOnAir()
{
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    station.setStationState(StationState::Connected);
    QTRY_COMPARE(label(panel, "infoLabel")->text(), QStringLiteral("On Air"));
    QCOMPARE(label(panel, "infoDescriptionLabel")->text(), QStringLiteral("Stream Status"));

    // Each click moves one view on, from status to time to data and back to status, and writes the
    // choice into the station's record as well.
    QTest::mouseClick(label(panel, "infoLabel"), Qt::LeftButton);
    QCOMPARE(station.infoLabelType(), SettingsManager::InfoLabelTime);
    QCOMPARE(
        m_store->stationSettingsList.first().infoLabelType, int(SettingsManager::InfoLabelTime));
    QCOMPARE(label(panel, "infoDescriptionLabel")->text(), QStringLiteral("Stream Time"));
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("00:00:00"));

    // Whole kilobytes of 1000 bytes are counted: 1999 bytes give 1 kB. That is 0.001 MB, which two
    // decimals show as 0.00 MB.
    station.addStreamedBytes(1999);
    QCOMPARE(station.streamedKBytes(), 1);
    QTest::mouseClick(label(panel, "infoLabel"), Qt::LeftButton);
    QCOMPARE(label(panel, "infoDescriptionLabel")->text(), QStringLiteral("Stream Data"));
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("0.00 MB"));
    QTest::mouseClick(label(panel, "infoLabel"), Qt::LeftButton);
    QCOMPARE(station.infoLabelType(), SettingsManager::InfoLabelStatus);
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("On Air"));

    // Entering Connected again starts the counts from zero.
    station.setStationState(StationState::Connected);
    QCOMPARE(station.streamedKBytes(), 0);
    // The real clock runs here and may pass a full second between the two lines, so 1 is accepted
    // too.
    QVERIFY(station.connectedSeconds() <= 1);
}

void TestStreamerWidget::dataViewSwitchesToGigabytesAtAMillionKilobytes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kilobytes");
    // The unit is chosen from the whole kilobytes, before rounding: 999999900 bytes are 999999 kB,
    // still below the limit, and 999.999 MB is then rounded to 1000.00 MB.
    QTest::newRow("just below") << quint64(999999900) << "1000.00 MB" << 999999;
    QTest::newRow("one million kB") << quint64(1000000000) << "1.00 GB" << 1000000;
    // 10^12 bytes need 64 bits, while the 10^9 kB they make still fit an int.
    QTest::newRow("a terabyte") << quint64(1000000000000) << "1000.00 GB" << 1000000000;
}

void TestStreamerWidget::dataViewSwitchesToGigabytesAtAMillionKilobytes()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QFETCH(int, kilobytes);
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    // Must come before the bytes are added, since entering Connected sets the count back to zero.
    station.setStationState(StationState::Connected);
    station.addStreamedBytes(bytes);
    station.setInfoLabelType(SettingsManager::InfoLabelData);
    QCOMPARE(label(panel, "infoLabel")->text(), text);
    QCOMPARE(station.streamedKBytes(), kilobytes);
}

void TestStreamerWidget::timeViewCountsHoursPastTwoDigits_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // 3723 s are 3600 + 2 * 60 + 3.
    QTest::newRow("1 h 2 min 3 s") << qint64(3723) << "01:02:03";
    // 360000 / 3600 gives 100: the hours grow to three digits and do not wrap at 24 or 100.
    QTest::newRow("100 hours") << qint64(360000) << "100:00:00";
    QTest::newRow("just connected") << qint64(0) << "00:00:00";
}

void TestStreamerWidget::timeViewCountsHoursPastTwoDigits()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    // The lambda below captures this variable by reference, so moving it moves the station's
    // clock. It is declared before the station and therefore outlives it.
    QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    // Has to be set before Connected, because the start of the connection is taken from the clock
    // in use at that moment.
    station.setDateTimeSource([&now] { return now; });
    station.setStationState(StationState::Connected);
    now = now.addSecs(seconds);
    // Choosing the view also redraws the label, so no tick has to be awaited.
    station.setInfoLabelType(SettingsManager::InfoLabelTime);
    QCOMPARE(label(panel, "infoLabel")->text(), text);
    QCOMPARE(label(panel, "infoDescriptionLabel")->text(), QStringLiteral("Stream Time"));
    QCOMPARE(station.connectedSeconds(), int(seconds));

    // A new connect starts the time again.
    station.setStationState(StationState::Connected);
    station.setInfoLabelType(SettingsManager::InfoLabelTime);
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("00:00:00"));
}

// Counts the style changes a widget goes through.
class StyleChangeCounter : public QObject
{
public:
    // Watches the widget without owning it. Qt drops the filter when the counter is destroyed.
    explicit StyleChangeCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++count;
        // Returning false lets the event go on to the label, which still restyles as usual.
        return false;
    }
    int count = 0;
};

// The info tick runs ten times a second on air: the time it shows changes,
// its colour does not, and a style sheet set again would re-polish the label.
void TestStreamerWidget::onAirTicksRestyleTheInfoLabelOnlyOnAChange()
{
    QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    station.setDateTimeSource([&now] { return now; });
    // Shown before counting starts, so that the styling done for the first show does not end up in
    // the count.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    station.setStationState(StationState::Connected);
    station.setInfoLabelType(SettingsManager::InfoLabelTime);
    QLabel *info = label(panel, "infoLabel");
    const QString green = info->styleSheet();
    // Created after state and view are set, so the count covers what the ticks do and not the
    // changes leading up to them.
    StyleChangeCounter restyles(info);
    for (int i = 1; i <= 5; ++i) {
        now = now.addSecs(1);
        // Calls the timer's slot by name, as a tick would. The loop processes no events, so the
        // real timer cannot add ticks of its own, and each round moves the clock by one second:
        // 00:00:01 up to 00:00:05.
        QVERIFY(QMetaObject::invokeMethod(&panel, "infoTimerTimeoutSlot"));
        QCOMPARE(info->text(), QStringLiteral("00:00:0%1").arg(i));
    }
    QCOMPARE(restyles.count, 0);
    QCOMPARE(info->styleSheet(), green);
    station.setStationState(StationState::Connecting);
    // The counter-check: a state with another colour must be counted, otherwise the zero above
    // would prove nothing.
    QVERIFY(restyles.count > 0);
    QVERIFY(info->styleSheet() != green);
}

void TestStreamerWidget::outroDisablesDisconnectUntilTheNextState()
{
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    station.setStationState(StationState::Connected);
    // During the outro the station is still connected but can no longer be disconnected by hand;
    // during the intro it can.
    station.setSessionJingle(SessionJingleKind::Outro);
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("Outro"));
    QVERIFY(!button(panel, "disconnectButton")->isEnabled());
    station.setSessionJingle(SessionJingleKind::Intro);
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("Intro"));
    QVERIFY(button(panel, "disconnectButton")->isEnabled());
    station.setStationState(StationState::Connecting);
    // Leaving Connected clears the jingle, so the next session does not start with an old one.
    QCOMPARE(station.sessionJingle(), SessionJingleKind::None);
}

void TestStreamerWidget::disablingIsRefusedUnlessOffline()
{
    m_store->stationSettingsList.first().isEnabled = true;
    QWidget top;
    Station station(QStringLiteral("Main"), 0);
    auto *panel = new StreamerWidget(&station, &top);
    auto *box = panel->findChild<QGroupBox *>(QStringLiteral("streamerGroupBox"));
    // Scheduled is enough for a refusal, even though nothing is connected yet.
    station.setStationState(StationState::Scheduled);
    // Has to exist before the signal is sent, since the message box opens while the signal is
    // being handled.
    ModalAnswerer answerer({ QStringLiteral("OK") });
    // setChecked() does not send clicked, which Qt keeps for user actions, so both steps together
    // stand for a user's click.
    box->setChecked(false);
    emit box->clicked(false);
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Station is not offline") });
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("Please disconnect the Station before disabling it.") });
    // The refusal ticks the box again, so that it matches the station, which stayed enabled.
    QVERIFY(box->isChecked());
    QVERIFY(station.isStationEnabled());

    station.setStationState(StationState::Offline);
    box->setChecked(false);
    emit box->clicked(false);
    // Still the one title from before: an offline station is disabled without a question, and the
    // record follows.
    QCOMPARE(answerer.titles.size(), 1);
    QVERIFY(!station.isStationEnabled());
    QVERIFY(!m_store->stationSettingsList.first().isEnabled);
}

void TestStreamerWidget::panelWithoutARecordKeepsTheFormAndReports()
{
    MessageCapture capture;
    // Index 3 lies past the end of the list, which holds a single record.
    Station station(QStringLiteral("Ghost"), 3);
    StreamerWidget panel(&station);
    // With no record there is no server or encoder to name, so the title is the bare station name.
    QCOMPARE(panel.findChild<QGroupBox *>(QStringLiteral("streamerGroupBox"))->title(),
        QStringLiteral("Ghost"));
    QCOMPARE(label(panel, "infoDescriptionLabel")->text(), QStringLiteral("Stream Time"));
    // This value, the caption and the count are the texts the form was built with; no state has
    // been applied over them. That is also why both buttons are enabled, which the states tested
    // above never produce.
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("2102400 MB"));
    QCOMPARE(label(panel, "listenersLabel")->text(), QStringLiteral("256"));
    QVERIFY(button(panel, "connectButton")->isEnabled()
        && button(panel, "disconnectButton")->isEnabled());
    QCOMPARE(station.getLastErrorCode(), -1);
    QVERIFY(station.getLastErrorMessage().endsWith(QStringLiteral("Station index 3 out of range")));
    // Building the station and its panel together logs the problem once, not once for each object.
    QCOMPARE(capture.countContaining(QStringLiteral("Station index 3 out of range")), 1);
    QCOMPARE(station.infoLabelType(), SettingsManager::InfoLabelStatus);
    // Must not fall back on another record: the one at index 0 keeps its view.
    station.setInfoLabelType(SettingsManager::InfoLabelData);
    QCOMPARE(
        m_store->stationSettingsList.first().infoLabelType, int(SettingsManager::InfoLabelStatus));

    // Enabling it reports the same and writes into no record.
    m_store->stationSettingsList.first().isEnabled = true;
    // Tries to switch the flag off, so a write into the wrong record would show as false at index
    // 0.
    station.setStationEnabled(false);
    QVERIFY(station.getLastErrorMessage().contains(QStringLiteral("setStationEnabled")));
    QVERIFY(station.getLastErrorMessage().endsWith(QStringLiteral("Station index 3 out of range")));
    QVERIFY(m_store->stationSettingsList.first().isEnabled);
    // No record was appended to make the index valid.
    QCOMPARE(m_store->stationSettingsList.size(), 1);
}

void TestStreamerWidget::onlyThreeChangesAreAnnounced()
{
    Announcer *announcer = Announcer::instance();
    FakeWidgetClock clock;
    announcer->setAssistiveTechnologyProbe([] { return true; });
    // The announcer is shared and keeps using this local clock, so it is taken away again at the
    // end of the test.
    announcer->setClock(&clock);
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    // Everything queued is spoken once the pacing has run out.
    const auto spoken = [&] {
        // Moving the fake clock by 7 s lets the queue run out without real waiting. An assertive
        // text gets a "!" in front, so one string shows both wording and urgency.
        clock.advanceMs(7000);
        QStringList texts;
        for (const Announcer::Spoken &s : announcer->spokenTexts())
            texts << (s.politeness == Announcer::Assertive ? QStringLiteral("!") : QString())
                    + s.text;
        // Cleared on each call, so a call reports just what was said since the one before.
        announcer->clearSpoken();
        return texts.join(QLatin1Char('|'));
    };
    // Throws away whatever was announced before or during construction.
    spoken();
    station.setStationState(StationState::Connecting);
    station.setStationState(StationState::Scheduled);
    // Neither change touches a connection, so both stay silent.
    QCOMPARE(spoken(), QString());
    station.setStationState(StationState::Connected);
    // Entering Connected twice must be announced once.
    station.setStationState(StationState::Connected);
    QCOMPARE(spoken(), QStringLiteral("Main: connected"));
    station.setStationState(StationState::Connecting);
    // Going from Connected back to Connecting means the connection was lost. This is the assertive
    // case and carries the "!" mark.
    QCOMPARE(spoken(), QStringLiteral("!Main: connection lost, reconnecting"));
    station.setStationState(StationState::Connected);
    spoken();
    // Leaving Connected for Scheduled stays silent, whereas leaving it for Offline, tested next,
    // is announced.
    station.setStationState(StationState::Scheduled);
    QCOMPARE(spoken(), QString());
    station.setStationState(StationState::Connected);
    spoken();
    station.setStationState(StationState::Offline);
    QCOMPARE(spoken(), QStringLiteral("Main: disconnected"));
    // A null clock and an empty probe take the replacements out, so later tests do not inherit
    // them.
    announcer->setClock(nullptr);
    announcer->setAssistiveTechnologyProbe({});
}

void TestStreamerWidget::aHeldBackStationSaysWhyUntilItsStateMovesOn()
{
    Station station(QStringLiteral("Main"), 0);
    StreamerWidget panel(&station);
    station.setStationState(StationState::Connecting);
    const QString note = QStringLiteral("Not on air yet: the receiver is busy.");
    // While connecting, a note changes the label from "Connecting" to "Waiting", and the tool tip
    // gives the reason.
    station.setConnectionNote(note);
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("Waiting"));
    QCOMPARE(label(panel, "infoLabel")->toolTip(), note);
    // Still calling: the reason stays.
    station.setStationState(StationState::Connecting);
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("Waiting"));
    QCOMPARE(station.connectionNote(), note);
    // On air, or given up: the note goes with the wait.
    station.setStationState(StationState::Connected);
    QVERIFY(station.connectionNote().isEmpty());
    QVERIFY(label(panel, "infoLabel")->toolTip().isEmpty());
    station.setStationState(StationState::Connecting);
    // Back in Connecting the label reads "Connecting" again, which shows that the note was dropped
    // and not merely hidden.
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("Connecting"));
    // A note for a station that is not connecting is not shown.
    station.setStationState(StationState::Offline);
    station.setConnectionNote(note);
    QCOMPARE(label(panel, "infoLabel")->text(), QStringLiteral("Offline"));
}

ORVIX_TEST_MAIN(TestStreamerWidget)
#include "tst_StreamerWidget.moc"
