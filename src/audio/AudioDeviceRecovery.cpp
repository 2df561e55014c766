#include "audio/AudioDeviceRecovery.h"

#include "audio/AudioDevice.h"
#include "audio/PortAudioWrapper.h"
#include "settings/SettingsManager.h"

#include <QDebug>
#include <QJsonObject>

namespace {
QString roleText(const QString &role)
{
    if (role == QLatin1String("input1"))
        return QStringLiteral("input 1");
    if (role == QLatin1String("input2"))
        return QStringLiteral("input 2");
    return role;
}
} // namespace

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

QString AudioDeviceRecovery::storedName(const QString &role) const
{
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    if (role == QLatin1String("input1"))
        return audio.input1.name;
    if (role == QLatin1String("input2"))
        return audio.input2.name;
    return audio.monitor.name;
}

void AudioDeviceRecovery::setChainDevices(
    AudioDevice *input1, AudioDevice *input2, AudioDevice *monitor)
{
    QList<Watched> watched;
    const auto add = [&](const char *role, AudioDevice *device, int kind) {
        const QString name = QLatin1String(role);
        if (device) {
            Watched entry;
            entry.role = name;
            entry.name = device->displayName();
            entry.hostApi = device->hostApiName();
            entry.kind = kind;
            watched.append(entry);
            return;
        }
        // Built without it while it is away: still waited for, unless the
        // user gave the role to another device since.
        for (const Watched &old : std::as_const(m_watched)) {
            if (old.role == name && old.lost && storedName(name) == old.name) {
                watched.append(old);
                return;
            }
        }
        // Configured but not there: waited for like a lost one.
        const QString stored = storedName(name);
        if (stored.isEmpty())
            return;
        Watched entry;
        entry.role = name;
        entry.name = stored;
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
    add("input1", input1, 0);
    add("input2", input2, 0);
    add("monitor", monitor, 1);
    m_watched = watched;
    if (!anyLost()) {
        m_pollsWhileLost = 0;
        m_saidMissing = false;
    }
    if (m_stopped || m_watched.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void AudioDeviceRecovery::markUnstarted(AudioDevice *device)
{
    if (!device)
        return;
    bool marked = false;
    for (Watched &entry : m_watched) {
        if (entry.name == device->displayName()) {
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

void AudioDeviceRecovery::stop()
{
    m_stopped = true;
    m_timer.stop();
}

bool AudioDeviceRecovery::anyLost() const
{
    for (const Watched &entry : m_watched) {
        if (entry.lost)
            return true;
    }
    return false;
}

QJsonArray AudioDeviceRecovery::statusJson() const
{
    QJsonArray devices;
    const int chainRate = m_settings->audioSettings.sampleRate;
    for (const Watched &entry : m_watched) {
        QJsonObject device { { QStringLiteral("role"), entry.role },
            { QStringLiteral("name"), entry.name },
            { QStringLiteral("state"),
                entry.missing ? QStringLiteral("missing")
                    : entry.lost  ? QStringLiteral("lost")
                                  : QStringLiteral("running") },
            // Its server runs faster than real time: its audio is left out.
            { QStringLiteral("freewheel"), m_wrapper && m_wrapper->isFreewheeling(entry.hostApi) } };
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

bool AudioDeviceRecovery::isLostNow(const Watched &entry) const
{
    AudioDevice *device = m_wrapper->getDevice(entry.name, entry.kind);
    return !device || m_wrapper->isLost(entry.name) || device->hasStoppedStream();
}

void AudioDeviceRecovery::poll()
{
    if (m_stopped || !m_wrapper)
        return;
    m_wrapper->noteLostHostApis();
    QStringList newlyLost;
    for (Watched &entry : m_watched) {
        if (entry.lost || !isLostNow(entry))
            continue;
        entry.lost = true;
        if (!newlyLost.contains(entry.name))
            newlyLost.append(entry.name);
    }
    if (!newlyLost.isEmpty())
        reportLoss(newlyLost);
    if (!anyLost() || m_gaveUp)
        return;
    ++m_pollsWhileLost;
    if (searchDue())
        reopen();
}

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
        const std::optional<bool> answers
            = m_wrapper->lostServerAnswers(entry.hostApi, entry.name);
        // One not there since the start is searched for only once its
        // server lists it: a search restarts the library and the chain.
        due = due
            || (answers ? *answers : !entry.missing && m_pollsWhileLost % kSearchEveryPolls == 0);
    }
    return due;
}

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
    for (const Watched &entry : std::as_const(m_watched)) {
        if (entry.lost && m_wrapper->getDevice(entry.name, entry.kind)
            && !m_wrapper->isLost(entry.name) && !back.contains(entry.name))
            back.append(entry.name);
    }
    // Roles keep their stored names throughout, so the build finds them.
    const bool built = m_hooks.rebuild && m_hooks.rebuild();
    if (!built) {
        qWarning().noquote() << "The audio chain could not be built again after the search; "
                                "ORVIX tries again shortly";
        m_cooldownPolls = kSearchEveryPolls;
        return;
    }
    QStringList missing;
    for (const Watched &entry : std::as_const(m_watched)) {
        if (entry.lost && !missing.contains(entry.name))
            missing.append(entry.name);
    }
    if (!missing.isEmpty()) {
        // Every search starts the library anew: a server that answers but
        // lists the device no more is searched again only every few polls.
        m_cooldownPolls = kSearchEveryPolls;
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
            if (entry.name == name && !entry.lost)
                roles.append(roleText(entry.role));
        }
        if (!roles.isEmpty())
            qInfo().noquote() << QStringLiteral("Audio device %1 is back: %2 runs again")
                                     .arg(name, roles.join(QStringLiteral(", ")));
    }
}
