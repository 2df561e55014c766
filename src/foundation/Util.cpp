/*
 * Implements helpers in groups that lean on a few shared pieces. Language lookups go through the
 * table kLanguages, and manual addresses build on the resolved code. File paths are expanded by
 * qStrftime before a free name is searched. The quiet setters hand their change to quietly, which
 * blocks signals around it. The unsaved-changes prompt asks through multiButtonMessageBox and
 * defers the chosen action to the event loop.
 */
#include "Util.h"

#include "foundation/ColorScheme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <climits>
#include <cmath>

#ifndef ORVIX_WEBSITE_URL
#define ORVIX_WEBSITE_URL "https://orvix.example"
#endif

namespace {

#include "LegacyCodePages.inc"

struct Language
{
    const char *code;
    // UTF-8 bytes. In the table "Fran\xc3\xa7" "ais" is split because a hex escape takes in the
    // hex digits that follow it, and 'a' is one.
    const char *nativeName;
};

// The order is the order of the language selector.
const Language kLanguages[] = {
    {"de_DE", "Deutsch"},
    {"en", "English"},
    {"es_ES", "Espa\xc3\xb1ol"},
    {"fr_FR", "Fran\xc3\xa7" "ais"},
    {"it_IT", "Italiano"},
    {"nl_NL", "Nederlands"},
    {"pt_BR", "Portugu\xc3\xaas (Brasil)"},
    {"el_GR", "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac"},
};

// Maps a language code to its folder in the manual's address. English has no entry, and manualUrl
// then uses the page without a language folder; a language added to kLanguages but not here gets
// that page too.
const QHash<QString, QString> &manualPathParts()
{
    static const QHash<QString, QString> parts = {
        {QStringLiteral("de_DE"), QStringLiteral("de")}, {QStringLiteral("es_ES"), QStringLiteral("es")},
        {QStringLiteral("fr_FR"), QStringLiteral("fr")}, {QStringLiteral("it_IT"), QStringLiteral("it")},
        {QStringLiteral("nl_NL"), QStringLiteral("nl")}, {QStringLiteral("pt_BR"), QStringLiteral("pt-BR")},
        {QStringLiteral("el_GR"), QStringLiteral("el")},
    };
    return parts;
}

// "pt_BR" gives "pt"; a tag without an underscore comes back whole. Hyphens must have been turned
// into underscores before.
QString languagePart(const QString &tag)
{
    const qsizetype underscore = tag.indexOf(QLatin1Char('_'));
    return underscore < 0 ? tag : tag.left(underscore);
}

// Puts back the state that blockSignals returned, so quiet calls can nest. A null widget skips the
// operation altogether. Only this one object is muted: an item view's model, for example, still
// emits.
template <typename W, typename F>
void quietly(W *widget, F &&operation)
{
    if (!widget)
        return;
    const bool wasBlocked = widget->blockSignals(true);
    operation();
    widget->blockSignals(wasBlocked);
}

// One below INT_MAX, so that the last ++n of a counting loop reaches INT_MAX and does not
// overflow.
constexpr int kCounterLimit = INT_MAX - 1;

// The separator goes in as given and the dot is always added: "/rec", "/", "show" and "ogg" give
// "/rec/show.ogg".
QString joinPath(const QString &folder, const QString &separator, const QString &base,
                 const QString &suffix)
{
    return folder + separator + base + QLatin1Char('.') + suffix;
}

int widestItemText(QComboBox *comboBox)
{
    const QFontMetrics metrics(comboBox->font());
    int widest = 0;
    for (int i = 0; i < comboBox->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(comboBox->itemText(i)));
    return widest;
}

// When a focused widget is disabled, Qt passes the focus along the tab chain. Handing it to the
// partner first keeps it within the pair; a disabled partner cannot take it, and then Qt's choice
// stands.
void moveFocusAndDisable(QWidget *leaving, QWidget *taking)
{
    if (leaving->hasFocus() && taking->isEnabled())
        taking->setFocus(Qt::OtherFocusReason);
    leaving->setEnabled(false);
}

} // namespace

