/*
 * Connects RtmpStreamer to a TLS listener that each test starts with a certificate of its choice,
 * and checks whether the stream gets through or stops at the handshake. The generated
 * certificates, nginx and the AAC input are made once and shared, while the CA and the allowances
 * are set on each streamer before its start. Whether a key got as far as the server is read from
 * the publish requests nginx received. That list grows over the whole run, so each start uses a
 * key of its own.
 */
#include "MessageCapture.h"
#include "RtmpPublishRig.h"
#include "RtmpServer.h"
#include "TestCertificates.h"
#include "TestGuard.h"

#include "streaming/RtmpStreamer.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// Publishing over rtmps:// through a TLS front (socat) to nginx-rtmp: the
// server's certificate is checked against the system's CAs plus the CA file
// and folder of the security settings, the user's allowances apply, and a
// rejected certificate stops the open before the stream key is sent.
class TestRtmpStreamerTls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rtmpsRecordsBothTracks();
    void certificateChecksFollowTheSecuritySettings_data();
    void certificateChecksFollowTheSecuritySettings();
    void ignoringAllCertificateErrorsIsLoggedOnce();

private:
    std::unique_ptr<RtmpStreamer> makeStreamer(const QString &name, const QString &key) const;

    // Declared before m_server and therefore destroyed after it, so the certificates outlive the
    // server whose TLS front uses them.
    TestCertificates m_certs;
    RtmpServer m_server;
    QByteArray m_adts;
    int m_keySerial = 0;
    // The longest feed here is 2.5 s, so the buffer never runs out.
    static constexpr int kAdtsSeconds = 6;
};

namespace {
// Where a row puts the test CA: nowhere, in the file setting, or as a file in the folder setting.
enum CaPlace { NoCa, CaFile, CaFolder };
}

// Starts nginx but no TLS front, since the certificate to present differs from test to test. The
// certificates come first because nothing else here makes sense without them.
void TestRtmpStreamerTls::initTestCase()
{
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
    QVERIFY2(m_server.start(), qPrintable(m_server.errorLog()));
    m_adts = RtmpPublishRig::sineAdts(48000, 2, kAdtsSeconds);
    QVERIFY(!m_adts.isEmpty());
}

// Points at the TLS address and leaves all certificate settings untouched, so each test states for
// itself what is trusted.
std::unique_ptr<RtmpStreamer> TestRtmpStreamerTls::makeStreamer(
    const QString &name, const QString &key) const
{
    auto streamer = std::make_unique<RtmpStreamer>();
    streamer->setName(name);
    streamer->setRtmpUrl(m_server.tlsUrl());
    streamer->setStreamKey(key);
    streamer->setSampleRate(48000);
    streamer->setChannelCount(2);
    streamer->setBitRate(96);
    streamer->setConnectionTimeout(5000);
    // Reconnecting is allowed on purpose in the rejection rows: only then does the lack of a
    // second attempt show that a rejected certificate is final.
    streamer->setReconnectMode(ReconnectMode::Normal);
    streamer->setReconnectDelay(0.3f);
    return streamer;
}

void TestRtmpStreamerTls::rtmpsRecordsBothTracks()
{
    QVERIFY(m_server.startTlsFront(
        m_certs.certPath(TestCertificates::CaSigned), m_certs.keyPath(TestCertificates::CaSigned)));
    const QString key = m_server.goodKey(QStringLiteral("tls-record"));
    MessageCapture messages;
    auto streamer = makeStreamer(QStringLiteral("tls"), key);
    // The certificate is signed by the test's own CA, which the system does not know, so the start
    // below succeeds only through this file. The folder is left unset.
    QCOMPARE(streamer->setCaFileAndDirectory(m_certs.certPath(TestCertificates::Ca), QString()),
        Streamer::NoError);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QCOMPARE(streamer->getState(), Streamer::Streaming);
    RtmpPublishRig::feedPaced(*streamer, m_adts, 0, kAdtsSeconds, 2500);
    QVERIFY(streamer->isHeaderWritten());
    // Read before the stop and later compared with the length of the recording, for example 120000
    // / 48000 = 2.5 s.
    const double audioSent = double(streamer->audioSamplesSent()) / 48000;
    streamer->stopStream();
    QCOMPARE(lost.size(), 0);

    QVERIFY(m_server.waitForRecordings(key, 1));
    const RtmpPublishRig::Probe probe = RtmpPublishRig::probe(m_server.recordings(key).first());
    QVERIFY2(probe.ok, probe.errors.constData());
    QCOMPARE(probe.videoCodec, QStringLiteral("h264"));
    QCOMPARE(probe.width, 1280);
    QCOMPARE(probe.height, 720);
    QCOMPARE(probe.frameRate, QStringLiteral("5/1"));
    QCOMPARE(probe.audioCodec, QStringLiteral("aac"));
    QCOMPARE(probe.sampleRate, 48000);
    QCOMPARE(probe.channels, 2);
    // Allows a difference of one keyframe interval either way, since the file need not begin and
    // end exactly with the sent audio.
    QVERIFY(qAbs(probe.duration - audioSent) <= RtmpStreamer::kKeyframeIntervalSeconds);
    for (const MessageCapture::Message &message : messages.messages())
        QVERIFY2(!message.text.contains(key), qPrintable(message.text));
}

