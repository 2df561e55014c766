#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QtTest>

// What GET STATUS and GET STATUS V1 report, held alike by the documents alone
// and through the main window: lines "path=compact JSON" of the document
// ("stations.0.state" walks keys and array places) and the values the first
// form repeats. One real station, "Station #1".
namespace StatusDocumentCases {

inline QJsonValue valueAt(const QJsonValue &root, const QString &path)
{
    QJsonValue value = root;
    for (const QString &part : path.split(QLatin1Char('.'))) {
        bool index = false;
        const int i = part.toInt(&index);
        value = index ? value.toArray().at(i) : value.toObject().value(part);
    }
    return value;
}

inline QString text(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isUndefined())
        return QStringLiteral("<absent>");
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// The document's own line for the path of an expected line, to compare with it.
inline QString lineFor(const QJsonObject &doc, const QString &expectedLine)
{
    const QString path = expectedLine.left(expectedLine.indexOf(QLatin1Char('=')));
    return path + QLatin1Char('=') + text(valueAt(doc, path));
}

// Nothing recording, the station offline, decks empty.
inline QStringList idleLines()
{
    return {
        R"(recording={"active":false,"kBytes":0,"losingAudio":false,"path":"","seconds":0,)"
        R"("writeError":""})",
        "statusVersion=2",
        R"(stations.0={"enabled":true,"encoderName":"","listeners":0,"serverName":"",)"
        R"("state":"offline","stationName":"Station #1","streamKBytes":0,"streamSeconds":0})",
        R"(linkServer={"refusedLogins":0})",
        R"(audioPlayer.decks.A.state="empty")",
        R"(mixer.stream.monitorEnabled=true)",
        R"(mixer.monitor.monitorEnabled=<absent>)",
    };
}

// A station waiting for its schedule is reported offline.
inline QStringList scheduledStationLines()
{
    return { R"(stations.0.state="offline")", "stations.0.streamSeconds=0" };
}

inline QStringList connectingStationLines()
{
    return { R"(stations.0.state="connecting")", "stations.0.listeners=0" };
}

// The song field holds this, as typed.
inline QString typedSong()
{
    return QStringLiteral("Björk – Jóga \"live\"");
}

inline QStringList typedSongLines()
{
    return { R"(song={"current":"Björk – Jóga \"live\""})" };
}

// The first form reports the document's values under its own keys. Check
// QTest::currentTestFailed() after it.
inline void compareFirstForm(const QJsonObject &flat, const QJsonObject &doc)
{
    QCOMPARE(flat.value("recording"), valueAt(doc, "recording.active"));
    QCOMPARE(flat.value("recordingSeconds"), valueAt(doc, "recording.seconds"));
    QCOMPARE(flat.value("recordingKBytes"), valueAt(doc, "recording.kBytes"));
    QCOMPARE(flat.value("recordingPath"), valueAt(doc, "recording.path"));
    QCOMPARE(flat.value("currentSong"), valueAt(doc, "song.current"));
    QCOMPARE(flat.value("input1Muted"), valueAt(doc, "mixer.input1.muted"));
    QCOMPARE(flat.value("input2Muted"), valueAt(doc, "mixer.input2.muted"));
    QCOMPARE(flat.value("stations"), doc.value("stations"));
    QVERIFY(!flat.contains("statusVersion"));
    QCOMPARE(flat.keys().size(), 10);
}

} // namespace StatusDocumentCases
