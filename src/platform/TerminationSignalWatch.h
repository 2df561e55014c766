#pragma once

#include <QObject>

#include <functional>
#include <thread>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a service stop, Ctrl+C, a logout) into
// the program's orderly close. The handler does nothing but write the
// signal's number to a pipe; a socket notifier on the GUI thread reads it and
// emits terminationRequested. A further signal after the first, while that
// close runs (or while the GUI thread does not answer), ends the process with
// 128 + its number: a thread of the watch's own runs the last step first (the
// recording finishes its file), bounded by an alarm; a third signal ends it at
// once. One per process, made before the main window so that a signal during
// the start-up waits for the event loop; GUI thread; owned by the start-up
// code.
class TerminationSignalWatch : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignalWatch(QObject *parent = nullptr);
    ~TerminationSignalWatch() override;
    TerminationSignalWatch(const TerminationSignalWatch &) = delete;
    TerminationSignalWatch &operator=(const TerminationSignalWatch &) = delete;

    // False when the pipe or a handler could not be set up; the signals then
    // keep their default action.
    bool isInstalled() const { return m_notifier != nullptr; }
    // "SIGTERM", "SIGINT", "SIGHUP"; the number for any other.
    static QString signalName(int signalNumber);
    // What runs on the watch's thread before a further signal ends the
    // process, returning what it did for the log's last line; empty:
    // nothing. Any thread; clearing it waits for a step that runs.
    using LastStep = std::function<QString()>;
    static void setLastStep(LastStep step);
    // The last step may take this long before the process ends regardless.
    static constexpr unsigned kLastStepSeconds = 5;

signals:
    void terminationRequested(int signalNumber);

private:
    static void handle(int signalNumber);
    void readPipe();
    static void runLastStep();

    QSocketNotifier *m_notifier = nullptr;
    std::thread m_lastStepThread;
};
