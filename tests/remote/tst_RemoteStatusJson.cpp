// The shared pieces of the remote documents: the deck waveform replies
// checked byte for byte against Python's own packing, their size limits and
// byte coding, the snapshot's column count, the one-decimal rounding and the
// channel and deck objects of missing meters and decks.

#include "TestGuard.h"

#include "remote/RemoteStatusJson.h"
#include "player/Deck.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Packs the peaks of a raw float32 file (minimum then maximum lists) as the
// replies do, written from the description, not from the C++ code.
const char *kPack = R"(
import base64, math, sys
import numpy as np
path, n, duration, mode, offset, step = sys.argv[1:7]
n = int(n); duration = float(duration); offset = int(offset); step = int(step)
raw = np.fromfile(path, dtype=np.float32)
mins, maxs = raw[:n].astype(np.float64), raw[n:2 * n].astype(np.float64)
def code(values, scale):
    x = np.clip(values * scale, -127.0, 127.0)
    return (np.sign(x) * np.floor(np.abs(x) + 0.5)).astype(np.int8)
if mode == "columns":
    a = max(1, math.ceil(n / duration / 48)) if duration > 0 else 1
    p = max(a, math.ceil(n / 49152))
    total = (n + p - 1) // p
    first = min(offset, total)
    count = min(total - first, 16384)
    pad = total * p - n
    lo = np.minimum(np.concatenate([mins, np.zeros(pad)]).reshape(total, p).min(axis=1), 0)
    hi = np.maximum(np.concatenate([maxs, np.zeros(pad)]).reshape(total, p).max(axis=1), 0)
    pairs = np.stack([code(lo, 127.0), code(hi, 127.0)], axis=1)[first:first + count]
else:
    idx = np.arange(offset, n, step)[:8192]
    pairs = np.stack([code(mins[idx], 90.0), code(maxs[idx], 90.0)], axis=1)
print(base64.b64encode(pairs.astype(np.int8).tobytes()).decode())
)";

// Entry i of both lists forms one pair. The lists must be equally long, because python() passes
// only the size of mins and the script splits the file there.
struct Peaks
{
    QList<float> mins;
    QList<float> maxs;
};

// Peaks of a loud track that now and then goes past full scale.
Peaks makePeaks(qsizetype n)
{
    Peaks peaks;
    peaks.mins.reserve(n);
    peaks.maxs.reserve(n);
    // The fixed start value gives the same peaks on every run. The unsigned multiplication wraps
    // at 32 bits, which C++ defines, so the sequence does not depend on the platform.
    quint32 x = 12345;
    for (qsizetype i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly, so a lies from 0 to just under 1.
        // Minimums then run from about 0.05 down to -1.25 and maximums from -0.05 up to 1.25: some
        // pass full scale and are clipped at scale 127, and some lie on the wrong side of 0, which
        // the overview has to pull back to 0.
        const float a = float(x >> 8) / float(1 << 24);
        x = x * 1664525u + 1013904223u;
        const float b = float(x >> 8) / float(1 << 24);
        peaks.mins.append(-a * 1.3f + 0.05f);
        peaks.maxs.append(b * 1.3f - 0.05f);
    }
    return peaks;
}

QString python(const QString &file, const Peaks &peaks, double duration, const QString &mode,
    int offset, int step)
{
    QProcess process;
    // With -c, Python puts "-c" itself in argv[0], so the six values after the script are argv[1]
    // to argv[6], in the order the script unpacks them. The peaks go through a file because
    // millions of them would not fit on a command line. Seventeen significant digits bring the
    // duration back as the same double.
    process.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), QString::fromLatin1(kPack), file,
            QString::number(peaks.mins.size()), QString::number(duration, 'g', 17), mode,
            QString::number(offset), QString::number(step) });
    // A Python that does not start, takes over a minute or exits with an error, such as a missing
    // numpy, gives a text that is not Base64. The comparison in the test then fails with that text
    // instead of passing on two empty strings.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << process.readAllStandardError();
        return QStringLiteral("<python failed>");
    }
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