// ---- Languages and manual addresses -------------------------------------------------------

QList<QPair<QString, QString>> Util::availableLanguages()
{
    QList<QPair<QString, QString>> list;
    for (const Language &language : kLanguages)
        list.append({QString::fromLatin1(language.code), QString::fromUtf8(language.nativeName)});
    return list;
}

QString Util::resolveLanguageCode(const QString &code)
{
    return resolveLanguageCode(code, QLocale::system().uiLanguages());
}

// An explicit code must match the table exactly, including case, or English results. For "system"
// each preferred tag is tried as a whole and then by its language part before the next tag gets
// its turn: "de-AT" becomes "de_AT", matches no entry, and its part "de" selects "de_DE".
QString Util::resolveLanguageCode(const QString &code, const QStringList &uiLanguages)
{
    const auto languages = availableLanguages();
    if (code != QLatin1String("system")) {
        for (const auto &language : languages) {
            if (language.first == code)
                return language.first;
        }
        return QStringLiteral("en");
    }
    for (QString tag : uiLanguages) {
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const auto &language : languages) {
            if (language.first.compare(tag, Qt::CaseInsensitive) == 0)
                return language.first;
        }
        const QString part = languagePart(tag);
        for (const auto &language : languages) {
            if (languagePart(language.first).compare(part, Qt::CaseInsensitive) == 0)
                return language.first;
        }
    }
    return QStringLiteral("en");
}

QString Util::manualUrl(const QString &code)
{
    return manualUrl(code, QLocale::system().uiLanguages());
}

QString Util::manualUrl(const QString &code, const QStringList &uiLanguages)
{
    // Resolving first sends an unknown code to the English page: "pt_BR" leads to
    // "/manual/pt-BR/index.html", "xx" to "/manual/index.html".
    const QString resolved = resolveLanguageCode(code, uiLanguages);
    const QString part = manualPathParts().value(resolved);
    if (!part.isEmpty())
        return websiteBaseUrl() + QStringLiteral("/manual/%1/index.html").arg(part);
    return websiteBaseUrl() + QStringLiteral("/manual/index.html");
}

QString Util::websiteBaseUrl()
{
    return QStringLiteral(ORVIX_WEBSITE_URL);
}

// ---- Text, path, time and file names ------------------------------------------------------

QString Util::removeInvisibleCharacters(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Zero-width characters and direction marks, direction embeddings and overrides, direction
        // isolates, and the byte order mark. Surrogates lie outside these ranges, so characters
        // stored as pairs stay whole.
        const bool invisible = (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF;
        if (!invisible)
            cleaned.append(ch);
    }
    // Trimming comes last, because a removed U+200B at the start can uncover a blank behind it.
    return cleaned.trimmed();
}

QString Util::qStrftime(QString pattern)
{
    return qStrftime(std::move(pattern), std::time(nullptr));
}

// Rewrites the pattern, then lets strftime expand it in local time. At 14:05:09 "%h-%M-%s" becomes
// "%H-%M-%S" and gives "14-05-09". "take%i" becomes "take%%i" and comes out as "take%i" again,
// which makeUniqueFilePath relies on.
QString Util::qStrftime(QString pattern, std::time_t when)
{
    // Conversions that are platform-specific, or that a file name must keep
    // literally ("%i" is the file counter), are escaped; "%s" and "%h" are
    // the seconds and the 24-hour hour.
    static const char *const kRewrites[][2] = {
        {"%i", "%%i"}, {"%N", "%%N"}, {"%c", "%%c"}, {"%x", "%%x"}, {"%X", "%%X"},
        {"%s", "%S"},  {"%h", "%H"},  {"%f", "%%f"}, {"%z", "%%z"}, {"%F", "%%F"},
        {"%T", "%%T"}, {"%R", "%%R"}, {"%D", "%%D"}, {"%r", "%%r"}, {"%+", "%%+"},
        {"%C", "%%C"}, {"%e", "%%e"}, {"%G", "%%G"}, {"%g", "%%g"}, {"%V", "%%V"},
        {"%u", "%%u"}, {"%n", "%%n"},
    };
    // The rules run one after another over the same text, so a new rule must not match what an
    // earlier one wrote, such as "%S" or "%H".
    for (const auto &rewrite : kRewrites)
        pattern.replace(QLatin1String(rewrite[0]), QLatin1String(rewrite[1]));

    // localtime_r is not required to read the time zone setting itself; tzset does.
    tzset();
    std::tm local {};
    localtime_r(&when, &local);
    const QByteArray format = pattern.toUtf8();
    char buffer[1024];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format.constData(), &local);
    // strftime returns 0 when the result does not fit into the buffer, but also for an empty
    // pattern, so both end here.
    if (length == 0) {
        qWarning().noquote() << "strftime failed with format:" << QLatin1Char('"') + pattern + QLatin1Char('"');
        return {};
    }
    return QString::fromUtf8(buffer, qsizetype(qstrnlen(buffer, length)));
}

