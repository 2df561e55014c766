/*
 * Declares helpers that work on what the caller passes in and need no set-up call. Some build on
 * others: manualUrl on resolveLanguageCode, makeUniqueFilePath on qStrftime, and
 * confirmUnsavedChangesOnClose on multiButtonMessageBox. Overloads without a time or a language
 * list fill in the current time or the system's languages. getWindowGeometry and setWindowGeometry
 * form a pair for saving and restoring a window's place.
 */
#pragma once

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ctime>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QCloseEvent;
class QColor;
class QComboBox;
class QDate;
class QDateTimeEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTime;
class QWidget;
class SliderSpinBoxWidget;

// Static helpers shared by every subsystem: languages, text/path/time and
// file-name utilities, quiet setters, widget helpers, message boxes and window
// geometry. No state apart from a process-wide constant map. The widget and
// message-box helpers run on the GUI thread; the text helpers on any thread.
class Util
{
public:
    Util() = delete;

    // Languages and manual addresses.
    static QList<QPair<QString, QString>> availableLanguages();
    // code is "system" or a code from the table; the result is always one of the codes in
    // availableLanguages().
    static QString resolveLanguageCode(const QString &code);
    // Same, with the system's preferred languages given (tags like "de-AT").
    static QString resolveLanguageCode(const QString &code, const QStringList &uiLanguages);
    static QString manualUrl(const QString &code);
    static QString manualUrl(const QString &code, const QStringList &uiLanguages);
    // Paths that begin with '/' are appended to it, so the address must not end with one.
    static QString websiteBaseUrl();

    // Text, path, time and file names.
    static QString removeInvisibleCharacters(const QString &text);
    // Takes strftime conversions, except that "%s" means seconds and "%h" the hour, and several
    // others stay as literal text. Returns an empty string on failure.
    static QString qStrftime(QString pattern);
    // Same, for a given moment (tests and callers that fix the time).
    static QString qStrftime(QString pattern, std::time_t when);
    // folder and baseName are patterns for qStrftime, and suffix comes without its dot. The result
    // is a path; neither the file nor its folder is created.
    static QString makeUniqueFilePath(const QString &folder, const QString &baseName,
                                      const QString &suffix, const QString &separator,
                                      bool avoidOverwrite);
    // encoding is an index into the legacy code pages and matters only when raw is not valid
    // UTF-8.
    static QString decodeWithLegacyEncoding(const QByteArray &raw, int encoding);
    static QString toForwardSlashes(const QString &path);
    static QString toDisplayPath(const QString &path);
    static QString fromDisplayPath(const QString &text);
    // An empty result means that the text cannot be used as an address.
    static QString normalizeHttpUrl(const QString &text);
    static bool isValidEmailAddress(const QString &text);
    // allowed holds the names without their percent signs. Text without placeholders passes.
    static bool hasOnlyKnownPlaceholders(const QString &text, const QStringList &allowed);
    static QString midiNoteName(quint8 note);

    // Quiet setters: one operation with the widget's signals blocked; a widget
    // that was blocked before stays blocked.
    static void setValueQuietly(QSpinBox *widget, int value);
    static void setValueQuietly(QDoubleSpinBox *widget, double value);
    static void setValueQuietly(SliderSpinBoxWidget *widget, double value);
    static void setValueQuietly(QSlider *widget, int value);
    static void setCheckedQuietly(QCheckBox *widget, bool checked);
    static void setCheckedQuietly(QRadioButton *widget, bool checked);
    static void setCheckedQuietly(QAbstractButton *widget, bool checked);
    static void setCheckedQuietly(QGroupBox *widget, bool checked);
    static void setCheckBoxStateQuietly(QCheckBox *widget, Qt::CheckState state);
    static void setCheckBoxCheckedQuietly(QCheckBox *widget, bool checked);
    static void setCheckStateQuietly(QListWidgetItem *item, Qt::CheckState state);
    static void setCurrentIndexQuietly(QComboBox *widget, int index);
    static void setCurrentIndexQuietly(QStackedWidget *widget, int index);
    static void setCurrentRowQuietly(QListWidget *widget, int row);
    static void setTextQuietly(QLineEdit *widget, const QString &text);
    static void setTextQuietly(QListWidgetItem *item, const QString &text);
    static void setPlainTextQuietly(QPlainTextEdit *widget, const QString &text);
    static void clearQuietly(QComboBox *widget);
    static void clearQuietly(QListWidget *widget);
    static void clearQuietly(QLineEdit *widget);
    static void addItemQuietly(QComboBox *widget, const QString &text, const QVariant &data = {});
    static void addItemQuietly(QListWidget *widget, const QString &text);
    // The list owns the item from then on. If widget is null, nothing is added and the item still
    // belongs to the caller.
    static void addItemQuietly(QListWidget *widget, QListWidgetItem *item);
    static void setFlagsQuietly(QListWidgetItem *item, Qt::ItemFlags flags);
    // The pointer must not be used afterwards, and neither may copies of it.
    static void deleteItemQuietly(QListWidgetItem *item);
    static void setTimeQuietly(QDateTimeEdit *widget, const QTime &time);
    static void setDateQuietly(QDateTimeEdit *widget, const QDate &date);

    // Widget utilities.
    static void setEnabledMovingFocus(QWidget *first, bool enableFirst, QWidget *second,
                                      bool enableSecond);
    static void fitComboBoxToItems(QComboBox *comboBox);
    static void setComboBoxPopupWidth(QComboBox *comboBox, int characters);
    static void convertFontsToPixelSize(QWidget *widget);
    static bool isLightMode();
    static QPixmap globeIcon(int size, const QColor &color);

    // Message boxes, unsaved-changes prompt and window geometry.
    static void actionMessageBox(const QString &title, const QString &text,
                                 const QString &actionText, const std::function<void()> &action);
    // Returns at once while the box stays open; action is called later, on the click. With an
    // empty actionText the box has just an OK button and action is not used.
    static void showNotice(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                           const QString &text, const QString &actionText,
                           const std::function<void()> &action);
    // Blocks until the box is closed, then passes the clicked button's text to handler. An empty
    // buttonTexts opens no box.
    static void multiButtonMessageBox(const QString &title, const QString &text,
                                      const QStringList &buttonTexts,
                                      const std::function<void(const QString &)> &handler,
                                      QWidget *parent);
    // Meant for a window's closeEvent. askOnClose is the caller's flag and has to keep its value
    // between close events. An empty hasUnsavedChanges counts as nothing to save.
    static void confirmUnsavedChangesOnClose(QWidget *window, QCloseEvent *event,
                                             bool &askOnClose,
                                             const std::function<bool()> &hasUnsavedChanges,
                                             const std::function<void()> &saveAction,
                                             const std::function<void()> &discardAction);
    // A null window gives a default of 1024 x 768 at the origin.
    static QRect getWindowGeometry(QWidget *window);
    // An empty or oversized rect leaves the window as it is.
    static void setWindowGeometry(QWidget *window, const QRect &rect);
};
