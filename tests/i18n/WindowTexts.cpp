/*
 * Reads the source and translated texts of a Qt .ts file, gathers the texts that a widget tree
 * holds, and measures whether shown texts fit. Fit is judged from font metrics, style rectangles
 * and the current geometry, so a window has to be shown and laid out before it is measured; the
 * page walk runs pending events before each callback for that reason. Texts are handed back as the
 * widget stores them, mnemonic marks included, because they are looked up by exact match in sets
 * built from the file. A finding carries the object path of its widget. The functions share no
 * state: results go into the return value or a list the caller passes.
 */
#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace WindowTexts {


// A source that is its own finished translation in at least one place does not count. With "Name"
// -> {"Name", "Bezeichnung"} the answer is false, since a shown "Name" may be the correct text;
// with "Name" -> {"Bezeichnung"} it is true.
bool Catalogue::isUntranslatedSource(const QString &text) const
{
    const auto it = finished.constFind(text);
    if (it == finished.constEnd())
        return false;
    return !it->contains(text);
}

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    // A file that cannot be opened gives an empty catalogue and no error, so a caller has to check
    // that finished is not empty.
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    QStringList forms;
    bool numerus = false;
    bool unfinished = false;
    QString translation;
    // atEnd() is also true after a parse error, so a malformed file yields the entries read up to
    // that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"message") {
                numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
                source.clear();
                forms.clear();
                translation.clear();
            } else if (xml.name() == u"source") {
                // readElementText() consumes the closing tag too, so the end-element branch below
                // does not see the end of a source or of a plain translation.
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                unfinished = type == u"unfinished";
                // Entries that no longer exist in the program are counted with the unfinished
                // ones, which keeps their old translations out of the finished set.
                if (type == u"vanished" || type == u"obsolete")
                    unfinished = true;
                // A plural message holds its text in numerusform children. readElementText()
                // raises an error on child elements by default, so here the loop is left to step
                // into them.
                if (!numerus)
                    translation = xml.readElementText();
            } else if (xml.name() == u"numerusform") {
                forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // The entry is stored only at the closing tag, when source, type and text are all
            // known. A finished plural message, or one with an empty translation, adds only its
            // source to texts.
            if (unfinished) {
                ++catalogue.unfinished;
            } else if (!numerus && !translation.isEmpty()) {
                // One source may occur in several messages, so its translations gather in a set
                // instead of replacing each other.
                catalogue.finished[source].insert(translation);
                catalogue.texts.insert(translation);
                if (translation != source)
                    catalogue.translations.insert(translation);
            }
            catalogue.texts.insert(source);
        }
    }
    return catalogue;
}

QString describe(const QObject *object)
{
    QStringList path;
    // Works for actions as well as widgets: an action has no window of its own, so the climb goes
    // on through its parent. Stopping at the first window keeps a dialog's path from starting with
    // the window that owns the dialog. A null object gives an empty string.
    for (const QObject *o = object; o; o = o->parent()) {
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName());
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

void collectTexts(QWidget *root, QList<SeenText> &out)
{
    // Blank texts are dropped here, so the calls below can pass whatever a getter returns,
    // including the empty string of an unset property or of a header without data.
    const auto add = [&out](const QObject *o, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.append({describe(o) + QLatin1Char(' ') + QLatin1String(what), text});
    };
    // The search is recursive and does not stop at child windows, so dialogs parented to root are
    // read too. It leaves out root itself, which is therefore put in front.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        add(w, "tool tip", w->toolTip());
        add(w, "status tip", w->statusTip());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            add(w, "title", box->title());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(w, "placeholder", edit->placeholderText());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add(w, "title", menu->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, "tab", tabs->tabText(i));
                add(w, "tab tool tip", tabs->tabToolTip(i));
            }
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // The items of an editable combo box are left out, as they may be entries the user
            // typed.
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    add(w, "item", combo->itemText(i));
            }
        }
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->item(i)->text());
        }
        // Headers are read from the model, not from a header widget, so columns that are hidden on
        // screen are included.
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                add(w, "header", model->headerData(c, Qt::Horizontal).toString());
                add(w, "header tool tip", model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            }
        }
        for (QAction *action : w->actions()) {
            add(action, "action", action->text());
            // Without a tool tip of its own an action returns one derived from its text. For
            // "&Save" that is "Save", equal to the text without its mark, and it is not listed a
            // second time.
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                add(action, "action tool tip", action->toolTip());
            add(action, "action status tip", action->statusTip());
        }
    }
}