// Writes all minimums and then all maximums as raw floats in the machine's byte order, which is
// how np.fromfile() reads them back.
bool writePeaks(const QString &file, const Peaks &peaks)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(reinterpret_cast<const char *>(peaks.mins.constData()),
        peaks.mins.size() * qsizetype(sizeof(float)));
    out.write(reinterpret_cast<const char *>(peaks.maxs.constData()),
        peaks.maxs.size() * qsizetype(sizeof(float)));
    return out.error() == QFile::NoError;
}

// Gives two bytes per pair, minimum first. A reply without "peaks" gives an empty array, so the
// size check in the caller catches it.
QByteArray peakBytes(const QJsonObject &reply)
{
    return QByteArray::fromBase64(reply.value(QStringLiteral("peaks")).toString().toLatin1());
}

} // namespace

// The packing is checked in two ways: large generated tracks against the script, and a few values
// against bytes worked out by hand, which also cover NaN, infinity and offsets past the end.
class TestRemoteStatusJson : public QObject
{
    Q_OBJECT

private slots:
    void overviewAndDetailEqualPythonsPacking_data();
    void overviewAndDetailEqualPythonsPacking();
    void peakValuesCodeAsSignedBytes();
    void offsetsBeyondTheEndAndEmptyDecksSendNothing();
    void snapshotColumnCountFollowsTheSameRule_data();
    void snapshotColumnCountFollowsTheSameRule();
    void oneDecimalRoundsHalvesAwayFromZero_data();
    void oneDecimalRoundsHalvesAwayFromZero();
    void missingMeterAndDeckGiveShortObjects();
    void webRemoteChannelTableInItsOrder();
};

void TestRemoteStatusJson::overviewAndDetailEqualPythonsPacking_data()
{
    QTest::addColumn<qsizetype>("pairs");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("columns"); // overview only
    QTest::addColumn<int>("count");

    // 15504 pairs over 180 s are 86.1 a second; divided by 48 that is 1.79, rounded up to 2 pairs
    // a column, so 7752 columns.
    QTest::newRow("3 minutes in one reply")
        << qsizetype(15504) << 180.0 << "columns" << 0 << 0 << 7752 << 7752;
    // Here the cap on columns decides: 3100781 / 49152 is 63.1, rounded up to 64 pairs a column,
    // against 2 from the duration. That makes 48450 columns, sent as 16384, 16384 and 15682 in
    // this row and the next two.
    QTest::newRow("10 hours, first part")
        << qsizetype(3100781) << 36000.0 << "columns" << 0 << 0 << 48450 << 16384;
    QTest::newRow("10 hours, second part")
        << qsizetype(3100781) << 36000.0 << "columns" << 16384 << 0 << 48450 << 16384;
    QTest::newRow("10 hours, last part")
        << qsizetype(3100781) << 36000.0 << "columns" << 32768 << 0 << 48450 << 15682;
    // Without a duration only the cap applies: 100000 / 49152 rounds up to 3 pairs a column. The
    // last of the 33334 columns holds one real pair, which the script fills up with zeros.
    QTest::newRow("unknown duration")
        << qsizetype(100000) << 0.0 << "columns" << 0 << 0 << 33334 << 16384;
    // Every tenth pair from 100 to 990 makes 90.
    QTest::newRow("detail every tenth from 100")
        << qsizetype(1000) << 20.0 << "fine" << 100 << 10 << 0 << 90;
    QTest::newRow("detail step 1 stops at 8192")
        << qsizetype(3100781) << 36000.0 << "fine" << 5000 << 1 << 0 << 8192;
    QTest::newRow("detail, last pair only")
        << qsizetype(1000) << 20.0 << "fine" << 999 << 7 << 0 << 1;
}