// With "%i" in the folder or base name, one number replaces the mark in both, counting from 1
// whether or not avoidOverwrite is set: "take%i" yields take1, or take2 if take1 exists. Without
// the mark, avoidOverwrite turns a taken "show" into "show_1", "show_2" and so on; if it is false,
// the path may name an existing file.
QString Util::makeUniqueFilePath(const QString &folder, const QString &baseName,
                                 const QString &suffix, const QString &separator,
                                 bool avoidOverwrite)
{
    const QString expandedFolder = qStrftime(folder);
    const QString expandedBase = qStrftime(baseName);
    QString path = joinPath(expandedFolder, separator, expandedBase, suffix);

    const QLatin1String counterMark("%i");
    if (expandedFolder.contains(counterMark) || expandedBase.contains(counterMark)) {
        for (int n = 1; n <= kCounterLimit; ++n) {
            const QString number = QString::number(n);
            QString numberedFolder = expandedFolder;
            QString numberedBase = expandedBase;
            numberedFolder.replace(counterMark, number);
            numberedBase.replace(counterMark, number);
            path = joinPath(numberedFolder, separator, numberedBase, suffix);
            if (!QFileInfo::exists(path))
                break;
        }
    }

    if (avoidOverwrite && QFileInfo::exists(path)) {
        for (int n = 1; n <= kCounterLimit; ++n) {
            path = joinPath(expandedFolder, separator,
                            expandedBase + QLatin1Char('_') + QString::number(n), suffix);
            if (!QFileInfo::exists(path))
                break;
        }
    }
    return path;
}

// Valid UTF-8 wins over the chosen code page. A lone byte 0xE9 is not valid UTF-8, so it is looked
// up at index 0x69 of the page; bytes below 0x80 are ASCII and bypass the table.
QString Util::decodeWithLegacyEncoding(const QByteArray &raw, int encoding)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(raw);
    // decode converts lazily, when its result becomes a QString, so the error flag is meaningful
    // only after that.
    if (!utf8.hasError())
        return text;

    const int page = encoding >= 0 && encoding < int(std::size(kLegacyCodePages)) ? encoding : 0;
    QString decoded;
    decoded.reserve(raw.size());
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        decoded.append(byte < 0x80 ? QChar(byte) : QChar(kLegacyCodePages[page][byte - 0x80]));
    }
    return decoded;
}