namespace {

// The room a push button's text keeps on each side, inside the style's contents.
constexpr int kPushButtonPadding = 3;

// How far a widget's text runs from its left edge.
int textExtent(QWidget *w)
{
    // A wrapped label is taken to use its whole width, since its line breaks depend on that width.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap())
            return label->width();
        int widest = 0;
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        // Centred or right-aligned text may end near or at the right edge however short it is, so
        // the full width counts. Otherwise the longest line decides.
        const bool right = label->alignment() & (Qt::AlignRight | Qt::AlignHCenter);
        return right ? label->width() : widest + label->margin() * 2;
    }
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->fontMetrics().horizontalAdvance(box->title()) + 24;
    return w->width(); // a button shows its text in the middle of all of it
}

// A text that runs out of the visible part of the scroll area it sits in: at
// the window's default size the user would have to scroll sideways to read it.
bool clippedBySideScroll(QWidget *w)
{
    // The climb continues past the first scroll area, so with nested areas a text has to be within
    // the visible width of each one.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(p);
        // Being inside the viewport is what makes a widget scroll; children of the area outside it
        // are skipped. It also meets the condition of mapTo() below, which needs an ancestor of w.
        if (!area || !area->viewport()->isAncestorOf(w))
            continue;
        const QPoint at = w->mapTo(area->viewport(), QPoint(0, 0));
        // A text starting at x = 500 and running 200 px ends at 700, which is outside a viewport
        // 640 px wide. A negative x means that its start is scrolled out on the left.
        if (at.x() < 0 || at.x() + textExtent(w) > area->viewport()->width())
            return true;
    }
    return false;
}

} // namespace

QString cutText(QWidget *w)
{
    // A widget that is not visible may not have its final geometry yet, so its size says nothing
    // about fit.
    if (!w->isVisible() || w->width() <= 0)
        return {};
    // Only the first item that is too wide is returned. A 100 px text with a 16 px icon needs 100
    // + 16 + 4 + 6 = 126 px, so it is reported in a viewport of 120 px.
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            const int needed = list->fontMetrics().horizontalAdvance(item->text())
                + (item->icon().isNull() ? 0 : list->iconSize().width() + 4) + 6;
            if (!item->isHidden() && needed > room)
                return item->text();
        }
        return {};
    }
    // This comes before the fit tests because a label can be wide enough for its own text and
    // still reach beyond the scroll area. A widget with an empty text falls through to the
    // branches below.
    if ((qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QGroupBox *>(w))
        && clippedBySideScroll(w)) {
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            return button->text();
        if (auto *box = qobject_cast<QGroupBox *>(w); box && !box->title().isEmpty())
            return box->title();
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QString text = label->text();
        // A null pixmap has cache key 0, so any other key means the label shows a picture. Rich
        // text is skipped because plain font metrics would measure its tags as well.
        if (text.isEmpty() || label->pixmap().cacheKey() != 0 || Qt::mightBeRichText(text))
            return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // Wrapped text runs out of height, not width. One pixel is tolerated: a needed height
            // of 48 passes at 47 and is reported at 46.
            if (label->heightForWidth(label->width()) > label->height() + 1)
                return text;
            return {};
        }
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        // contentsRect() leaves out the frame but not the label's margin, which is taken off on
        // both sides: 200 px of contents with a margin of 4 leave 192.
        if (widest > room.width() - 2 * label->margin())
            return text;
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // The mark is not drawn as a character, so it is removed for measuring. The returns below
        // give the unstripped text, which is the form the catalogue holds.
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        if (text.isEmpty())
            return {};
        auto *tool = qobject_cast<QToolButton *>(w);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        // The room the style leaves for the text beside its frame, indicator and icon.
        QStyleOptionButton option;
        // initFrom() fills in only what every widget has, such as state, rectangle and font
        // metrics. Text and icon have to be set by hand before the style is asked for its
        // rectangles.
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle *style = button->style();
        QRect room = button->rect();
        if (qobject_cast<QCheckBox *>(w))
            room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
        else if (qobject_cast<QRadioButton *>(w))
            room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
        else if (qobject_cast<QPushButton *>(w))
            room = style->subElementRect(QStyle::SE_PushButtonContents, &option, w);
        else
            room = button->contentsRect().adjusted(3, 0, -3, 0);
        int frame = 0;
        // An icon takes width from the text only when it stands beside it, not above it.
        if (!button->icon().isNull() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon))
            frame += button->iconSize().width() + 4;
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, button->fontMetrics().horizontalAdvance(line));
        // A push button's text keeps clear of its border: touching it reads as cut.
        if (qobject_cast<QPushButton *>(w))
            frame += 2 * kPushButtonPadding;
        // A push button with a 90 px text and a 16 px icon needs 90 + 20 + 6 = 116 px, so contents
        // of 110 px count as cut.
        if (widest + frame > room.width())
            return button->text();
        return {};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        // The size hint also grows with the contents of the box, so it alone would blame the title
        // for a wide child. The second condition makes sure the title itself is too long.
        if (box->minimumSizeHint().width() > box->width() + 1
            && box->fontMetrics().horizontalAdvance(box->title()) + 24 > box->width())
            return box->title();
        return {};
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // The shown item elides when the field is narrower than its text.
        if (combo->isEditable() || combo->currentText().isEmpty())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        option.editable = false;
        const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
            QStyle::SC_ComboBoxEditField, combo);
        // The icon is drawn inside the edit field's rectangle, so it shares that room with the
        // text.
        const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
        if (combo->fontMetrics().horizontalAdvance(combo->currentText()) + icon > room.width())
            return combo->currentText();
        return {};
    }
    if (auto *header = qobject_cast<QHeaderView *>(w)) {
        // A column title wider than its column is elided.
        const QAbstractItemModel *model = header->model();
        if (!model || header->orientation() != Qt::Horizontal)
            return {};
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString text = model->headerData(c, Qt::Horizontal).toString();
            // A hidden section has size 0 and would otherwise be reported for any title.
            if (text.isEmpty() || header->isSectionHidden(c))
                continue;
            if (header->fontMetrics().horizontalAdvance(text) + margin > header->sectionSize(c))
                return text;
        }
        return {};
    }
    if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            // What the tab needs, as the style sizes it; a narrower tab elides.
            const QString text = QString(bar->tabText(i)).remove(QLatin1Char('&'));
            const int needed = bar->fontMetrics().horizontalAdvance(text)
                + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar)
                + (bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width() + 4);
            if (bar->isTabVisible(i) && bar->tabRect(i).width() < needed)
                return bar->tabText(i);
        }
    }
    return {};
}

