/*
 * Carries out the remote commands for the decks and the sound board. addHandlers ties each command
 * word to a handler; related words share one, which tells them apart by the command text. A
 * handler parses its parameter, acts through the PlayerCommandTarget or directly on the Deck or
 * Soundboard, and replies exactly once on every path, with "OK" or a text that starts with "ERROR:
 * ". It returns right after a refusal, so a second reply is not sent.
 */
#include "remote/PlayerCommands.h"

#include "player/Deck.h"
#include "player/Soundboard.h"
#include "remote/PlayerCommandTarget.h"
#include "remote/RemoteCommandParameters.h"

#include <QDebug>
#include <QStringList>

#include <cmath>

namespace {

bool readDecimal(const QString &text, double *value)
{
    return RemoteCommandParameters::readDecimal(text, value);
}

} // namespace

// The player is held by reference and must outlive this object.
PlayerCommands::PlayerCommands(PlayerCommandTarget &player, CommandReply reply)
    : m_player(player)
    , m_reply(std::move(reply))
{
}

// The words must match the texts compared in the handlers letter for letter. In the shared
// handlers the last branch takes whatever was not compared before: a new word added to the
// transport list without a branch of its own would stop the deck.
void PlayerCommands::addHandlers(CommandHandlers &h)
{
    const auto add = [this, &h](const char *word, auto handler) {
        addCommandHandler(h, word, this, handler);
    };
    for (const char *word : { "PLAY DECK", "PAUSE DECK", "STOP DECK" })
        add(word, &PlayerCommands::commandDeckTransport);
    for (const char *word : { "DECK LIVE ON", "DECK LIVE OFF", "TOGGLE DECK LIVE" })
        add(word, &PlayerCommands::commandDeckLive);
    add("PREV CUE", &PlayerCommands::commandDeckCue);
    add("NEXT CUE", &PlayerCommands::commandDeckCue);
    add("TOGGLE DECK PRE-LISTEN", &PlayerCommands::commandDeckPreListen);
    add("SEEK DECK", &PlayerCommands::commandDeckSeekOrVolume);
    add("SET DECK VOLUME", &PlayerCommands::commandDeckSeekOrVolume);
    add("DECK REPEAT ON", &PlayerCommands::commandDeckRepeat);
    add("DECK REPEAT OFF", &PlayerCommands::commandDeckRepeat);
    add("EJECT DECK", &PlayerCommands::commandEjectDeck);
    add("LOAD DECK", &PlayerCommands::commandLoadDeck);
    add("TRIGGER PAD", &PlayerCommands::commandTriggerPad);
    add("STOP SOUNDBOARD", &PlayerCommands::commandStopSoundboard);
    for (const char *word :
        { "SOUNDBOARD LIVE ON", "SOUNDBOARD LIVE OFF", "TOGGLE SOUNDBOARD LIVE" })
        add(word, &PlayerCommands::commandSoundboardLive);
    add("TOGGLE SOUNDBOARD PRE-LISTEN", &PlayerCommands::commandSoundboardPreListen);
    add("SET SOUNDBOARD VOLUME", &PlayerCommands::commandSetSoundboardVolume);
    add("LOAD PAD", &PlayerCommands::commandLoadPad);
}