// Replaces backslashes on any platform, whereas the QDir functions below change nothing where '/'
// is the native separator.
QString Util::toForwardSlashes(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString Util::toDisplayPath(const QString &path)
{
    // The slashes of a URL must not become backslashes on Windows.
    if (path.contains(QLatin1String("://")))
        return path;
    return QDir::toNativeSeparators(path);
}

QString Util::fromDisplayPath(const QString &text)
{
    if (text.contains(QLatin1String("://")))
        return text;
    return QDir::fromNativeSeparators(text);
}

QString Util::normalizeHttpUrl(const QString &text)
{
    QString candidate = text;
    if (!candidate.isEmpty() && !candidate.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !candidate.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        candidate.prepend(QLatin1String("https://"));
    const QUrl url(candidate, QUrl::TolerantMode);
    return url.isValid() && !candidate.isEmpty() ? candidate : QString();
}

// Tests the shape: exactly one '@', and a dot somewhere behind it.
bool Util::isValidEmailAddress(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at < 0 || text.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    return text.indexOf(QLatin1Char('.'), at + 1) >= 0;
}

bool Util::hasOnlyKnownPlaceholders(const QString &text, const QStringList &allowed)
{
    // Percent signs pair up from left to right around a name, so a single unpaired '%' is ignored.
    // Case counts: with "title" allowed, "%Title%" fails.
    static const QRegularExpression placeholder(QStringLiteral("%([^%]+)%"));
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        if (!allowed.contains(it.next().captured(1), Qt::CaseSensitive))
            return false;
    }
    return true;
}

// Each octave has twelve notes and note 0 is "C-1": for 60, 60 % 12 = 0 and 60 / 12 - 1 = 4 give
// "C4"; 127 is "G9". Values above 127 are no MIDI notes and come back as the bare number.
QString Util::midiNoteName(quint8 note)
{
    static const char *const kNames[] = {"C", "C#", "D", "D#", "E", "F",
                                         "F#", "G", "G#", "A", "A#", "B"};
    if (note > 127)
        return QString::number(note);
    return QLatin1String(kNames[note % 12]) + QString::number(note / 12 - 1);
}

// ---- Quiet setters ------------------------------------------------------------------------

void Util::setValueQuietly(QSpinBox *widget, int value)
{
    quietly(widget, [&] { widget->setValue(value); });
}

void Util::setValueQuietly(QDoubleSpinBox *widget, double value)
{
    quietly(widget, [&] { widget->setValue(value); });
}

// setValueQuietly(SliderSpinBoxWidget *, double) lives beside that widget, so
// that the foundation library does not link the widgets library.

void Util::setValueQuietly(QSlider *widget, int value)
{
    quietly(widget, [&] { widget->setValue(value); });
}

void Util::setCheckedQuietly(QCheckBox *widget, bool checked)
{
    // The cast selects the QAbstractButton overload; without it this function would call itself
    // endlessly.
    setCheckedQuietly(static_cast<QAbstractButton *>(widget), checked);
}

void Util::setCheckedQuietly(QRadioButton *widget, bool checked)
{
    setCheckedQuietly(static_cast<QAbstractButton *>(widget), checked);
}

void Util::setCheckedQuietly(QAbstractButton *widget, bool checked)
{
    quietly(widget, [&] { widget->setChecked(checked); });
}

void Util::setCheckedQuietly(QGroupBox *widget, bool checked)
{
    quietly(widget, [&] { widget->setChecked(checked); });
}

void Util::setCheckBoxStateQuietly(QCheckBox *widget, Qt::CheckState state)
{
    // Qt::PartiallyChecked also makes the box tristate, so later clicks can reach the middle state
    // too.
    quietly(widget, [&] { widget->setCheckState(state); });
}

void Util::setCheckBoxCheckedQuietly(QCheckBox *widget, bool checked)
{
    setCheckBoxStateQuietly(widget, checked ? Qt::Checked : Qt::Unchecked);
}

// Items have no signals of their own; the list reports their changes and is therefore what gets
// blocked. The model still informs the view, so the new state is painted. An item in no list is
// left unchanged here, whereas setTextQuietly and setFlagsQuietly change it directly.
void Util::setCheckStateQuietly(QListWidgetItem *item, Qt::CheckState state)
{
    if (!item)
        return;
    QListWidget *list = item->listWidget();
    if (!list) {
        qDebug() << "List widget is nullptr";
        return;
    }
    quietly(list, [&] { item->setCheckState(state); });
}

void Util::setCurrentIndexQuietly(QComboBox *widget, int index)
{
    quietly(widget, [&] { widget->setCurrentIndex(index); });
}

void Util::setCurrentIndexQuietly(QStackedWidget *widget, int index)
{
    quietly(widget, [&] { widget->setCurrentIndex(index); });
}

void Util::setCurrentRowQuietly(QListWidget *widget, int row)
{
    quietly(widget, [&] { widget->setCurrentRow(row); });
}

void Util::setTextQuietly(QLineEdit *widget, const QString &text)
{
    quietly(widget, [&] { widget->setText(text); });
}

void Util::setTextQuietly(QListWidgetItem *item, const QString &text)
{
    if (!item)
        return;
    if (QListWidget *list = item->listWidget())
        quietly(list, [&] { item->setText(text); });
    else
        item->setText(text);
}

void Util::setPlainTextQuietly(QPlainTextEdit *widget, const QString &text)
{
    // Replaces the whole document, which also clears the undo history.
    quietly(widget, [&] { widget->setPlainText(text); });
}

void Util::clearQuietly(QComboBox *widget)
{
    quietly(widget, [&] { widget->clear(); });
}

void Util::clearQuietly(QListWidget *widget)
{
    quietly(widget, [&] { widget->clear(); });
}

void Util::clearQuietly(QLineEdit *widget)
{
    quietly(widget, [&] { widget->clear(); });
}

void Util::addItemQuietly(QComboBox *widget, const QString &text, const QVariant &data)
{
    quietly(widget, [&] { widget->addItem(QIcon(), text, data); });
}

void Util::addItemQuietly(QListWidget *widget, const QString &text)
{
    quietly(widget, [&] { widget->addItem(text); });
}

void Util::addItemQuietly(QListWidget *widget, QListWidgetItem *item)
{
    if (!item)
        return;
    quietly(widget, [&] { widget->addItem(item); });
}

void Util::setFlagsQuietly(QListWidgetItem *item, Qt::ItemFlags flags)
{
    if (!item)
        return;
    if (QListWidget *list = item->listWidget())
        quietly(list, [&] { item->setFlags(flags); });
    else
        item->setFlags(flags);
}

void Util::deleteItemQuietly(QListWidgetItem *item)
{
    if (!item)
        return;
    // The item's destructor takes it out of the list. That can move the current row, and blocking
    // the list hides the signals for it.
    if (QListWidget *list = item->listWidget())
        quietly(list, [&] { delete item; });
    else
        delete item;
}

void Util::setTimeQuietly(QDateTimeEdit *widget, const QTime &time)
{
    quietly(widget, [&] { widget->setTime(time); });
}

void Util::setDateQuietly(QDateTimeEdit *widget, const QDate &date)
{
    quietly(widget, [&] { widget->setDate(date); });
}

// ---- Widget utilities ---------------------------------------------------------------------

void Util::setEnabledMovingFocus(QWidget *first, bool enableFirst, QWidget *second,
                                 bool enableSecond)
{
    if (!first || !second)
        return;
    // Enabling first lets a pair swap states without the focus getting lost.
    if (enableFirst)
        first->setEnabled(true);
    if (enableSecond)
        second->setEnabled(true);
    // Both enabling steps are done by now, so the partner is ready to take the focus. For (false,
    // true) with the focus on first, second takes it and first is then disabled. If both are to be
    // disabled, an enabled second takes it for a moment, and Qt decides where it goes from there.
    if (!enableFirst)
        moveFocusAndDisable(first, second);
    if (!enableSecond)
        moveFocusAndDisable(second, first);
}

void Util::fitComboBoxToItems(QComboBox *comboBox)
{
    if (!comboBox)
        return;
    // Follows the present items and font, so it has to be called again when either changes.
    comboBox->setMinimumWidth(widestItemText(comboBox) + 40);
}

void Util::setComboBoxPopupWidth(QComboBox *comboBox, int characters)
{
    if (!comboBox)
        return;
    // The closed box is sized by the character count, while the popup is made wide enough for the
    // longest item, so a narrow box can still list long texts in full.
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBox->setMinimumContentsLength(characters);
    if (comboBox->view())
        comboBox->view()->setMinimumWidth(widestItemText(comboBox) + 40);
}

// Keeps the number and changes the unit: 10.5 points become 11 pixels, which no longer depend on
// the screen's DPI. The widget comes before its children, so a child that inherits the size
// already reports pixels and is passed over. Sizes already in pixels are left alone.
void Util::convertFontsToPixelSize(QWidget *widget)
{
    if (!widget)
        return;
    QList<QWidget *> widgets {widget};
    widgets += widget->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        QFont font = w->font();
        if (font.pixelSize() <= 0 && font.pointSizeF() > 0) {
            font.setPixelSize(int(std::lround(font.pointSizeF())));
            w->setFont(font);
        }
    }
}

