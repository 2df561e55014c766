#include "TestGuard.h"

#include "sources/APFileSourceNode.h"
#include "sources/Mp4CoverArt.h"
#include "sources/PlaylistParser.h"
#include "sources/StreamUrl.h"

#include <QBuffer>
#include <QUrl>
#include <QtEndian>

// The text rules of stream sources: URLs, playlists, stream titles and MP4
// atoms, on hand-made inputs.
class TestStreamSourceText : public QObject
{
    Q_OBJECT

private slots:
    void networkUrl_data();
    void networkUrl();
    void normalizeUrl_data();
    void normalizeUrl();
    void userInfoIsHidden_data();
    void userInfoIsHidden();
    void playlistKind_data();
    void playlistKind();
    void playlistEntry_data();
    void playlistEntry();
    void streamTitleSplit_data();
    void streamTitleSplit();
    void imageMimeType_data();
    void imageMimeType();
    void mp4AtomWalk();
    void mp4AtomsInconsistent_data();
    void mp4AtomsInconsistent();
};

void TestStreamSourceText::networkUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("network");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("local path") << "/home/user/music/a.mp3" << false;
    QTest::newRow("file url") << "file:///tmp/a.mp3" << false;
    QTest::newRow("ftp") << "ftp://host/a.mp3" << false;
    QTest::newRow("http") << "http://radio.example/stream" << true;
    QTest::newRow("https capitals") << "HTTPS://radio.example/stream" << true;
}

void TestStreamSourceText::networkUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, network);
    QCOMPARE(APFileSourceNode::isNetworkUrl(text), network);
}

void TestStreamSourceText::normalizeUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("several lines") << "  http://a.example/one\nhttp://b.example/two\n"
                                   << "http://a.example/one";
    QTest::newRow("trailing CR") << "http://a.example/live\r"
                                 << "http://a.example/live";
    QTest::newRow("bare host") << "radio.example"
                               << "http://radio.example";
    QTest::newRow("blank") << "   \n " << QString();
    QTest::newRow("ftp") << "ftp://a.example/x" << QString();
    QTest::newRow("no host") << "http:///path" << QString();
    // The user-info ends at its last '@': the host stays the host.
    QTest::newRow("password with @") << "http://dj:p@ssw0rd@radio.example:8000/live"
                                     << "http://dj:p%40ssw0rd@radio.example:8000/live";
    QTest::newRow("password with @, no scheme") << "dj:p@ss@radio.example/live"
                                                << "http://dj:p%40ss@radio.example/live";
    QTest::newRow("user-info and no host") << "http://dj:p@ss@/live" << QString();
}

void TestStreamSourceText::normalizeUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(APFileSourceNode::normalizeStreamUrl(text), expected);
    bool noHost = false;
    const QString normalized = StreamUrl::normalizeStreamUrl(text, &noHost);
    QCOMPARE(normalized, expected);
    if (!normalized.isEmpty())
        QVERIFY(!QUrl(normalized).host().isEmpty());
    QCOMPARE(noHost, QTest::currentDataTag() == QByteArray("no host")
            || QTest::currentDataTag() == QByteArray("user-info and no host"));
}

void TestStreamSourceText::userInfoIsHidden_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("user and password") << "http://joe:secret@radio.example:8000/live"
                                       << "http://radio.example:8000/live";
    QTest::newRow("no user info") << "https://radio.example/live"
                                  << "https://radio.example/live";
    QTest::newRow("path") << "/music/a b.mp3"
                          << "/music/a b.mp3";
    QTest::newRow("unparsable") << "http://joe:secret@[bad/x"
                                << "http://[bad/x";
    QTest::newRow("password with @") << "http://dj:p@ssw0secret@radio.example:8000/live"
                                     << "http://radio.example:8000/live";
    QTest::newRow("@ in the path stays") << "http://dj:secret@radio.example/a@b?c@d"
                                         << "http://radio.example/a@b?c@d";
    QTest::newRow("'#' and '?' in the password") << "http://nu:Notif#secret?x@radio.example/live"
                                                   << "http://radio.example/live";
    QTest::newRow("stored form") << "http://[ORVIX sealed] a/secret=@radio.example/live"
                                 << "http://radio.example/live";
    QTest::newRow("inside a message") << "Failed: http://a:secret@x@h1/s and https://b:secret@h2"
                                      << "Failed: http://h1/s and https://h2";
}

