#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class AudioDevice;
class PortAudioWrapper;
class SettingsManager;

// Keeps an unattended chain on air across a loss of its audio server: sees a
// device of the chain stop answering (its JACK server gone, its stream
// stopped under it by the library, or given up on), says so at once (a warning in the log, a notice in the
// window, its state in the status), and once the server answers again
// searches for the devices as "Update device lists" does and rebuilds the
// chain with the stored names and roles. Stations and the recording stay up; the watchdog node
// clocks the graph meanwhile. An input whose device lacks the picked
// channels is left out of the chain and waited for the same way, until the
// server lists them. A server that runs no cycles for a few seconds is said
// stalled (and running again), the chain left as it is. A device whose ports
// go while its stream runs (a JACK client that leaves or takes its ports
// away) is said lost or missing, and running again once the library joined
// its ports again: no search, no rebuild, so no other device is touched.
// So is one configured but not there at the build once its server lists
// it, where the library can list a device while it runs (JACK) and the
// chain can take the device in as it runs.
// GUI thread; owned by AudioChainService.
class AudioDeviceRecovery : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // A notice in the window, without waiting for a click.
        std::function<void(const QString &title, const QString &text)> showNotice;
        // The device lists were made anew: the settings window lists them again.
        std::function<void()> devicesRelisted;
        // The chain built anew from the stored settings; true when it runs.
        std::function<bool()> rebuild;
        // A device of that role, not there when the chain was built, joined
        // to the running chain beside the other devices; false where the
        // chain has to be built anew for it.
        std::function<bool(const QString &role, AudioDevice *device)> joinArrived;
    };

    // An input left out of the chain: its device lacks channels picked for it.
    struct MissingChannels
    {
        QString role;
        AudioDevice *device = nullptr;
        // From 1, as the settings window shows them.
        QList<int> channels;
    };

    static constexpr int kPollMs = 1000;
    // Host APIs without a server watch are searched for every this many polls.
    static constexpr int kSearchEveryPolls = 5;

    AudioDeviceRecovery(SettingsManager *settings, PortAudioWrapper *const &wrapper, Hooks hooks,
        QObject *parent = nullptr);

    // After a build that started them: the devices of the chain by role.
    // A lost device whose role still names it stays watched until it is back;
    // so does one left out for channels it lacks (its role's device null).
    void setChainDevices(AudioDevice *input1, AudioDevice *input2, AudioDevice *monitor,
        const QList<MissingChannels> &missingChannels = {});
    // The picked channels (counted from 1) beyond a device of deviceChannels
    // inputs: a device of one channel plays it where the first is picked.
    static QList<int> missingInputChannels(int deviceChannels, int leftIndex, int rightIndex);
    // A device of the chain that could not be started: told and watched as
    // a lost one, so that it is opened again when it can be.
    void markUnstarted(AudioDevice *device);
    // The close: nothing is searched for or rebuilt any more.
    void stop();
    bool anyLost() const;
    // One object per role with a device: role, name and state ("running",
    // "lost", "missing" for one not there since the start or without the
    // picked channels, named in "missingChannels", "stalled" while its server
    // runs no cycles), whether its
    // server runs in freewheel, and where known the rate its stream runs at,
    // whether the chain resamples it and the server's xruns, for the status
    // document.
    QJsonArray statusJson() const;
    // One look at the devices; the timer runs it every kPollMs.
    void poll();

private:
    struct Watched
    {
        QString role;
        QString name;
        QString hostApi;
        int kind = 0;
        bool lost = false;
        // Configured but not there since the build: searched for only once
        // its server lists it.
        bool missing = false;
        // There, but without these picked channels: searched for once its
        // server lists them.
        QList<int> missingChannels;
        // Its server runs no cycles.
        bool stalled = false;
        // Its stream runs but the device's ports went (the library joins
        // them again when they are back): every one (its client left, said
        // lost), or the picked channels (from 1, said missing).
        bool away = false;
        QList<int> goneChannels;
        // Polls its server listed it without all the picked channels, while
        // its ports may still be coming one by one.
        int shortPolls = 0;
    };

    bool isLostNow(const Watched &watched) const;
    QString storedName(const QString &role) const;
    // The picked channels its device, as its server lists it now, lacks;
    // none where the server cannot be asked.
    std::optional<QList<int>> stillMissingChannels(const Watched &entry) const;
    void checkStalls();
    // The ports of the running devices, where the library follows them.
    void checkPorts();
    void reportLoss(const QStringList &names);
    // Devices not there since the build that their server lists now are
    // joined to the running chain where it can take them; true while one
    // is given another poll to bring all its picked channels.
    bool joinArrivedDevices();
    bool searchDue();
    void reopen();
    // After a search that did not bring the devices back: how many polls
    // pass before the next. True when their server went away during it.
    bool coolDownAfterSearch();

    SettingsManager *m_settings;
    PortAudioWrapper *const &m_wrapper;
    Hooks m_hooks;
    QList<Watched> m_watched;
    QTimer m_timer;
    int m_pollsWhileLost = 0;
    // Polls to let pass after a build that failed.
    int m_cooldownPolls = 0;
    // Searches in a row during which the server went away again.
    int m_searchesServerWent = 0;
    bool m_stopped = false;
    // The library cannot be started afresh: said once, not tried again.
    bool m_gaveUp = false;
    // Said that a search did not find the lost devices again.
    bool m_saidMissing = false;
};
