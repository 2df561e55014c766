/*
 * Carries out the remote commands for the show, crossfader, library and waveforms. addHandlers()
 * ties command words to methods; a method checks its parameter text, calls the player and answers
 * with OK, a line starting with ERROR, or JSON. Parameters are checked before the player is asked
 * to change something, and the paths through a handler end in one reply. State lives in the player
 * and the command target, not here.
 */
#include "remote/ShowCommands.h"

#include "remote/CommandTarget.h"
#include "remote/PlayerCommandTarget.h"
#include "remote/RemoteCommandParameters.h"
#include "remote/RemoteStatusJson.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A hundred track numbers of nine digits with their commas take 999 characters, which leaves room
// for a position and blanks. A hundred pairs for REMOVE FROM SHOW take 1999.
constexpr int kAddTracksMaxLength = 1200;
constexpr int kRemoveFromShowMaxLength = 2200;
constexpr int kRemoteTracksMax = 100;
constexpr int kWaveformStepMax = 1000000;

bool readDecimal(const QString &text, double *value)
{
    return RemoteCommandParameters::readDecimal(text, value);
}

bool readInteger(const QString &text, int *value)
{
    return RemoteCommandParameters::readInteger(text, value);
}

} // namespace

ShowCommands::ShowCommands(CommandTarget &target, CommandReply reply)
    : m_target(target)
    , m_player(target.player())
    , m_reply(std::move(reply))
{
}

void ShowCommands::addHandlers(CommandHandlers &h)
{
    const auto add = [this, &h](const char *word, auto handler) {
        addCommandHandler(h, word, this, handler);
    };
    add("START SHOW", &ShowCommands::commandStartShow);
    add("STOP SHOW", &ShowCommands::commandStopShow);
    add("NEXT TRACK", &ShowCommands::commandNextTrack);
    add("TOGGLE PAUSE AFTER TRACK", &ShowCommands::commandTogglePauseAfterTrack);
    add("SET CROSSFADER", &ShowCommands::commandSetCrossfader);
    add("SET AUTO CROSSFADE", &ShowCommands::commandSetAutoCrossfade);
    add("SET CROSSFADE DURATION", &ShowCommands::commandSetCrossfadeDuration);
    // Both words share one method, which tells them apart by the exact text "SET SHOW ORDER".
    // Changing the word here without the comparison there would make an order command be read as
    // an end action.
    add("SET SHOW ORDER", &ShowCommands::commandSetShowOrderOrEnd);
    add("SET SHOW END", &ShowCommands::commandSetShowOrderOrEnd);
    add("GET SHOW LIST", &ShowCommands::commandGetShowList);
    add("GET SOUNDBOARD", &ShowCommands::commandGetSoundboard);
    add("GET LIBRARY", &ShowCommands::commandGetLibrary);
    add("GET SHOWS", &ShowCommands::commandGetShows);
    add("GET DECK WAVEFORM", &ShowCommands::commandGetDeckWaveform);
    add("ADD TO SHOW", &ShowCommands::commandAddToShow);
    add("ADD TRACKS TO SHOW", &ShowCommands::commandAddTracksToShow);
    add("REMOVE FROM SHOW", &ShowCommands::commandRemoveFromShow);
    add("LOAD SHOW", &ShowCommands::commandLoadShow);
}

void ShowCommands::commandStartShow(const QString &, const QString &)
{
    qInfo().noquote() << "Starting show playback due to START SHOW command";
    // A start that is still pending is withdrawn first, since this command starts the show itself.
    m_target.cancelPendingShowStart(QString());
    m_player.startShowPlayback();
    // The answer comes from the player's state after the attempt, so a list without a playable
    // track is reported as an error.
    replyToCommand(m_player.isShowPlaying()
            ? QStringLiteral("OK")
            : QStringLiteral("ERROR: NO PLAYABLE TRACK IN SHOW LIST"));
}

