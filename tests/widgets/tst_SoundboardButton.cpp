#include "SoundFixtures.h"
#include "TestGuard.h"
#include "foundation/Util.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/DragDropFormats.h"
#include "widgets/SoundboardButton.h"

#include <QAccessible>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

// One soundboard pad: its accessible texts, click and drag by the start-drag
// distance, its keys and menu, the drop rules (library id included), a real
// and what it paints. A real pad-to-pad drag needs an X server: see
// tst_SoundboardX11.
namespace {

QImage render(SoundboardButton &pad)
{
    QImage image(pad.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    pad.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The text a tool tip shows: markup is read the way QToolTip reads it.
QString shownText(const QString &tip)
{
    QTextDocument doc;
    if (Qt::mightBeRichText(tip))
        doc.setHtml(tip);
    else
        doc.setPlainText(tip);
    return doc.toPlainText();
}

bool near(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QByteArray padRecord(int uid, const QString &path, const QString &title, double duration)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out << qint32(uid) << path << title << duration;
    return record;
}

// Closes every message box that shows up, counting them.
struct BoxCloser
{
    int shown = 0;
    QTimer timer;
    BoxCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++shown;
                box->done(QMessageBox::Ok);
            }
        });
        timer.start();
    }
};

QMenu *openMenu(QWidget *pad)
{
    const QList<QMenu *> menus = pad->findChildren<QMenu *>();
    for (QMenu *menu : menus)
        if (menu->isVisible())
            return menu;
    return nullptr;
}

} // namespace

class TestSoundboardButton : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_jingle;
    QString m_horn;