void TestRemoteStatusJson::overviewAndDetailEqualPythonsPacking()
{
    QFETCH(qsizetype, pairs);
    QFETCH(double, duration);
    QFETCH(QString, mode);
    QFETCH(int, offset);
    QFETCH(int, step);
    QFETCH(int, columns);
    QFETCH(int, count);
    const Peaks peaks = makePeaks(pairs);
    // The directory and the file in it go when this object does, so it has to outlive the python()
    // call at the end.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("peaks.f32"));
    QVERIFY(writePeaks(file, peaks));
    const bool overview = mode == QLatin1String("columns");
    const QJsonObject reply = overview
        ? waveformColumnsJson(QStringLiteral("B"), 7, duration, peaks.mins, peaks.maxs, offset)
        : waveformFineJson(QStringLiteral("B"), 7, duration, peaks.mins, peaks.maxs, offset, step);
    QCOMPARE(reply.value("count").toInt(), count);
    // Two signed bytes a pair, so the count the reply states must agree with the data it carries.
    QCOMPARE(peakBytes(reply).size(), qsizetype(count) * 2);
    if (overview) {
        QCOMPARE(reply.value("columns").toInt(), columns);
        QCOMPARE(reply.value("offset").toInt(), offset);
        // QJsonObject gives its keys sorted, so this fixes the exact set of fields: an added or
        // missing one fails the test.
        QCOMPARE(reply.keys(),
            QStringList({ "columns", "count", "deck", "duration", "id", "offset", "peaks" }));
    } else {
        // "fine" is the number of pairs in the whole track, not the number sent, which is "count".
        QCOMPARE(reply.value("fine").toInt(), int(pairs));
        QCOMPARE(reply.value("step").toInt(), step);
        QCOMPARE(reply.keys(),
            QStringList({ "count", "deck", "duration", "fine", "id", "offset", "peaks", "step" }));
    }
    QCOMPARE(reply.value("deck").toString(), QStringLiteral("B"));
    QCOMPARE(reply.value("id").toInt(), 7);
    QCOMPARE(reply.value("duration").toDouble(), duration);
    // The Base64 texts are compared whole, so one differing byte fails. The longest holds 16384 *
    // 2 = 32768 bytes, which become 43692 characters and leave 308 for the other fields under the
    // limit below.
    QCOMPARE(reply.value("peaks").toString(), python(file, peaks, duration, mode, offset, step));
    // The largest reply stays far below a datagram's limit.
    QVERIFY(QJsonDocument(reply).toJson(QJsonDocument::Compact).size() < 44000);
}

void TestRemoteStatusJson::peakValuesCodeAsSignedBytes()
{
    QCOMPARE(waveformPeakByte(1.0, 127.0), qint8(127));
    QCOMPARE(waveformPeakByte(1.0, 90.0), qint8(90));
    // -1.2 * 127 is -152.4, held at -127; the range is the same on both sides and -128 is not
    // used. At scale 90 the same peak gives -108 and is not clipped.
    QCOMPARE(waveformPeakByte(-1.2, 127.0), qint8(-127));
    QCOMPARE(waveformPeakByte(-1.2, 90.0), qint8(-108));
    // Halves round away from zero: 0.5 becomes 1 and -2.5 becomes -3, as the script's floor(|x| +
    // 0.5) does.
    QCOMPARE(waveformPeakByte(0.5, 1.0), qint8(1));
    QCOMPARE(waveformPeakByte(-2.5, 1.0), qint8(-3));
    // Converting NaN to an integer is undefined in C++, so it needs a fixed result of its own
    // before the cast.
    QCOMPARE(waveformPeakByte(qQNaN(), 127.0), qint8(0));
    QCOMPARE(waveformPeakByte(qInf(), 127.0), qint8(127));

    // A column counts 0 into both ends: peaks above 0 give a minimum of 0.
    const QList<float> mins = { 0.2f, 0.3f, 1.0f, -1.2f };
    const QList<float> maxs = { 0.4f, 0.5f, 1.0f, -1.2f };
    // A duration of 0 and only four pairs give one pair a column. The maximum 0.4 * 127 = 50.8
    // becomes 51, hex 33; 0.5 * 127 = 63.5 becomes 64, hex 40; and -1.2 is held at -127, hex 81,
    // with a maximum of 0.
    const QByteArray columns = peakBytes(waveformColumnsJson("A", 0, 0.0, mins, maxs, 0));
    QCOMPARE(columns,
        QByteArray::fromHex("00"
                            "33"
                            "00"
                            "40"
                            "00"
                            "7f"
                            "81"
                            "00"));
    // The detail starts at the third pair and does not count 0 in, so both ends of a pair keep
    // their own value: 90 is hex 5a and -108 is hex 94.
    const QByteArray fine = peakBytes(waveformFineJson("A", 0, 0.0, mins, maxs, 2, 1));
    QCOMPARE(fine, QByteArray::fromHex("5a5a9494"));
}

