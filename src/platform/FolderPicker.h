#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Lets the user choose several folders at once (the player's "Add Folder").
// Returns them with "/" separators, in selection order; empty when cancelled.
// GUI thread; the dialog lives only during the call.
QStringList pickFolders(QWidget *parent, const QString &title, const QString &startFolder);
