/*
 * Drives a StationStatusWidget directly, with no station behind it, and compares what it shows and
 * which signal leaves it. A slot with a _data partner runs once for each row of that partner's
 * table, and QFETCH reads the columns back by name, so a column's name and type must agree in both
 * slots. Each run builds its own widget, so nothing passes from one row to the next.
 */
#include "TestGuard.h"
#include "stations/StationStatusWidget.h"
#include "widgets/LEDWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The station summary strip: what updateStatus shows for the poll's figures,
// and which signal each button sends.
class TestStationStatusWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSummary_data()
    {
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("listeners");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stations");
        QTest::addColumn<QString>("listenersText");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("statusText");
        // The third figure is the listener count, and -1 means that none was reported. With no
        // station enabled the text is "none active" instead of "0 / 0".
        QTest::newRow("nothing configured")
            << 0 << 0 << -1 << 0 << "Stations: none active"
            << "Listeners: N/A" << QColor(160, 160, 164) << "Offline";
        // The 25 listeners passed in are ignored because the connected figure is 0.
        QTest::newRow("listeners never shown while none is connected")
            << 3 << 0 << 25 << 0 << "Stations: 0 / 3"
            << "Listeners: N/A" << QColor(160, 160, 164) << "Offline";
        // A count of 0 is a real figure and shows as 0, unlike -1. The text puts connected before
        // enabled, the reverse of the argument order: 2 enabled and 1 connected give "1 / 2".
        QTest::newRow("some connected, zero listeners")
            << 2 << 1 << 0 << 2 << "Stations: 1 / 2"
            << "Listeners: 0" << QColor(255, 255, 0) << "Some stations connected";
        QTest::newRow("all connected, no count reported")
            << 2 << 2 << -1 << 3 << "Stations: 2 / 2"
            << "Listeners: N/A" << QColor(0, 255, 0) << "All stations connected";
        QTest::newRow("connecting") << 1 << 0 << -1 << 1 << "Stations: 0 / 1"
                                    << "Listeners: N/A" << QColor(255, 165, 0) << "Connecting...";
        // Status 4 lies outside the known 0 to 3: the LED gets an invalid colour and an empty
        // text, while the counts are still shown.
        QTest::newRow("unknown status") << 1 << 1 << 7 << 4 << "Stations: 1 / 1"
                                        << "Listeners: 7" << QColor() << "";
    }
    void showsTheSummary()
    {
        QFETCH(int, enabled);
        QFETCH(int, connected);
        QFETCH(int, listeners);
        QFETCH(int, status);
        QFETCH(QString, stations);
        QFETCH(QString, listenersText);
        QFETCH(QColor, color);
        QFETCH(QString, statusText);
        StationStatusWidget w;
        // A state left from an earlier poll must not shine through.
        w.updateStatus(5, 5, 99, 3);
        w.updateStatus(enabled, connected, listeners, status);
        QCOMPARE(w.statusLabel()->text(), stations);
        QCOMPARE(w.listenersLabel()->text(), listenersText);
        QCOMPARE(w.statusLed()->color(), color);
        QCOMPARE(w.statusLed()->color().isValid(), color.isValid());
        QCOMPARE(w.statusLed()->toolTip(), statusText);
        // The prefix stays even when the status text is empty.
        QCOMPARE(w.statusLed()->accessibleName(), QStringLiteral("Station status: ") + statusText);
        QCOMPARE(w.statusLabel()->accessibleName(), stations + ", " + listenersText);
        // The LED stays lit in every row, Offline included, so the status is carried by colour and
        // text.
        QCOMPARE(w.statusLed()->state(), int(LEDWidget::On));
    }

    void constructionShowsOffline()
    {
        StationStatusWidget w;
        QCOMPARE(w.objectName(), QStringLiteral("StationStatusWidget"));
        // A plain QWidget subclass paints a style sheet background just when this attribute is
        // set.
        QVERIFY(w.testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(w.statusLabel()->text(), QStringLiteral("Stations: none active"));
        QCOMPARE(w.listenersLabel()->text(), QStringLiteral("Listeners: N/A"));
        QCOMPARE(w.statusLed()->toolTip(), QStringLiteral("Offline"));
        QCOMPARE(w.minimumHeight(), 48);
        QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    void eachButtonSendsItsRequest_data()
    {
        QTest::addColumn<QString>("button");
        // The number is the position of the expected signal in the counts list of the test, so the
        // two orders must stay in step.
        QTest::addColumn<int>("signal");
        QTest::newRow("connect all") << "connectAllButton" << 0;
        QTest::newRow("disconnect all") << "disconnectAllButton" << 1;
        QTest::newRow("main window") << "showMainWindowButton" << 2;
        QTest::newRow("mixer") << "showMixerButton" << 3;
        QTest::newRow("settings") << "showSettingsButton" << 4;
    }
    void eachButtonSendsItsRequest()
    {
        QFETCH(QString, button);
        QFETCH(int, signal);
        StationStatusWidget w;
        QSignalSpy connectAll(&w, &StationStatusWidget::connectAllRequested);
        QSignalSpy disconnectAll(&w, &StationStatusWidget::disconnectAllRequested);
        QSignalSpy mainWindow(&w, &StationStatusWidget::showMainWindowRequested);
        QSignalSpy mixer(&w, &StationStatusWidget::showMixerRequested);
        QSignalSpy settings(&w, &StationStatusWidget::showSettingsRequested);
        auto *b = w.findChild<QPushButton *>(button);
        QVERIFY(b);
        b->click();
        const QList<int> counts { int(connectAll.count()), int(disconnectAll.count()),
            int(mainWindow.count()), int(mixer.count()), int(settings.count()) };
        // Looks at all five signals, so a button wired to two of them fails as well: "mixer" must
        // give 0, 0, 0, 1, 0.
        for (int i = 0; i < counts.size(); ++i)
            QCOMPARE(counts.at(i), i == signal ? 1 : 0);
    }
};

ORVIX_TEST_MAIN(TestStationStatusWidget)
#include "tst_StationStatusWidget.moc"
