#pragma once

#include <QString>

#include <functional>

class QObject;

// The desktop's secret store (Secret Service over D-Bus, or what QtKeychain
// finds) as blocking calls. QtKeychain's jobs are asynchronous and want an
// event loop; they run on one process-wide thread of their own, so that the
// caller (the settings store, under its mutex, on any thread) waits without
// running events of its own thread. A store that does not answer within the
// time-out, or answers that it cannot serve, is taken as absent for the rest
// of the process: every later call returns Unavailable at once.
//
// The start asks once, in the background, whether the Secret Service can keep
// a value at all (a service without a default keyring would leave the first
// save waiting for the whole time-out): a call made while that question is
// open waits for its answer, within the same time-out counted from the start.
//
// A locked keyring is not a missing entry: before an entry is read, written
// or removed the Secret Service is asked whether its keyring is locked, and
// then nothing is done that would make it prompt (once for every entry); the
// call says Locked. requestUnlock asks for the unlock once, through the
// service's own prompt.
class KeychainBackend
{
public:
    enum class Result { Ok, NotFound, Unavailable, Locked };

    // Starts the question; later calls do nothing. Any thread.
    static void startProbe();
    // From now on no call waits on a question still open (it counts as no
    // store) and a call waits at most QuitTimeoutMs: the program is quitting.
    static void stopWaiting();

    // Entries live under this service name, each under its own key.
    static Result read(const QString &key, QString &value);
    static Result write(const QString &key, const QString &value);
    static Result remove(const QString &key);

    // False once a call found no store; the reason, for the one log line.
    static bool isAvailable();
    static QString unavailableReason();

    // Asks the Secret Service to unlock the keyrings that hold this
    // program's locked entries; it shows its prompt. `done` runs on the
    // thread of `context` (not at all once that is gone) with true when
    // nothing is locked any more. Returns at once; one question at a time, a
    // call while one is open gets the same answer. GUI thread.
    static void requestUnlock(QObject *context, const std::function<void(bool)> &done);

    static constexpr int TimeoutMs = 5000;
    // How long the prompt waits for the user before it counts as refused.
    static constexpr int PromptTimeoutMs = 120000;
    static constexpr int QuitTimeoutMs = 500;
};
