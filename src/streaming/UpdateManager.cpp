/*
 * Fetches a JSON list of releases from the site, picks those newer than the running version and
 * offers the download page in a dialog. checkForUpdates() only sends the request; the answer comes
 * back by signal to onDataAvailable(), which has readVersionDocument() parse it and then decides
 * what to show. The set of explicit handles links the two halves: it tells whether the user asked
 * for this check and so gets an answer even when nothing is new.
 */
#include "UpdateManager.h"

#include "foundation/Util.h"
#include "streaming/WebManager.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>

#include <algorithm>

namespace {

// Shared because onDataAvailable compares the error text with it to recognise this one case.
constexpr const char *kNoVersionsArray = "JSON does not contain 'versions' array";

// One entry of the list while it is filtered and sorted; the result is then flattened into
// Releases.
struct Release
{
    QString version;
    QStringList changes;
};

} // namespace

UpdateManager::UpdateManager()
    : UpdateManager(Util::websiteBaseUrl())
{ }

// The opener starts out as the desktop's own URL handler and stays replaceable through
// setUrlOpener.
UpdateManager::UpdateManager(const QString &siteUrl)
    : m_webManager(std::make_unique<WebManager>())
    , m_siteUrl(siteUrl)
    , m_urlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // By request handle: the answer of the check the user asked for may
    // arrive before or after that of an automatic one.
    connect(m_webManager.get(), &WebManager::requestDataAvailable, this,
        &UpdateManager::onDataAvailable);
    connect(m_webManager.get(), &WebManager::requestErrorOccurred, this,
        &UpdateManager::onErrorOccurred);
    m_webManager->setUserAgent(QStringLiteral("ORVIX %1").arg(QLatin1String(kCurrentVersion)));
}

UpdateManager::~UpdateManager() = default;

void UpdateManager::setUrlOpener(UrlOpener opener)
{
    m_urlOpener = std::move(opener);
}

// Compares number by number, not as text: 1.10.0 is newer than 1.9.2. Text without a leading
// number parses to a null version, which is never newer than anything, and a suffix such as
// "-beta" is ignored.
bool UpdateManager::isNewer(const QString &version, const QString &than)
{
    return QVersionNumber::compare(
               QVersionNumber::fromString(version), QVersionNumber::fromString(than))
        > 0;
}

void UpdateManager::checkForUpdates(bool explicitRequest)
{
    qDebug().noquote() << "Checking for updates...";
    // The path brings its own slash, so the site address is expected without one at its end.
    const quint64 handle = m_webManager->get(m_siteUrl + QStringLiteral("/currentVersion.json"));
    if (explicitRequest)
        m_explicitChecks.insert(handle);
}

void UpdateManager::onErrorOccurred(quint64 handle, QString errorMessage)
{
    // A failed check is finished too; its handle must not stay in the set.
    m_explicitChecks.remove(handle);
    // Nobody is interrupted for this, not even after an explicit check.
    setLastError(
        QStringLiteral("Network error occurred while checking for updates\n") + errorMessage,
        RequestFailed, LOG_CRITICAL);
}

// Fills releases with the versions above the current one, newest first. The result is emptied at
// the start, so after an error it holds nothing. A valid list without a newer version is no error:
// it returns NoError with an empty latestVersion. The error text is written only on failure.
UpdateManager::ErrorCode UpdateManager::readVersionDocument(
    const QByteArray &data, Releases *releases, QString *error)
{
    *releases = Releases();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("Failed to parse JSON: %1").arg(parseError.errorString());
        return InvalidJson;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("JSON is not an object");
        return NoVersionList;
    }
    const QJsonObject root = document.object();
    if (!root.value(QLatin1String("versions")).isArray()) {
        *error = QString::fromLatin1(kNoVersionsArray);
        return NoVersionList;
    }

    const QString current = QString::fromLatin1(kCurrentVersion);
    QList<Release> newer;
    for (const QJsonValue &element : root.value(QLatin1String("versions")).toArray()) {
        const QJsonObject release = element.toObject();
        // A malformed entry is skipped alone; the rest of the list still counts.
        if (!element.isObject() || !release.contains(QLatin1String("version")))
            continue;
        // A version that is not a string becomes empty text here and drops out at the next test.
        const QString version = release.value(QLatin1String("version")).toString();
        if (!isNewer(version, current))
            continue;
        QStringList changes;
        // Missing or mistyped changes give an empty array, so the release is still listed, just
        // without lines below it.
        for (const QJsonValue &change : release.value(QLatin1String("changes")).toArray()) {
            if (change.isString())
                changes << change.toString();
        }
        newer.append({ version, changes });
    }
    // If 1.3 and 1.10 are both newer, 1.10 comes first and becomes latestVersion. The stable sort
    // keeps the document's order among equal versions.
    std::stable_sort(newer.begin(), newer.end(),
        [](const Release &a, const Release &b) { return isNewer(a.version, b.version); });

    if (!newer.isEmpty())
        releases->latestVersion = newer.first().version;
    // Flattens the releases into one list in which a version in brackets heads its changes;
    // showUpdateDialog relies on these brackets to find the headings.
    for (const Release &release : newer) {
        releases->changeLines << QLatin1Char('[') + release.version + QLatin1Char(']');
        releases->changeLines << release.changes;
    }
    return NoError;
}

