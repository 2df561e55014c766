/*
 * Turns the list of unreadable saved passwords into one warning and decides when the user sees it.
 * After the settings load, afterLoad either shows the list at once or first asks for the keyring
 * to be unlocked; the answer then reads the values again and shows what is left. The text is
 * grouped by cause, printed to stderr, and put in a box once the main window is visible. A flag
 * marks an open unlock question, so that retry and the quiet re-read leave it alone.
 */
#include "mainwindow/KeyringNotice.h"

#include "foundation/UserMessage.h"
#include "settings/KeychainBackend.h"
#include "settings/SettingsManager.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// How long the box waits for the main window to be on screen (it is shown
// centred over it), in steps of 50 ms.
constexpr int WindowWaitSteps = 100;

} // namespace

KeyringNotice::KeyringNotice(QWidget *window, SettingsManager *settings)
    : QObject(window)
    , m_window(window)
    , m_settings(settings)
{ }

QString KeyringNotice::nameOf(const SecretFieldTable::Unreadable &entry)
{
    // The last part of the key is the field: "StreamerServer/1/password" gives "password".
    const QString field = entry.key.section(QLatin1Char('/'), -1);
    if (entry.key.startsWith(QLatin1String("StreamerServer/"))) {
        if (field == QLatin1String("password"))
            return tr("The password of server \"%1\"").arg(entry.owner);
        if (field == QLatin1String("bearerToken"))
            return tr("The bearer token of server \"%1\"").arg(entry.owner);
        if (field == QLatin1String("rtmpStreamKey"))
            return tr("The stream key of server \"%1\"").arg(entry.owner);
        if (field == QLatin1String("rtmpUrl"))
            return tr("The password in the RTMP URL of server \"%1\"").arg(entry.owner);
        // Reached by whatever field the four tests above did not match; a further server secret
        // needs its own test before this line.
        return tr("The password in the listeners URL of server \"%1\"").arg(entry.owner);
    }
    if (entry.key == QLatin1String("OrvixLinkSettings/serverPassword"))
        return tr("The link password");
    if (entry.key == QLatin1String("NotificationSettings/mailPassword"))
        return tr("The e-mail password of the notifications");
    if (entry.key == QLatin1String("SongUpdateSettings/URL"))
        return tr("The password in the song-update URL");
    // Tested before the prefix below, which would match this key as well and name it as an
    // account's password.
    if (entry.key == QLatin1String("WebRemoteSettings/password"))
        return tr("The web remote password");
    if (entry.key.startsWith(QLatin1String("WebRemoteSettings/")))
        return tr("The password of the web remote account");
    return tr("The password in a notification URL");
}

QString KeyringNotice::text(const QList<SecretFieldTable::Unreadable> &unreadable)
{
    using Problem = SecretStore::Problem;
    const auto listOf = [&unreadable](std::initializer_list<Problem> problems) {
        QStringList names;
        for (const SecretFieldTable::Unreadable &u : unreadable) {
            if (std::find(problems.begin(), problems.end(), u.problem) != problems.end())
                names.append(QStringLiteral("\u2022 ") + nameOf(u));
        }
        // Two notification URLs, for example, give the same line; it is listed once.
        names.removeDuplicates();
        return names.join(QLatin1Char('\n'));
    };
    QStringList parts;
    const QString locked = listOf({ Problem::Locked });
    if (!locked.isEmpty())
        parts.append(tr("The desktop's keyring is locked. These saved passwords wait for it to "
                        "be unlocked:\n%1\n\nORVIX asks for it again when you go live or open "
                        "the Server Manager.")
                         .arg(locked));
    const QString unreachable = listOf({ Problem::NoStore });
    if (!unreachable.isEmpty())
        parts.append(tr("These saved passwords are in the desktop's keyring, which this session "
                        "cannot reach:\n%1\n\nThey are kept as they are, for a start in a "
                        "session with the keyring.")
                         .arg(unreachable));
    const QString unopened = listOf({ Problem::KeyFile, Problem::Damaged });
    if (!unopened.isEmpty())
        parts.append(tr("These saved passwords cannot be opened: the key file beside the "
                        "settings file is missing or is not theirs:\n%1\n\nThey are kept as they "
                        "are, for when the key file is back.")
                         .arg(unopened));
    const QString lost = listOf({ Problem::Lost });
    if (!lost.isEmpty())
        parts.append(tr("The desktop's secret store no longer holds these saved passwords:\n%1\n\n"
                        "They stay empty until they are entered again in the settings.")
                         .arg(lost));
    // Without entries parts is empty and so is the result, which show takes as nothing to tell.
    return parts.join(QStringLiteral("\n\n"));
}

