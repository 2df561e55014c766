#pragma once

#include "library/CuePoint.h"

#include <QList>
#include <QObject>
#include <QString>

class QWidget;
class TrackCuePreview;
class WaveformAnalyzer;
namespace Ui {
class TrackPropertiesDialog;
}

// The cue page of the track properties dialog: the cue list kept in time
// order beside the waveform's markers, the position field, colours, adding and
// removing cues, start and end from the silence analysis and back, the zoom
// text and the hint on skipped cues. GUI thread; owned by the dialog, whose
// form widgets it works on; the waveform analysis runs on the analyzer's own
// worker and reports back here.
class TrackCueEditor : public QObject
{
    Q_OBJECT

public:
    // dialog: the parent of the menus and boxes; preview: where a new cue is
    // placed, never null.
    TrackCueEditor(Ui::TrackPropertiesDialog *ui, QWidget *dialog, const TrackCuePreview *preview,
        const QString &filePath, double duration, const QList<CuePoint> &cues);

    QList<CuePoint> cuePoints() const { return m_cues; }

    static QString positionText(double seconds);

signals:
    void silenceCuesDetected(double startEnd, double endStart, double thresholdDb);

private:
    int sortCues(int carriedIndex);
    void refreshCues();
    void selectCue(int index);
    void markSetByHand(int index);
    void updateResetButton();
    void updateCuePosition(int index, double seconds, bool pushToWaveform);
    static QString cueRowText(const CuePoint &cue);
    void onCueMarkerMoved(int index, double seconds);
    void onCueMarkerMoveFinished(int index, double seconds);
    void onCueSpinBoxChanged(double seconds);
    void changeCueColor();
    void addCue();
    void removeCue();
    void resetStartEnd();
    void updateZoomDisplay();
    void showSkipHint();
    void startWaveformAnalysis();
    void onSilenceDetected(double startEnd, double endStart);

    Ui::TrackPropertiesDialog *m_ui;
    QWidget *m_dialog;
    const TrackCuePreview *m_preview;
    QString m_filePath;
    double m_duration = 0.0;

    QList<CuePoint> m_cues;
    int m_selectedCue = -1;
    bool m_settingSpinBox = false;

    WaveformAnalyzer *m_analyzer = nullptr;
    bool m_hasDetection = false;
    double m_detectedStartEnd = 0.0;
    double m_detectedEndStart = 0.0;
    double m_silenceThresholdDb = 0.0;
};