void PlayerCommands::commandDeckTransport(const QString &command, const QString &parameter)
{
    // Null stands for an unknown letter and also for a missing player, so both are answered as an
    // invalid deck.
    Deck *deck = m_player.deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Deck %1: %2 command").arg(parameter.trimmed().toUpper(), command);
    // Only playing needs a track; pause and stop are passed on and answered "OK" on an empty deck
    // too. Playing goes through the player, while the other two act on the deck itself.
    if (command == QLatin1String("PLAY DECK")) {
        if (!deck->hasTrack()) {
            replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
            return;
        }
        m_player.playDeck(deck);
    } else if (command == QLatin1String("PAUSE DECK")) {
        deck->pause();
    } else {
        deck->stop();
    }
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandDeckLive(const QString &command, const QString &parameter)
{
    Deck *deck = m_player.deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    // The ON and OFF words set a fixed state and can be repeated; only the toggle depends on what
    // the deck reports now.
    const bool on = command == QLatin1String("DECK LIVE ON") ? true
        : command == QLatin1String("DECK LIVE OFF")          ? false
                                                             : !deck->isOnAir();
    qInfo().noquote() << QStringLiteral("Setting deck %1 LIVE to %2 due to %3 command")
                             .arg(parameter.trimmed().toUpper(),
                                 on ? QStringLiteral("ON") : QStringLiteral("OFF"), command);
    deck->setOnAir(on);
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandDeckCue(const QString &command, const QString &parameter)
{
    Deck *deck = m_player.deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Deck %1: %2 command").arg(parameter.trimmed().toUpper(), command);
    if (!deck->isLoaded()) {
        replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
        return;
    }
    // False from either call means that there was no cue point to go to, which is an error for the
    // sender although the deck is loaded.
    const bool moved = command == QLatin1String("PREV CUE") ? deck->previousCue() : deck->nextCue();
    replyToCommand(moved ? QStringLiteral("OK") : QStringLiteral("ERROR: NO CUE POINT"));
}

void PlayerCommands::commandDeckPreListen(const QString &command, const QString &parameter)
{
    const QString deck = parameter.trimmed().toUpper();
    // The player's pre-listen calls take an index and not a Deck, 0 for A and 1 for B, so the
    // letter is read here and not with deckFromParameter.
    const int index = deck == QLatin1String("A") ? 0 : deck == QLatin1String("B") ? 1 : -1;
    if (index < 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    const bool wasOn = m_player.isDeckCueActive(index);
    qInfo().noquote() << QStringLiteral("Toggling deck %1 pre-listen to %2 due to %3 command")
                             .arg(deck, wasOn ? QStringLiteral("OFF") : QStringLiteral("ON"),
                                 command);
    m_player.setDeckCue(index, !wasOn);
    replyToCommand(QStringLiteral("OK"));
}

// Reads "A 12.5" as deck A and the value 12.5, split at the first blank; more blanks before the
// number are trimmed away. The value is seconds for SEEK DECK and percent for SET DECK VOLUME.
void PlayerCommands::commandDeckSeekOrVolume(const QString &command, const QString &parameter)
{
    const QString text = parameter.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // Without a blank there is no value, but the reply still tells the two mistakes apart: "A" has
    // an invalid parameter, "C" an invalid deck.
    if (blank < 0) {
        replyToCommand(m_player.deckFromParameter(text) ? QStringLiteral("ERROR: INVALID PARAMETER")
                                               : QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    Deck *deck = m_player.deckFromParameter(text.left(blank));
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    double value = 0.0;
    // The finite check must come before the range checks: NaN compares false with everything, so
    // it would pass them both and reach the seek or the rounding.
    if (!readDecimal(text.mid(blank + 1).trimmed(), &value) || !std::isfinite(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (command == QLatin1String("SEEK DECK")) {
        // A network stream is refused like an empty deck, before its duration is looked at.
        if (!deck->isLoaded() || deck->isNetworkStream()) {
            replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
            return;
        }
        // Both ends are allowed, so a seek to exactly the duration goes through to the deck.
        if (value < 0.0 || value > deck->durationSeconds()) {
            replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
            return;
        }
        // The deck can still turn the seek down after these checks; the sender then gets the same
        // answer as for an empty deck.
        replyToCommand(
            deck->seekTo(value) ? QStringLiteral("OK") : QStringLiteral("ERROR: NO TRACK LOADED"));
        return;
    }
    // Checked before rounding: 200.4 is refused and not rounded down to 200, while 99.5 becomes
    // 100.
    if (value < 0.0 || value > 200.0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    deck->setVolumePercent(int(std::lround(value)));
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandDeckRepeat(const QString &command, const QString &parameter)
{
    Deck *deck = m_player.deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    // Each word names its state, so repeating one changes nothing. No track is needed: the setting
    // is also accepted on an empty deck.
    const bool on = command == QLatin1String("DECK REPEAT ON");
    qInfo().noquote() << QStringLiteral("Setting deck %1 repeat to %2 due to %3 command")
                             .arg(parameter.trimmed().toUpper(),
                                 on ? QStringLiteral("ON") : QStringLiteral("OFF"), command);
    deck->setRepeat(on);
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandEjectDeck(const QString &, const QString &parameter)
{
    Deck *deck = m_player.deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    // The deck itself decides whether there is something to eject; the handler does not look at
    // its track.
    if (!deck->canEject()) {
        replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
        return;
    }
    qInfo().noquote() << QStringLiteral("Ejecting the track of deck %1 due to EJECT DECK command")
                             .arg(parameter.trimmed().toUpper());
    deck->eject();
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandLoadDeck(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The list is empty for a parameter of blanks, and first() must not be called on an empty
    // list.
    Deck *deck = parts.isEmpty() ? nullptr : m_player.deckFromParameter(parts.first());
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    bool ok = false;
    // ok stays false unless there are exactly two parts, so "A" and "A 12 7" fail the same check
    // as a bad number. Base 10 refuses "0x10", and a number too large for an int fails as well.
    const int uid = parts.size() == 2 ? parts.at(1).toInt(&ok, 10) : 0;
    if (!ok || uid <= 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QString deckName = parts.first().toUpper();
    const QString reason = m_player.loadDeck(deck, uid);
    // An empty reason means that the track was loaded; otherwise it is the refusal word, and the
    // sender gets it after "ERROR: ".
    if (!reason.isEmpty()) {
        qInfo().noquote() << QStringLiteral(
            "LOAD DECK command for track %1 and deck %2 refused: %3")
                                 .arg(QString::number(uid), deckName, reason);
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote() << QStringLiteral("Loaded track %1 into deck %2 due to LOAD DECK command")
                             .arg(QString::number(uid), deckName);
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandTriggerPad(const QString &, const QString &parameter)
{
    int bank = 0;
    int pad = 0;
    if (!RemoteCommandParameters::readBankAndPad(parameter, &bank, &pad)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // Senders count 4 banks of 16 pads from 1. A well-formed pair outside of that gets its own
    // error, apart from text that cannot be read.
    if (bank < 1 || bank > 4 || pad < 1 || pad > 16) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Triggering soundboard pad bank %1 pad %2 due to TRIGGER PAD command")
                             .arg(bank)
                             .arg(pad);
    // The player counts from 0: bank 1 pad 16 becomes 0 and 15. Results other than 1 and 2 are
    // answered "OK". The log line above is written before the result is known, so it appears for
    // an empty pad too.
    const int result = m_player.triggerPad(bank - 1, pad - 1);
    replyToCommand(result == 2 ? QStringLiteral("ERROR: PAD IS STILL BEING ANALYZED")
            : result == 1      ? QStringLiteral("ERROR: PAD IS EMPTY")
                               : QStringLiteral("OK"));
}

// Takes no parameter and has nothing to refuse: the answer is "OK" even when no pad was playing.
void PlayerCommands::commandStopSoundboard(const QString &, const QString &)
{
    qInfo().noquote() << "Stopping soundboard due to STOP SOUNDBOARD command";
    m_player.stopSoundboard();
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandSoundboardLive(const QString &command, const QString &)
{
    // As with the decks, only the toggle reads the present state. The change goes through the
    // player and not the Soundboard, so there is no null pointer to check here.
    const bool on = command == QLatin1String("SOUNDBOARD LIVE ON") ? true
        : command == QLatin1String("SOUNDBOARD LIVE OFF")          ? false
                                                          : !m_player.isSoundboardOnAir();
    qInfo().noquote() << QStringLiteral("Setting soundboard LIVE to %1 due to %2 command")
                             .arg(on ? QStringLiteral("ON") : QStringLiteral("OFF"), command);
    m_player.setSoundboardOnAir(on);
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandSoundboardPreListen(const QString &command, const QString &)
{
    // Read once before the change, so the log line and the call below agree on the new state,
    // which is the opposite of wasOn.
    const bool wasOn = m_player.isSoundboardCueActive();
    qInfo().noquote() << QStringLiteral("Toggling soundboard pre-listen to %1 due to %2 command")
                             .arg(wasOn ? QStringLiteral("OFF") : QStringLiteral("ON"), command);
    m_player.setSoundboardCue(!wasOn);
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandSetSoundboardVolume(const QString &, const QString &parameter)
{
    double value = 0.0;
    // Blanks around the number are allowed. As for the decks, NaN has to be stopped here because
    // the range check would let it through.
    if (!readDecimal(parameter.trimmed(), &value) || !std::isfinite(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (value < 0.0 || value > 200.0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    // Looked up after the value is checked, so a bad number is reported as such even without a
    // player. The pointer is null then and must not be used.
    Soundboard *soundboard = m_player.soundboard();
    if (!soundboard) {
        replyToCommand(QStringLiteral("ERROR: NOT AVAILABLE"));
        return;
    }
    soundboard->setVolume(int(std::lround(value)));
    replyToCommand(QStringLiteral("OK"));
}

void PlayerCommands::commandLoadPad(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int numbers[3] = { 0, 0, 0 };
    // valid carries the result through the loop: a wrong number of parts skips it, which also
    // keeps at() within the list, and the first part that is no number ends it. With "2 x 7" it
    // stops at the second part.
    bool valid = parts.size() == 3;
    for (int i = 0; valid && i < 3; ++i)
        numbers[i] = parts.at(i).toInt(&valid, 10);
    // A track number of 0 or less counts as an invalid parameter, while a bank or pad of 0 is out
    // of range: "1 3 0" gets the first error, "0 3 7" the second.
    if (!valid || numbers[2] <= 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const int bank = numbers[0];
    const int pad = numbers[1];
    const int uid = numbers[2];
    if (pad < 1 || pad > 16 || bank < 1 || bank > 4) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    // "2 5 310" loads track 310 into bank index 1 and pad index 4. The log lines keep the numbers
    // counted from 1, as the sender wrote them.
    const QString reason = m_player.loadPad(bank - 1, pad - 1, uid);
    if (!reason.isEmpty()) {
        qInfo().noquote() << QStringLiteral(
            "LOAD PAD command for track %1, bank %2 pad %3 refused: %4")
                                 .arg(QString::number(uid), QString::number(bank),
                                     QString::number(pad), reason);
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Loaded track %1 into soundboard bank %2 pad %3 due to LOAD PAD command")
                             .arg(
                                 QString::number(uid), QString::number(bank), QString::number(pad));
    replyToCommand(QStringLiteral("OK"));
}
