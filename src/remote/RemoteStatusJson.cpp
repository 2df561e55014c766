/*
 * Builds the JSON objects and number conversions that the remote replies are made of. For
 * waveforms, the deck functions fetch the peak lists, duration and revision and pass them to the
 * list versions, which pick a range, turn peaks into signed bytes and pack them as base64. The
 * column step is worked out in one place, so the announced column count and the column reply
 * follow the same rule. Apart from the constant channel table nothing is kept between calls.
 */
#include "remote/RemoteStatusJson.h"

#include "audio/LevelSource.h"
#include "player/Deck.h"
#include "settings/SettingsManager.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kColumnsPerSecond = 48;
constexpr int kMaxColumns = 49152;
constexpr int kMaxColumnsPerReply = 16384;
constexpr int kMaxPairsPerReply = 8192;
constexpr double kColumnScale = 127.0;
constexpr double kFineScale = 90.0;

} // namespace

QJsonObject channelStatusJson(const LevelSource *meter, double gain, bool muted)
{
    QJsonObject channel;
    channel.insert(QStringLiteral("gain"), gain);
    channel.insert(QStringLiteral("muted"), muted);
    if (meter) {
        channel.insert(QStringLiteral("levelPeakLeft"), meter->peakLeftDb());
        channel.insert(QStringLiteral("levelPeakRight"), meter->peakRightDb());
        channel.insert(QStringLiteral("levelMeanLeft"), meter->rmsLeftDb());
        channel.insert(QStringLiteral("levelMeanRight"), meter->rmsRightDb());
    }
    return channel;
}

QJsonObject deckStatusJson(const Deck *deck)
{
    QJsonObject object;
    // The null test comes first in each of these values, so a null deck gives false or 0 instead
    // of being dereferenced.
    object.insert(QStringLiteral("live"), deck && deck->isOnAir());
    object.insert(QStringLiteral("monitor"), deck && deck->isCueEnabled());
    object.insert(QStringLiteral("volume"), deck ? deck->volumePercent() : 0);
    object.insert(QStringLiteral("repeat"), deck && deck->isRepeat());
    const bool loaded = deck && deck->isLoaded();
    if (loaded) {
        object.insert(QStringLiteral("state"),
            deck->isPlaying() ? QStringLiteral("playing") : QStringLiteral("paused"));
        object.insert(QStringLiteral("filePath"), deck->trackLocation());
        object.insert(QStringLiteral("title"), deck->title());
        object.insert(QStringLiteral("position"), deck->positionSeconds());
        object.insert(QStringLiteral("duration"), deck->durationSeconds());
    } else {
        // The same keys are written as for a loaded deck, so a client finds the same fields in
        // both cases.
        object.insert(QStringLiteral("state"), QStringLiteral("empty"));
        object.insert(QStringLiteral("filePath"), QString());
        object.insert(QStringLiteral("title"), QString());
        object.insert(QStringLiteral("position"), 0.0);
        object.insert(QStringLiteral("duration"), 0.0);
    }
    return object;
}

// The larger of two steps wins: one for the column rate, one for the total limit. 86,400 peaks
// over 180 seconds give 86400 / 180 / 48 = 10 peaks per column, where the limit would need only 2.
// A million peaks over an hour give 6 by rate but 21 by the limit, so 21 is used. The result is at
// least 1, so callers can divide by it.
int deckWaveformPeaksPerColumn(qsizetype peaks, double durationSeconds)
{
    if (peaks < 1)
        return 1;
    const double n = double(peaks);
    double perSecond = 1.0;
    // A duration of a few nanoseconds would ask for more peaks per column than
    // there are; no column ever needs more than all of them.
    if (durationSeconds > 0.0 && std::isfinite(durationSeconds))
        perSecond = std::max(1.0, std::ceil(n / durationSeconds / kColumnsPerSecond));
    const double cap = std::ceil(n / kMaxColumns);
    return int(std::min(std::max(perSecond, cap), n));
}

int deckWaveformColumnCount(const Deck *deck)
{
    if (!deck)
        return 0;
    const qsizetype n = deck->waveformMinPeaks().size();
    if (n < 1)
        return 0;
    const qsizetype step = deckWaveformPeaksPerColumn(n, deck->durationSeconds());
    // Rounds up so that a last, partly filled column counts: 1001 peaks at 10 per column make 101.
    // waveformColumnsJson rounds alike, so both agree when the two peak lists have equal length.
    return int((n + step - 1) / step);
}

qint8 waveformPeakByte(double value, double scale)
{
    // A damaged analysis must not turn into an undefined conversion.
    if (std::isnan(value))
        return 0;
    // Clamped before the rounding and the cast, because a value outside the range of qint8 would
    // not survive it: 1.2 at scale 127 is 152.4 and becomes 127.
    const double x = std::clamp(value * scale, -127.0, 127.0);
    return qint8(std::round(x));
}

