#pragma once

#include <QByteArray>
#include <QtGlobal>

// Keeps every Ogg recording file starting with its stream's header pages,
// whatever the disk or the folder refused before. The encoder sends a
// stream's headers once, at its start; a file that could not take them (a
// full disk, a file that could not be opened at a split, a file removed from
// its folder) would begin with an audio page no player takes. So the header
// pages of the current logical stream are held back and kept, and written
// with the first audio page of a file that lacks them; that page and the
// stream's later pages in the file are renumbered to follow the headers, so
// the file's page sequence starts without a gap. Blocks are whole pages, as
// the Ogg encoders hand them over; bytes that are no whole page pass
// unchanged. Writer's thread of the recording service, which owns it as a
// member and resets it for each recording.
class OggFileStart
{
public:
    void reset();
    // The next page written goes into a file that holds nothing of the
    // current stream.
    void newFile();
    // The bytes to write for block: its pages, led by the header pages when
    // the file does not hold them yet; empty while only header pages came.
    // Every block is followed through, written or not.
    QByteArray take(const QByteArray &block);
    // What the last take returned reached the file.
    void written();
    // The file holds the current stream's header pages.
    bool headersInFile() const { return m_headersInFile; }

    // Ogg's page checksum (CRC-32, polynomial 0x04c11db7, not reflected)
    // over a page whose checksum field is zero.
    static quint32 pageChecksum(const char *page, qsizetype length);
    // The length of the whole page at the start of bytes; 0: none.
    static qsizetype pageLength(const char *bytes, qsizetype available);

private:
    void startStream(const char *page, qsizetype length);
    bool isHeaderPage(const char *page, qsizetype length);

    QByteArray m_headers;
    // Header packets the stream's mapping has (0: not known, then every page
    // with granule position 0 is one) and how many have ended so far.
    int m_headerPackets = 0;
    int m_headerPacketsSeen = 0;
    bool m_collecting = false;
    quint32 m_lastHeaderSequence = 0;
    bool m_headersInFile = false;
    // Subtracted from the sequence number of the stream's pages in this file.
    quint32 m_shift = 0;
    // What the last take would make true once written.
    bool m_pendingHeaders = false;
    quint32 m_pendingShift = 0;
};
