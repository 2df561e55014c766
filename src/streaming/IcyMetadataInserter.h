#pragma once

#include <QByteArray>
#include <QString>

// In-band titles of a stream: the pending "StreamTitle='...';" block and the
// count of audio bytes since the last metadata slot, so that one slot follows
// every kMetaInt bytes sent since the start. GUI thread (the streamer's
// sendData and updateSong); a member of Streamer.
class IcyMetadataInserter
{
public:
    static constexpr int kMetaInt = 4000;
    // The length byte of a metadata block counts 16-byte units.
    static constexpr int kMaxMetadataTextBytes = 255 * 16;

    // A new connection: the count starts again, nothing is pending.
    void reset();
    // Builds the pending block "StreamTitle='...';" for the next metadata slot.
    QByteArray buildBlock(const QString &title);
    // The data with a metadata slot after every kMetaInt bytes since the start.
    QByteArray insert(const QByteArray &data);
    int bytesSinceSlot() const { return m_bytesSinceMetadata; }

    // The text put between the quotes: no "';" inside, at most
    // kMaxMetadataTextBytes in all, cut at a UTF-8 boundary.
    static QByteArray streamTitleText(const QString &title);

private:
    int m_bytesSinceMetadata = 0;
    QByteArray m_pendingMetadata;
    bool m_metadataPending = false;
};
