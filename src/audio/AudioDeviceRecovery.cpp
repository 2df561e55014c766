/*
 * Watches the devices of the audio chain from a timer and brings lost ones back. setChainDevices
 * fills the watch list after a build and starts the timer; poll then goes through that list in a
 * fixed order: mark losses, check ports, check stalls, join inputs that arrived, and last run a
 * search if one is due. Recovery takes one of two ways: a join adds an input to the running chain,
 * while reopen relists the devices and has the rebuild hook build the whole chain again. The flags
 * of each watched role carry the state from poll to poll. Only the lost flag leads to a join or a
 * search; a stall or absent ports change just what is reported.
 */
#include "audio/AudioDeviceRecovery.h"

#include "audio/AudioDevice.h"
#include "audio/PortAudioWrapper.h"
#include "settings/SettingsManager.h"

#include <QDebug>
#include <QJsonObject>

namespace {
// Turns a role key into the words used in logs and notices. Any key but the two inputs, such as
// "monitor", comes back unchanged.
QString roleText(const QString &role)
{
    if (role == QLatin1String("input1"))
        return QStringLiteral("input 1");
    if (role == QLatin1String("input2"))
        return QStringLiteral("input 2");
    return role;
}

QString channelList(const QList<int> &channels)
{
    QStringList numbers;
    for (int channel : channels)
        numbers.append(QString::number(channel));
    return numbers.join(QStringLiteral(", "));
}
} // namespace

// Takes indices counted from 0 and returns channel numbers counted from 1. With 2 device channels
// and picks 1 and 2, only index 2 is out of range, so the result is {3}; picks 4 and 4 give {5}
// once, not twice.
QList<int> AudioDeviceRecovery::missingInputChannels(
    int deviceChannels, int leftIndex, int rightIndex)
{
    // A mono device serves both sides when its first channel is picked on the left, so picks 0 and
    // 1 on one channel lack nothing. Without this case the right pick would be reported as channel
    // 2.
    if (deviceChannels == 1 && leftIndex == 0)
        return {};
    QList<int> missing;
    for (int index : { leftIndex, rightIndex }) {
        if (index >= deviceChannels && !missing.contains(index + 1))
            missing.append(index + 1);
    }
    return missing;
}

// m_wrapper is a reference to the caller's pointer, so this object sees it when that pointer is
// set, replaced or cleared, and the pointer variable must outlive this object. The timer is only
// set up here; setChainDevices or markUnstarted starts it.
AudioDeviceRecovery::AudioDeviceRecovery(
    SettingsManager *settings, PortAudioWrapper *const &wrapper, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_wrapper(wrapper)
    , m_hooks(std::move(hooks))
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &AudioDeviceRecovery::poll);
}

// Reads the settings at each call, so a device picked since the last build is seen at once. Any
// role but the two inputs gets the monitor's name.
QString AudioDeviceRecovery::storedName(const QString &role) const
{
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    if (role == QLatin1String("input1"))
        return audio.input1.name;
    if (role == QLatin1String("input2"))
        return audio.input2.name;
    return audio.monitor.name;
}