void TestStreamSourceText::userInfoIsHidden()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(StreamUrl::forDisplay(text), shown);
    QVERIFY(!StreamUrl::forDisplay(text).contains(QLatin1String("secret")));
}

void TestStreamSourceText::playlistKind_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::newRow("m3u") << "http://h/list.m3u" << int(PlaylistParser::Kind::M3U);
    QTest::newRow("m3u8") << "http://h/list.m3u8" << int(PlaylistParser::Kind::M3U);
    QTest::newRow("PLS capitals") << "http://h/LIST.PLS" << int(PlaylistParser::Kind::PLS);
    QTest::newRow("query only") << "http://h/stream?format=.m3u" << int(PlaylistParser::Kind::None);
    QTest::newRow("encoded path") << "http://h/a%2Em3u" << int(PlaylistParser::Kind::M3U);
    QTest::newRow("stream") << "http://h/live.mp3" << int(PlaylistParser::Kind::None);
}

void TestStreamSourceText::playlistKind()
{
    QFETCH(QString, url);
    QFETCH(int, kind);
    QCOMPARE(int(PlaylistParser::kindOf(QUrl(url))), kind);
}

void TestStreamSourceText::playlistEntry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("entry");
    const int m3u = int(PlaylistParser::Kind::M3U);
    const int pls = int(PlaylistParser::Kind::PLS);
    QTest::newRow("extm3u")
        << m3u << QByteArray("#EXTM3U\r\n#EXTINF:-1,Radio\r\n\r\n  http://h/live  \r\nhttp://h/2\n")
        << "http://h/live";
    QTest::newRow("m3u comments only") << m3u << QByteArray("#EXTM3U\n# nothing\n\n") << QString();
    QTest::newRow("m3u relative") << m3u << QByteArray("stream.mp3\n") << "stream.mp3";
    QTest::newRow("pls order")
        << pls
        << QByteArray("[playlist]\nFile2=http://h/two\nFile1=http://h/one\nNumberOfEntries=2\n")
        << "http://h/one";
    QTest::newRow("pls lower case, spaces")
        << pls << QByteArray("[playlist]\nfile1 = http://h/x \n") << "http://h/x";
    QTest::newRow("pls first of equal numbers")
        << pls << QByteArray("File1=http://h/a\nFile1=http://h/b\n") << "http://h/a";
    QTest::newRow("pls huge number")
        << pls << QByteArray("File99999999999=http://h/big\nFile3=http://h/three\n")
        << "http://h/big";
    QTest::newRow("pls none") << pls << QByteArray("[playlist]\nTitle1=x\n") << QString();
}

void TestStreamSourceText::playlistEntry()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    QFETCH(QString, entry);
    QCOMPARE(PlaylistParser::findEntry(PlaylistParser::Kind(kind), body), entry);
}

void TestStreamSourceText::streamTitleSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::newRow("artist - song") << "Artist - Song" << true << "Artist"
                                   << "Song";
    QTest::newRow("two separators") << "One - Two - Three" << true << "One"
                                    << "Two - Three";
    QTest::newRow("title only") << "Only Title" << true << ""
                                << "Only Title";
    QTest::newRow("leading separator") << " - Song" << true << ""
                                       << "- Song";
    QTest::newRow("blank") << "   " << false << "keep"
                           << "keep";
}

void TestStreamSourceText::streamTitleSplit()
{
    QFETCH(QString, text);
    QFETCH(bool, applied);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QString a = QStringLiteral("keep");
    QString t = QStringLiteral("keep");
    QCOMPARE(APFileSourceNode::splitStreamTitle(text, &a, &t), applied);
    QCOMPARE(a, artist);
    QCOMPARE(t, title);
}

