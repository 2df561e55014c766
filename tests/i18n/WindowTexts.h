#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// What the translation tests read from the windows: every text a user can
// meet on a widget, and the texts that do not fit their widgets. GUI thread,
// plain functions over the widget tree; nothing is owned.
namespace WindowTexts {

// The finished translations of one .ts file: source text -> its translations
// (a text may be translated in several classes).
struct Catalogue
{
    QHash<QString, QSet<QString>> finished;
    QSet<QString> texts; // every source and finished translation
    QSet<QString> translations; // finished translations that differ from their source
    int unfinished = 0;

    // True when the text is an English source that has a finished translation
    // other than itself: showing it means the translation did not reach it.
    bool isUntranslatedSource(const QString &text) const;
};

Catalogue readCatalogue(const QString &path);

struct SeenText
{
    QString where;
    QString text;
};

// "Window/child/grandchild" by object names (class names where unnamed).
QString describe(const QObject *object);

// Shown texts, tool and status tips, accessible names and descriptions, item
// and header texts and the widgets' actions, of root and all its children.
void collectTexts(QWidget *root, QList<SeenText> &out);

// The text of a visible widget that does not fit the room it has, else empty.
QString cutText(QWidget *w);

// Only interface texts (sources and their translations) and the shown
// choices of combo boxes are checked: paths and names the user typed may run
// long and are elided on purpose.
void collectCuts(QWidget *window, const QString &page, const QSet<QString> &interfaceTexts,
                 QStringList &out);

// Calls visit once per page of the settings window (after making it the
// current one, with the page's name), or once with an empty name for any
// other window.
void forEachPage(QWidget *window, const std::function<void(const QString &page)> &visit);

// Removes and deletes the translators installed on the application.
void removeTranslators();

} // namespace WindowTexts
