#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

// A listener (python3) that asks a stream for in-band metadata
// ("Icy-MetaData: 1"), follows the server's icy-metaint and reports every
// non-empty metadata block it finds, as raw bytes. Test thread; the listener
// ends with stop(), the destructor or the test process.
//
//   IcyMetadataListener listener;
//   QVERIFY(listener.start(server.listenUrl("/live.mp3")));
//   QTRY_VERIFY(listener.blocks().contains("StreamTitle='Song';"));
class IcyMetadataListener
{
public:
    IcyMetadataListener() = default;
    ~IcyMetadataListener();
    IcyMetadataListener(const IcyMetadataListener &) = delete;
    IcyMetadataListener &operator=(const IcyMetadataListener &) = delete;

    // Returns once the server answered with its headers (false on failure).
    bool start(const QString &url, int timeoutMs = 10000);
    void stop();

    // The metaint the server announced; 0 when it announced none.
    int metaint() const { return m_metaint; }
    // The text of each non-empty block so far, trailing zero bytes removed.
    QList<QByteArray> blocks();
    // Every key='value'; field of the blocks, read as players do: the value
    // runs from "='" to the first "';".
    QList<QPair<QByteArray, QByteArray>> fields();
    // The values of the StreamTitle fields among them.
    QList<QByteArray> streamTitles();

private:
    void readOutput();

    QProcess m_process;
    QByteArray m_pending;
    QList<QByteArray> m_blocks;
    int m_metaint = 0;
};