bool Util::isLightMode()
{
    return ColorScheme::current() == ColorScheme::Light;
}

// Draws a circle, a narrower ellipse as meridian and two parallels, each in proportion to the
// side. For size 100 the margin is 14, the circle 72 wide, the ellipse 40.32 wide, and the
// parallels lie at y 37.76 and 62.24.
QPixmap Util::globeIcon(int size, const QColor &color)
{
    // A pixmap without pixels cannot be painted on, so 0 and negative sizes become 1.
    const int side = std::max(size, 1);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    QPen pen(color);
    pen.setWidthF(std::max(0.06 * s, 1.0));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    const qreal m = 0.14 * s;
    const QRectF square(m, m, s - 2 * m, s - 2 * m);
    painter.drawEllipse(square);
    painter.drawEllipse(QRectF(square.left() + 0.5 * square.width() - 0.28 * square.width(),
                               square.top(), 0.56 * square.width(), square.height()));
    QPainterPath circle;
    circle.addEllipse(square);
    // The parallels span the full square; the clip cuts them off at the circle.
    painter.setClipPath(circle);
    for (const qreal at : {0.33, 0.67}) {
        const qreal y = square.top() + at * square.height();
        painter.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
    }
    painter.setClipping(false);
    return pixmap;
}

// ---- Message boxes and geometry -----------------------------------------------------------