void UpdateManager::onDataAvailable(quint64 handle, QString URL, QByteArray data)
{
    qDebug().noquote() << QStringLiteral("Received data from %1").arg(URL);
    // remove() both answers whether the user asked and forgets the handle, whatever the data turns
    // out to be.
    const bool explicitRequest = m_explicitChecks.remove(handle);
    Releases releases;
    QString error;
    const ErrorCode result = readVersionDocument(data, &releases, &error);
    if (result != NoError) {
        setLastError(error, result, LOG_CRITICAL);
        // The code NoVersionList also covers a document that is not an object, so only the text
        // tells the two apart.
        if (error == QLatin1String(kNoVersionsArray))
            qDebug().noquote() << "JSON missing 'versions' array";
        // A document that cannot be read opens no message box, even when the user asked for the
        // check.
        return;
    }

    const QString current = QString::fromLatin1(kCurrentVersion);
    const QString &latest = releases.latestVersion;
    qDebug().noquote() << QStringLiteral("Your version: %1").arg(current);
    qDebug().noquote() << QStringLiteral("Latest version: %1").arg(latest);

    // An empty latestVersion means that nothing in the list was newer.
    if (!latest.isEmpty() && isNewer(latest, current)) {
        qDebug().noquote() << "Update available!";
        // Returns only after the user has closed the dialog.
        showUpdateDialog(current, latest, releases.changeLines);
    } else if (explicitRequest) {
        QMessageBox::information(nullptr, tr("No Update Available"),
            tr("You are using the latest version of %1.").arg(QStringLiteral("ORVIX")),
            QMessageBox::Ok);
    } else {
        qDebug().noquote() << "No update available";
    }
}

// Builds the dialog, runs it modally and opens the download page only if it was accepted.
void UpdateManager::showUpdateDialog(
    const QString &currentVersion, const QString &latestVersion, const QStringList &changeLines)
{
    // Lives on the stack and owns the widgets and layouts built below, so all of them go when the
    // method returns.
    QDialog dialog;
    dialog.setWindowTitle(tr("Update Available"));
    dialog.setFixedSize(500, 400);
    auto *layout = new QVBoxLayout(&dialog);

    auto *message
        = new QLabel(tr("A new version of %1 is available!\n\n").arg(QStringLiteral("ORVIX"))
                + tr("Your version: %1\n").arg(currentVersion)
                + tr("New version: %1\n").arg(latestVersion),
            &dialog);
    message->setObjectName(QStringLiteral("messageLabel"));
    message->setWordWrap(true);
    layout->addWidget(message);

    auto *changesLabel = new QLabel(tr("Changes:"), &dialog);
    changesLabel->setStyleSheet(QStringLiteral("font-weight: bold; margin-top: 10px;"));
    layout->addWidget(changesLabel);

    QString text;
    for (const QString &line : changeLines) {
        // Turns "[1.4.0]" into "Version 1.4.0:" by cutting the first and last character; other
        // lines become bullets.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A blank line separates the versions, but none stands before the first.
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += tr("Version %1:").arg(line.mid(1, line.size() - 2)) + QLatin1Char('\n');
        } else {
            text += QStringLiteral("\u2022 %1\n").arg(line);
        }
    }
    auto *changes = new QPlainTextEdit(&dialog);
    changes->setObjectName(QStringLiteral("changesText"));
    changes->setReadOnly(true);
    // Tab moves the focus onwards to the buttons instead of staying in the text.
    changes->setTabChangesFocus(true);
    changes->setMaximumHeight(200);
    changes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    changes->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    changes->setPlainText(text);
    layout->addWidget(changes);

    auto *question = new QLabel(tr("Would you like to download the update?"), &dialog);
    question->setStyleSheet(QStringLiteral("margin-top: 10px;"));
    layout->addWidget(question);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *download = new QPushButton(tr("Download"), &dialog);
    download->setObjectName(QStringLiteral("downloadButton"));
    auto *close = new QPushButton(tr("Close"), &dialog);
    close->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(download);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // The two buttons only set the result that exec() returns below.
    connect(download, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    dialog.setModal(true);
    // Close, Escape and the window's own close button all count as rejected and open nothing. The
    // opener is tested too, since setUrlOpener may have stored an empty one.
    if (dialog.exec() == QDialog::Accepted && m_urlOpener)
        m_urlOpener(QUrl(m_siteUrl + QStringLiteral("/download/")));
}
