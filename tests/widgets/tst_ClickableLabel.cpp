/*
 * Tests a label that behaves like a button, from three sides: input through keys, mouse and
 * accessible actions; layout and painting when it keeps a steady size; and the name a screen
 * reader gets. Input tests count clicked signals, while layout and paint tests install small event
 * filters that count events and pass them on. The painting test sets a steady label beside a plain
 * one as its reference, puts both through the same changes and compares their pixels after each
 * step. Tests that paint or lay out must let the event loop run before they look, since Qt
 * delivers those events later.
 */
#include "TestGuard.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/ClickableLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

// The label that acts as a button: its keys and mouse, its disabled
// behaviour, and the accessible name it borrows from a caption label.
class TestClickableLabel : public QObject
{
    Q_OBJECT

private slots:
    // Has to come before the first accessibility query, because the interface made for an object
    // is cached.
    void initTestCase() { installAccessibleFactory(); }

    // Tab reaches the label, but a mouse click doesn't take the focus away from the widget that
    // has it.
    void reachableByTabOnly()
    {
        ClickableLabel label;
        QCOMPARE(label.focusPolicy(), Qt::TabFocus);
    }

    // Four keys click an enabled label; other keys are left unaccepted so that they can go on to
    // the parent. A disabled label takes Space and Return without clicking, which keeps them from
    // reaching the parent widget.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("space") << int(Qt::Key_Space) << true << 1 << true;
        QTest::newRow("return") << int(Qt::Key_Return) << true << 1 << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 1 << true;
        QTest::newRow("select") << int(Qt::Key_Select) << true << 1 << true;
        QTest::newRow("a letter goes to the label") << int(Qt::Key_A) << true << 0 << false;
        QTest::newRow("disabled space is swallowed") << int(Qt::Key_Space) << false << 0 << true;
        QTest::newRow("disabled return is swallowed") << int(Qt::Key_Return) << false << 0 << true;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QFETCH(bool, accepted);
        QWidget window;
        auto *label = new ClickableLabel(&window);
        label->setText(QStringLiteral("00:12:05"));
        label->setEnabled(enabled);
        QSignalSpy clicked(label, &ClickableLabel::clicked);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // A new event counts as accepted, so the flag is cleared first; what is compared below
        // then comes from the delivery.
        press.setAccepted(false);
        QApplication::sendEvent(label, &press);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(press.isAccepted(), accepted);
    }

    // A steady label keeps the size it was laid out with: a new number no
    // wider lays out nothing around it, a wider text grows it.
    void steadyLabelLaysOutTheWindowOnlyWhenItGrows()
    {
        // The label sits two layouts deep, so a change in its size hint would normally travel up
        // to the window as a layout request. That request is what the test counts.
        QWidget window;
        auto *outer = new QVBoxLayout(&window);
        auto *box = new QWidget(&window);
        outer->addWidget(box);
        outer->addWidget(new QLabel(QStringLiteral("below"), &window));
        auto *inner = new QVBoxLayout(box);
        auto *label = new ClickableLabel(box);
        inner->addWidget(label);
        label->keepSteadySize();
        label->setText(QStringLiteral("Not recording"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Fixed from its first paint on, at the size the layout gave it.
        QTRY_COMPARE(label->minimumSize(), label->maximumSize());
        // The layout requests that fixing the size sent run their course.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The size to hold on to. It belongs to the first text, so the texts set in the loop below
        // have to fit inside it.
        const QSize laidOut = label->size();

        int layouts = 0;
        // Counts layout requests that reach the window. It is declared after the window and so is
        // destroyed first, which also removes it as a filter.
        struct Tap : QObject
        {
            int *count;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::LayoutRequest)
                    ++*count;
                // Returning false lets the event through, so the window still does its layout and
                // the test measures normal behaviour.
                return false;
            }
        } tap;
        tap.count = &layouts;
        window.installEventFilter(&tap);
        for (const char *text : { "00:00:01", "00:00:02", "1.25 MB", "Recording" }) {
            label->setText(QLatin1String(text));
            // Layout requests are posted, not sent at once. Without this step the count would
            // still be 0 even if a text had asked for a layout.
            QCoreApplication::processEvents();
        }
        QCOMPARE(layouts, 0);
        QCOMPARE(label->size(), laidOut);

        // The other half of the rule: a text that doesn't fit must make the label wider, through a
        // real layout, until the whole text has room. This also shows that the counter above
        // works.
        label->setText(QStringLiteral("Not recording, and longer"));
        QTRY_VERIFY(label->width() > laidOut.width());
        QTRY_VERIFY(layouts > 0);
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    // A steady label repaints alone once it has been painted: its new text
    // paints nothing behind it, and the pixels are those of a plain label
    // painted over its group box, after a text, palette, state, style or
    // geometry change alike.
    void steadyLabelRepaintsAloneAndLooksTheSame()
    {
        // Sets one style for the whole application, so the result doesn't depend on the platform's
        // default. The application owns it, and it stays in place for the tests that run after
        // this one.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        // Index 0 is the steady label and index 1 the plain one used as reference, each in a group
        // box of its own. The paint counters use the same indexes.
        ClickableLabel *labels[2];
        QGroupBox *boxes[2];
        int boxPaints[2] = { 0, 0 };
        // Counts paint events of one group box and passes them on. A box that is painted when only
        // its label's text changed means that the label could not repaint alone.
        struct Tap : QObject
        {
            int *count = nullptr;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } taps[2];
        for (int i = 0; i < 2; ++i) {
            boxes[i] = new QGroupBox(QStringLiteral("Recording"), &window);
            auto *inner = new QVBoxLayout(boxes[i]);
            labels[i] = new ClickableLabel(boxes[i]);
            labels[i]->setText(QStringLiteral("Not recording"));
            inner->addWidget(labels[i]);
            inner->addStretch();
            layout->addWidget(boxes[i]);
            taps[i].count = &boxPaints[i];
            boxes[i]->installEventFilter(&taps[i]);
        }
        // Both as wide, so that each lies over the same part of its box.
        const int width = labels[1]->sizeHint().width() + 40;
        for (auto *label : labels)
            label->setFixedWidth(width);
        labels[0]->keepSteadySize();
        window.resize(360, 140);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The steady label switches to opaque painting once it has a copy of what lies behind it,
        // so this attribute tells when it is ready to repaint alone.
        QTRY_VERIFY(labels[0]->testAttribute(Qt::WA_OpaquePaintEvent));

        // The two labels' parts of the window's backing store.
        const auto same = [&](const char *step) {
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // A change of background can make the label drop its copy for a while, so the
            // attribute is waited for rather than checked once.
            if (!QTest::qWaitFor([&] { return labels[0]->testAttribute(Qt::WA_OpaquePaintEvent); })) {
                qWarning("no copy of the background after: %s", step);
                return false;
            }
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // Compared before the pixels, so that a difference in layout is reported as such and
            // not as a difference in painting.
            if (labels[0]->size() != labels[1]->size()) {
                qWarning() << "sizes differ after:" << step << labels[0]->size() << labels[1]->size();
                return false;
            }
            const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
            const qreal ratio = shown.devicePixelRatio();
            // Cuts a label out of the grabbed picture, which is in device pixels. At a ratio of 2,
            // a label of 100 by 20 at (10, 20) is found at (20, 40) with 200 by 40 pixels.
            const auto part = [&](QWidget *w) {
                const QRect r(w->mapTo(&window, QPoint()) * ratio, w->size() * ratio);
                return shown.copy(r).convertToFormat(QImage::Format_RGB32);
            };
            if (part(labels[0]) != part(labels[1])) {
                qWarning("the steady label looks different after: %s", step);
                return false;
            }
            return true;
        };
        const auto both = [&](const auto &change) {
            for (auto *label : labels)
                change(label);
        };

        QVERIFY(same("the first paints"));
        // The first paints draw both boxes in any case, so counting starts after them.
        boxPaints[0] = boxPaints[1] = 0;
        for (const char *text : { "00:00:01", "00:00:02", "1.25 MB", "Recording" }) {
            both([&](ClickableLabel *l) { l->setText(QLatin1String(text)); });
            QVERIFY(same(text));
        }
        // The steady label must not cause a single paint of its box. The plain one must cause
        // some, which proves that the filter sees such paints and that the 0 means something.
        QCOMPARE(boxPaints[0], 0);
        QVERIFY(boxPaints[1] > 0);

        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(40, 44, 52));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        window.setPalette(palette);
        // The text changes right after the palette, before events run, so the label has to repaint
        // while its copy of the background is out of date. An old copy would show the former
        // window colour and differ from the plain label. The steps below work the same way.
        both([](ClickableLabel *l) { l->setText(QStringLiteral("00:00:03")); });
        QVERIFY(same("a palette change"));

        // Palette and style sheet are left in place, so the later steps are checked on top of
        // them.
        both([](ClickableLabel *l) { l->setStyleSheet(QStringLiteral("color: rgb(20, 202, 20);")); });
        both([](ClickableLabel *l) { l->setText(QStringLiteral("00:00:04")); });
        QVERIFY(same("a style sheet"));

        // Disabling a box disables its label as well, so both the background and the text colour
        // change.
        for (auto *box : boxes)
            box->setEnabled(false);
        both([](ClickableLabel *l) { l->setText(QStringLiteral("00:00:05")); });
        QVERIFY(same("a disabled group box"));
        for (auto *box : boxes)
            box->setEnabled(true);

        // Wider margins move the label to another part of its box, so a copy taken at the old
        // place no longer fits.
        for (auto *box : boxes)
            box->layout()->setContentsMargins(30, 30, 30, 30);
        both([](ClickableLabel *l) { l->setText(QStringLiteral("00:00:06")); });
        QVERIFY(same("a move inside the group box"));

        window.resize(520, 200);
        both([](ClickableLabel *l) { l->setText(QStringLiteral("00:00:07")); });
        QVERIFY(same("a window resize"));
    }

    void mousePressClicksAnyButtonButNotWhenDisabled()
    {
        QWidget window;
        auto *label = new ClickableLabel(&window);
        label->setText(QStringLiteral("00:12:05"));
        // The label is in no layout here, so it gets its size by hand; mousePress() without a
        // position aims at the centre of the widget.
        label->resize(80, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(label, &ClickableLabel::clicked);
        QTest::mousePress(label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseRelease(label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1); // the press counts, not the release
        // The right button clicks as well, since the label doesn't tell buttons apart here.
        QTest::mousePress(label, Qt::RightButton);
        QCOMPARE(clicked.count(), 2);
        label->setEnabled(false);
        QTest::mousePress(label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        // The direct call obeys the same rule as the mouse: a disabled label sends no signal.
        label->clickIfEnabled();
        QCOMPARE(clicked.count(), 2);
    }

    // A screen reader hears the caption's text while the caption exists, the
    // name kept from it afterwards, and at last the label's own text.
    void accessibleNameFollowsTheCaptionThenFallsBack()
    {
        QWidget window;
        auto *caption = new QLabel(QStringLiteral("Recording"), &window);
        auto *label = new ClickableLabel(&window);
        label->setText(QStringLiteral("00:12:05"));
        label->setNameLabel(caption);
        // While the caption lives it gives the name, and the label's own text moves to the
        // description, so a screen reader gets both "Recording" and "00:12:05".
        QCOMPARE(label->nameLabel(), caption);
        QCOMPARE(label->accessibleName(), QStringLiteral("Recording"));

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Recording"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("00:12:05"));
        // The name is read from the caption at each query, so a new caption text shows without
        // calling setNameLabel() again.
        caption->setText(QStringLiteral("Recording time"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Recording time"));

        // The label must notice that the caption is gone and not keep a dangling pointer. What
        // remains is the name stored when the caption was set, "Recording", and not the later
        // "Recording time".
        delete caption;
        QVERIFY(!label->nameLabel());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Recording"));
        QCOMPARE(iface->text(QAccessible::Description), QString());
        // With the stored name removed too, the label's own text is the last thing left to serve
        // as a name.
        label->setAccessibleName(QString());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("00:12:05"));

        label->setNameLabel(nullptr);
        QCOMPARE(label->accessibleName(), QString());
    }

    // A screen reader's press goes through the same clicked signal as the keys and the mouse, and
    // a disabled label ignores it: the count stays at 1.
    void accessiblePressActsOnlyWhenEnabled()
    {
        QWidget window;
        auto *label = new ClickableLabel(&window);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY(iface && iface->actionInterface());
        QAccessibleActionInterface *actions = iface->actionInterface();
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QSignalSpy clicked(label, &ClickableLabel::clicked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
        label->setEnabled(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
    }
};

ORVIX_TEST_MAIN(TestClickableLabel)
#include "tst_ClickableLabel.moc"