void Util::actionMessageBox(const QString &title, const QString &text, const QString &actionText,
                            const std::function<void()> &action)
{
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    QPushButton *actionButton = box.addButton(actionText, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    // exec has returned, so the box is already closed when the action runs. Cancel and Esc run
    // nothing.
    if (box.clickedButton() == actionButton && action)
        action();
}

void Util::showNotice(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                      const QString &text, const QString &actionText,
                      const std::function<void()> &action)
{
    static const char *const kNoticeProperty = "orvixNotice";
    if (parent) {
        const auto boxes = parent->findChildren<QMessageBox *>(QString(), Qt::FindDirectChildrenOnly);
        // A notice with the same text is brought to the front instead of being shown twice; title
        // and icon are not compared. The visibility test passes over a closed box still waiting
        // for its deletion. Without a parent there is nothing to search, and each call opens a
        // box.
        for (QMessageBox *open : boxes) {
            if (open->property(kNoticeProperty).toBool() && open->isVisible() && open->text() == text) {
                open->raise();
                open->activateWindow();
                return;
            }
        }
    }

    auto *box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent,
                                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setProperty(kNoticeProperty, true);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    if (!actionText.isEmpty()) {
        QPushButton *actionButton = box->addButton(actionText, QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        // The lambda holds its own copy of action, since the caller's object may be gone by the
        // time of the click.
        QObject::connect(box, &QMessageBox::buttonClicked, box,
                         [actionButton, action](QAbstractButton *clicked) {
                             if (clicked == actionButton && action)
                                 action();
                         });
    } else {
        box->addButton(QMessageBox::Ok);
    }
    box->show();
}

void Util::multiButtonMessageBox(const QString &title, const QString &text,
                                 const QStringList &buttonTexts,
                                 const std::function<void(const QString &)> &handler,
                                 QWidget *parent)
{
    if (buttonTexts.isEmpty())
        return;
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    for (const QString &buttonText : buttonTexts)
        box.addButton(buttonText, QMessageBox::AcceptRole);
    // With several buttons in the accept role Qt finds no escape button, so Esc does not dismiss
    // the box.
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    const QString clickedText = clicked ? clicked->text() : QString();
    if (clickedText.isEmpty()) {
        qDebug() << "No button was clicked";
        return;
    }
    // Buttons with equal texts stand for the same choice: one call.
    if (buttonTexts.contains(clickedText) && handler)
        handler(clickedText);
}

// Settles a close event in one of three ways. A false askOnClose lets this close pass and is set
// back to true for the next one. With nothing unsaved, discardAction runs and the close is
// accepted. Otherwise the close is refused and the user is asked, so an action that should also
// close the window has to clear askOnClose and close it again.
void Util::confirmUnsavedChangesOnClose(QWidget *window, QCloseEvent *event, bool &askOnClose,
                                        const std::function<bool()> &hasUnsavedChanges,
                                        const std::function<void()> &saveAction,
                                        const std::function<void()> &discardAction)
{
    if (!event)
        return;
    if (!askOnClose) {
        askOnClose = true;
        event->accept();
        return;
    }
    if (!hasUnsavedChanges || !hasUnsavedChanges()) {
        if (discardAction)
            discardAction();
        event->accept();
        return;
    }

    // Refused whatever the answer will be, because the actions run after this event has been
    // handled.
    event->ignore();
    const QString cancelText = QObject::tr("Cancel");
    const QString discardText = QObject::tr("Discard Changes");
    const QString saveText = QObject::tr("Save && Close");
    const QPointer<QWidget> guard(window);
    multiButtonMessageBox(
        window ? window->windowTitle() : QString(),
        QObject::tr("Do you want to save your changes before closing?"),
        {cancelText, discardText, saveText},
        [=](const QString &choice) {
            if (choice == cancelText)
                return;
            const std::function<void()> action = choice == saveText ? saveAction : discardAction;
            if (!action || !guard)
                return;
            // Runs after the box has closed; dropped with the window.
            QTimer::singleShot(0, guard.data(), action);
        },
        window);
}

QRect Util::getWindowGeometry(QWidget *window)
{
    if (!window) {
        qDebug() << "Widget is nullptr";
        return QRect(0, 0, 1024, 768);
    }
    // The normal geometry is the one the window returns to; the screen-filling size would be of no
    // use for restoring it.
    if (window->isMaximized() || window->isFullScreen())
        return window->normalGeometry();
    return window->geometry();
}

void Util::setWindowGeometry(QWidget *window, const QRect &rect)
{
    if (!window) {
        qDebug() << "Widget is nullptr";
        return;
    }
    // QRect's right is left + width - 1, so a width of 0 puts right one below left and is rejected
    // too.
    if (rect.right() < rect.left() || rect.bottom() < rect.top()) {
        qDebug() << "Requested geometry is invalid";
        return;
    }
    // width() computes right - left + 1 in int. With left 0 and right INT_MAX that would overflow,
    // so the distance is measured in 64 bits before width() is used below.
    if (qint64(rect.right()) - rect.left() >= INT_MAX || qint64(rect.bottom()) - rect.top() >= INT_MAX) {
        qDebug() << "Requested geometry has invalid width or height";
        return;
    }
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        // One pixel shared with a screen's usable area is enough to keep the requested place.
        if (screen->availableGeometry().intersects(rect)) {
            window->setGeometry(rect);
            return;
        }
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary) {
        window->setGeometry(rect);
        return;
    }
    const QRect available = primary->availableGeometry();
    // No screen shows any part of it, so the window is shrunk where needed and centred on the
    // primary screen: on a usable area of 1920 x 1040, a request for 2500 x 600 becomes 1920 x
    // 600.
    QRect fitted(0, 0, std::min(rect.width(), available.width()),
                 std::min(rect.height(), available.height()));
    fitted.moveCenter(available.center());
    window->setGeometry(fitted);
}
