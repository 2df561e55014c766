#pragma once

#include "library/CuePoint.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class APFileSourceNode;
class TrackCueEditor;
class TrackCuePreview;
class TrackTagEditor;
struct LoudnessMeasurement;

namespace Ui {
class TrackPropertiesDialog;
}

// What the opener knows of one library track when it opens its properties.
struct TrackPropertiesData
{
    int uid = 0;
    QString title;
    QString artist;
    QString album;
    double duration = 0.0;
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    int bitDepth = 0;
    qint64 fileSize = 0;
    QString dateAdded;
    QString filePath;
    QString comment;
    QStringList tags;
    QList<CuePoint> cuePoints;
    double lufsIntegrated = -70.0;
    double truePeakDbtp = -70.0;
    bool hasLoudness = false;
    bool isUrl = false;
    bool isReferenced = false;
};

// The modal dialog in which one library track is inspected and edited: facts,
// tags and comment, cue points with a monitor-only preview, loudness.
// GUI thread; made on the stack (or by the player window) for one exec().
// It writes to the library only what takes effect at once (new and deleted
// tags, a re-measured loudness); the opener stores the rest after Accepted.
// The preview source is lent by the audio chain and never owned.
class TrackPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    // Told of a finished re-measurement after the library took it, on the GUI
    // thread, even when the dialog was closed before the measurement ended.
    using LoudnessResultHandler
        = std::function<void(int uid, double lufsIntegrated, double truePeakDbtp)>;

    TrackPropertiesDialog(const TrackPropertiesData &data, QWidget *parent = nullptr);
    ~TrackPropertiesDialog() override;

    QList<int> trackTagUids() const;
    QStringList trackTagNames() const;
    QString comment() const;
    QList<CuePoint> cuePoints() const;

    void setPreviewSource(APFileSourceNode *node);
    // The receiver bounds the handler's life; the handler outlives the dialog.
    void setLoudnessResultHandler(QObject *receiver, LoudnessResultHandler handler);

    QString displayName() const { return m_displayName; }
    bool isPreviewActive() const;

    static QString durationText(double seconds);
    static QString fileSizeText(qint64 bytes);
    // The stored date (ISO 8601, UTC when it names no offset) as the user's
    // locale writes a date and time, in local time; a text that is no date
    // stays as it is.
    static QString dateAddedText(const QString &stored);
    static QString cuePositionText(double seconds);
    static QString integratedLoudnessText(bool measured, double lufs);
    static QString truePeakText(bool measured, double dbtp);

    // The tab the next dialog opens on; every dialog stores its own at the end.
    static int lastTabIndex();
    static void setLastTabIndex(int index);

public slots:
    void onRemeasureLoudness();

signals:
    void silenceAnalysisStarted(const QString &displayName);
    void silenceAnalysisFinished(const QString &displayName);
    void silenceCuesDetected(double startEnd, double endStart, double thresholdDb);
    void previewCueActiveChanged(bool active);
    // Tags the library really deleted from every track, so that the opener
    // can strip them from the rows it shows.
    void tagsDeletedFromLibrary(const QList<int> &tagUids, const QStringList &names);

private:
    void showLoudness();
    void onRemeasureFinished(const LoudnessMeasurement &result);

    Ui::TrackPropertiesDialog *m_ui;
    int m_uid = 0;
    QString m_filePath;
    QString m_displayName;
    double m_duration = 0.0;
    double m_lufsIntegrated = -70.0;
    double m_truePeakDbtp = -70.0;
    bool m_hasLoudness = false;
    bool m_isUrl = false;

    // Gone before the form's widgets, so that no signal of a dying widget reaches them.
    std::unique_ptr<TrackTagEditor> m_tags;
    std::unique_ptr<TrackCuePreview> m_preview;
    std::unique_ptr<TrackCueEditor> m_cues;

    QPointer<QObject> m_loudnessReceiver;
    LoudnessResultHandler m_loudnessHandler;
    bool m_measuring = false;
};
