/*
 * Carries out the remote mixer commands: each handler reads its parameter, asks CommandTarget for
 * the control behind the channel word, changes it and sends one reply, OK or an ERROR text.
 * addHandlers ties the command words to the methods; where several words share a method, it tells
 * them apart by the command text it receives. Mute, gain and monitor commands act on the
 * SwitchValue or ControlValue, while the gain node is only tested for being there.
 */
#include "remote/MixerCommands.h"

#include "audio/ControlValue.h"
#include "audio/SwitchValue.h"
#include "remote/CommandTarget.h"
#include "remote/RemoteCommandParameters.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

bool readDecimal(const QString &text, double *value)
{
    return RemoteCommandParameters::readDecimal(text, value);
}

// A gain or position as the log names it.
QString sixDigits(double value)
{
    // Six significant digits without trailing zeros: 3.50 gives 3.5.
    return QString::number(value, 'g', 6);
}

} // namespace

// The target is kept as a reference, so it must outlive this object.
MixerCommands::MixerCommands(CommandTarget &target, CommandReply reply)
    : m_target(target)
    , m_reply(std::move(reply))
{
}

void MixerCommands::addHandlers(CommandHandlers &h)
{
    const auto add = [this, &h](const char *word, auto handler) {
        addCommandHandler(h, word, this, handler);
    };
    // commandDedicatedMute takes the channel from these words themselves, so a word added here
    // also needs a branch there; otherwise it would fall to the last one, ORVIX-LINK.
    for (const char *word : { "MUTE INPUT", "UNMUTE INPUT", "MUTE STREAM", "UNMUTE STREAM",
             "MUTE RECORDING", "UNMUTE RECORDING", "MUTE MONITOR", "UNMUTE MONITOR",
             "MUTE PLAYER", "UNMUTE PLAYER", "MUTE ORVIX-LINK", "UNMUTE ORVIX-LINK" })
        add(word, &MixerCommands::commandDedicatedMute);
    for (const char *word : { "MUTE", "UNMUTE", "TOGGLE MUTE" })
        add(word, &MixerCommands::commandChannelMute);
    for (const char *word : { "SET GAIN", "INC GAIN", "DEC GAIN" })
        add(word, &MixerCommands::commandGain);
    add("SET MONITOR SOURCE", &MixerCommands::commandSetMonitorSource);
    add("SET INPUT CROSSFADER", &MixerCommands::commandSetInputCrossfader);
}