QJsonObject waveformColumnsJson(const QString &deckWord, int id, double duration,
    const QList<float> &mins, const QList<float> &maxs, int offset)
{
    // The shorter list sets the length, so an index is valid in both lists.
    const qsizetype n = std::min(mins.size(), maxs.size());
    const qsizetype p = deckWaveformPeaksPerColumn(n, duration);
    const qsizetype total = n == 0 ? 0 : (n + p - 1) / p;
    // A negative offset reads as 0. One past the end is pulled back to total, which makes count 0
    // and the peaks empty.
    const qsizetype first = std::min(qsizetype(std::max(offset, 0)), total);
    // A full waveform of 49,152 columns takes three replies; a client goes on at offset + count
    // until it reaches columns.
    const qsizetype count = std::min(total - first, qsizetype(kMaxColumnsPerReply));

    QByteArray bytes;
    bytes.reserve(count * 2);
    for (qsizetype c = first; c < first + count; ++c) {
        const qsizetype begin = c * p;
        const qsizetype end = std::min(begin + p, n);
        // Starting at zero makes a column include the zero line even if its peaks all lie on one
        // side. With the running value as first argument, std::min and std::max also keep it when
        // a peak is NaN.
        float lo = 0.0f;
        float hi = 0.0f;
        for (qsizetype i = begin; i < end; ++i) {
            lo = std::min(lo, mins.at(i));
            hi = std::max(hi, maxs.at(i));
        }
        bytes.append(char(waveformPeakByte(lo, kColumnScale)));
        bytes.append(char(waveformPeakByte(hi, kColumnScale)));
    }

    QJsonObject reply;
    reply.insert(QStringLiteral("deck"), deckWord);
    reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("duration"), duration);
    reply.insert(QStringLiteral("columns"), int(total));
    reply.insert(QStringLiteral("offset"), int(first));
    reply.insert(QStringLiteral("count"), int(count));
    reply.insert(QStringLiteral("peaks"), QString::fromLatin1(bytes.toBase64()));
    return reply;
}

QJsonObject waveformFineJson(const QString &deckWord, int id, double duration,
    const QList<float> &mins, const QList<float> &maxs, int offset, int step)
{
    const qsizetype n = std::min(mins.size(), maxs.size());
    const qsizetype start = std::max(offset, 0);
    const qsizetype stride = std::max(step, 1);
    // Start is tested first, since the division truncates toward zero and an empty list would
    // otherwise yield one pair. With 100 peaks, start 10 and stride 30 the count is 89 / 30 + 1 =
    // 3, for the peaks 10, 40 and 70.
    const qsizetype count
        = start >= n ? 0 : std::min((n - 1 - start) / stride + 1, qsizetype(kMaxPairsPerReply));

    QByteArray bytes;
    bytes.reserve(count * 2);
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype i = start + k * stride;
        // The smaller scale leaves room above 1.0: a peak of 1.4 becomes 126 here, while the
        // column scale is at its limit from 1.0 on.
        bytes.append(char(waveformPeakByte(mins.at(i), kFineScale)));
        bytes.append(char(waveformPeakByte(maxs.at(i), kFineScale)));
    }

    QJsonObject reply;
    reply.insert(QStringLiteral("deck"), deckWord);
    reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("duration"), duration);
    reply.insert(QStringLiteral("fine"), int(n));
    // Offset and step go back as received. GET DECK WAVEFORM admits only offsets from 0 and steps
    // from 1, so for that command they equal start and stride.
    reply.insert(QStringLiteral("offset"), offset);
    reply.insert(QStringLiteral("step"), step);
    reply.insert(QStringLiteral("count"), int(count));
    reply.insert(QStringLiteral("peaks"), QString::fromLatin1(bytes.toBase64()));
    return reply;
}

QJsonObject deckWaveformColumnsJson(const QString &deckWord, const Deck *deck, int offset)
{
    if (!deck)
        return waveformColumnsJson(deckWord, 0, 0.0, {}, {}, offset);
    // The waveform revision is sent as id, which lets a client notice that two pages belong to
    // different revisions.
    return waveformColumnsJson(deckWord, deck->waveformRevision(), deck->durationSeconds(),
        deck->waveformMinPeaks(), deck->waveformMaxPeaks(), offset);
}

QJsonObject deckWaveformFineJson(
    const QString &deckWord, const Deck *deck, int offset, int step)
{
    if (!deck)
        return waveformFineJson(deckWord, 0, 0.0, {}, {}, offset, step);
    return waveformFineJson(deckWord, deck->waveformRevision(), deck->durationSeconds(),
        deck->waveformMinPeaks(), deck->waveformMaxPeaks(), offset, step);
}

double roundToTenth(double value)
{
    if (!std::isfinite(value))
        return value;
    const double scaled = value * 10.0;
    // Half a unit is added away from zero and the rest cut off: -12.25 becomes -122.5, then -123,
    // and so -12.3.
    const double shifted = scaled + (scaled < 0 ? -0.5 : 0.5);
    const double limit = 2147483647.0;
    // Held to the 32-bit range before the cast, which would be undefined beyond it. Finite results
    // therefore stay within 214748364.7 on either side of zero.
    return double(qint32(std::clamp(std::trunc(shifted), -limit, limit))) / 10.0;
}

const QList<WebRemoteChannel> &webRemoteChannels()
{
    static const QList<WebRemoteChannel> channels = {
        { QStringLiteral("input1"), QStringLiteral("INPUT1"), true },
        { QStringLiteral("input2"), QStringLiteral("INPUT2"), true },
        { QStringLiteral("player"), QStringLiteral("PLAYER"), true },
        { QStringLiteral("orvixLink"), QStringLiteral("ORVIX-LINK"), true },
        { QStringLiteral("stream"), QStringLiteral("STREAM"), true },
        { QStringLiteral("recording"), QStringLiteral("RECORDING"), true },
        { QStringLiteral("monitor"), QStringLiteral("MONITOR"), false },
        { QStringLiteral("master"), QStringLiteral("MASTER"), false },
    };
    return channels;
}

QString infoLabelWord(int type)
{
    // A type other than time or data falls through to "status".
    return type == SettingsManager::InfoLabelTime ? QStringLiteral("time")
        : type == SettingsManager::InfoLabelData  ? QStringLiteral("data")
                                                  : QStringLiteral("status");
}