void TestRemoteStatusJson::offsetsBeyondTheEndAndEmptyDecksSendNothing()
{
    const Peaks peaks = makePeaks(15504);
    const QJsonObject past = waveformColumnsJson("A", 1, 180.0, peaks.mins, peaks.maxs, 50000);
    // An offset past the end is answered with the number of columns as the offset, not with the
    // 50000 asked for.
    QCOMPARE(past.value("offset").toInt(), 7752);
    QCOMPARE(past.value("count").toInt(), 0);
    QCOMPARE(past.value("peaks").toString(), QString());
    // The first offset past the last pair already sends nothing; the last valid one is 15503.
    const QJsonObject finePast = waveformFineJson("A", 1, 180.0, peaks.mins, peaks.maxs, 15504, 1);
    QCOMPARE(finePast.value("offset").toInt(), 15504);
    QCOMPARE(finePast.value("count").toInt(), 0);
    // Lists of unequal length: the shorter one counts.
    QList<float> longer = peaks.maxs;
    longer.append(0.5f);
    QCOMPARE(waveformFineJson("A", 1, 0.0, peaks.mins, longer, 0, 1).value("fine").toInt(), 15504);

    // A deck that has not analysed anything.
    Deck deck;
    // The offset 3 comes back as 0 because there are no columns. The texts can be compared whole
    // since QJsonObject writes its keys in sorted order.
    const QJsonObject overview = deckWaveformColumnsJson(QStringLiteral("A"), &deck, 3);
    QCOMPARE(QJsonDocument(overview).toJson(QJsonDocument::Compact),
        QByteArray(
            R"({"columns":0,"count":0,"deck":"A","duration":0,"id":0,"offset":0,"peaks":""})"));
    // The step is returned as asked even when there is nothing to step through.
    const QJsonObject detail = deckWaveformFineJson(QStringLiteral("A"), &deck, 0, 4);
    QCOMPARE(QJsonDocument(detail).toJson(QJsonDocument::Compact),
        QByteArray(
            R"({"count":0,"deck":"A","duration":0,"fine":0,"id":0,"offset":0,"peaks":"","step":4})"));

    // Once the deck holds the analysis's peaks, the replies carry them and a new id.
    deck.setWaveform(peaks.mins, peaks.maxs);
    const QJsonObject analysed = deckWaveformFineJson(QStringLiteral("A"), &deck, 0, 2);
    QCOMPARE(analysed.value("fine").toInt(), 15504);
    QCOMPARE(analysed.value("count").toInt(), 7752);
    // The id was 0 before the peaks were set, so a receiver can tell by it that peaks it holds
    // belong to an earlier waveform.
    QCOMPARE(analysed.value("id").toInt(), 1);
    // One column a pair, not the 7752 of the three-minute row: the deck has no duration, and 15504
    // pairs stay below the cap of 49152 columns.
    QCOMPARE(deckWaveformColumnCount(&deck), 15504);
}

void TestRemoteStatusJson::snapshotColumnCountFollowsTheSameRule_data()
{
    QTest::addColumn<qsizetype>("peaks");
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("columns");
    // 100000 / 300 / 48 is 6.94, rounded up to 7 pairs a column; 100000 / 7 rounds up to 14286
    // columns.
    QTest::newRow("100,000 over 300 s") << qsizetype(100000) << 300.0 << 7 << 14286;
    QTest::newRow("10 over 60 s") << qsizetype(10) << 60.0 << 1 << 10;
    QTest::newRow("unknown duration: the cap alone") << qsizetype(100000) << 0.0 << 3 << 33334;
    // Without peaks the step is still 1, so dividing by it stays defined and gives 0 columns.
    QTest::newRow("none") << qsizetype(0) << 60.0 << 1 << 0;
    // A duration of nanoseconds would otherwise ask for more than all peaks.
    QTest::newRow("absurdly short duration") << qsizetype(1000) << 1e-12 << 1000 << 1;
}