void collectCuts(QWidget *window, const QString &page, const QSet<QString> &interfaceTexts, QStringList &out)
{
    // The window itself is not in this list; only its descendants are measured.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        // Child windows are skipped, so a dialog's texts are reported only when the dialog itself
        // is passed as the window.
        if (w->window() != window)
            continue;
        const QString text = cutText(w);
        // A choice is read whole, also when it is a device's name.
        if (!text.isEmpty() && (interfaceTexts.contains(text) || qobject_cast<QComboBox *>(w)))
            out.append(QStringLiteral("%1%2: \"%3\" (%4 px wide)")
                           .arg(page, describe(w), text)
                           .arg(w->width()));
    }
}

void removeTranslators()
{
    // Translators are found by parent, so one that is installed but not a direct child of the
    // application stays in place. findChildren() returns a separate list, which deleting the
    // children does not change.
    for (QTranslator *t : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void forEachPage(QWidget *window, const std::function<void(const QString &page)> &visit)
{
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("settingsStackedWidget"));
    auto *list = window->findChild<QListWidget *>(QStringLiteral("settingsListWidget"));
    // The settings window is a child of the main window: only its own stack counts.
    if (!stack || !list || stack->window() != window) {
        QCoreApplication::processEvents();
        visit(QString());
        return;
    }
    // Row i of the list is taken to belong to page i of the stack, and the shorter of the two ends
    // the walk.
    for (int i = 0; i < stack->count() && i < list->count(); ++i) {
        // Only the list is changed here; the window's own connection has to switch the stack.
        // Running the events lets a queued switch and the new page's layout finish before the
        // index is compared and the page is measured.
        list->setCurrentRow(i);
        QCoreApplication::processEvents();
        if (stack->currentIndex() == i)
            visit(list->item(i)->text());
        else
            visit(QStringLiteral("page %1 did not open").arg(i));
    }
}

} // namespace WindowTexts
