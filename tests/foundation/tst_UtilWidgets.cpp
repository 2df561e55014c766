/*
 * Checks the widget helpers of Util on real widgets: setters that must not emit signals, moving
 * the focus when fields are disabled, widths of combo boxes, font conversion and the drawn globe
 * icon. The largest test is table-driven: each row holds three functions that create a widget,
 * change it quietly and tell whether the change took effect, and one slot runs them while
 * emittedSignals counts what the widget sends. Other slots cover what the table cannot show, such
 * as items without a list, inner controls and signals that must still arrive afterwards.
 */
#include "TestGuard.h"
#include "foundation/ColorScheme.h"
#include "foundation/Util.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

// Rows of the table below carry functions, so the std::function types are declared to the
// meta-type system that QTest::addColumn and QFETCH rely on. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)
Q_DECLARE_METATYPE(std::function<QWidget *()>)
Q_DECLARE_METATYPE(std::function<bool(QWidget *)>)

namespace {

// Counts every signal a widget emits, whatever its name.
int emittedSignals(QObject *object, const std::function<void()> &operation)
{
    // Signals are found through the meta-object, starting at index 0, so those inherited from
    // QWidget and other bases are watched too. The spies must be connected before the operation
    // runs, and what was emitted while the widget was built is not counted.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // These two come from QObject itself and say nothing about a changed value.
        if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed"
            && method.name() != "objectNameChanged")
            spies.push_back(std::make_unique<QSignalSpy>(object, method));
    }
    operation();
    int count = 0;
    for (const auto &spy : spies)
        count += int(spy->count());
    return count;
}

} // namespace