void TestStreamSourceText::imageMimeType_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mime");
    QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0", 4) << "image/jpeg";
    QTest::newRow("png") << QByteArray("\x89PNG\r\n", 6) << "image/png";
    QTest::newRow("bmp") << QByteArray("BM") << "image/bmp";
    QTest::newRow("short jpeg") << QByteArray("\xff\xd8", 2) << "image/unknown";
    QTest::newRow("gif") << QByteArray("GIF89a") << "image/unknown";
}

void TestStreamSourceText::imageMimeType()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mime);
    QString found;
    APFileSourceNode::detectImageMimeType(bytes.constData(), bytes.size(), found);
    QCOMPARE(found, mime);
}

namespace {

QByteArray atom(const char *type, const QByteArray &payload)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(8 + payload.size()), out.data());
    return out + QByteArray(type, 4) + payload;
}

QByteArray largeAtom(const char *type, const QByteArray &payload)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(1, out.data());
    QByteArray size(8, '\0');
    qToBigEndian<quint64>(quint64(16 + payload.size()), size.data());
    return out + QByteArray(type, 4) + size + payload;
}

} // namespace

void TestStreamSourceText::mp4AtomWalk()
{
    // ftyp, then moov holding a large-size free atom before udta.
    const QByteArray png("\x89PNG\r\n\x1a\npixels", 14);
    const QByteArray data = atom("data", QByteArray(8, '\0') + png);
    const QByteArray ilst = atom("ilst", atom("\xa9nam", "x") + atom("covr", data));
    const QByteArray meta
        = atom("meta", QByteArray(4, '\0') + atom("hdlr", QByteArray(20, '\0')) + ilst);
    const QByteArray moov = atom("moov", largeAtom("free", "abc") + atom("udta", meta));
    const QByteArray file = atom("ftyp", "M4A mp42") + moov + atom("mdat", QByteArray(32, '\x55'));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.m4a"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    QByteArray cover;
    QString mime;
    QVERIFY(Mp4CoverArt::extract(path, &cover, &mime));
    QCOMPARE(cover, png);
    QCOMPARE(mime, QStringLiteral("image/png"));

    QBuffer buffer;
    buffer.setData(file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    qint64 payload = 0;
    qint64 end = 0;
    QVERIFY(APFileSourceNode::findMp4Atom(&buffer, "mdat", file.size(), &payload, &end));
    QCOMPARE(end, qint64(file.size()));
    QCOMPARE(payload, qint64(file.size() - 32));
}

void TestStreamSourceText::mp4AtomsInconsistent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray tooBig(4, '\0');
    qToBigEndian<quint32>(4096, tooBig.data());
    QByteArray tooSmall(4, '\0');
    qToBigEndian<quint32>(4, tooSmall.data());
    QByteArray hugeLarge(4, '\0');
    qToBigEndian<quint32>(1, hugeLarge.data());
    QByteArray huge(8, '\xff');
    QTest::newRow("size beyond end") << tooBig + "moov" + QByteArray(8, '\0');
    QTest::newRow("size below header") << tooSmall + "free" + QByteArray(8, '\0');
    QTest::newRow("huge 64-bit size") << hugeLarge + "moov" + huge;
    QTest::newRow("truncated header") << QByteArray("\0\0\0", 3);
    QTest::newRow("no moov") << atom("ftyp", "M4A ") + atom("mdat", "xx");
}

void TestStreamSourceText::mp4AtomsInconsistent()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.m4a"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QByteArray cover;
    QString mime;
    QVERIFY(!Mp4CoverArt::extract(path, &cover, &mime));
    QVERIFY(cover.isEmpty());
}

ORVIX_TEST_MAIN_APP(TestStreamSourceText, QCoreApplication)
#include "tst_StreamSourceText.moc"
