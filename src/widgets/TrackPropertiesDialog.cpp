/*
 * Fills the track properties form from one TrackPropertiesData and ties together the tag editor,
 * the preview, the cue editor and the loudness page. For a stream the cue and loudness pages are
 * deleted and m_preview and m_cues stay null, so methods that use those two check them first. Tag
 * choices, comment and cues are handed out through accessors. A new loudness measurement instead
 * runs on the global thread pool, and its completion callback writes it to the library, even after
 * the dialog has closed.
 */
#include "TrackPropertiesDialog.h"

#include "ui_TrackPropertiesDialog.h"

#include "TrackCuePreview.h"
#include "TrackCueEditor.h"
#include "TrackTagEditor.h"
#include "effects/LoudnessMeasurement.h"
#include "foundation/PooledTask.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QPushButton>
#include <QThreadPool>

#include <cmath>
#include <memory>

namespace {

// Shared by all dialogs for the life of the process. The destructor stores the tab here and the
// next constructor checks it against its own tab count.
int s_lastTabIndex = 0;

} // namespace

TrackPropertiesDialog::TrackPropertiesDialog(const TrackPropertiesData &data, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::TrackPropertiesDialog)
    , m_uid(data.uid)
    , m_filePath(data.filePath)
    , m_duration(data.duration)
    , m_lufsIntegrated(data.lufsIntegrated)
    , m_truePeakDbtp(data.truePeakDbtp)
    , m_hasLoudness(data.hasLoudness)
    , m_isUrl(data.isUrl)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Track Properties") + QStringLiteral(" - ") + data.title);
    // The doubled ampersand shows as a single one; one alone would mark a keyboard shortcut.
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Save && Close"));
    // Names the track in the measurement signals. An untitled track uses its file name up to the
    // first dot, so a.b.mp3 gives a.
    m_displayName = !data.title.isEmpty() ? data.title : QFileInfo(data.filePath).baseName();

    m_ui->titleValueLabel->setText(data.title);
    m_ui->artistValueLabel->setText(data.artist);
    m_ui->albumValueLabel->setText(data.album);
    m_ui->durationValueLabel->setText(durationText(data.duration));
    m_ui->codecValueLabel->setText(data.codec);
    // Zero or less counts as unknown and leaves the label empty; channels and bit depth follow the
    // same rule.
    m_ui->sampleRateValueLabel->setText(
        data.sampleRate > 0 ? QString::number(data.sampleRate) + QStringLiteral(" Hz") : QString());
    m_ui->channelsValueLabel->setText(
        data.channels > 0 ? QString::number(data.channels) : QString());
    m_ui->bitDepthValueLabel->setText(
        data.bitDepth > 0 ? QString::number(data.bitDepth) + QStringLiteral(" bit") : QString());
    m_ui->fileSizeValueLabel->setText(fileSizeText(data.fileSize));
    m_ui->dateAddedValueLabel->setText(dateAddedText(data.dateAdded));
    m_ui->pathValueLabel->setText(Util::toDisplayPath(data.filePath));
    m_ui->storageValueLabel->setText(data.isUrl ? tr("Web URL")
            : data.isReferenced                 ? tr("Played from original location")
                                                : tr("Copied into the library"));

    m_tags = std::make_unique<TrackTagEditor>(m_ui, this, data.tags);
    connect(m_tags.get(), &TrackTagEditor::tagsDeletedFromLibrary, this,
        &TrackPropertiesDialog::tagsDeletedFromLibrary);

    if (m_isUrl) {
        // Removed pages are deleted: nothing of the cue editor or the
        // loudness page exists for a stream.
        for (QWidget *page : { m_ui->cueTab, m_ui->loudnessTab }) {
            // removeTab only takes the page out of the tab bar, so it is deleted separately. From
            // then on the m_ui pointers to these pages and their children dangle and must not be
            // used for a stream.
            m_ui->tabWidget->removeTab(m_ui->tabWidget->indexOf(page));
            delete page;
        }
    } else {
        // Created before the cue editor, which keeps a pointer to it for placing new cues.
        m_preview = std::make_unique<TrackCuePreview>(m_ui, this, m_filePath);
        connect(m_preview.get(), &TrackCuePreview::activeChanged, this,
            &TrackPropertiesDialog::previewCueActiveChanged);
        m_cues = std::make_unique<TrackCueEditor>(
            m_ui, this, m_preview.get(), m_filePath, m_duration, data.cuePoints);
        connect(m_cues.get(), &TrackCueEditor::silenceCuesDetected, this,
            &TrackPropertiesDialog::silenceCuesDetected);
        connect(m_ui->remeasureLoudnessButton, &QPushButton::clicked, this,
            &TrackPropertiesDialog::onRemeasureLoudness);
        showLoudness();
    }

    m_ui->commentEdit->setPlainText(data.comment);

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Runs after the pages are removed, so count() is final. A tab remembered from a file's dialog
    // may not exist in a stream's, and the first one is then shown.
    if (s_lastTabIndex >= 0 && s_lastTabIndex < m_ui->tabWidget->count())
        m_ui->tabWidget->setCurrentIndex(s_lastTabIndex);
    else
        m_ui->tabWidget->setCurrentIndex(0);
}

