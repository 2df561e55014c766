#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class Deck;
class LevelSource;

// The JSON pieces that several remote documents share: mixer channel and
// deck objects, the deck waveform replies and the web remote's channel table.
// Free functions; GUI thread only, they read the decks and meters and change nothing.

// A mixer strip: gain and mute as given; the four displayed levels only
// when there is a meter.
QJsonObject channelStatusJson(const LevelSource *meter, double gain, bool muted);
// A deck as the status documents report it; a null deck reads as empty.
QJsonObject deckStatusJson(const Deck *deck);

// Peaks per overview column: at most 48 columns a second and 49,152 in all.
int deckWaveformPeaksPerColumn(qsizetype peaks, double durationSeconds);
// The overview column count the web remote's snapshot announces.
int deckWaveformColumnCount(const Deck *deck);
// The overview reply: columns of lowest and highest peak from offset on.
QJsonObject deckWaveformColumnsJson(const QString &deckWord, const Deck *deck, int offset);
// The detail reply: every step-th peak pair from offset on.
QJsonObject deckWaveformFineJson(
    const QString &deckWord, const Deck *deck, int offset, int step);
// The two replies from the peak lists themselves.
QJsonObject waveformColumnsJson(const QString &deckWord, int id, double duration,
    const QList<float> &mins, const QList<float> &maxs, int offset);
QJsonObject waveformFineJson(const QString &deckWord, int id, double duration,
    const QList<float> &mins, const QList<float> &maxs, int offset, int step);
// One peak value as a signed byte: scaled, held to -127..127, halves away from zero.
qint8 waveformPeakByte(double value, double scale);

// One decimal, halves away from zero (-12.25 gives -12.3).
double roundToTenth(double value);

// The most rows one page of a remote list carries (library, show list).
constexpr int kRemotePageMaxCount = 100;
// The view of a station's or the recording's info label as the remote names
// it: "status", "time" or "data".
QString infoLabelWord(int type);

// The eight mixer channels as the web remote names them, in its order.
struct WebRemoteChannel
{
    QString key; // JSON key
    QString word; // channel word of the remote commands
    bool hasMonitorButton;
};
const QList<WebRemoteChannel> &webRemoteChannels();