void TestRtmpStreamerTls::certificateChecksFollowTheSecuritySettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ca");
    QTest::addColumn<QList<QSslError::SslError>>("allowed");
    QTest::addColumn<bool>("ignoreAll");
    // Doubles as the switch between the two outcomes: a text means that the start has to fail with
    // this text in the message.
    QTest::addColumn<QString>("rejection"); // empty: accepted

    using E = QSslError;
    const QList<E::SslError> none;
    QTest::newRow("CA-signed, CA file")
        << int(TestCertificates::CaSigned) << int(CaFile) << none << false << QString();
    QTest::newRow("CA-signed, CA folder")
        << int(TestCertificates::CaSigned) << int(CaFolder) << none << false << QString();
    // Allowances count only for the errors they name. Three are granted here, but an unknown
    // issuer is none of them, so the certificate is still rejected.
    QTest::newRow("CA-signed, CA unknown")
        << int(TestCertificates::CaSigned) << int(NoCa)
        << QList<E::SslError> { E::SelfSignedCertificate, E::CertificateExpired,
               E::HostNameMismatch }
        << false << "issuer certificate of a locally looked up certificate could not be found";
    QTest::newRow("self-signed, nothing allowed") << int(TestCertificates::SelfSigned) << int(NoCa)
                                                  << none << false << "(self-signed certificate)";
    QTest::newRow("self-signed, self-signed allowed")
        << int(TestCertificates::SelfSigned) << int(NoCa)
        << QList<E::SslError> { E::SelfSignedCertificate } << false << QString();
    // Every error of a certificate has to be allowed. With two errors and one allowance it is
    // rejected, and the message lists both, including the allowed one.
    QTest::newRow("self-signed and expired, self-signed allowed")
        << int(TestCertificates::SelfSignedExpired) << int(NoCa)
        << QList<E::SslError> { E::SelfSignedCertificate } << false
        << "(self-signed certificate, certificate has expired)";
    QTest::newRow("self-signed and expired, both allowed")
        << int(TestCertificates::SelfSignedExpired) << int(NoCa)
        << QList<E::SslError> { E::SelfSignedCertificate, E::CertificateExpired } << false
        << QString();
    // The CA is known here, so the chain is fine and the name is the only thing left to fail.
    QTest::newRow("other host name") << int(TestCertificates::OtherHost) << int(CaFile) << none
                                     << false << "host name does not match the certificate";
    QTest::newRow("other host name, mismatch allowed")
        << int(TestCertificates::OtherHost) << int(CaFile)
        << QList<E::SslError> { E::HostNameMismatch } << false << QString();
    // Passes with an empty list of allowances, so the switch works without them.
    QTest::newRow("self-signed, ignore all")
        << int(TestCertificates::SelfSigned) << int(NoCa) << none << true << QString();
}