// The preview resets buttons and the waveform through m_ui while unbinding, and the current tab is
// read through it as well, so both come before the delete. An active preview still reports its end
// from here.
TrackPropertiesDialog::~TrackPropertiesDialog()
{
    if (m_preview)
        m_preview->unbind();
    s_lastTabIndex = m_ui->tabWidget->currentIndex();
    delete m_ui;
}

int TrackPropertiesDialog::lastTabIndex()
{
    return s_lastTabIndex;
}

void TrackPropertiesDialog::setLastTabIndex(int index)
{
    s_lastTabIndex = index;
}

// ---------------------------------------------------------------- accessors

QList<int> TrackPropertiesDialog::trackTagUids() const
{
    return m_tags->trackTagUids();
}

QStringList TrackPropertiesDialog::trackTagNames() const
{
    return m_tags->trackTagNames();
}

QString TrackPropertiesDialog::comment() const
{
    return m_ui->commentEdit->toPlainText();
}

// A stream has no cue editor and gives an empty list.
QList<CuePoint> TrackPropertiesDialog::cuePoints() const
{
    return m_cues ? m_cues->cuePoints() : QList<CuePoint>();
}

// ---------------------------------------------------------------- texts

QString TrackPropertiesDialog::durationText(double seconds)
{
    // Zero, negative and NaN durations give an empty text. Fractions are cut off, not rounded:
    // 3725.9 gives 1:02:05.
    if (!(seconds > 0.0))
        return QString();
    const qint64 whole = qint64(seconds);
    const QLatin1Char zero('0');
    if (whole < 3600)
        return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg((whole % 3600) / 60, 2, 10, zero)
        .arg(whole % 60, 2, 10, zero);
}

