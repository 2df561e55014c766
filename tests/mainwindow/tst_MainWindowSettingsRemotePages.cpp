#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "SrtTools.h"
#include "WebSocketRelayPeer.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "streaming/OrvixSourceServer.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "webremote/QrCodeWidget.h"
#include "webremote/WebRemotePairing.h"
#include "webremote/WebRemoteRelayClient.h"
#include "widgets/Announcer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QString kDeviceId = QStringLiteral("device-53");
// Token and pairing code are unusual strings, so the search of the captured log at the end of the
// remote page test cannot match by coincidence.
const QString kToken = QStringLiteral("relay-token-never-logged-53");
const QString kCode = QStringLiteral("PAIR-5353-CODE");
const QString kQrAddress = QStringLiteral("https://remote.orvix.example/#login=")
    + QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJK012345");

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Returns the program's standard output, or an empty string when it does not start within 5
// seconds. Exit code and standard error are ignored, so callers judge by the text alone. A program
// still running after 10 seconds yields what it has written so far and is killed when the QProcess
// is destroyed.
QString run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    // The event loop runs meanwhile: the peer may be this process's server.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return QString();
    process.write(input);
    // Closing the channel gives the child an end of file after the input; a program that reads
    // standard input to its end, as socat does with "-", would otherwise wait until the 10 second
    // limit.
    process.closeWriteChannel();
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // A short-lived program may already be done here. Its finished signal would then never reach
    // the loop, and exec() would sit out the whole 10 seconds, hence the look at the state first.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The local address column of `ss -ulpn` for the port, or empty.
QString udpListener(quint16 port)
{
    const QString suffix = QStringLiteral(":%1").arg(port);
    for (const QString &line : run(QStringLiteral("ss"), { QStringLiteral("-ulpn") }).split('\n')) {
        const QStringList columns = line.simplified().split(' ');
        // After simplified() the columns are state, two queue sizes, local address and peer
        // address, so index 3 is the local address. In the heading line index 3 is the word
        // "Local", which ends in no port and is passed over.
        if (columns.size() > 4 && columns.at(3).endsWith(suffix))
            return columns.at(3);
    }
    return QString();
}

// Binding to port 0 lets the system choose a free port. The probe socket closes on return, so the
// number is only known to have been free at that moment and should be used soon.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Takes the place of the desktop's URL opener. QDesktopServices calls the slot by the name "open"
// given as a string, so renaming it or changing its QUrl parameter would break the call without a
// compile error.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// The Network Control and ORVIX Remote pages of a running main window: the
// command server as ss and socat see it, and the page's requests as the relay
// stand-in sees them.
class TestMainWindowSettingsRemotePages : public QObject
{
    Q_OBJECT

private:
    // DeviceSetup is given the addresses of both backends in initTestCase(). They are declared
    // before m_window, so they are destroyed after it.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // Declared before m_window so that the window goes first and its directory second, the same
    // order cleanup() uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }
    // Needs the directory from makeWindow(); before that call m_dir is null.
    QString iniPath() const { return m_dir->filePath("ORVIX.ini"); }

    // Builds a window on a directory of its own and keeps ownership; the returned pointer is valid
    // until cleanup() or the next call. The optional prepare callback runs after the quiet launch
    // values are written, so it can override them.
    MainWindow *makeWindow(const std::function<void(QSettings &)> &prepare = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The inner scope matters: QSettings writes its values out on destruction, so the file
            // is complete before the MainWindow is constructed on that directory.
            QSettings ini(iniPath(), QSettings::IniFormat);
            MainWindowTestSettings::writeQuietLaunch(ini);
            if (prepare)
                prepare(ini);
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        return m_window.get();
    }
    // Searches the settings window's whole widget tree by type and object name. Both must match,
    // otherwise the result is null, so the object names of the pages are a contract with these
    // tests.
    template <typename T> T *page(const char *name)
    {
        return m_window->toolWindows()->settingsWindow()->findChild<T *>(QLatin1String(name));
    }
    // Consumes relay events until a message of the wanted type turns up. Messages of other types
    // are dropped on the way, so several calls must ask for types in the order they arrive. An
    // empty object means that no event came within 10 seconds.
    static QJsonObject received(WebSocketRelayPeer &relay, const QString &type)
    {
        for (;;) {
            const QJsonObject event = relay.waitForEvent(QStringLiteral("recv"), 10000);
            if (event.isEmpty())
                return {};
            const QJsonObject message
                = QJsonDocument::fromJson(event.value("text").toString().toUtf8()).object();
            if (message.value("type").toString() == type)
                return message;
        }
    }
    // configparser's view of one key of the saved file.
    QString savedByPython(const QString &group, const QString &key)
    {
        // Reads the file on disk through a parser other than Qt's, so a value that exists only in
        // memory does not count. RawConfigParser leaves percent signs alone, strict=False
        // tolerates repeated keys, and the fallback makes a missing group or key read as empty,
        // the same as a blank value.
        return run(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-c"),
                QStringLiteral("import configparser,sys\n"
                               "c=configparser.RawConfigParser(strict=False)\n"
                               "c.read(sys.argv[1])\n"
                               "print(c.get(sys.argv[2],sys.argv[3],fallback=''))\n"),
                iniPath(), group, key })
            .trimmed();
    }