void ShowCommands::commandStopShow(const QString &, const QString &)
{
    qInfo().noquote() << "Stopping show playback due to STOP SHOW command";
    // Withdrawn before the stop, so that a waiting start does not bring the show back after the
    // OK. The text passed along gives the reason. The command answers OK whether or not a show was
    // playing.
    m_target.cancelPendingShowStart(
        QStringLiteral("the show was stopped by the STOP SHOW command before it could start."));
    m_player.stopShowPlayback();
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandNextTrack(const QString &, const QString &)
{
    // The call both advances and tells whether it could, so the log line is written only for a
    // real change.
    if (!m_player.nextShowTrack()) {
        replyToCommand(QStringLiteral("ERROR: NO SHOW PLAYING"));
        return;
    }
    qInfo().noquote() << "Advancing show to next track due to NEXT TRACK command";
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandTogglePauseAfterTrack(const QString &, const QString &)
{
    if (!m_player.togglePauseAfterTrack()) {
        replyToCommand(QStringLiteral("ERROR: NO SHOW PLAYING"));
        return;
    }
    qInfo().noquote() << "Toggling pause-after-track due to TOGGLE PAUSE AFTER TRACK command";
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandSetCrossfader(const QString &, const QString &parameter)
{
    int value = 0;
    if (!readInteger(parameter.trimmed(), &value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // Text that is no whole number, such as "50.5", was refused above as invalid; "101" is a
    // number and gets the range error instead.
    if (value < 0 || value > 100) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Setting crossfader to %1% due to SET CROSSFADER command").arg(value);
    m_player.setCrossfaderPercent(value);
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandSetAutoCrossfade(const QString &, const QString &parameter)
{
    static const QStringList modes = { QStringLiteral("OFF"), QStringLiteral("SHOW"),
        QStringLiteral("MANUAL"), QStringLiteral("BOTH") };
    // Needed for the log only; wordIndex() trims and upper-cases the parameter itself.
    const QString word = parameter.trimmed().toUpper();
    const int index = RemoteCommandParameters::wordIndex(parameter, modes);
    if (index < 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Setting auto crossfade to %1 due to SET AUTO CROSSFADE command")
                             .arg(word);
    // The position in the list is the mode handed to the player: OFF 0, SHOW 1, MANUAL 2, BOTH 3.
    // Reordering the words would change what the commands set.
    m_player.setAutoCrossfadeMode(index);
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandSetCrossfadeDuration(const QString &, const QString &parameter)
{
    double value = 0.0;
    // readDecimal() accepts "nan", and NaN compares false with both limits, so it would slip
    // through the range check below.
    if (!readDecimal(parameter.trimmed(), &value) || !std::isfinite(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // The range holds for what was asked, not for what rounding would make of it.
    if (value < m_player.crossfadeDurationMinimum()
        || value > m_player.crossfadeDurationMaximum()) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    // 3.14 is set as 3.1. As the range was checked before, with a maximum of 10 a request for
    // 10.04 is refused although it would round to 10.0.
    const double seconds = roundToTenth(value);
    qInfo().noquote() << QStringLiteral(
        "Setting auto crossfade duration to %1 s due to SET CROSSFADE DURATION command")
                             .arg(QString::number(seconds, 'f', 1));
    m_player.setCrossfadeDuration(seconds);
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandSetShowOrderOrEnd(const QString &command, const QString &parameter)
{
    const bool order = command == QLatin1String("SET SHOW ORDER");
    static const QStringList orders = { QStringLiteral("SEQUENTIAL"), QStringLiteral("SHUFFLE") };
    static const QStringList ends
        = { QStringLiteral("REPEAT"), QStringLiteral("STOP"), QStringLiteral("DISCONNECT") };
    const QString word = parameter.trimmed().toUpper();
    // As with the crossfade modes, the index is the value passed on: SHUFFLE is 1 among the
    // orders, DISCONNECT is 2 among the ends. A word from the other list is not found and counts
    // as invalid.
    const int index = RemoteCommandParameters::wordIndex(parameter, order ? orders : ends);
    if (index < 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (order) {
        qInfo().noquote() << QStringLiteral(
            "Setting the playback order of the show to %1 due to SET SHOW ORDER command")
                                 .arg(word);
        m_player.setShowOrder(index);
    } else {
        qInfo().noquote() << QStringLiteral(
            "Setting the end of show action to %1 due to SET SHOW END command")
                                 .arg(word);
        m_player.setShowEndAction(index);
    }
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandGetShowList(const QString &, const QString &parameter)
{
    int offset = 0;
    int count = kRemotePageMaxCount;
    if (!RemoteCommandParameters::readPage(parameter, kRemotePageMaxCount, &offset, &count)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // A larger count is cut down, not refused: "0 500" answers with a page of at most 100 rows.
    replyWithJson(m_player.showListPageJson(offset, std::min(count, kRemotePageMaxCount)));
}

void ShowCommands::commandGetSoundboard(const QString &, const QString &)
{
    replyWithJson(m_player.soundboardJson());
}

void ShowCommands::commandGetLibrary(const QString &, const QString &parameter)
{
    // Accepts an optional "BY KEY [DESC]", then an optional offset, count and search text, where
    // each needs the one before it. "BY ARTIST DESC 0 50 blue moon" sorts by artist in descending
    // order and searches "blue moon" from row 0 with 50 rows. The lookahead demands a blank or the
    // end after the sort part; without it "BY TITLE5" would read as TITLE with offset 5. Nine
    // digits at most keep the numbers within int.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:BY\\s+([A-Z]+)(?:\\s+(DESC))?(?=\\s|$)\\s*)?"
                       "(?:(\\d{1,9})(?:\\s+(\\d{1,9})(?:\\s+(.*))?)?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QStringList sortKeys
        = { QString(), QStringLiteral("TITLE"), QStringLiteral("ARTIST"), QStringLiteral("ALBUM"),
              QStringLiteral("DURATION"), QStringLiteral("TAGS"), QStringLiteral("COMMENT") };
    const QRegularExpressionMatch match = pattern.match(parameter);
    if (!match.hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // Stays 0 when no BY part is given. Otherwise it is the word's place in sortKeys, TITLE 1 to
    // COMMENT 6, so that order has to match what the player expects.
    int sortKey = 0;
    if (match.hasCaptured(1)) {
        sortKey = int(sortKeys.indexOf(match.captured(1).toUpper()));
        // The pattern takes any letters as a key, so an unknown one such as "BY YEAR" is caught
        // here by its index of -1.
        if (sortKey <= 0) {
            replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
            return;
        }
    }
    const bool descending = match.hasCaptured(2);
    const int offset = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    const int count = match.hasCaptured(4) ? match.captured(4).toInt() : kRemotePageMaxCount;
    // The pattern has no sign, so 0 is the one count that can fail here.
    if (count < 1) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // One message never carries more than the page the web remote is told of,
    // whatever the player would hand out.
    replyWithJson(m_player.libraryPageJson(
        offset, std::min(count, kRemotePageMaxCount), match.captured(5), sortKey, descending));
}

void ShowCommands::commandGetShows(const QString &, const QString &)
{
    replyWithJson(m_player.showsJson());
}

void ShowCommands::commandGetDeckWaveform(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The deck is settled before the numbers are read, so a wrong deck with wrong numbers gets the
    // deck error.
    Deck *deck = parts.isEmpty() ? nullptr : m_player.deckFromParameter(parts.first());
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    int offset = 0;
    bool valid = parts.size() <= 3;
    if (valid && parts.size() >= 2)
        valid = readInteger(parts.at(1), &offset) && offset >= 0;
    // The number of parts picks the reply. With only an offset, "100" means overview columns from
    // column 100 on; with a step, "100 4" means every fourth peak pair from pair 100 on. The same
    // offset therefore counts different things.
    int step = 0;
    if (valid && parts.size() == 3)
        valid = readInteger(parts.at(2), &step) && step >= 1 && step <= kWaveformStepMax;
    if (!valid) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // The reply names the deck in upper case however it was typed.
    const QString word = parts.first().toUpper();
    replyWithJson(parts.size() == 3 ? deckWaveformFineJson(word, deck, offset, step)
                                    : deckWaveformColumnsJson(word, deck, offset));
}

void ShowCommands::commandAddToShow(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int uid = 0;
    // Stands for no position given. A client cannot send this value itself, because negative
    // positions are refused below.
    int position = -1;
    bool valid = parts.size() == 1 || parts.size() == 2;
    if (valid)
        valid = readInteger(parts.at(0), &uid) && uid > 0;
    if (valid && parts.size() == 2)
        valid = readInteger(parts.at(1), &position);
    if (!valid) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // "7 x" fails earlier as invalid; "7 -1" is well formed and gets the range error.
    if (parts.size() == 2 && position < 0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    // An empty result means the track was added; otherwise the text becomes the rest of the error
    // line.
    const QString reason = m_player.addToShow(uid, position);
    if (!reason.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Added track %1 to the show list due to ADD TO SHOW command").arg(uid);
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandAddTracksToShow(const QString &, const QString &parameter)
{
    // One to many track numbers joined by commas without blanks, then an optional position:
    // "12,15,9 4" names three tracks and position 4. Nine digits at most let toInt() succeed for
    // each number.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,9}(?:,\\d{1,9})*)(?:\\s+(\\d{1,9}))?\\s*$"));
    // The length is checked first: the pattern never runs over a huge text.
    const QRegularExpressionMatch match = parameter.size() > kAddTracksMaxLength
        ? QRegularExpressionMatch()
        : pattern.match(parameter);
    // A text over the length limit arrives here as a default match, which reports no match, and so
    // gets the same error.
    if (!match.hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QStringList words = match.captured(1).split(QLatin1Char(','));
    // The length limit alone does not bound the number of tracks: 1200 characters could hold some
    // 600 one-digit numbers.
    if (words.size() > kRemoteTracksMax) {
        replyToCommand(QStringLiteral("ERROR: TOO MANY TRACKS"));
        return;
    }
    QList<int> uids;
    uids.reserve(words.size());
    for (const QString &word : words) {
        const int uid = word.toInt();
        // The pattern lets "0" through. The whole list is checked before the player is called, so
        // one bad number means that nothing is added.
        if (uid < 1) {
            replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
            return;
        }
        uids.append(uid);
    }
    const int position = match.hasCaptured(2) ? match.captured(2).toInt() : -1;
    QString refusal;
    const QJsonObject result = m_player.addTracksToShow(uids, position, &refusal);
    // The refusal text decides, not the returned object, which is used only when the text is
    // empty.
    if (!refusal.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: ") + refusal);
        return;
    }
    // Logs the number the player reports as added instead of the number requested.
    qInfo().noquote() << QStringLiteral(
        "Added %1 track(s) to the show list due to ADD TRACKS TO SHOW command")
                             .arg(result.value(QStringLiteral("added")).toInt());
    replyWithJson(result);
}

void ShowCommands::commandRemoveFromShow(const QString &, const QString &parameter)
{
    // Pairs of numbers such as "3:120,4:87", with blanks allowed only around the whole text.
    // Because the full text has matched, the loop below can rely on a colon and two numbers that
    // fit an int in each item.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\\d{1,9}:\\d{1,9}(?:,\\d{1,9}:\\d{1,9})*\\s*$"));
    if (parameter.size() > kRemoveFromShowMaxLength || !pattern.match(parameter).hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QStringList items = parameter.trimmed().split(QLatin1Char(','));
    // Short pairs like "1:1" would fit more than 500 times into the permitted length, so the count
    // needs its own limit.
    if (items.size() > kRemoteTracksMax) {
        replyToCommand(QStringLiteral("ERROR: TOO MANY TRACKS"));
        return;
    }
    QList<QPair<int, int>> pairs;
    pairs.reserve(items.size());
    for (const QString &item : items) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        pairs.append({ item.left(colon).toInt(), item.mid(colon + 1).toInt() });
    }
    // All pairs go to the player in one call, with one reason back for the whole request.
    const QString reason = m_player.removeFromShow(pairs);
    if (!reason.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Removed %1 track(s) from the show list due to REMOVE FROM SHOW command")
                             .arg(pairs.size());
    replyToCommand(QStringLiteral("OK"));
}

void ShowCommands::commandLoadShow(const QString &, const QString &parameter)
{
    static const QRegularExpression idPattern(QStringLiteral("^[0-9a-f]{16}$"));
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // DISCARD may be typed in any case, and any other second word is an error.
    if (parts.isEmpty() || parts.size() > 2
        || (parts.size() == 2 && parts.at(1).toUpper() != QLatin1String("DISCARD"))) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // An id is 16 lower-case hexadecimal digits. Text of another form cannot name a show, so it is
    // answered as not found and does not reach the player.
    if (!idPattern.match(parts.first()).hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: SHOW NOT FOUND"));
        return;
    }
    // The check above leaves DISCARD as the only possible second word, so counting the parts is
    // enough.
    const bool discard = parts.size() == 2;
    const QString reason = m_player.loadShow(parts.first(), discard);
    if (!reason.isEmpty()) {
        // A refused load is logged too, while the other commands here only send their refusal
        // back.
        qInfo().noquote() << QStringLiteral("LOAD SHOW command refused: %1").arg(reason);
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    // The name is asked for after loading, so it is that of the new show. Both texts go into one
    // arg() call, which fills them in together; in chained calls a "%2" inside a show name would
    // be replaced as well.
    qInfo().noquote() << QStringLiteral("Loaded the show \"%1\" due to LOAD SHOW command%2")
                             .arg(m_player.currentShowName(),
                                 discard ? QStringLiteral(
                                     " (unsaved changes of the show list were dropped)")
                                         : QString());
    replyToCommand(QStringLiteral("OK"));
}