// Turns a stored time into local time in the user's short format; text that cannot be read as a
// date with a time is returned as it was stored.
QString TrackPropertiesDialog::dateAddedText(const QString &stored)
{
    QString iso = stored.trimmed();
    // Older libraries wrote "yyyy-MM-dd hh:mm:ss".
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime when = QDateTime::fromString(iso, Qt::ISODate);
    // Ten characters hold a date alone. It would parse as midnight, and the shift to local time
    // could then show the wrong day.
    if (!when.isValid() || iso.size() <= 10)
        return stored;
    // The library writes UTC; a time without an offset is UTC too.
    if (when.timeSpec() == Qt::LocalTime)
        when = QDateTime(when.date(), when.time(), Qt::UTC);
    // A stored 22:30 without an offset shows as 00:30 of the next day at two hours ahead of UTC.
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

// Units step by 1024 and stop at MB: 1536 bytes give 1.5 KB and 3 GiB gives 3072.0 MB. Sizes below
// one byte count as unknown and give an empty text.
QString TrackPropertiesDialog::fileSizeText(qint64 bytes)
{
    if (bytes < 1)
        return QString();
    if (bytes <= 1023)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes <= 1048575)
        return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

QString TrackPropertiesDialog::cuePositionText(double seconds)
{
    return TrackCueEditor::positionText(seconds);
}

QString TrackPropertiesDialog::integratedLoudnessText(bool measured, double lufs)
{
    // Checked first, because the number means nothing without a measurement.
    if (!measured)
        return tr("Not measured");
    if (lufs <= -70.0)
        return tr("Silent (-70 LUFS)");
    return QString::number(lufs, 'f', 1) + QStringLiteral(" LUFS");
}

QString TrackPropertiesDialog::truePeakText(bool measured, double dbtp)
{
    if (!measured)
        return tr("Not measured");
    if (dbtp <= -70.0)
        return tr("Silent");
    return QString::number(dbtp, 'f', 1) + QStringLiteral(" dBTP");
}

// ---------------------------------------------------------------- preview

void TrackPropertiesDialog::setPreviewSource(APFileSourceNode *node)
{
    // A stream has no preview, so the node is ignored.
    if (m_preview)
        m_preview->setSource(node);
}

bool TrackPropertiesDialog::isPreviewActive() const
{
    return m_preview && m_preview->isActive();
}

// ---------------------------------------------------------------- loudness

void TrackPropertiesDialog::showLoudness()
{
    m_ui->loudnessValueLabel->setText(integratedLoudnessText(m_hasLoudness, m_lufsIntegrated));
    m_ui->truePeakValueLabel->setText(truePeakText(m_hasLoudness, m_truePeakDbtp));
}

// Must be called before a measurement starts, since onRemeasureLoudness copies both values for its
// callback. The handler runs only while the receiver is alive.
void TrackPropertiesDialog::setLoudnessResultHandler(
    QObject *receiver, LoudnessResultHandler handler)
{
    m_loudnessReceiver = receiver;
    m_loudnessHandler = std::move(handler);
}

void TrackPropertiesDialog::onRemeasureLoudness()
{
    // m_measuring allows one measurement at a time per dialog.
    if (m_filePath.isEmpty() || m_isUrl || m_measuring)
        return;
    m_measuring = true;
    m_ui->remeasureLoudnessButton->setEnabled(false);
    m_ui->loudnessValueLabel->setText(tr("Measuring..."));
    m_ui->truePeakValueLabel->clear();
    emit silenceAnalysisStarted(m_displayName);

    // A finished measurement is never lost: the watcher belongs to the
    // handler's receiver (the player window) or the application, not to the
    // dialog, so the library and the window take the result even when the
    // dialog was closed before the measurement ended.
    QObject *owner = m_loudnessReceiver ? m_loudnessReceiver.data() : QCoreApplication::instance();
    auto *watcher = new QFutureWatcher<LoudnessMeasurement>(owner);
    // The callback can outlive the dialog, so it holds a guarded pointer to it and copies of the
    // id, receiver and handler instead of reading members.
    const QPointer<TrackPropertiesDialog> dialog(this);
    const int uid = m_uid;
    const QPointer<QObject> receiver = m_loudnessReceiver;
    const LoudnessResultHandler handler = m_loudnessHandler;
    // Connected before the future is set, so the finished signal cannot be missed. With the owner
    // as context the callback runs in the owner's thread and is dropped if the owner goes.
    connect(
        watcher, &QFutureWatcherBase::finished, owner, [watcher, dialog, uid, receiver, handler] {
            const LoudnessMeasurement result = watcher->result();
            watcher->deleteLater();
            // A failed measurement leaves the values in the library untouched.
            if (result.valid) {
                LibraryManager *lib = LibraryManager::instance();
                if (lib->isOpen())
                    lib->updateTrackLoudness(uid, result.lufsIntegrated, result.truePeakDbtp);
                if (handler && receiver)
                    handler(uid, result.lufsIntegrated, result.truePeakDbtp);
            }
            if (dialog)
                dialog->onRemeasureFinished(result);
        });
    // Copied for the worker thread, which must not touch a dialog that may be closed meanwhile.
    const QString path = m_filePath;
    const double duration = m_duration;
    // Through PooledTask, so that the pool's hand-off is ordered in code the
    // thread sanitizer follows.
    watcher->setFuture(PooledTask::run(QThreadPool::globalInstance(),
        [path, duration] { return measureFileLoudness(path, duration, nullptr); }));
}

void TrackPropertiesDialog::onRemeasureFinished(const LoudnessMeasurement &result)
{
    m_measuring = false;
    emit silenceAnalysisFinished(m_displayName);
    m_ui->remeasureLoudnessButton->setEnabled(true);
    if (result.valid) {
        m_lufsIntegrated = result.lufsIntegrated;
        m_truePeakDbtp = result.truePeakDbtp;
        m_hasLoudness = true;
        showLoudness();
    } else {
        // Only the labels show the failure; the members keep the last good values, and the button
        // is enabled again for another try.
        m_ui->loudnessValueLabel->setText(tr("Measurement failed"));
        m_ui->truePeakValueLabel->clear();
    }
}
