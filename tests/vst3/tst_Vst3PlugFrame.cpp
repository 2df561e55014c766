// The editor's frame in the host: a user's resizing outside the view's
// limits brings the container back to them after the event, and a frame that
// goes first (its host let go) leaves the container alone.
#include "BoundedPlugView.h"
#include "TestGuard.h"

#include "vst3/Vst3PlugFrame.h"

#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestVst3PlugFrame : public QObject
{
    Q_OBJECT

private slots:
    void resizeOutsideTheLimitsFollowsTheViewWhileTheFrameLives_data()
    {
        QTest::addColumn<bool>("frameLetGo");
        QTest::addColumn<QSize>("containerAfter");
        QTest::newRow("frame kept: the container takes the view's largest size")
            << false << QSize(400, 300);
        QTest::newRow("frame let go at once: nothing touches the container")
            << true << QSize(900, 700);
    }
    void resizeOutsideTheLimitsFollowsTheViewWhileTheFrameLives()
    {
        QFETCH(bool, frameLetGo);
        QFETCH(QSize, containerAfter);
        BoundedPlugView view(200, 100, 400, 300);
        QWidget container;
        container.resize(200, 100);
        container.show();
        auto frame = std::make_unique<Vst3PlugFrame>();
        frame->attach(&view, &container);

        container.resize(900, 700);
        // The view took the nearest size it allows; the container follows later.
        QCOMPARE(view.sizeChanges(), 1);
        QCOMPARE(container.size(), QSize(900, 700));
        if (frameLetGo)
            frame.reset();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(container.size(), containerAfter);
        vst3::ViewRect rect;
        view.getSize(&rect);
        QCOMPARE(QSize(rect.getWidth(), rect.getHeight()), QSize(400, 300));
        QCOMPARE(view.sizeChanges(), 1);
    }
};

ORVIX_TEST_MAIN(TestVst3PlugFrame)
#include "tst_Vst3PlugFrame.moc"