class TestUtilWidgets : public QObject
{
    Q_OBJECT

private slots:
    void quietSettersNeverEmit_data()
    {
        // make returns a new widget that the caller owns, set applies one quiet change and applied
        // checks it. The start state of a row must differ from its target, otherwise a plain
        // setter might not emit either and the row would prove nothing.
        QTest::addColumn<std::function<QWidget *()>>("make");
        QTest::addColumn<std::function<void(QWidget *)>>("set");
        QTest::addColumn<std::function<bool(QWidget *)>>("applied");

        QTest::newRow("spin box") << std::function<QWidget *()>([] { return new QSpinBox; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setValueQuietly(static_cast<QSpinBox *>(w), 7); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QSpinBox *>(w)->value() == 7; });
        QTest::newRow("double spin box") << std::function<QWidget *()>([] { return new QDoubleSpinBox; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setValueQuietly(static_cast<QDoubleSpinBox *>(w), 2.5); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QDoubleSpinBox *>(w)->value() == 2.5; });
        QTest::newRow("slider") << std::function<QWidget *()>([] { return new QSlider; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setValueQuietly(static_cast<QSlider *>(w), 42); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QSlider *>(w)->value() == 42; });
        QTest::newRow("check box") << std::function<QWidget *()>([] { return new QCheckBox; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCheckedQuietly(static_cast<QCheckBox *>(w), true); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QCheckBox *>(w)->isChecked(); });
        QTest::newRow("radio button") << std::function<QWidget *()>([] { return new QRadioButton; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCheckedQuietly(static_cast<QRadioButton *>(w), true); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QRadioButton *>(w)->isChecked(); });
        // A push button ignores setChecked until it is checkable. The cast to QAbstractButton
        // passes it under its base type, so the call is resolved for any kind of button.
        QTest::newRow("checkable button") << std::function<QWidget *()>([] { auto *b = new QPushButton; b->setCheckable(true); return b; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCheckedQuietly(static_cast<QAbstractButton *>(static_cast<QPushButton *>(w)), true); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QPushButton *>(w)->isChecked(); });
        // setCheckable turns a group box on as well, so it is unchecked again to leave the setter
        // something to change.
        QTest::newRow("group box") << std::function<QWidget *()>([] { auto *g = new QGroupBox; g->setCheckable(true); g->setChecked(false); return g; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCheckedQuietly(static_cast<QGroupBox *>(w), true); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QGroupBox *>(w)->isChecked(); });
        QTest::newRow("check state") << std::function<QWidget *()>([] { auto *c = new QCheckBox; c->setTristate(true); return c; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCheckBoxStateQuietly(static_cast<QCheckBox *>(w), Qt::PartiallyChecked); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QCheckBox *>(w)->checkState() == Qt::PartiallyChecked; });
        QTest::newRow("check box checked") << std::function<QWidget *()>([] { return new QCheckBox; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCheckBoxCheckedQuietly(static_cast<QCheckBox *>(w), true); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QCheckBox *>(w)->checkState() == Qt::Checked; });
        // The first item added becomes current, so the combo starts at index 0 and moving to 1 is
        // a real change.
        QTest::newRow("combo index") << std::function<QWidget *()>([] { auto *c = new QComboBox; c->addItems({"a", "b"}); return c; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCurrentIndexQuietly(static_cast<QComboBox *>(w), 1); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QComboBox *>(w)->currentText() == "b"; });
        // Adding to an empty combo moves the current index from -1 to 0, which would normally
        // emit. The 5 is stored as user data and read back with itemData.
        QTest::newRow("combo add") << std::function<QWidget *()>([] { return new QComboBox; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::addItemQuietly(static_cast<QComboBox *>(w), "x", 5); })
            << std::function<bool(QWidget *)>([](QWidget *w) { auto *c = static_cast<QComboBox *>(w); return c->count() == 1 && c->itemData(0) == 5; });
        QTest::newRow("combo clear") << std::function<QWidget *()>([] { auto *c = new QComboBox; c->addItems({"a", "b"}); return c; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::clearQuietly(static_cast<QComboBox *>(w)); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QComboBox *>(w)->count() == 0; });
        // The first page added becomes the current one, so page 1 is a change. The stack owns both
        // labels.
        QTest::newRow("stacked page") << std::function<QWidget *()>([] { auto *s = new QStackedWidget; s->addWidget(new QLabel); s->addWidget(new QLabel); return s; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCurrentIndexQuietly(static_cast<QStackedWidget *>(w), 1); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QStackedWidget *>(w)->currentIndex() == 1; });
        QTest::newRow("list row") << std::function<QWidget *()>([] { auto *l = new QListWidget; l->addItems({"a", "b"}); return l; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCurrentRowQuietly(static_cast<QListWidget *>(w), 1); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->currentRow() == 1; });
        QTest::newRow("list add text") << std::function<QWidget *()>([] { return new QListWidget; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::addItemQuietly(static_cast<QListWidget *>(w), QString("row")); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->count() == 1; });
        QTest::newRow("list add item") << std::function<QWidget *()>([] { return new QListWidget; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::addItemQuietly(static_cast<QListWidget *>(w), new QListWidgetItem("i")); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->item(0)->text() == "i"; });
        QTest::newRow("list clear") << std::function<QWidget *()>([] { auto *l = new QListWidget; l->addItems({"a"}); l->setCurrentRow(0); return l; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::clearQuietly(static_cast<QListWidget *>(w)); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->count() == 0; });
        // From here to the delete row the setter gets only an item, while the spies watch the list
        // that owns it. It is the list that emits itemChanged, so the list is what has to be
        // silenced.
        QTest::newRow("item check state") << std::function<QWidget *()>([] { auto *l = new QListWidget; auto *i = new QListWidgetItem("a", l); i->setCheckState(Qt::Unchecked); return l; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setCheckStateQuietly(static_cast<QListWidget *>(w)->item(0), Qt::Checked); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->item(0)->checkState() == Qt::Checked; });
        QTest::newRow("item text") << std::function<QWidget *()>([] { auto *l = new QListWidget; l->addItem("a"); return l; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setTextQuietly(static_cast<QListWidget *>(w)->item(0), QString("b")); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->item(0)->text() == "b"; });
        QTest::newRow("item flags") << std::function<QWidget *()>([] { auto *l = new QListWidget; l->addItem("a"); return l; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setFlagsQuietly(static_cast<QListWidget *>(w)->item(0), Qt::ItemIsEnabled); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->item(0)->flags() == Qt::ItemIsEnabled; });
        // Row 0 is current, so deleting it makes the list choose another current item, which a
        // plain delete would report.
        QTest::newRow("item delete") << std::function<QWidget *()>([] { auto *l = new QListWidget; l->addItems({"a", "b"}); l->setCurrentRow(0); return l; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::deleteItemQuietly(static_cast<QListWidget *>(w)->item(0)); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QListWidget *>(w)->count() == 1; });
        QTest::newRow("line edit") << std::function<QWidget *()>([] { return new QLineEdit; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setTextQuietly(static_cast<QLineEdit *>(w), QString("t")); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QLineEdit *>(w)->text() == "t"; });
        QTest::newRow("line edit clear") << std::function<QWidget *()>([] { return new QLineEdit("x"); })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::clearQuietly(static_cast<QLineEdit *>(w)); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QLineEdit *>(w)->text().isEmpty(); });
        QTest::newRow("plain text") << std::function<QWidget *()>([] { return new QPlainTextEdit; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setPlainTextQuietly(static_cast<QPlainTextEdit *>(w), "p"); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QPlainTextEdit *>(w)->toPlainText() == "p"; });
        // A new QDateTimeEdit starts at midnight on the first day of 2000, so this time and the
        // date in the next row are real changes.
        QTest::newRow("time") << std::function<QWidget *()>([] { return new QDateTimeEdit; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setTimeQuietly(static_cast<QDateTimeEdit *>(w), QTime(13, 14)); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QDateTimeEdit *>(w)->time() == QTime(13, 14); });
        QTest::newRow("date") << std::function<QWidget *()>([] { return new QDateTimeEdit; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setDateQuietly(static_cast<QDateTimeEdit *>(w), QDate(2024, 3, 5)); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<QDateTimeEdit *>(w)->date() == QDate(2024, 3, 5); });
        // 25 lies above the range, so the value is limited to 10, and still nothing may be
        // emitted.
        QTest::newRow("slider with spin box") << std::function<QWidget *()>([] { auto *s = new SliderSpinBoxWidget; s->setRange(-10, 10); return s; })
            << std::function<void(QWidget *)>([](QWidget *w) { Util::setValueQuietly(static_cast<SliderSpinBoxWidget *>(w), 25.0); })
            << std::function<bool(QWidget *)>([](QWidget *w) { return static_cast<SliderSpinBoxWidget *>(w)->value() == 10.0; });
    }
    void quietSettersNeverEmit()
    {
        QFETCH(std::function<QWidget *()>, make);
        QFETCH(std::function<void(QWidget *)>, set);
        QFETCH(std::function<bool(QWidget *)>, applied);

        // The second pass starts with signals already blocked. Its count is 0 anyway; what it
        // tests is that the setter puts the old state back and does not simply unblock, which
        // would undo a block set by the caller.
        for (const bool blockedBefore : {false, true}) {
            std::unique_ptr<QWidget> widget(make());
            widget->blockSignals(blockedBefore);
            QCOMPARE(emittedSignals(widget.get(), [&] { set(widget.get()); }), 0);
            QVERIFY(applied(widget.get()));
            QCOMPARE(widget->signalsBlocked(), blockedBefore);
        }
    }

    void nullWidgetsAreIgnored()
    {
        // There is nothing to compare: the test passes when every call returns. The casts pick an
        // overload, as a bare nullptr names no widget type.
        Util::setValueQuietly(static_cast<QSpinBox *>(nullptr), 1);
        Util::setValueQuietly(static_cast<SliderSpinBoxWidget *>(nullptr), 1.0);
        Util::setTextQuietly(static_cast<QListWidgetItem *>(nullptr), "x");
        Util::deleteItemQuietly(nullptr);
        Util::setEnabledMovingFocus(nullptr, false, nullptr, true);
        Util::convertFontsToPixelSize(nullptr);
    }

    void comboStillEmitsForTheUser()
    {
        QComboBox combo;
        combo.addItems({"a", "b", "c"});
        QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
        Util::setCurrentIndexQuietly(&combo, 2);
        QCOMPARE(combo.currentText(), QString("c"));
        QCOMPARE(spy.count(), 0);
        // Index 0 was current before the quiet change to 2. This plain call emits once only
        // because the combo really moved and its signals are free again; setting the same index
        // would emit nothing.
        combo.setCurrentIndex(0);
        QCOMPARE(spy.count(), 1);
    }

    void itemsOutsideAList()
    {
        QListWidgetItem item("a");
        item.setCheckState(Qt::Unchecked);
        // Without a list the check state is left alone and a debug message is logged, while text
        // and flags below are still set. ignoreMessage also fails the test when the message does
        // not come.
        QTest::ignoreMessage(QtDebugMsg, "List widget is nullptr");
        Util::setCheckStateQuietly(&item, Qt::Checked);
        QCOMPARE(item.checkState(), Qt::Unchecked);
        Util::setTextQuietly(&item, "b");
        QCOMPARE(item.text(), QString("b"));
        Util::setFlagsQuietly(&item, Qt::ItemIsEnabled);
        QCOMPARE(item.flags(), Qt::ItemIsEnabled);
        Util::deleteItemQuietly(new QListWidgetItem("loose"));
    }

    void sliderSpinBoxInnerControlsFollow()
    {
        SliderSpinBoxWidget w;
        w.setRange(0, 10);
        QSignalSpy outer(&w, &SliderSpinBoxWidget::valueChanged);
        QSignalSpy inner(w.spinBox(), &QDoubleSpinBox::valueChanged);
        Util::setValueQuietly(&w, 4.5);
        QCOMPARE(w.spinBox()->value(), 4.5);
        // The slider counts in thousandths, so 4.5 is 4500, and the 2000 set below reads as 2.0.
        QCOMPARE(w.slider()->value(), 4500);
        QCOMPARE(outer.count(), 0);
        QCOMPARE(inner.count(), 1); // only the composite is blocked
        w.slider()->setValue(2000);
        QCOMPARE(w.value(), 2.0);
        QCOMPARE(w.spinBox()->value(), 2.0);
        // One slider move has to arrive outside as one signal, not two, although the spin box is
        // updated as well.
        QCOMPARE(outer.count(), 1);
        w.setValue(-3);
        QCOMPARE(w.value(), 0.0);
    }

    void focusMovesBeforeDisabling_data()
    {
        QTest::addColumn<bool>("enableFirst");
        QTest::addColumn<bool>("enableSecond");
        QTest::addColumn<bool>("firstEnabledBefore");
        QTest::addColumn<bool>("secondEnabledBefore");
        QTest::addColumn<bool>("firstEnabled");
        QTest::addColumn<bool>("secondEnabled");
        QTest::addColumn<int>("focused"); // 0 none of the two, 1 first, 2 second
        // The second field starts disabled, and a disabled widget cannot take the focus, so it has
        // to be enabled before the focus can move there.
        QTest::newRow("swap: focus follows") << false << true << true << false << false << true << 2;
        QTest::newRow("both disabled: focus not handed back") << false << false << true << true << false << false << 0;
        QTest::newRow("both enabled: focus stays") << true << true << true << false << true << true << 1;
    }
    void focusMovesBeforeDisabling()
    {
        QFETCH(bool, enableFirst);
        QFETCH(bool, enableSecond);
        QFETCH(bool, firstEnabledBefore);
        QFETCH(bool, secondEnabledBefore);
        QFETCH(bool, firstEnabled);
        QFETCH(bool, secondEnabled);
        QFETCH(int, focused);

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit;
        auto *second = new QLineEdit;
        // The third field gives Qt another place to put the focus. Without it, the second field
        // could end up focused merely because it was the only one left.
        auto *other = new QLineEdit;
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(other);
        window.show();
        // hasFocus is true only in the active window, so the test waits for the window and then
        // polls until the focus has arrived.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        // first stays enabled in every row, so it still holds the focus when the helper is called.
        second->setEnabled(secondEnabledBefore);
        first->setEnabled(firstEnabledBefore);

        Util::setEnabledMovingFocus(first, enableFirst, second, enableSecond);
        QCOMPARE(first->isEnabled(), firstEnabled);
        QCOMPARE(second->isEnabled(), secondEnabled);
        if (focused == 1)
            QVERIFY(first->hasFocus());
        else if (focused == 2)
            QVERIFY(second->hasFocus());
        else
            QVERIFY(!first->hasFocus() && !second->hasFocus());
    }

    void comboWidths()
    {
        QComboBox empty;
        Util::fitComboBoxToItems(&empty);
        // With no text to measure only the fixed 40 pixels remain; with items they are added to
        // the widest text.
        QCOMPARE(empty.minimumWidth(), 40);

        QComboBox combo;
        combo.addItems({"short", "a much longer item text"});
        // Measured at run time with the combo's own font, because the pixel width differs between
        // platforms. It serves for the popup below too, which has the same font and the same
        // longest item.
        const int widest = QFontMetrics(combo.font()).horizontalAdvance("a much longer item text");
        Util::fitComboBoxToItems(&combo);
        QCOMPARE(combo.minimumWidth(), widest + 40);

        QComboBox popup;
        popup.addItems({"x", "a much longer item text"});
        Util::setComboBoxPopupWidth(&popup, 6);
        QCOMPARE(popup.minimumContentsLength(), 6);
        QCOMPARE(popup.sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
        QCOMPARE(popup.view()->minimumWidth(), widest + 40);
    }

    void fontsToPixelSize_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // The number is kept and only the unit changes: 10.5 points become 11 pixels after
        // rounding, with no scaling by screen resolution.
        QTest::newRow("10.5 rounds up") << 10.5 << 11;
        QTest::newRow("9.4 rounds down") << 9.4 << 9;
        QTest::newRow("12") << 12.0 << 12;
    }
    void fontsToPixelSize()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QWidget top;
        auto *middle = new QWidget(&top);
        auto *deep = new QLabel(middle);
        auto *fixed = new QLabel(middle);
        QFont f = top.font();
        f.setPointSizeF(points);
        top.setFont(f);
        // A font set in pixels has no point size, and pointSizeF gives -1 for it, so the
        // conversion has to leave it at 17.
        QFont px = fixed->font();
        px.setPixelSize(17);
        fixed->setFont(px);
        // deep sits two levels down and gets a point size of its own. A size it merely inherited
        // would follow the converted top and would not show that the helper reaches it.
        QFont deepFont = deep->font();
        deepFont.setPointSizeF(points);
        deep->setFont(deepFont);

        Util::convertFontsToPixelSize(&top);
        QCOMPARE(top.font().pixelSize(), pixels);
        QCOMPARE(deep->font().pixelSize(), pixels);
        QCOMPARE(fixed->font().pixelSize(), 17);
    }

    void lightModeFollowsChosenScheme()
    {
        ColorScheme::set(ColorScheme::Light);
        QVERIFY(Util::isLightMode());
        ColorScheme::set(ColorScheme::Dark);
        QVERIFY(!Util::isLightMode());
        // An unknown scheme has to count as not light, the same answer as for Dark.
        ColorScheme::set(ColorScheme::Unknown);
        QVERIFY(!Util::isLightMode());
    }

    void globe()
    {
        // A size of 0 is raised to 1; a pixmap without any width would be null and could not be
        // painted on.
        QCOMPARE(Util::globeIcon(0, Qt::white).size(), QSize(1, 1));
        QCOMPARE(Util::globeIcon(1, Qt::white).size(), QSize(1, 1));
        // A clear corner shows that the background stays transparent, and a clear centre that the
        // globe is drawn as lines and not filled.
        const QImage image = Util::globeIcon(64, Qt::red).toImage();
        QCOMPARE(image.size(), QSize(64, 64));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);      // outside the globe
        QCOMPARE(qAlpha(image.pixel(32, 32)), 0);    // the centre is between the lines
        // The coordinates hold for size 64 only. Pixel row 9 covers 9.0 to 10.0, so a line around
        // 8.96 still reaches into it. The test asks just for some coverage, not for a full colour.
        QVERIFY(qAlpha(image.pixel(32, 9)) > 0);     // top of the outline (m = 8.96)
        QVERIFY(qAlpha(image.pixel(20, 24)) > 0);    // upper parallel at y = 24.0
    }
};

ORVIX_TEST_MAIN(TestUtilWidgets)
#include "tst_UtilWidgets.moc"