private slots:
    // The fake devices have to be in place before the first window is built, so that it finds
    // these and not the machine's own hardware.
    void initTestCase()
    {
        m_midi.addDevice("Pad", "ALSA", true, false);
        DeviceSetup::setMidiBackend(&m_midi);
        m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
        DeviceSetup::setAudioBackend(&m_audio);
    }

    void cleanup()
    {
        if (m_window && !m_window->isClosed()) {
            // The close confirmation is switched off and the show marked unmodified before
            // close(), so that no question box is left waiting for an answer nobody gives.
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
            QCoreApplication::processEvents();
        }
        m_window.reset();
        m_dir.reset();
        // The address is set through a static function and would otherwise still point the next
        // test at this test's relay.
        WebRemotePairing::setRelayServerUrl(QString());
        // The close queues the closing of every window and the end of the
        // loop; run out here, not in the next test's message boxes.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        // The zero timer makes sure that exec() returns even when the window was closed earlier
        // and no end of the loop is queued.
        QCoreApplication::exec();
    }

    void networkControlPageRestartsTheServerAsSsAndSocatSeeIt()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty())
            QSKIP("socat or ss is not installed");
        MainWindow *window = makeWindow();
        SettingsWindow *settings = window->toolWindows()->settingsWindow();
        QSignalSpy changed(settings, &SettingsWindow::settingsChanged);
        auto *scope = page<QComboBox>("remoteAccessComboBox");
        auto *port = page<QLineEdit>("remotePortLineEdit");
        const quint16 free = freeUdpPort();
        port->setText(QString::number(free));
        // setText() does not emit editingFinished; emitting it by hand does what Return or leaving
        // the field would do. With access still off, the new port is taken over but nothing starts
        // to listen.
        emit port->editingFinished();
        QVERIFY(udpListener(free).isEmpty());

        // The entry is chosen by its item data and not by its visible text, so the test does not
        // depend on the wording or order of the list.
        scope->setCurrentIndex(scope->findData(QStringLiteral("Local only")));
        QCOMPARE(udpListener(free), QStringLiteral("127.0.0.1:%1").arg(free));
        // With -t1 socat waits one second after the end of its input for an answer. The server can
        // give one because run() keeps this process's event loop turning meanwhile.
        QCOMPARE(run(QStringLiteral("socat"),
                     { QStringLiteral("-t1"), QStringLiteral("-"),
                         QStringLiteral("UDP4:127.0.0.1:%1").arg(free) },
                     "XYZ")
                     .trimmed(),
            QStringLiteral("UNKNOWN COMMAND"));

        // Return on the unchanged port restarts it on the same port.
        emit port->editingFinished();
        QCOMPARE(udpListener(free), QStringLiteral("127.0.0.1:%1").arg(free));

        scope->setCurrentIndex(scope->findData(QStringLiteral("Network")));
        const QString wildcard = udpListener(free);
        QVERIFY2(wildcard == QStringLiteral("0.0.0.0:%1").arg(free)
                || wildcard == QStringLiteral("*:%1").arg(free),
            qPrintable(wildcard));

        scope->setCurrentIndex(scope->findData(QStringLiteral("Disabled")));
        QVERIFY(udpListener(free).isEmpty());
        // Switching the server off must leave the chosen port stored for the next time it is
        // switched on.
        QCOMPARE(store()->networkControlSettings.port, int(free));

        // A socat holding the port: the server takes the next one, the file
        // has it before the notice, and the page shows it.
        quint16 busy = 0;
        // Looks for a port whose successor is free too, because the test expects the server to
        // land exactly one higher: with 40000 held by socat it must bind 40001. The limit of 65000
        // keeps candidate + 1 well inside the port range.
        for (int i = 0; i < 20 && busy == 0; ++i) {
            const quint16 candidate = freeUdpPort();
            if (candidate < 65000 && udpListener(candidate + 1).isEmpty())
                busy = candidate;
        }
        QVERIFY(busy != 0);
        QProcess holder;
        holder.start(QStringLiteral("socat"),
            { QStringLiteral("-u"), QStringLiteral("UDP4-RECV:%1,bind=127.0.0.1").arg(busy),
                QStringLiteral("OPEN:/dev/null") });
        QVERIFY(holder.waitForStarted(5000));
        // waitForStarted() only tells that socat was launched, not that it has bound its port, so
        // the listing is polled.
        QTRY_VERIFY_WITH_TIMEOUT(!udpListener(busy).isEmpty(), 5000);
        QString savedWhileShown;
        ModalAnswerer answerer;
        // The notice opens inside the setCurrentIndex() call below and blocks it, so the answerer
        // must exist beforehand. The callback reads the file while the box is still open;
        // savedWhileShown stays empty if no box appears.
        answerer.setWhileOpen([&](const QString &) {
            savedWhileShown = savedByPython("NetworkControlSettings", "port");
        });
        // The port is entered while the scope is still "Disabled", so the clash comes up only when
        // "Local only" starts the server.
        port->setText(QString::number(busy));
        emit port->editingFinished();
        scope->setCurrentIndex(scope->findData(QStringLiteral("Local only")));
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Network Command Server") });
        QCOMPARE(answerer.texts,
            QStringList { QStringLiteral(
                "Network command server bound to port %1 because the port %2 was busy.")
                              .arg(busy + 1)
                              .arg(busy) });
        QCOMPARE(savedWhileShown, QString::number(busy + 1));
        QCOMPARE(port->text(), QString::number(busy + 1));
        QCOMPARE(store()->networkControlSettings.port, busy + 1);
        QCOMPARE(udpListener(busy + 1), QStringLiteral("127.0.0.1:%1").arg(busy + 1));
        holder.kill();
        holder.waitForFinished(5000);
        // The port and scope changes were applied by the page directly; none of them may go out as
        // a settingsChanged signal.
        QCOMPARE(changed.count(), 0);
    }

    void remotePageRequestsReachTheRelayAndItsStatesComeBack()
    {
        WebSocketRelayPeer relay;
        QVERIFY2(relay.startRelay({}), qPrintable(relay.errorOutput()));
        WebRemotePairing::setRelayServerUrl(QStringLiteral("ws://127.0.0.1:%1").arg(relay.port()));
        // The pair request gets two messages in a row: first the acceptance, then the device
        // identifier and token. The client counts as Ready only later, so the test polls its
        // state.
        relay.answer(QStringLiteral("pair"),
            { json({ { "type", "pair_result" }, { "ok", true } }),
                json({ { "type", "paired" }, { "deviceId", kDeviceId }, { "token", kToken },
                    { "account", "dj@example.org" } }) });
        relay.answer(QStringLiteral("login"),
            { json({ { "type", "login_result" }, { "ok", true },
                { "account", "dj@example.org" } }) });
        relay.onMessage(QStringLiteral("qr_login"),
            { QJsonObject { { "qr", kQrAddress }, { "expiresInMs", 60000 } } });
        relay.answer(QStringLiteral("unpair"), { json({ { "type", "unpair_result" }, { "ok", true } }) });
        MessageCapture log;
        // Makes the announcer act as if a screen reader were present, so that spokenTexts() has
        // something to show. It is shared by the whole process and reset at the end of the test.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        MainWindow *window = makeWindow();
        SettingsWindow *settings = window->toolWindows()->settingsWindow();
        WebRemoteRelayClient *client = window->webRemotePairing()->relayClient();
        // The window has to be shown first: isVisible() is false for every child of a hidden
        // window, and the focus checks need it as well.
        QVERIFY(window->toolWindows()->showWindow(settings, false));
        settings->setCurrentPage(SettingsWindow::WebRemotePage);

        // The two leading blanks must be trimmed: the relay has to receive "PAIR-5353-CODE"
        // exactly.
        page<QLineEdit>("webRemoteCodeLineEdit")->setText(QStringLiteral("  ") + kCode);
        page<QPushButton>("webRemotePairButton")->click();
        QCOMPARE(received(relay, QStringLiteral("pair")).value("code").toString(), kCode);
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), int(WebRemoteRelayClient::Ready), 10000);
        QTRY_VERIFY(settings->webRemoteView().paired);
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat)
                     .value("WebRemoteSettings/cloudDeviceId")
                     .toString(),
            kDeviceId);
        QCOMPARE(page<QLabel>("webRemotePairedLabel")->text(),
            QStringLiteral("Paired with the account dj@example.org"));
        QCOMPARE(page<QLabel>("webRemoteStatusDotLabel")->accessibleName(), QStringLiteral("Ready"));
        QCOMPARE(page<QLabel>("webRemoteStatusDotLabel")->styleSheet(),
            QStringLiteral("color: #2fa84f;"));
        QCOMPARE(settings->focusWidget(), page<QPushButton>("webRemoteOpenPageButton"));

        // QR login: code shown, a device asks, the user allows.
        auto *show = page<QPushButton>("webRemoteQrLoginButton");
        auto *allow = page<QPushButton>("webRemoteQrLoginAllowButton");
        auto *cancel = page<QPushButton>("webRemoteQrLoginCancelButton");
        QVERIFY(show->isEnabled());
        show->click();
        QVERIFY(!received(relay, QStringLiteral("qr_login")).isEmpty());
        // In this test qrState is 2 while the code is on the screen, 3 once a device asks, 4 after
        // the user has allowed it and 0 when the login is over or cancelled.
        QTRY_COMPARE_WITH_TIMEOUT(settings->webRemoteView().qrState, 2, 10000);
        QVERIFY(settings->qrCodeWidget()->isVisible());
        QVERIFY(cancel->isVisible() && !allow->isVisible() && !show->isVisible());
        relay.sendText(json({ { "type", "qr_login_request" }, { "number", 42 },
            { "expiresInMs", 30000 } }));
        QTRY_COMPARE_WITH_TIMEOUT(settings->webRemoteView().qrState, 3, 10000);
        // The focus lands on Cancel, so a key pressed just as the request comes in cannot press
        // Allow.
        QCOMPARE(settings->focusWidget(), cancel);
        QCOMPARE(page<QLabel>("webRemoteQrNumberLabel")->text(), QStringLiteral("42"));
        const QString asked = page<QLabel>("webRemoteQrLoginLabel")->text();
        const auto spoken = Announcer::instance()->spokenTexts();
        QVERIFY(!spoken.isEmpty());
        QCOMPARE(spoken.last().text, asked);
        QCOMPARE(spoken.last().politeness, int(Announcer::Assertive));
        // The same view again: no focus moves, nothing is said.
        page<QPushButton>("webRemoteUnpairButton")->setFocus();
        const int said = Announcer::instance()->spokenTexts().size();
        // The focus was moved off Cancel beforehand; otherwise a repeated jump to Cancel by this
        // call would go unnoticed.
        settings->setWebRemoteViewSlot(settings->webRemoteView());
        QCOMPARE(settings->focusWidget(), page<QPushButton>("webRemoteUnpairButton"));
        QCOMPARE(Announcer::instance()->spokenTexts().size(), said);
        allow->click();
        QCOMPARE(received(relay, QStringLiteral("qr_login_answer")).value("allow"), QJsonValue(true));
        // The state changes with the user's answer; the relay ends the login only with the message
        // sent next.
        QCOMPARE(settings->webRemoteView().qrState, 4);
        relay.sendText(json({ { "type", "qr_login_end" }, { "result", "done" } }));
        QTRY_COMPARE_WITH_TIMEOUT(settings->webRemoteView().qrState, 0, 10000);
        QCOMPARE(page<QLabel>("webRemoteQrLoginLabel")->text(),
            QStringLiteral("\u2713 Your mobile device is logged in."));
        QCOMPARE(show->text(), QStringLiteral("Log in another device"));

        // A code left on the screen is cancelled when the window is hidden.
        show->click();
        QTRY_COMPARE_WITH_TIMEOUT(settings->webRemoteView().qrState, 2, 10000);
        settings->hide();
        QVERIFY(!received(relay, QStringLiteral("qr_login_cancel")).isEmpty());
        QTRY_COMPARE(settings->webRemoteView().qrState, 0);

        // "Open ORVIX Remote" opens the relay's address.
        UrlRecorder opened;
        // The address given to the pairing starts with "ws", so the handler is registered for that
        // scheme and the real desktop opens nothing. It is removed right after the click because
        // it points to a local object.
        QDesktopServices::setUrlHandler(QStringLiteral("ws"), &opened, "open");
        page<QPushButton>("webRemoteOpenPageButton")->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("ws"));
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.first().port(), int(relay.port()));

        // Unpairing: stored pairing gone from memory and file, the relay told.
        ModalAnswerer answerer({ QStringLiteral("&Yes") });
        // The question runs inside click(), so the answerer is created before it; it presses the
        // button by its full text, mnemonic ampersand included.
        page<QPushButton>("webRemoteUnpairButton")->click();
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Unpair") });
        const QJsonObject unpair = received(relay, QStringLiteral("unpair"));
        QCOMPARE(unpair.value("deviceId").toString(), kDeviceId);
        QVERIFY(store()->webRemoteSettings.cloudPassword.isEmpty());
        QVERIFY(savedByPython("WebRemoteSettings", "cloudPassword").isEmpty());
        QVERIFY(savedByPython("WebRemoteSettings", "cloudDeviceId").isEmpty());
        QVERIFY(!settings->webRemoteView().paired);
        // The settings window was hidden earlier, which makes isVisible() false for all its
        // children. isHidden() tells whether the group box itself was hidden.
        QVERIFY(page<QWidget>("webRemoteQrLoginGroupBox")->isHidden());

        // Neither the code nor the token reached the log.
        QCOMPARE(log.countContaining(kCode), 0);
        QCOMPARE(log.countContaining(kToken), 0);
        Announcer::instance()->setAssistiveTechnologyProbe({});
    }

    void linkPageRestartsTheServerAndShowsABusyPortsReplacement()
    {
        MessageCapture log;
        MainWindow *window = makeWindow();
        OrvixSourceServer *server = window->stations()->link()->server();
        auto *enable = page<QCheckBox>("orvixLinkEnableCheckBox");
        auto *port = page<QSpinBox>("orvixLinkPortSpinBox");
        auto *password = page<QLineEdit>("orvixLinkPasswordLineEdit");
        auto *showHide = page<QPushButton>("orvixLinkShowHidePasswordButton");
        const quint16 first = SrtTools::freeUdpPort();
        port->setValue(first);
        // While the link is switched off, a new port or password is only stored; the server starts
        // with the check box.
        QVERIFY(!server->isRunning());
        password->setText(QStringLiteral("  link-secret-53 "));
        emit password->editingFinished();
        // The blanks around the password are dropped before it is stored: "  link-secret-53 "
        // becomes "link-secret-53".
        QCOMPARE(store()->orvixLinkSettings.serverPassword, QStringLiteral("link-secret-53"));
        enable->setChecked(true);
        QVERIFY(server->isRunning());
        QCOMPARE(server->boundPort(), int(first));
        QVERIFY(!udpListener(first).isEmpty());

        // Shown only on request, and hidden again.
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        showHide->click();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(showHide->text(), QStringLiteral("Hide"));
        showHide->click();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(showHide->text(), QStringLiteral("Show"));
        QCOMPARE(showHide->accessibleName(), QStringLiteral("Show password"));

        // A step onto a busy port: the next one, saved, shown in the spin box.
        SrtTools srt;
        // One above the running port, so that a single stepUp() runs into it: with the server on
        // 40000 the holder takes 40001, and the server must end up between 40002 and 40017.
        const quint16 busy = first + 1;
        const int holder = srt.startCapture(busy, SrtTools::freeUdpPort());
        QTRY_VERIFY_WITH_TIMEOUT(!udpListener(busy).isEmpty(), 5000);
        ModalAnswerer answerer;
        port->stepUp();
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("ORVIX Link") });
        // The next free one: tests running beside this one may hold busy + 1.
        const int moved = server->boundPort();
        QVERIFY2(moved > busy && moved <= busy + 16, qPrintable(QString::number(moved)));
        QCOMPARE(port->value(), moved);
        QCOMPARE(savedByPython("OrvixLinkSettings", "listenPort"), QString::number(moved));
        // The holder must still be alive, which shows that the port was busy throughout and that
        // the server moved away from it.
        QVERIFY(srt.isRunning(holder));

        enable->setChecked(false);
        QVERIFY(!server->isRunning());
        QCOMPARE(store()->orvixLinkSettings.serverPassword, QStringLiteral("link-secret-53"));
        QCOMPARE(log.countContaining(QStringLiteral("link-secret-53")), 0);
    }

    void anInvalidRelayAddressIsToldOverTheSettingsWindow()
    {
        // A well-formed address with a scheme the relay client cannot use, so the failure needs no
        // network. The notice appears during the click, and no pairing attempt may be left pending
        // afterwards.
        WebRemotePairing::setRelayServerUrl(QStringLiteral("ftp://nowhere.example"));
        MainWindow *window = makeWindow();
        ModalAnswerer answerer;
        page<QLineEdit>("webRemoteCodeLineEdit")->setText(kCode);
        page<QPushButton>("webRemotePairButton")->click();
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("ORVIX Remote") });
        QVERIFY(!window->webRemotePairing()->relayClient()->isPairing());
    }
};

// The moc output is included below because the Q_OBJECT classes are defined in this source file
// and not in a header.
ORVIX_TEST_MAIN(TestMainWindowSettingsRemotePages)
#include "tst_MainWindowSettingsRemotePages.moc"