void TestRemoteStatusJson::snapshotColumnCountFollowsTheSameRule()
{
    QFETCH(qsizetype, peaks);
    QFETCH(double, duration);
    QFETCH(int, step);
    QFETCH(int, columns);
    // The step and the column count of the reply are checked on the same input, so the two cannot
    // drift apart. In the row with the tiny duration the step is held at the 1000 peaks there are,
    // which leaves one column.
    QCOMPARE(deckWaveformPeaksPerColumn(peaks, duration), step);
    const Peaks values = makePeaks(peaks);
    QCOMPARE(
        waveformColumnsJson("A", 0, duration, values.mins, values.maxs, 0).value("columns").toInt(),
        columns);
}

void TestRemoteStatusJson::oneDecimalRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("-12.25") << -12.25 << -12.3;
    // 0.25 is exact in binary, so this is a true half; rounding halves to even would give 0.2.
    QTest::newRow("0.25") << 0.25 << 0.3;
    QTest::newRow("-23.45") << -23.45 << -23.5;
    // As a float the value is about -23.4500008, and it must round like the double written in the
    // row above.
    QTest::newRow("-23.45 as the meter holds it") << double(-23.45f) << -23.5;
    QTest::newRow("-70") << -70.0 << -70.0;
    QTest::newRow("-12.34") << -12.34 << -12.3;
    // 214748364.7 is the largest 32-bit int, 2147483647, divided by ten: the tenths are held to
    // that range instead of overflowing.
    QTest::newRow("beyond 32 bits is held") << 1e12 << 214748364.7;
}

void TestRemoteStatusJson::oneDecimalRoundsHalvesAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundToTenth(value), rounded);
}

void TestRemoteStatusJson::missingMeterAndDeckGiveShortObjects()
{
    // Without a meter just the two values the caller passes in remain, with no level fields.
    QCOMPARE(QJsonDocument(channelStatusJson(nullptr, -3.5, true)).toJson(QJsonDocument::Compact),
        QByteArray(R"({"gain":-3.5,"muted":true})"));
    // A null deck still gives a full set of fields, with "empty" as its state, so readers of the
    // document find each of them.
    QCOMPARE(QJsonDocument(deckStatusJson(nullptr)).toJson(QJsonDocument::Compact),
        QByteArray(R"({"duration":0,"filePath":"","live":false,"monitor":false,"position":0,)"
                   R"("repeat":false,"state":"empty","title":"","volume":0})"));
}

void TestRemoteStatusJson::webRemoteChannelTableInItsOrder()
{
    QStringList keys;
    QStringList words;
    QStringList withMonitor;
    // The three lists are filled in table order and compared whole, so moving, adding or removing
    // a row fails here.
    for (const WebRemoteChannel &row : webRemoteChannels()) {
        keys << row.key;
        words << row.word;
        if (row.hasMonitorButton)
            withMonitor << row.key;
    }
    QCOMPARE(keys,
        QStringList({ "input1", "input2", "player", "orvixLink", "stream", "recording", "monitor",
            "master" }));
    // The word is not simply the key in capitals: orvixLink goes with ORVIX-LINK, so the table has
    // to hold both.
    QCOMPARE(words,
        QStringList({ "INPUT1", "INPUT2", "PLAYER", "ORVIX-LINK", "STREAM", "RECORDING", "MONITOR",
            "MASTER" }));
    QCOMPARE(withMonitor,
        QStringList({ "input1", "input2", "player", "orvixLink", "stream", "recording" }));
}

ORVIX_TEST_MAIN_APP(TestRemoteStatusJson, QApplication)
#include "tst_RemoteStatusJson.moc"
