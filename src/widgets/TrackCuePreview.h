#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class APFileSourceNode;
class QWidget;
namespace Ui {
class TrackPropertiesDialog;
}

// The monitor-only preview of the cue page: plays, pauses, stops and seeks the
// track on a file source node lent by the audio chain, mirrors its position on
// the cue waveform and drops the node when the chain deletes it. GUI thread;
// owned by the track properties dialog, which unbinds it before its form goes.
class TrackCuePreview : public QObject
{
    Q_OBJECT

public:
    // dialog: the parent of the message boxes.
    TrackCuePreview(Ui::TrackPropertiesDialog *ui, QWidget *dialog, const QString &filePath);

    void setSource(APFileSourceNode *node);
    // Stops the preview and hands the node back closed.
    void unbind();
    bool isActive() const { return m_active; }
    // Where the open preview stands; none without an open file.
    std::optional<double> position() const;

signals:
    void activeChanged(bool active);

private:
    void onPlayToggled();
    void stop();
    void onSeek(double seconds);
    void setPlayIcon(bool paused);
    void sourceGone();

    Ui::TrackPropertiesDialog *m_ui;
    QWidget *m_dialog;
    QString m_filePath;
    QPointer<APFileSourceNode> m_source;
    bool m_bound = false;
    bool m_active = false;
};
