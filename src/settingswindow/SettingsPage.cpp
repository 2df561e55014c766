/*
 * Base of the settings pages: keeps the borrowed pointers each page works with and offers shared
 * input checks.
 */
#include "SettingsPage.h"

#include "foundation/Util.h"

#include <QMessageBox>

SettingsPage::SettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_errors(errors)
    , m_tools(tools)
{ }

// On failure url is left empty for the caller, so the typed text is copied first for the warning.
bool SettingsPage::validateUrl(QWidget *parent, QString &url)
{
    if (url.isEmpty())
        return true;
    const QString typed = url;
    url = Util::normalizeHttpUrl(url);
    if (!url.isEmpty())
        return true;
    QMessageBox::warning(parent, tr("Invalid URL"),
        tr("%1 is not a valid URL.\nPlease enter a valid URL.").arg(typed));
    return false;
}

// Surrounding blanks are ignored: " 8000 " gives 8000, "80a" gives 0.
int SettingsPage::portFromText(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

void SettingsPage::setLastError(QString message, int code, LogLevel level)
{
    m_errors->setLastError(std::move(message), code, level);
}