// Each row presents one certificate, applies one set of settings and starts once. The result has
// to be either a running stream or a final failure that reached the server with nothing.
void TestRtmpStreamerTls::certificateChecksFollowTheSecuritySettings()
{
    QFETCH(int, kind);
    QFETCH(int, ca);
    QFETCH(QList<QSslError::SslError>, allowed);
    QFETCH(bool, ignoreAll);
    QFETCH(QString, rejection);
    const auto certificate = TestCertificates::Kind(kind);
    // Called again for each row, so the front presents the certificate that this row is about.
    QVERIFY(m_server.startTlsFront(m_certs.certPath(certificate), m_certs.keyPath(certificate)));
    // The CA is copied under a plain name and not under a hash name of the kind OpenSSL's own
    // folder lookup expects, so the row also covers a folder that was never rehashed.
    QTemporaryDir folder;
    if (ca == CaFolder)
        QVERIFY(QFile::copy(m_certs.certPath(TestCertificates::Ca), folder.filePath("ca.pem")));

    // The ten rows ask for tls-1 to tls-10, so a name found in the server's list can only come
    // from this row.
    const QString key = m_server.goodKey(QStringLiteral("tls-%1").arg(++m_keySerial));
    MessageCapture messages;
    auto streamer = makeStreamer(QStringLiteral("check"), key);
    // Without a CA both arguments are empty, and otherwise just one is set, so a row cannot pass
    // through the other setting.
    streamer->setCaFileAndDirectory(
        ca == CaFile ? m_certs.certPath(TestCertificates::Ca) : QString(),
        ca == CaFolder ? folder.path() : QString());
    // All settings have to be in place before startStream, because the handshake takes place
    // inside that call.
    streamer->setAllowedSslErrors(allowed);
    streamer->setIgnoreAllSSLErrors(ignoreAll);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QSignalSpy established(streamer.get(), &Streamer::streamEstablishedSignal);
    const Streamer::Error result = streamer->startStream();

    if (rejection.isEmpty()) {
        QCOMPARE(result, Streamer::NoError);
        QCOMPARE(streamer->getState(), Streamer::Streaming);
        QCOMPARE(established.size(), 1);
        // Searches the list instead of comparing it, since it also holds the names from earlier
        // rows.
        QVERIFY(m_server.publishNames().contains(key));
        streamer->stopStream();
    } else {
        QCOMPARE(result, Streamer::SocketFailure);
        QCOMPARE(streamer->getState(), Streamer::ConnectionFailed);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::ConnectionFailed);
        // A code of the streamer's own, which sets a rejected certificate apart from other
        // connection failures that also return SocketFailure.
        QCOMPARE(streamer->getLastErrorCode(), RtmpStreamer::kCertificateRejectedCode);
        const QString message = streamer->getLastErrorMessage();
        QVERIFY2(message.contains(QLatin1String("certificate was rejected")), qPrintable(message));
        QVERIFY2(message.contains(rejection), qPrintable(message));
        // One message for the one attempt; a silent retry would add another.
        QCOMPARE(messages.countContaining(QStringLiteral("rejected (stream)")), 1);
        // The key never left: nginx was not asked about it.
        QVERIFY(!m_server.publishNames().contains(key));
        QTest::qWait(700);
        // The wait was more than twice the 0.3 s reconnect delay, so a retry would have raised one
        // of these counts.
        QCOMPARE(lost.size(), 1);
        QCOMPARE(established.size(), 0);
    }
    // Applies to both outcomes. The text is shown on failure so that the message at fault can be
    // found.
    for (const MessageCapture::Message &message : messages.messages())
        QVERIFY2(!message.text.contains(key), qPrintable(message.text));
}

// The warning that checks are off belongs to the settings, not to the connection: it comes with
// the first start after a change and stays away on later ones.
void TestRtmpStreamerTls::ignoringAllCertificateErrorsIsLoggedOnce()
{
    QVERIFY(m_server.startTlsFront(m_certs.certPath(TestCertificates::SelfSigned),
        m_certs.keyPath(TestCertificates::SelfSigned)));
    MessageCapture messages;
    auto streamer = makeStreamer(QStringLiteral("all"), QString());
    streamer->setIgnoreAllSSLErrors(true);
    // The same streamer starts twice, as a new object would have no memory of having logged the
    // message.
    for (int i = 0; i < 2; ++i) {
        // A key of its own each time: nginx may not have ended the last one yet.
        streamer->setStreamKey(m_server.goodKey(QStringLiteral("all-%1").arg(i)));
        QCOMPARE(streamer->startStream(), Streamer::NoError);
        streamer->stopStream();
    }
    // Two connections were made, yet the message is there once.
    QCOMPARE(
        messages.countContaining(QStringLiteral("are off: Settings > Security ignores all")), 1);
    // A change of the settings logs it again.
    streamer->setIgnoreAllSSLErrors(true);
    streamer->setStreamKey(m_server.goodKey(QStringLiteral("all-2")));
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    streamer->stopStream();
    // The setter was given the value it already had, and this was enough: calling it counts as a
    // change, so the third start raises the count from 1 to 2.
    QCOMPARE(
        messages.countContaining(QStringLiteral("are off: Settings > Security ignores all")), 2);
}

ORVIX_TEST_MAIN(TestRtmpStreamerTls)
#include "tst_RtmpStreamerTls.moc"