void MixerCommands::applyChannelMute(
    APGainNode *node, SwitchValue *muted, bool mute, const QString &label, const QString &command)
{
    if (!node || !muted) {
        replyToCommand(QStringLiteral("ERROR: Channel %1 NOT AVAILABLE").arg(label));
        return;
    }
    // Already in the wanted state: answered with OK and left alone, since a toggle would turn it
    // the wrong way. Sending MUTE twice therefore stays muted.
    if (muted->isChecked() == mute) {
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    qInfo().noquote() << QStringLiteral("%1 channel %2 due to %3 command")
                             .arg(mute ? QStringLiteral("Muting") : QStringLiteral("Unmuting"),
                                 label, command);
    // The state is known to differ from the wanted one here, so a toggle lands on it.
    muted->toggle();
    replyToCommand(QStringLiteral("OK"));
}

void MixerCommands::commandDedicatedMute(const QString &command, const QString &parameter)
{
    // UNMUTE contains MUTE but does not start with it, so the test tells the two apart.
    const bool mute = command.startsWith(QLatin1String("MUTE"));
    // The rest after the first space: "UNMUTE ORVIX-LINK" gives "ORVIX-LINK".
    const QString target = command.mid(command.indexOf(QLatin1Char(' ')) + 1);
    QString word;
    QString label;
    if (target == QLatin1String("INPUT")) {
        // Compared as received, without trimming; only INPUT looks at the parameter.
        if (parameter == QLatin1String("1")) {
            word = QStringLiteral("INPUT1");
            label = QStringLiteral("Input 1");
        } else if (parameter == QLatin1String("2")) {
            word = QStringLiteral("INPUT2");
            label = QStringLiteral("Input 2");
        } else {
            replyToCommand(QStringLiteral("ERROR: INVALID INPUT NUMBER"));
            return;
        }
    } else if (target == QLatin1String("STREAM")) {
        word = QStringLiteral("STREAM");
        label = QStringLiteral("Streaming");
    } else if (target == QLatin1String("RECORDING")) {
        word = QStringLiteral("RECORDING");
        label = QStringLiteral("Recording");
    } else if (target == QLatin1String("PLAYER")) {
        word = QStringLiteral("PLAYER");
        label = QStringLiteral("Player");
    } else if (target == QLatin1String("MONITOR")) {
        word = QStringLiteral("MONITOR");
        label = QStringLiteral("Monitor");
    } else {
        word = QStringLiteral("ORVIX-LINK");
        label = QStringLiteral("ORVIX Link");
    }
    // If the target has nothing for the word, both pointers are null and applyChannelMute replies
    // that the channel is not available.
    const auto [node, muted] = m_target.muteTargetForChannel(word);
    applyChannelMute(node, muted, mute, label, command);
}

void MixerCommands::commandChannelMute(const QString &command, const QString &parameter)
{
    // Case and outer spaces do not matter: " input1 " becomes INPUT1.
    const QString word = parameter.trimmed().toUpper();
    const auto [node, muted] = m_target.muteTargetForChannel(word);
    // A missing switch means the word names no channel that can be muted; a switch without a node
    // means the channel is known but not available. The two get different replies, so the switch
    // is tested first.
    if (!muted) {
        replyToCommand(QStringLiteral("ERROR: INVALID CHANNEL"));
        return;
    }
    if (command != QLatin1String("TOGGLE MUTE")) {
        applyChannelMute(node, muted, command == QLatin1String("MUTE"), word, command);
        return;
    }
    if (!node) {
        replyToCommand(QStringLiteral("ERROR: Channel %1 NOT AVAILABLE").arg(word));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Toggling mute of channel %1 due to %2 command").arg(word, command);
    muted->toggle();
    replyToCommand(QStringLiteral("OK"));
}

void MixerCommands::commandGain(const QString &command, const QString &parameter)
{
    // Whatever is neither SET GAIN nor INC GAIN counts as a decrease, so another word for this
    // method needs its own case.
    const GainOp op = command == QLatin1String("SET GAIN") ? GainSet
        : command == QLatin1String("INC GAIN")             ? GainIncrease
                                                           : GainDecrease;
    handleGainCommand(op, command, parameter);
}

void MixerCommands::handleGainCommand(GainOp op, const QString &command, const QString &parameter)
{
    QString channel;
    double value = 0.0;
    if (!RemoteCommandParameters::readChannelAndDecimal(parameter, &channel, &value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    ControlValue *gain = m_target.gainControlForChannel(channel);
    if (!gain) {
        replyToCommand(QStringLiteral("ERROR: INVALID CHANNEL"));
        return;
    }
    double target = value;
    if (op == GainSet) {
        // SET refuses a value outside the range, whereas INC and DEC stop at its end. With a
        // maximum of 12 and a gain of 10, SET to 15 is an error, but INC by 5 gives 12.
        if (value < gain->minimum() || value > gain->maximum()) {
            replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
            return;
        }
    } else {
        // The command word gives the direction, so a negative amount is refused rather than
        // turning INC into a decrease.
        if (value < 0) {
            replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
            return;
        }
        target = op == GainIncrease ? gain->value() + value : gain->value() - value;
        target = std::clamp(target, gain->minimum(), gain->maximum());
    }
    qInfo().noquote() << QStringLiteral("Setting %1 gain to %2 dB due to %3 command")
                             .arg(channel, sixDigits(target), command);
    gain->setValue(target);
    replyToCommand(QStringLiteral("OK"));
}

void MixerCommands::commandSetMonitorSource(const QString &command, const QString &parameter)
{
    // The channels that NONE goes through. MONITOR and MASTER are left out because they have no
    // monitor switch.
    static const QStringList monitorWords = {
        QStringLiteral("INPUT1"),
        QStringLiteral("INPUT2"),
        QStringLiteral("PLAYER"),
        QStringLiteral("ORVIX-LINK"),
        QStringLiteral("STREAM"),
        QStringLiteral("RECORDING"),
    };
    const QString word = parameter.trimmed().toUpper();
    if (word == QLatin1String("NONE")) {
        for (const QString &channel : monitorWords) {
            SwitchValue *monitor = m_target.monitorSwitchForChannel(channel);
            // Skips switches that are off, which a toggle would turn on, and disabled ones. The
            // reply is OK even when nothing was on.
            if (monitor && monitor->isChecked() && monitor->isEnabled()) {
                qInfo().noquote() << QStringLiteral(
                    "Switching off the monitoring of channel %1 due to %2 command")
                                         .arg(channel, command);
                monitor->toggle();
            }
        }
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    SwitchValue *monitor = m_target.monitorSwitchForChannel(word);
    if (!monitor) {
        replyToCommand(QStringLiteral("ERROR: INVALID CHANNEL"));
        return;
    }
    // Tested before the state, so a disabled switch gives this error even if it is already on.
    if (!monitor->isEnabled()) {
        replyToCommand(QStringLiteral("ERROR: NO MONITOR DEVICE"));
        return;
    }
    // Only ever switches on: naming a channel that is already monitored changes nothing. This
    // method leaves the other channels' switches as they are.
    if (!monitor->isChecked()) {
        qInfo().noquote()
            << QStringLiteral("Monitoring channel %1 due to %2 command").arg(word, command);
        monitor->toggle();
    }
    replyToCommand(QStringLiteral("OK"));
}

void MixerCommands::commandSetInputCrossfader(const QString &, const QString &parameter)
{
    double value = 0.0;
    // NaN must be caught here, because every ordering comparison with it is false and it would
    // pass the range test below.
    if (!readDecimal(parameter.trimmed(), &value) || std::isnan(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // Both ends are allowed: -100 and 100 pass, 100.5 does not.
    if (std::abs(value) > 100.0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    // Comes after the parameter checks, so a bad value is reported as such even when there is no
    // crossfader.
    if (!m_target.isMixerCrossFaderAvailable()) {
        replyToCommand(QStringLiteral("ERROR: CROSSFADER NOT AVAILABLE"));
        return;
    }
    qInfo().noquote() << "Setting input crossfader to" << sixDigits(value)
                      << "due to SET INPUT CROSSFADER command";
    m_target.setMixerCrossFader(float(value));
    replyToCommand(QStringLiteral("OK"));
}