private slots:
    void initTestCase()
    {
        installAccessibleFactory();
        QVERIFY(m_dir.isValid());
        m_jingle = m_dir.filePath(QStringLiteral("Station ID.final.wav"));
        m_horn = m_dir.filePath(QStringLiteral("horn.wav"));
        for (const QString &file : { m_jingle, m_horn })
            QVERIFY(SoundFixtures::sox(
                { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                    QStringLiteral("-c"), QStringLiteral("1"), file, QStringLiteral("synth"),
                    QStringLiteral("1"), QStringLiteral("sine"), QStringLiteral("440") }));
    }

    void widgetSettings()
    {
        SoundboardButton pad;
        QVERIFY(pad.acceptDrops());
        QCOMPARE(pad.focusPolicy(), Qt::TabFocus);
        QCOMPARE(pad.minimumSize(), QSize(60, 36));
        QCOMPARE(pad.sizeHint(), QSize(80, 42));
        QCOMPARE(pad.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QVERIFY(pad.isEmpty());
        QCOMPARE(pad.remainingSeconds(), -1.0);
    }

    void minutesAndSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00";
        QTest::newRow("rounded") << 7.5 << "00:08";
        QTest::newRow("negative") << -4.0 << "00:00";
        QTest::newRow("no hours") << 3725.0 << "62:05";
        QTest::newRow("not a number") << std::nan("") << "00:00";
    }
    void minutesAndSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(SoundboardButton::formatMinutesSeconds(seconds), text);
    }

    void accessibleTexts_data()
    {
        QTest::addColumn<int>("uid");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const QString file = QStringLiteral("/music/Station ID.final.wav");
        const QString url = QStringLiteral("https://radio.example.org/live.mp3");
        QTest::newRow("empty") << 0 << ""
                               << "" << 0.0 << ""
                               << "Pad 3, empty"
                               << "";
        QTest::newRow("file") << 7 << file << "Jingle" << 7.4 << ""
                              << "Pad 3: Jingle"
                              << "00:07";
        QTest::newRow("no title: base name") << 7 << file << "" << 0.0 << ""
                                             << "Pad 3: Station ID.final"
                                             << "";
        QTest::newRow("path without uid holds a track") << 0 << file << "Jingle" << 7.4 << ""
                                                        << "Pad 3: Jingle"
                                                        << "00:07";
        QTest::newRow("stream") << 8 << url << "Live" << 0.0 << ""
                                << "Pad 3: Live"
                                << "Stream";
        QTest::newRow("connecting") << 8 << url << "Live" << 0.0 << "connecting"
                                    << "Pad 3: Live"
                                    << "Connecting...";
        QTest::newRow("playing") << 7 << file << "Jingle" << 7.4 << "playing"
                                 << "Pad 3: Jingle"
                                 << "Playing";
        QTest::newRow("connecting before playing")
            << 7 << file << "Jingle" << 7.4 << "playing connecting"
            << "Pad 3: Jingle"
            << "Connecting...";
        QTest::newRow("analysing") << 7 << file << "Jingle" << 7.4 << "analysing"
                                   << "Pad 3: Jingle"
                                   << "Analyzing...";
        QTest::newRow("long") << 7 << file << "Show" << 3725.0 << ""
                              << "Pad 3: Show"
                              << "62:05";
    }
    void accessibleTexts()
    {
        QFETCH(int, uid);
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(double, duration);
        QFETCH(QString, state);
        QFETCH(QString, name);
        QFETCH(QString, description);
        SoundboardButton pad;
        pad.setPadNumber(3);
        pad.setPadData(uid, path, title, duration);
        if (state.contains(QLatin1String("playing")))
            pad.setPlaying(true);
        if (state.contains(QLatin1String("connecting")))
            pad.setConnecting(true);
        if (state.contains(QLatin1String("analysing")))
            pad.setAnalysisProgress(0.4);
        QCOMPARE(pad.accessibleName(), name);
        QCOMPARE(pad.accessibleDescription(), description);
        QCOMPARE(pad.isEmpty(), uid == 0);
        if (!path.isEmpty())
            QCOMPARE(shownText(pad.toolTip()), Util::toDisplayPath(path));

        // The screen reader's view: a button with press and menu while it holds
        // a library track.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&pad);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        const QStringList actions = iface->actionInterface()->actionNames();
        QCOMPARE(actions.contains(QAccessibleActionInterface::pressAction()), uid != 0);
        QCOMPARE(actions.contains(QAccessibleActionInterface::showMenuAction()), uid != 0);
    }

    // A stream address keeps its user name and password off the screen, and
    // a file name full of markup is shown as the text it is.
    void padTextsShowNoPasswordAndNoMarkup_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("name");
        const QString secret = QStringLiteral("http://dj:S3cretPW@host:8000/live.mp3");
        const QString bare = QStringLiteral("http://host:8000/live.mp3");
        QTest::newRow("stream without title") << secret << "" << bare << "Pad 1: " + bare;
        QTest::newRow("stream titled by its address") << secret << secret << bare << "Pad 1: " + bare;
        QTest::newRow("stream with a title") << secret << "Live" << bare << "Pad 1: Live";
        const QString marked = QStringLiteral("/music/<h1>Jingle <font color=red>LIVE.mp3");
        QTest::newRow("markup in the file name") << marked << "" << marked
                                                 << "Pad 1: <h1>Jingle <font color=red>LIVE";
    }
    void padTextsShowNoPasswordAndNoMarkup()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, tip);
        QFETCH(QString, name);
        SoundboardButton pad;
        pad.setPadNumber(1);
        pad.setPadData(5, path, title, 0.0);
        QCOMPARE(shownText(pad.toolTip()), tip);
        QCOMPARE(pad.accessibleName(), name);
        QVERIFY(!pad.displayTitle().contains(QLatin1String("S3cretPW")));
        pad.updateMetadata(title.isEmpty() ? path : title, 0.0);
        QVERIFY(!pad.accessibleName().contains(QLatin1String("S3cretPW")));
    }

    void statusText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        const QString file = QStringLiteral("/music/horn.wav");
        const QString url = QStringLiteral("https://radio.example.org/live.mp3");
        QTest::newRow("idle file") << file << 8.2 << ""
                                   << "00:08";
        QTest::newRow("no duration") << file << 0.0 << ""
                                     << "";
        QTest::newRow("playing file, time left") << file << 10.0 << "playing:0.3:7"
                                                 << "-00:07";
        QTest::newRow("playing file, time left unknown") << file << 10.0 << "playing:0.5:-1"
                                                         << "-00:05";
        QTest::newRow("playing stream") << url << 0.0 << "playing:0:0"
                                        << "";
        QTest::newRow("connecting") << url << 0.0 << "connecting"
                                    << "Connecting...";
        QTest::newRow("analysing") << file << 8.0 << "analysing"
                                   << "Analyzing...";
    }
    void statusText()
    {
        QFETCH(QString, path);
        QFETCH(double, duration);
        QFETCH(QString, state);
        QFETCH(QString, text);
        SoundboardButton pad;
        pad.setPadData(7, path, QStringLiteral("Title"), duration);
        const QStringList parts = state.split(QLatin1Char(':'));
        if (parts.first() == QLatin1String("playing")) {
            pad.setPlaying(true);
            pad.setPlaybackProgress(parts.at(1).toDouble(), parts.at(2).toDouble());
        } else if (parts.first() == QLatin1String("connecting")) {
            pad.setConnecting(true);
        } else if (parts.first() == QLatin1String("analysing")) {
            pad.setAnalysisProgress(0.2);
        }
        QCOMPARE(pad.statusText(), text);
    }

    void stateChangesAndClear()
    {
        SoundboardButton pad;
        pad.setPadNumber(1);
        pad.setPadData(7, m_jingle, QStringLiteral("Jingle"), 7.0);
        pad.setConnecting(true);
        pad.setPadData(9, m_horn, QStringLiteral("Horn"), 2.0);
        QVERIFY(pad.isConnecting()); // left as it is
        pad.setConnecting(false);
        pad.setPlaying(true);
        pad.setPlaybackProgress(1.5, 3.0);
        QCOMPARE(pad.playbackFraction(), 1.0);
        pad.setPlaybackProgress(-0.5, 3.0);
        QCOMPARE(pad.playbackFraction(), 0.0);
        pad.setPlaybackProgress(0.5, 1.0);
        pad.setPlaying(false);
        QCOMPARE(pad.playbackFraction(), 0.0);
        QCOMPARE(pad.remainingSeconds(), -1.0);
        pad.setAnalysisProgress(2.0);
        QVERIFY(pad.isAnalysing());
        QCOMPARE(pad.analysisProgress(), 1.0);
        pad.setAnalysisProgress();
        QVERIFY(!pad.isAnalysing());

        pad.updateMetadata(QString(), 0.0);
        QCOMPARE(pad.title(), QStringLiteral("Horn"));
        QCOMPARE(pad.duration(), 2.0);
        pad.updateMetadata(QStringLiteral("Air horn"), 2.5);
        QCOMPARE(pad.title(), QStringLiteral("Air horn"));
        QCOMPARE(pad.duration(), 2.5);

        pad.setPlaying(true);
        pad.clearPad();
        QVERIFY(pad.isEmpty());
        QVERIFY(!pad.holdsTrack());
        QVERIFY(!pad.isPlaying());
        QCOMPARE(pad.toolTip(), QString());
        QCOMPARE(pad.accessibleName(), QStringLiteral("Pad 1, empty"));
    }

    // ------------------------------------------------------------ mouse and keys

    void clickOrDragByTheStartDragDistance_data()
    {
        QTest::addColumn<int>("uid");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("clicks");
        QTest::newRow("2 pixels apart") << 7 << "file" << 2 << 1;
        QTest::newRow("9 pixels apart") << 7 << "file" << 9 << 1;
        QTest::newRow("12 pixels apart") << 7 << "file" << 12 << 0;
        QTest::newRow("empty pad") << 0 << "" << 0 << 0;
        QTest::newRow("path without uid") << 0 << "file" << 2 << 1;
    }
    void clickOrDragByTheStartDragDistance()
    {
        QFETCH(int, uid);
        QFETCH(QString, path);
        QFETCH(int, distance);
        QFETCH(int, clicks);
        const int previous = QApplication::startDragDistance();
        QApplication::setStartDragDistance(10);
        SoundboardButton pad;
        pad.resize(86, 42);
        pad.setPadData(uid, path.isEmpty() ? QString() : m_jingle, QStringLiteral("Jingle"), 1.0);
        QSignalSpy clicked(&pad, &SoundboardButton::clicked);
        QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier,
            QPoint(10 + distance / 2, 10 + (distance + 1) / 2));
        QCOMPARE(clicked.count(), clicks);
        // Other buttons never click.
        QTest::mouseClick(&pad, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicked.count(), clicks);
        QApplication::setStartDragDistance(previous);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("clears");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("space") << int(Qt::Key_Space) << true << true << 1 << 0 << true;
        QTest::newRow("return") << int(Qt::Key_Return) << true << true << 1 << 0 << true;
        QTest::newRow("enter") << int(Qt::Key_Enter) << true << true << 1 << 0 << true;
        QTest::newRow("select") << int(Qt::Key_Select) << true << true << 1 << 0 << true;
        QTest::newRow("space on an empty pad")
            << int(Qt::Key_Space) << false << true << 0 << 0 << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << true << true << 0 << 1 << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << true << true << 0 << 1 << true;
        QTest::newRow("delete on an empty pad")
            << int(Qt::Key_Delete) << false << true << 0 << 0 << true;
        QTest::newRow("other key") << int(Qt::Key_A) << true << true << 0 << 0 << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, holds);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QFETCH(int, clears);
        QFETCH(bool, accepted);
        QWidget window;
        auto *pad = new SoundboardButton(&window);
        if (holds)
            pad->setPadData(7, m_jingle, QStringLiteral("Jingle"), 1.0);
        pad->setEnabled(enabled);
        QSignalSpy clicked(pad, &SoundboardButton::clicked);
        QSignalSpy out(pad, &SoundboardButton::draggedOut);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        press.setAccepted(false);
        QApplication::sendEvent(pad, &press);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(out.count(), clears);
        QCOMPARE(press.isAccepted(), accepted);
    }

    void activateNeedsATrackAndAnEnabledPad()
    {
        SoundboardButton pad;
        QSignalSpy clicked(&pad, &SoundboardButton::clicked);
        pad.activate();
        pad.setPadData(7, m_jingle, QString(), 1.0);
        pad.setEnabled(false);
        pad.activate();
        QCOMPARE(clicked.count(), 0);
        pad.setEnabled(true);
        pad.activate();
        QCOMPARE(clicked.count(), 1);
    }

    void clearPadMenu()
    {
        QWidget window;
        auto *pad = new SoundboardButton(&window);
        pad->resize(80, 42);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy out(pad, &SoundboardButton::draggedOut);
        pad->showContextMenu(pad->mapToGlobal(QPoint(5, 5)));
        QVERIFY(!openMenu(pad)); // an empty pad has no menu

        pad->setPadData(7, m_jingle, QStringLiteral("Jingle"), 1.0);
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(5, 5), pad->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(pad, &event);
        QMenu *menu = openMenu(pad);
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Clear Pad"));
        QCOMPARE(out.count(), 0);
        menu->actions().first()->trigger();
        QCOMPARE(out.count(), 1);
        menu->close();
        // The pad itself stays as it was: the board clears it.
        QVERIFY(!pad->isEmpty());
        QTRY_VERIFY(pad->findChildren<QMenu *>().isEmpty());
    }

    // ------------------------------------------------------------ drops

    void drops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("acceptedOnEnter");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("warnings");
        QTest::newRow("one library row") << "row:5" << true << true << "row:5:-1" << 0;
        QTest::newRow("library row with its uid") << "row:5:uid" << true << true << "row:5:42" << 0;
        QTest::newRow("two library rows") << "row:5,9" << true << false << "" << 1;
        QTest::newRow("row that is no number") << "row:x" << true << false << "" << 0;
        QTest::newRow("rows of another library") << "row:5:foreign" << false << false << "" << 0;
        QTest::newRow("show-list row alone") << "showlist" << false << false << "" << 0;
        QTest::newRow("show-list row with its library row")
            << "showlist+row" << true << true << "row:3:-1" << 0;
        QTest::newRow("pad record of another pad")
            << "pad" << true << true << "pad:9:horn:Horn:2.5" << 0;
        QTest::newRow("pad record of another library")
            << "pad:foreign" << false << false << "" << 0;
        QTest::newRow("garbled pad record") << "pad:garbled" << true << false << "" << 0;
        QTest::newRow("pad record claiming a 2 GiB path") << "pad:huge" << true << false << "" << 0;
        QTest::newRow("one audio file") << "files:1" << true << true << "file" << 0;
        QTest::newRow("two audio files") << "files:2" << true << false << "" << 1;
        QTest::newRow("a folder") << "folder" << false << false << "" << 0;
        QTest::newRow("stream url") << "url" << true << true << "url" << 0;
        QTest::newRow("stream address as text") << "text" << true << true << "url" << 0;
        QTest::newRow("text that is no address") << "badtext" << false << false << "" << 0;
    }
    void drops()
    {
        QFETCH(QString, kind);
        QFETCH(bool, acceptedOnEnter);
        QFETCH(bool, dropped);
        QFETCH(QString, signal);
        QFETCH(int, warnings);
        QWidget window;
        auto *pad = new SoundboardButton(&window);
        pad->resize(80, 42);
        pad->setLibraryId(QStringLiteral("lib-1"));
        auto *data = new QMimeData;
        std::unique_ptr<QMimeData> owner(data);
        if (kind.startsWith(QLatin1String("row:"))) {
            const QStringList parts = kind.split(QLatin1Char(':'));
            data->setData(DragDropFormats::LibraryRowMimeType, parts.at(1).toLatin1());
            if (parts.size() > 2)
                DragDropFormats::setOrigin(data,
                    parts.at(2) == QLatin1String("foreign") ? QStringLiteral("lib-2")
                                                            : QStringLiteral("lib-1"),
                    { 42 });
        } else if (kind.startsWith(QLatin1String("showlist"))) {
            data->setData(DragDropFormats::ShowListRowMimeType, "1");
            if (kind.endsWith(QLatin1String("+row")))
                data->setData(DragDropFormats::LibraryRowMimeType, "3");
        } else if (kind.startsWith(QLatin1String("pad"))) {
            if (kind.endsWith(QLatin1String("garbled")))
                data->setData(
                    DragDropFormats::SoundboardPadMimeType, QByteArray("\0\0\0\1\xff", 5));
            else if (kind.endsWith(QLatin1String("huge")))
                data->setData(DragDropFormats::SoundboardPadMimeType,
                    QByteArray("\0\0\0\1\x7f\xff\xff\xfe", 8) + QByteArray(64, 'a'));
            else
                data->setData(DragDropFormats::SoundboardPadMimeType,
                    padRecord(9, m_horn, QStringLiteral("Horn"), 2.5));
            DragDropFormats::setOrigin(data,
                kind.endsWith(QLatin1String("foreign")) ? QStringLiteral("lib-2")
                                                        : QStringLiteral("lib-1"),
                { 9 });
        } else if (kind.startsWith(QLatin1String("files:"))) {
            QList<QUrl> urls { QUrl::fromLocalFile(m_jingle) };
            if (kind.endsWith(QLatin1Char('2')))
                urls.append(QUrl::fromLocalFile(m_horn));
            data->setUrls(urls);
        } else if (kind == QLatin1String("folder")) {
            data->setUrls({ QUrl::fromLocalFile(m_dir.path()) });
        } else if (kind == QLatin1String("url")) {
            data->setUrls({ QUrl::fromLocalFile(m_dir.path()),
                QUrl(QStringLiteral("https://radio.example.org/live.mp3")) });
        } else if (kind == QLatin1String("text")) {
            data->setText(QStringLiteral("  https://radio.example.org/live.mp3\r\nmore"));
        } else if (kind == QLatin1String("badtext")) {
            data->setText(QStringLiteral("just words"));
        }

        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(QPoint(5, 5), actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pad, &enter);
        QCOMPARE(enter.isAccepted(), acceptedOnEnter);
        QCOMPARE(pad->isDropHover(), acceptedOnEnter);

        QSignalSpy rows(pad, &SoundboardButton::libraryRowDropped);
        QSignalSpy files(pad, &SoundboardButton::fileUrlDropped);
        QSignalSpy urls(pad, &SoundboardButton::audioUrlDropped);
        QSignalSpy pads(pad, &SoundboardButton::padDataDropped);
        BoxCloser closer;
        QDropEvent drop(QPointF(5, 5), actions, data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(pad, &drop);
        QCOMPARE(drop.isAccepted(), dropped);
        QVERIFY(!pad->isDropHover());
        if (kind == QLatin1String("files:2"))
            QCOMPARE(closer.shown, 0); // shown only after the drop returned
        QTRY_COMPARE_WITH_TIMEOUT(closer.shown, warnings, 2000);
        QTest::qWait(30);
        QCOMPARE(closer.shown, warnings);

        QString got;
        if (!rows.isEmpty()) {
            got = QStringLiteral("row:%1:%2")
                      .arg(rows.first().at(0).toInt())
                      .arg(rows.first().at(1).toInt());
        } else if (!files.isEmpty()) {
            got = files.first().first().toString() == m_jingle ? QStringLiteral("file")
                                                               : QStringLiteral("wrong file");
        } else if (!urls.isEmpty()) {
            got = urls.first().first().toString()
                    == QLatin1String("https://radio.example.org/live.mp3")
                ? QStringLiteral("url")
                : urls.first().first().toString();
        } else if (!pads.isEmpty()) {
            const QList<QVariant> &a = pads.first();
            got = QStringLiteral("pad:%1:%2:%3:%4")
                      .arg(a.at(0).toInt())
                      .arg(a.at(1).toString() == m_horn ? QStringLiteral("horn")
                                                        : a.at(1).toString())
                      .arg(a.at(2).toString())
                      .arg(a.at(3).toDouble());
            QCOMPARE(drop.dropAction(), Qt::MoveAction);
        }
        QCOMPARE(got, signal);
        QCOMPARE(
            rows.count() + files.count() + urls.count() + pads.count(), signal.isEmpty() ? 0 : 1);
    }

    void padDragWritesItsRecordAndLibrary()
    {
        SoundboardButton pad;
        pad.setLibraryId(QStringLiteral("lib-1"));
        pad.setPadData(9, m_horn, QStringLiteral("Horn"), 2.5);
        std::unique_ptr<QMimeData> data(pad.createDragData());
        QCOMPARE(data->data(DragDropFormats::SoundboardPadMimeType),
            padRecord(9, m_horn, QStringLiteral("Horn"), 2.5));
        QVERIFY(!data->hasFormat(DragDropFormats::LibraryRowMimeType));
        const DragDropFormats::Origin origin = DragDropFormats::origin(data.get());
        QVERIFY(origin.present);
        QCOMPARE(origin.libraryId, QStringLiteral("lib-1"));
        QCOMPARE(origin.uids, QList<int> { 9 });
    }

    // ------------------------------------------------------------ painting

    void playbackBarIsAtLeastTwoPixels_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("green");
        QTest::newRow("0.001 on 86 pixels") << 0.001 << 2;
        QTest::newRow("0 is not drawn") << 0.0 << 0;
        QTest::newRow("a half") << 0.5 << 40;
        QTest::newRow("all") << 1.0 << 80;
    }
    void playbackBarIsAtLeastTwoPixels()
    {
        QFETCH(double, fraction);
        QFETCH(int, green);
        SoundboardButton pad;
        pad.resize(86, 42);
        pad.setPadData(7, m_jingle, QString(), 7.0);
        pad.setPlaying(true);
        pad.setPlaybackProgress(fraction, 5.0);
        const QImage image = render(pad);
        const int y = 42 - 5; // middle row of the 3-pixel bar
        int greens = 0;
        int firstGreen = -1;
        for (int x = 0; x < 86; ++x) {
            if (near(image.pixelColor(x, y), QColor(QStringLiteral("#1EB43C")))) {
                ++greens;
                if (firstGreen < 0)
                    firstGreen = x;
            }
        }
        QCOMPARE(greens, green);
        if (green > 0)
            QCOMPARE(firstGreen, 3);
        // The grey track shows where there is no fill.
        if (green < 78)
            QVERIFY(near(image.pixelColor(3 + std::max(green, 2) + 1, y),
                QColor(QStringLiteral("#232323"))));
    }

    void analysisBarIsBlueWhenNotPlaying()
    {
        SoundboardButton pad;
        pad.resize(86, 42);
        pad.setPadData(7, m_jingle, QString(), 7.0);
        pad.setAnalysisProgress(0.25);
        const QImage image = render(pad);
        int blues = 0;
        for (int x = 0; x < 86; ++x)
            if (near(image.pixelColor(x, 37), QColor(QStringLiteral("#4682DC"))))
                ++blues;
        QCOMPARE(blues, 20);
    }

    void streamPadShowsAGlobeOfTheSmallerSideMinusEight()
    {
        SoundboardButton::setShowCoverArt(false);
        SoundboardButton pad;
        pad.resize(60, 36);
        pad.setPadData(8, QStringLiteral("https://radio.example.org/live.mp3"), QString(), 0.0);
        const QImage image = render(pad);

        // The same globe, drawn by hand over the body's fill.
        const int size = 26;
        QImage expected(60, 36, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(QStringLiteral("#323232")));
        {
            QPainter p(&expected);
            p.setOpacity(0.35);
            p.drawPixmap((60 - size) / 2, (36 - size) / 2,
                Util::globeIcon(size, QColor(QStringLiteral("#5A5A5A"))));
        }
        expected = expected.convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        int inked = 0;
        for (int y = 4; y < 32; ++y) {
            for (int x = 15; x < 45; ++x) {
                if (!near(image.pixelColor(x, y), expected.pixelColor(x, y), 2))
                    ++differing;
                if (!near(image.pixelColor(x, y), QColor(QStringLiteral("#323232")), 2))
                    ++inked;
            }
        }
        QCOMPARE(differing, 0);
        QVERIFY(inked > 50);

        // A pad too small for it has none.
        SoundboardButton small;
        small.setMinimumSize(0, 0);
        small.resize(60, 18);
        small.setPadData(8, QStringLiteral("https://radio.example.org/live.mp3"), QString(), 0.0);
        const QImage plain = render(small);
        for (int x = 10; x < 50; ++x)
            QVERIFY(near(plain.pixelColor(x, 9), QColor(QStringLiteral("#323232")), 2));
    }

    void emptyPadHasADashedOutline()
    {
        SoundboardButton pad;
        pad.resize(80, 42);
        const QImage image = render(pad);
        const QColor line(QStringLiteral("#373737"));
        const QColor fill(QStringLiteral("#1E1E1E"));
        int dashes = 0;
        int gaps = 0;
        int changes = 0;
        bool wasLine = false;
        for (int x = 6; x < 74; ++x) {
            const QColor c = image.pixelColor(x, 1);
            const bool isLine = near(c, line, 4);
            QVERIFY2(isLine || near(c, fill, 4),
                qPrintable(c.name() + QStringLiteral(" at ") + QString::number(x)));
            dashes += isLine ? 1 : 0;
            gaps += isLine ? 0 : 1;
            if (x > 6 && isLine != wasLine)
                ++changes;
            wasLine = isLine;
        }
        QVERIFY(dashes > 20);
        QVERIFY(gaps > 10);
        QVERIFY(changes >= 8);
        // Inside: the empty pad's fill.
        QVERIFY(near(image.pixelColor(40, 20), fill, 2));
    }

    void dropHoverPaintsTheGreenOutline()
    {
        SoundboardButton pad;
        pad.resize(80, 42);
        auto *data = new QMimeData;
        std::unique_ptr<QMimeData> owner(data);
        data->setText(QStringLiteral("https://radio.example.org/live.mp3"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pad, &enter);
        const QImage image = render(pad);
        QVERIFY(near(image.pixelColor(40, 1), QColor(QStringLiteral("#48C85F")), 4));
        QVERIFY(near(image.pixelColor(40, 20), QColor(QStringLiteral("#1A2A20")), 2));
        QDragLeaveEvent leave;
        QApplication::sendEvent(&pad, &leave);
        QVERIFY(!pad.isDropHover());
    }
};

ORVIX_TEST_MAIN(TestSoundboardButton)
#include "tst_SoundboardButton.moc"