void KeyringNotice::afterLoad()
{
    if (m_settings->hasSecretsWaitingForKeyring()) {
        // Told once the answer is in: unlocked, nothing about them is.
        askUnlock(true);
        // Nothing is taken from the settings yet; the unlock answer takes and tells it.
        return;
    }
    show(m_settings->takeUnreadableSecrets());
}

void KeyringNotice::retry()
{
    if (!m_asking && m_settings->hasSecretsWaitingForKeyring())
        askUnlock(false);
}

void KeyringNotice::readAgainQuietly()
{
    if (m_asking)
        return;
    const int still = m_settings->retryUnreadableSecrets();
    // What the retry could not read is handed out again; it was told already.
    m_settings->takeUnreadableSecrets();
    // The first call, with the stored count at -1, emits in any case; later ones do so when the
    // count falls. Counts of 3, 3 and 1 emit, stay silent and emit.
    if (m_stillUnreadable < 0 || still < m_stillUnreadable)
        emit secretsReadAgainSignal();
    m_stillUnreadable = still;
}

void KeyringNotice::askUnlock(bool tellWhenRefused)
{
    m_asking = true;
    qInfo().noquote() << "Saved passwords wait for a locked keyring; asking to unlock it";
    KeychainBackend::requestUnlock(this, [this, tellWhenRefused](bool unlocked) {
        m_asking = false;
        if (unlocked) {
            const int still = m_settings->retryUnreadableSecrets();
            qInfo().noquote() << "The keyring was unlocked;" << still
                              << "saved passwords remain unreadable";
            emit secretsReadAgainSignal();
            show(m_settings->takeUnreadableSecrets());
            return;
        }
        qWarning().noquote() << "The keyring stays locked; the saved passwords wait for it";
        // Taken even when nothing is shown, so that a later take does not hand out entries from
        // this try.
        QList<SecretFieldTable::Unreadable> unreadable = m_settings->takeUnreadableSecrets();
        if (tellWhenRefused)
            show(unreadable);
    });
}

void KeyringNotice::show(const QList<SecretFieldTable::Unreadable> &unreadable)
{
    const QString message = text(unreadable);
    if (message.isEmpty())
        return;
    // The text goes to stderr at once, since the box may wait up to 5 seconds (100 steps of 50 ms)
    // for the window, or not appear on screen at all.
    const QByteArray bytes = (tr("Warning") + QStringLiteral(": ") + message + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    showWhenWindowIsUp(message, WindowWaitSteps);
}

void KeyringNotice::showWhenWindowIsUp(const QString &message, int triesLeft)
{
    // Shown over a window not yet placed, the box would open in a corner of
    // the screen.
    if (!m_window->isVisible() && triesLeft > 0) {
        // When the steps run out the box opens even over a hidden window. With this as its context
        // the timer does not fire after the notice is gone.
        QTimer::singleShot(50, this, [this, message, triesLeft] {
            showWhenWindowIsUp(message, triesLeft - 1);
        });
        return;
    }
    // A newer message replaces the open box, which WA_DeleteOnClose then frees.
    if (m_box)
        m_box->close();
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Warning"), message, QMessageBox::Ok,
        m_window);
    box->setObjectName(QLatin1String(BoxName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    m_box = box;
    if (!UserMessage::canShowDialogs()) {
        // Kept for tests to read; nobody could close it on screen.
        box->setAttribute(Qt::WA_DontShowOnScreen);
    }
    const auto centre = [this, box] {
        const QRect frame = m_window->frameGeometry();
        // A frame at (100, 100) of 800 x 600 has its centre at (499, 399); a box of 300 x 200 goes
        // to (349, 299).
        box->move(frame.center() - QPoint(box->width() / 2, box->height() / 2));
    };
    box->adjustSize();
    centre();
    box->show();
    // The box settles its size as it is shown.
    centre();
}
