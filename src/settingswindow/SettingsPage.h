#pragma once

#include "foundation/LastError.h"

#include <QList>
#include <QString>
#include <QWidget>

class SettingsManager;
struct SettingsPageTools;

// One page of the settings dialog: fills its widgets from the records of
// SettingsManager and writes every change straight back into them (the file
// is written when the dialog closes). GUI thread; made by the settings
// window, which puts it into its stack of pages and owns it from then on.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    SettingsPage(SettingsManager *settings, LastError *errors, SettingsPageTools *tools,
        QWidget *parent = nullptr);

    // Fills the widgets from the records; runs once.
    virtual void load() { }

    // What would fail only later, when nobody is looking, if the dialog
    // closed now: a title and a text each. The dialog stays open on the first.
    struct CloseProblem
    {
        QString title;
        QString text;
    };
    virtual QList<CloseProblem> closeProblems() const { return {}; }

    // Empty is accepted; otherwise normalised in place, and a warning when
    // nothing valid is left.
    static bool validateUrl(QWidget *parent, QString &url);

signals:
    void settingsChanged();

protected:
    // The decimal value of a port field; 0 for anything that is no 32-bit number.
    static int portFromText(const QString &text);
    // Recorded as the settings window's last error.
    void setLastError(QString message, int code, LogLevel level);

    SettingsManager *m_settings = nullptr;
    LastError *m_errors = nullptr;
    SettingsPageTools *m_tools = nullptr;
};
