#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class APFileSourceNode;
class SoundboardButton;
class SoundboardPadGrid;
class WidgetClock;
class WidgetTimer;

// What the sound board plays: one pad at a time through the one file source
// node, a stream opened on the global thread pool while its pad shows
// connecting, the play range, the progress shown on the playing pad and the
// announcements of each step. GUI thread, but for the open task, which only
// reads the shared open generation. Owned by the sound board; the node is the
// owner's.
class SoundboardPlayback : public QObject
{
    Q_OBJECT

public:
    // clock: the time of the progress timer, never null; both outlive this.
    SoundboardPlayback(const SoundboardPadGrid *pads, WidgetClock *clock);
    ~SoundboardPlayback() override;

    void setSource(APFileSourceNode *node);
    APFileSourceNode *source() const { return m_source; }

    void setRange(double startSeconds, double endSeconds);
    double rangeStart() const { return m_rangeStart; }
    double rangeEnd() const { return m_rangeEnd; }
    bool progress(double &fraction, double &remainingSeconds) const;

    // Linear pad indexes, -1 for none.
    int playingIndex() const { return m_playing; }
    int connectingIndex() const { return m_connecting; }

    // A click on the pad: stops, cancels, or starts it.
    void click(int index);
    void stop();
    void cancelConnecting();
    // Stops the pad when it plays, cancels it when it connects.
    void stopOrCancel(int index);

signals:
    void padTriggered(int uid);

private:
    SoundboardButton *padAt(int index) const;
    void openStream(int index, const QString &path);
    void finishStreamOpen(int generation, bool failed, int index);
    void startPlayback(int index);
    void progressTick();
    void finished();
    void sourceFinished();
    static void announce(SoundboardButton *button, const QString &format, int politeness = 0);

    const SoundboardPadGrid *m_pads;
    APFileSourceNode *m_source = nullptr;
    QList<QMetaObject::Connection> m_sourceConnections;
    int m_playing = -1;
    int m_connecting = -1;
    // Shared with the pool task, which checks it under the node's open lock:
    // an open cancelled before it started never touches the node.
    std::shared_ptr<std::atomic<int>> m_openGeneration;
    double m_rangeStart = 0.0;
    double m_rangeEnd = 0.0;
    WidgetTimer *m_progressTimer = nullptr;
};