// Builds the new list beside the old one, because each role's entry depends on what was known of
// it before. A role is settled by the first case that fits: a running device, an input short of
// channels, an entry already lost, or a configured name that is not there. A role that fits none
// is no longer watched.
void AudioDeviceRecovery::setChainDevices(AudioDevice *input1, AudioDevice *input2,
    AudioDevice *monitor, const QList<MissingChannels> &missingChannels)
{
    QList<Watched> watched;
    QStringList newlyShort;
    const auto add = [&](const char *role, AudioDevice *device, int kind) {
        const QString name = QLatin1String(role);
        const Watched *before = nullptr;
        for (const Watched &old : std::as_const(m_watched)) {
            if (old.role == name)
                before = &old;
        }
        // A device handed in counts as running: the fresh entry starts with lost, missing, away
        // and the channel lists cleared, which is how a rebuild ends a loss.
        if (device) {
            Watched entry;
            entry.role = name;
            entry.name = device->displayName();
            entry.hostApi = device->hostApiName();
            entry.kind = kind;
            // A rebuild while its server stalls says nothing new.
            entry.stalled = before && before->name == entry.name && before->stalled;
            watched.append(entry);
            return;
        }
        for (const MissingChannels &shortage : missingChannels) {
            if (shortage.role != name || !shortage.device)
                continue;
            Watched entry;
            entry.role = name;
            entry.name = shortage.device->displayName();
            entry.hostApi = shortage.device->hostApiName();
            entry.kind = kind;
            // Both flags are needed: lost makes poll and searchDue look at the entry, while
            // missing gives it the "missing" state and keeps it out of the timed searches.
            entry.lost = true;
            entry.missing = true;
            entry.missingChannels = shortage.channels;
            watched.append(entry);
            // Said once for each change, not at every search that finds it so.
            if (before && before->name == entry.name
                && before->missingChannels == entry.missingChannels)
                return;
            const int channels = shortage.device->maxInputChannels();
            qWarning().noquote() << QStringLiteral(
                "Audio device %1 (%2) has %3 input channel(s); channel(s) %4 picked for it are "
                "not there: %2 stays silent, and ORVIX joins it as soon as they appear")
                                        .arg(entry.name, roleText(name))
                                        .arg(channels)
                                        .arg(channelList(entry.missingChannels));
            newlyShort.append(tr("%1 lacks the channels picked for %2 (%3). %2 stays silent; "
                                 "ORVIX joins it as soon as they appear.")
                                  .arg(entry.name, roleText(name),
                                      channelList(entry.missingChannels)));
            return;
        }
        // Built without it while it is away: still waited for, unless the
        // user gave the role to another device since.
        for (const Watched &old : std::as_const(m_watched)) {
            // The old entry is kept whole, with the host API its device reported and its missing
            // flag. Making it anew from the stored name would turn a device lost while running
            // into one missing since the build, which searchDue treats differently.
            if (old.role == name && old.lost && storedName(name) == old.name) {
                watched.append(old);
                return;
            }
        }
        // Configured but not there: waited for like a lost one.
        const QString stored = storedName(name);
        // No device is configured for this role, so there is nothing to wait for.
        if (stored.isEmpty())
            return;
        Watched entry;
        entry.role = name;
        entry.name = stored;
        // Without a device object the host API can come only from the name's prefix: for "[JACK]
        // system" the "] " is at 5, so mid(1, 4) gives "JACK". A name without such a prefix leaves
        // hostApi empty.
        if (stored.startsWith(QLatin1Char('[')) && stored.contains(QLatin1String("] ")))
            entry.hostApi = stored.mid(1, stored.indexOf(QLatin1String("] ")) - 1);
        entry.kind = kind;
        entry.lost = true;
        entry.missing = true;
        watched.append(entry);
        qWarning().noquote() << QStringLiteral(
            "Audio device %1 (%2) is not there: waiting for it; ORVIX opens it as soon as it "
            "appears")
                                    .arg(stored, roleText(name));
    };
    // The order of these calls is the order of m_watched, and so of the status array. Kind 0
    // stands for an input and 1 for the monitor; the same value is later passed to getDevice.
    add("input1", input1, 0);
    add("input2", input2, 0);
    add("monitor", monitor, 1);
    // Replaced only now, since the lambda reads the old entries for every role.
    m_watched = watched;
    if (!newlyShort.isEmpty() && m_hooks.showNotice)
        m_hooks.showNotice(tr("Audio Channels Missing"), newlyShort.join(QLatin1Char('\n')));
    // With nothing lost, the next loss starts with a fresh search count and may be logged again as
    // not found.
    if (!anyLost()) {
        m_pollsWhileLost = 0;
        m_saidMissing = false;
    }
    // The timer runs while anything is watched, even with no loss, because poll is what notices
    // one. A timer already running is not started again, which would push back its next tick.
    if (m_stopped || m_watched.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

// Goes by display name, so a device used in two roles is marked in both. It finds only entries
// already in m_watched, so setChainDevices has to come first.
void AudioDeviceRecovery::markUnstarted(AudioDevice *device)
{
    if (!device)
        return;
    bool marked = false;
    for (Watched &entry : m_watched) {
        if (entry.name == device->displayName()) {
            // Read before the flag is set on the next line: marked ends up true only if some entry
            // was not lost yet. A repeated call for the same device therefore leaves the cooldown
            // as it is.
            marked = marked || !entry.lost;
            entry.lost = true;
        }
    }
    if (!marked)
        return;
    // Not at once: the build just failed.
    m_cooldownPolls = kSearchEveryPolls;
    if (!m_stopped && !m_timer.isActive())
        m_timer.start();
}

// Final for this object: nothing sets m_stopped back, and setChainDevices and markUnstarted check
// it before they start the timer.
void AudioDeviceRecovery::stop()
{
    m_stopped = true;
    m_timer.stop();
}

// Counts only the lost flag. Entries that are stalled, away or short of some ports while their
// stream runs are not included, so they never cause a search.
bool AudioDeviceRecovery::anyLost() const
{
    for (const Watched &entry : m_watched) {
        if (entry.lost)
            return true;
    }
    return false;
}

// The first state that fits wins. Missing is tested before lost because entries waited for since
// the build carry both flags. Works with a null wrapper too; the rate and xruns are then left out.
QJsonArray AudioDeviceRecovery::statusJson() const
{
    QJsonArray devices;
    const int chainRate = m_settings->audioSettings.sampleRate;
    for (const Watched &entry : m_watched) {
        QJsonObject device { { QStringLiteral("role"), entry.role },
            { QStringLiteral("name"), entry.name },
            { QStringLiteral("state"),
                entry.missing                       ? QStringLiteral("missing")
                    : entry.lost || entry.away       ? QStringLiteral("lost")
                    : !entry.goneChannels.isEmpty() ? QStringLiteral("missing")
                    : entry.stalled                  ? QStringLiteral("stalled")
                                                     : QStringLiteral("running") },
            // Its server runs faster than real time: its audio is left out.
            { QStringLiteral("freewheel"), m_wrapper && m_wrapper->isFreewheeling(entry.hostApi) } };
        // At most one of the two lists is filled: missingChannels belongs to a lost entry, and
        // checkPorts clears goneChannels for those.
        const QList<int> &missingChannels
            = entry.missingChannels.isEmpty() ? entry.goneChannels : entry.missingChannels;
        if (!missingChannels.isEmpty()) {
            QJsonArray channels;
            for (int channel : missingChannels)
                channels.append(channel);
            device.insert(QStringLiteral("missingChannels"), channels);
        }
        // Stays null for a lost entry, so no rate or xruns of an old stream are shown. A non-null
        // value also implies a wrapper, which the xruns call below relies on.
        const AudioDevice *running
            = entry.lost || !m_wrapper ? nullptr : m_wrapper->getDevice(entry.name, entry.kind);
        if (running && running->currentSampleRate() > 0) {
            device.insert(QStringLiteral("sampleRate"), running->currentSampleRate());
            device.insert(QStringLiteral("resampled"), running->currentSampleRate() != chainRate);
        }
        if (const std::optional<int> xruns
            = running ? m_wrapper->xruns(entry.hostApi) : std::nullopt)
            device.insert(QStringLiteral("xruns"), *xruns);
        devices.append(device);
    }
    return devices;
}

// No value means the server could not be asked; an empty list means that every picked channel is
// there now. searchDue treats the two differently. m_wrapper must not be null.
std::optional<QList<int>> AudioDeviceRecovery::stillMissingChannels(const Watched &entry) const
{
    const std::optional<int> listed = m_wrapper->listedInputChannels(entry.hostApi, entry.name);
    if (!listed)
        return std::nullopt;
    // The channels picked now: the settings window may have picked others.
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    // Only inputs get missing channels, so any role but "input2" can be taken as input 1.
    const SettingsManager::AudioDeviceEntry &picked
        = entry.role == QLatin1String("input2") ? audio.input2 : audio.input1;
    return missingInputChannels(*listed, picked.leftChannelIndex, picked.rightChannelIndex);
}

// Any one of three signs is enough: the device is no longer listed, the wrapper counts it as lost,
// or its stream has stopped. The null test comes first because the last one calls into the device.
bool AudioDeviceRecovery::isLostNow(const Watched &entry) const
{
    AudioDevice *device = m_wrapper->getDevice(entry.name, entry.kind);
    return !device || m_wrapper->isLost(entry.name) || device->hasStoppedStream();
}

// Losses are marked first because the later steps go by the lost flag: the port and stall checks
// skip such entries, and the join and search look only at them.
void AudioDeviceRecovery::poll()
{
    if (m_stopped || !m_wrapper)
        return;
    m_wrapper->noteLostHostApis();
    QStringList newlyLost;
    for (Watched &entry : m_watched) {
        // An entry already lost is passed over, so a loss is reported once. The flag is cleared
        // only by a join or by a new list from setChainDevices.
        if (entry.lost || !isLostNow(entry))
            continue;
        entry.lost = true;
        // A device used in two roles is named once here; reportLoss looks up its roles.
        if (!newlyLost.contains(entry.name))
            newlyLost.append(entry.name);
    }
    if (!newlyLost.isEmpty())
        reportLoss(newlyLost);
    checkPorts();
    checkStalls();
    // After giving up, new losses, port changes and stalls are still noticed and reported; only
    // joining and searching end.
    if (!anyLost() || m_gaveUp)
        return;
    // Counted before searchDue reads it. When the count was 0, the poll that sees the loss makes
    // it 1, so a timed search falls due on the fifth such poll at the earliest.
    ++m_pollsWhileLost;
    // True means an input is still gathering its ports. A search now would interrupt the whole
    // chain for a device that may be complete at the next poll.
    if (joinArrivedDevices())
        return;
    if (anyLost() && searchDue())
        reopen();
}

// Hands each arrived input to the joinArrived hook. The hooks run while the loop holds a reference
// into m_watched, so they must not call setChainDevices, which replaces that list. An input that
// cannot be joined stays lost and is left to the search.
bool AudioDeviceRecovery::joinArrivedDevices()
{
    // After a build that failed, the search's pause holds for this too.
    if (!m_hooks.joinArrived || m_cooldownPolls > 0)
        return false;
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    bool waiting = false;
    bool listed = false;
    for (Watched &entry : m_watched) {
        // Only inputs absent since the build can be joined here. A device lost while running, one
        // left out for lack of channels, the monitor, and a role given to another device since are
        // left to the search and rebuild.
        if (!entry.lost || !entry.missing || !entry.missingChannels.isEmpty() || entry.kind != 0
            || storedName(entry.role) != entry.name)
            continue;
        // Its server's word, without a search: none where it cannot tell.
        const std::optional<int> channels = m_wrapper->listedInputChannels(entry.hostApi, entry.name);
        if (!channels || *channels <= 0)
            continue;
        const SettingsManager::AudioDeviceEntry &picked
            = entry.role == QLatin1String("input2") ? audio.input2 : audio.input1;
        // With picks 2 and 3 and 2 channels listed, {3, 4} are lacking: the first such poll holds
        // the search back, the second lets it go ahead.
        if (!missingInputChannels(*channels, picked.leftChannelIndex, picked.rightChannelIndex)
                 .isEmpty()) {
            // A client registers its ports one by one: one more poll before
            // the search says which channels it lacks.
            if (entry.shortPolls++ == 0)
                waiting = true;
            continue;
        }
        // Complete now, so a later partial listing gets its one poll of grace again.
        entry.shortPolls = 0;
        // The new devices are added at most once per call, however many inputs arrived, and not at
        // all when none did. It has to happen before getDevice below.
        if (!listed) {
            listed = true;
            if (!m_wrapper->addArrivedDevices().isEmpty() && m_hooks.devicesRelisted)
                m_hooks.devicesRelisted();
        }
        AudioDevice *device = m_wrapper->getDevice(entry.name, 0);
        // A refusal leaves the entry lost, so searchDue can ask for the rebuild in this same poll.
        if (!device || !m_hooks.joinArrived(entry.role, device))
            continue;
        entry.lost = false;
        entry.missing = false;
        // Until now this came from the stored name's prefix and may have been empty; the later
        // port and stall checks ask by it.
        entry.hostApi = device->hostApiName();
        qInfo().noquote() << QStringLiteral(
            "Audio device %1 is there now: %2 runs, joined beside the running devices")
                                 .arg(entry.name, roleText(entry.role));
    }
    // A join does not pass through setChainDevices, so the same reset is done here.
    if (!anyLost()) {
        m_pollsWhileLost = 0;
        m_saidMissing = false;
    }
    return waiting;
}

// Compares each entry with its state at the last poll and reports only changes, gathered by
// server, so that two inputs on one stalled server give one notice that names both.
void AudioDeviceRecovery::checkStalls()
{
    // One look per server each poll: the look is what times the stall.
    QMap<QString, bool> stalledHosts;
    QMap<QString, QStringList> stalledNow;
    QMap<QString, QStringList> runningAgain;
    for (Watched &entry : m_watched) {
        if (entry.lost) {
            // The loss has been reported already. Clearing the flag keeps a "runs again" line from
            // following it, and lets a stall after the return be reported as new.
            entry.stalled = false;
            continue;
        }
        if (!stalledHosts.contains(entry.hostApi))
            stalledHosts.insert(entry.hostApi, m_wrapper->isStalled(entry.hostApi));
        const bool stalled = stalledHosts.value(entry.hostApi);
        if (stalled == entry.stalled)
            continue;
        entry.stalled = stalled;
        (stalled ? stalledNow : runningAgain)[entry.hostApi].append(
            QStringLiteral("%1 (%2)").arg(entry.name, roleText(entry.role)));
    }
    for (auto it = stalledNow.cbegin(); it != stalledNow.cend(); ++it) {
        const QString devices = it.value().join(QStringLiteral(", "));
        qWarning().noquote() << QStringLiteral(
            "The %1 audio server has run no cycle for a few seconds: it is stalled (stopped or "
            "hung). No audio comes from %2; the stations and the recording go on with silence, "
            "and ORVIX goes on with the devices as soon as the server runs again")
                                    .arg(it.key(), devices);
        if (m_hooks.showNotice)
            m_hooks.showNotice(tr("Audio Server Stalled"),
                tr("The %1 audio server has stopped running (stopped or hung): no audio comes "
                   "from %2. The stations and the recording go on with silence until it runs "
                   "again.")
                    .arg(it.key(), devices));
    }
    for (auto it = runningAgain.cbegin(); it != runningAgain.cend(); ++it)
        qInfo().noquote() << QStringLiteral("The %1 audio server runs again: audio comes from %2")
                                 .arg(it.key(), it.value().join(QStringLiteral(", ")));
}

// Tells three cases apart for a running stream: all ports absent (away), some picked input
// channels absent (goneChannels), or nothing the chain needs absent. Only changes are reported,
// and lost is never set here, so no search follows.
void AudioDeviceRecovery::checkPorts()
{
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    QStringList newlyAway;
    QStringList back;
    QStringList newlyShort;
    for (Watched &entry : m_watched) {
        if (entry.lost) {
            // The loss covers whatever was known of the ports; stale values would otherwise show
            // up once the entry runs again.
            entry.away = false;
            entry.goneChannels.clear();
            continue;
        }
        const std::optional<AudioStreamBackend::ChannelAbsence> absence
            = m_wrapper->absentChannels(entry.hostApi, entry.name, entry.kind == 0);
        // No answer leaves the last known state in place. A count of 0 has to be skipped as well,
        // since 0 absent of 0 would read as away below.
        if (!absence || absence->channels <= 0)
            continue;
        // Of 4 channels, 4 absent means away. With only indices 2 and 3 absent and both picked,
        // gone becomes {3, 4}; with channels absent that nobody picked, it stays empty and nothing
        // is said.
        const bool away = absence->absent.size() == absence->channels;
        QList<int> gone;
        if (!away && entry.kind == 0) {
            const SettingsManager::AudioDeviceEntry &picked
                = entry.role == QLatin1String("input2") ? audio.input2 : audio.input1;
            for (int index : { picked.leftChannelIndex, picked.rightChannelIndex }) {
                if (absence->absent.contains(index) && !gone.contains(index + 1))
                    gone.append(index + 1);
            }
        }
        // The old state is read before the two assignments below overwrite it; every message
        // depends on the difference.
        const bool wasAway = entry.away;
        const bool wasShort = !entry.goneChannels.isEmpty();
        const bool changed = gone != entry.goneChannels;
        entry.away = away;
        entry.goneChannels = gone;
        if (away && !wasAway && !newlyAway.contains(entry.name))
            newlyAway.append(entry.name);
        // Back only when all picked channels are there. A device that goes from away to having
        // some of them is reported as short instead.
        if (!away && gone.isEmpty() && (wasAway || wasShort))
            back.append(QStringLiteral("%1 (%2)").arg(entry.name, roleText(entry.role)));
        // An unchanged shortage is not repeated at every poll, but one that grows or shrinks is
        // reported again with its new channels.
        if (gone.isEmpty() || !changed)
            continue;
        qWarning().noquote() << QStringLiteral(
            "Audio device %1 (%2) has %3 of its %4 input channel(s) now; channel(s) %5 picked "
            "for it are not there: %2 stays silent on them, and ORVIX joins them again as soon "
            "as they are back")
                                    .arg(entry.name, roleText(entry.role))
                                    .arg(absence->channels - absence->absent.size())
                                    .arg(absence->channels)
                                    .arg(channelList(gone));
        newlyShort.append(tr("%1 lacks the channels picked for %2 (%3). %2 stays silent; "
                             "ORVIX joins it as soon as they appear.")
                              .arg(entry.name, roleText(entry.role), channelList(gone)));
    }
    if (!newlyAway.isEmpty())
        reportLoss(newlyAway);
    if (!newlyShort.isEmpty() && m_hooks.showNotice)
        m_hooks.showNotice(tr("Audio Channels Missing"), newlyShort.join(QLatin1Char('\n')));
    for (const QString &device : std::as_const(back))
        qInfo().noquote() << QStringLiteral("The ports of audio device %1 are back: it runs again")
                                 .arg(device);
}

// Logs one warning for each device with all its roles, then shows a single notice for all names
// together, so a server that takes several devices with it does not raise several notices.
void AudioDeviceRecovery::reportLoss(const QStringList &names)
{
    for (const QString &name : names) {
        QStringList roles;
        for (const Watched &entry : std::as_const(m_watched)) {
            if (entry.name == name)
                roles.append(roleText(entry.role));
        }
        qWarning().noquote() << QStringLiteral(
            "Audio device %1 (%2) stopped answering: its audio server may have "
            "gone away. The stations and the recording go on with silence; "
            "ORVIX opens the device again as soon as it is back.")
                                    .arg(name, roles.join(QStringLiteral(", ")));
    }
    if (m_hooks.showNotice)
        m_hooks.showNotice(tr("Audio Device Lost"),
            tr("%1 stopped answering (its audio server may have gone away). The stations and the "
               "recording go on with silence; ORVIX opens the device again as soon as it is back.")
                .arg(names.join(QStringLiteral(", "))));
}

// Not a plain query: it uses up one poll of the cooldown, so it must run no more than once per
// poll.
bool AudioDeviceRecovery::searchDue()
{
    if (m_cooldownPolls > 0) {
        --m_cooldownPolls;
        return false;
    }
    bool due = false;
    for (const Watched &entry : std::as_const(m_watched)) {
        if (!entry.lost)
            continue;
        if (!entry.missingChannels.isEmpty()) {
            // Asked of the server each poll: a device that registers its
            // ports one by one is joined once the picked ones are there.
            if (const std::optional<QList<int>> still = stillMissingChannels(entry)) {
                // Due once every picked channel is listed. While some still lack, the entry asks
                // for no search, but another lost entry still can. If the server cannot be asked,
                // the general test below decides.
                due = due || still->isEmpty();
                continue;
            }
        }
        // Three outcomes: true asks for a search, false holds it back, and no value means the host
        // cannot tell, in which case the poll count decides, though not for entries marked
        // missing.
        const std::optional<bool> answers
            = m_wrapper->lostServerAnswers(entry.hostApi, entry.name);
        // One not there since the start is searched for only once its
        // server lists it: a search restarts the library and the chain.
        due = due
            || (answers ? *answers : !entry.missing && m_pollsWhileLost % kSearchEveryPolls == 0);
    }
    return due;
}

// Sets the full pause first and shortens it only if the server of a lost device is itself gone.
// Expects m_watched as the rebuild left it.
bool AudioDeviceRecovery::coolDownAfterSearch()
{
    m_cooldownPolls = kSearchEveryPolls;
    m_wrapper->noteLostHostApis();
    bool serverWent = false;
    for (const Watched &entry : std::as_const(m_watched))
        serverWent = serverWent || (entry.lost && m_wrapper->isHostApiLost(entry.hostApi));
    // The server is there but the device is not, so the run of interrupted searches ends and the
    // full pause stays.
    if (!serverWent) {
        m_searchesServerWent = 0;
        return false;
    }
    // The server went away again during the search, or missed a deadline
    // as a loaded machine's may: its word decides again, as at its return,
    // so that it is searched for as soon as it answers (it is asked nothing
    // while a call into it is still out). One that keeps failing the
    // searches waits 1, 3, then the usual polls. Hosts without a server
    // watch keep their pace of searches.
    m_cooldownPolls = std::min(kSearchEveryPolls, (1 << m_searchesServerWent) - 1);
    // The cap keeps the shift above small; from 3 on the pause no longer changes.
    m_searchesServerWent = std::min(m_searchesServerWent + 1, 8);
    return true;
}

// Order matters: collect the lost names, relist, note which are listed again, rebuild, then read
// m_watched once more. The rebuild can replace the list through setChainDevices, so names needed
// afterwards are copied out first.
void AudioDeviceRecovery::reopen()
{
    QStringList lost;
    for (const Watched &entry : std::as_const(m_watched)) {
        if (entry.lost && !lost.contains(entry.name))
            lost.append(entry.name);
    }
    qInfo().noquote() << "Searching for the lost audio devices again:"
                      << lost.join(QStringLiteral(", "));
    // The search stops every stream of the library, so the chain is built
    // anew after it whether or not the lost devices are listed again.
    m_wrapper->evalAvailableDevices(true, false);
    if (m_hooks.devicesRelisted)
        m_hooks.devicesRelisted();
    const QString refused = m_wrapper->freshStartError();
    // Ends later joins and searches for good, as nothing clears m_gaveUp. The method still goes on
    // to the rebuild, because the search has stopped the streams of the healthy devices too.
    if (!refused.isEmpty()) {
        m_gaveUp = true;
        qWarning().noquote() << QStringLiteral(
            "The lost audio devices cannot be opened again without a restart "
            "of ORVIX: %1")
                                    .arg(refused);
        if (m_hooks.showNotice)
            m_hooks.showNotice(tr("Audio Device Lost"),
                tr("%1 cannot be opened again without a restart of ORVIX (%2).")
                    .arg(lost.join(QStringLiteral(", ")), refused));
    }
    QStringList back;
    // Has to run before the rebuild, while the lost flags still tell which devices were being
    // searched for.
    for (const Watched &entry : std::as_const(m_watched)) {
        if (entry.lost && m_wrapper->getDevice(entry.name, entry.kind)
            && !m_wrapper->isLost(entry.name) && !back.contains(entry.name))
            back.append(entry.name);
    }
    // Roles keep their stored names throughout, so the build finds them.
    const bool built = m_hooks.rebuild && m_hooks.rebuild();
    // An unset rebuild hook counts as a failed build. The pause set here keeps the next poll from
    // searching again at once, unless the server itself went away.
    if (!built) {
        qWarning().noquote() << "The audio chain could not be built again after the search; "
                                "ORVIX tries again shortly";
        coolDownAfterSearch();
        return;
    }
    QStringList missing;
    bool anyShort = false;
    // Reads the flags as the build left them: whatever is still lost is either short of channels
    // or not there at all, and only the latter is named in the warning below.
    for (const Watched &entry : std::as_const(m_watched)) {
        // One listed without its channels was said so by the build.
        anyShort = anyShort || (entry.lost && !entry.missingChannels.isEmpty());
        if (entry.lost && entry.missingChannels.isEmpty() && !missing.contains(entry.name))
            missing.append(entry.name);
    }
    // Every search starts the library anew: a server that answers but lists
    // the device (or its channels) no more is searched again only every few
    // polls.
    const bool serverWent = (!missing.isEmpty() || anyShort) && coolDownAfterSearch();
    if (!anyLost())
        m_searchesServerWent = 0;
    // A server gone again during the search said so itself.
    if (!missing.isEmpty() && !serverWent) {
        // Logged once per spell of loss: the flag is reset only when nothing is lost any more, so
        // repeated searches do not fill the log.
        if (!m_saidMissing)
            qWarning().noquote() << QStringLiteral(
                "The audio devices %1 are not listed again after the search; ORVIX searches "
                "again every %2 s until they are back")
                                        .arg(missing.join(QStringLiteral(", ")))
                                        .arg(kSearchEveryPolls * kPollMs / 1000);
        m_saidMissing = true;
    }
    for (const QString &name : std::as_const(back)) {
        QStringList roles;
        for (const Watched &entry : std::as_const(m_watched)) {
            // Being listed again is not enough: a device that markUnstarted marked during the
            // build is lost again, so that role is left out, and with no role left nothing is
            // logged.
            if (entry.name == name && !entry.lost)
                roles.append(roleText(entry.role));
        }
        if (!roles.isEmpty())
            qInfo().noquote() << QStringLiteral("Audio device %1 is back: %2 runs again")
                                     .arg(name, roles.join(QStringLiteral(", ")));
    }
}
