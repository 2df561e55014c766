/*
 * Brings a configured port in line with the one really bound: adoptBoundPort changes the value,
 * saves and words the notice, and applyPortFallback shows that notice if there is one.
 */
#include "settings/PortFallback.h"

#include "foundation/DeferredWarning.h"
#include "settings/SettingsManager.h"

#include <QDebug>

QString PortFallback::adoptBoundPort(
    SettingsManager *settings, quint16 bound, int &configured, const QString &text)
{
    // Zero or an unchanged port changes and saves nothing.
    if (bound == 0 || int(bound) == configured)
        return {};
    // Kept because the next line overwrites the caller's variable: 8000 configured and 8001 bound
    // fills %1 with 8001 and %2 with 8000.
    const int wanted = configured;
    configured = bound;
    QString notice = text.arg(bound).arg(wanted);
    // The server runs on the new port either way; the user must know the
    // file still names the old one.
    if (settings->saveToFile() != SettingsManager::SettingsOk) {
        qWarning().noquote() << "The new port could not be saved:"
                             << settings->getLastErrorMessage();
        notice += QLatin1String("\n\n") + tr("The settings could not be saved.");
    }
    return notice;
}

void PortFallback::applyPortFallback(QWidget *dialogParent, SettingsManager *settings,
    quint16 bound, int &configured, const QString &title, const QString &text)
{
    const QString notice = adoptBoundPort(settings, bound, configured, text);
    if (!notice.isEmpty())
        DeferredWarning::show(dialogParent, title, notice);
}
