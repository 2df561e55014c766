#pragma once

#include <QByteArray>
#include <QtGlobal>

// What of an MP3 stream its recording file holds whole. The encoder's blocks
// end anywhere in a frame, so every block is followed through the stream's
// frames, written or not. After a failed write the file is cut back to the
// end of its last whole frame, and the stream goes on in the same file from
// the first frame that begins in a later block: a spell of a full disk leaves
// whole frames on both sides of it (a torn one fails every decoder).
// GUI thread; a member of the recording service, reset for each file.
class Mp3FileExtent
{
public:
    void reset();
    // The part of block to write at offset (the file's size before it): all
    // of it, or after a cut, from the first frame that begins in it (empty:
    // none does). Either way the block is followed through.
    QByteArray take(const QByteArray &block, qint64 offset);
    // The part take returned was written.
    void written();
    // It could not be written: the length the file is to be cut to, that of
    // its last whole frame. From now on the file counts as cut.
    qint64 cut();
    bool isCut() const { return m_cut; }
    // The stream goes on in a new, empty file: from the first frame that
    // begins in a later block, as after a cut.
    void newFile();

    // The length of the MPEG audio layer III frame whose four header bytes
    // are given; 0 when they are no such header.
    static int frameLength(const quint8 *header);

private:
    // Where the file's frames end whole, before and after the part taken.
    qint64 m_wholeEnd = 0;
    qint64 m_wholeAfter = 0;
    bool m_cut = false;
    // Bytes of the current frame still to come in the stream.
    qint64 m_remaining = 0;
    // A header that began at the end of the last block.
    QByteArray m_header;
    // Bytes that are no frame came since the last header.
    bool m_lost = false;
    // The file offset where the frame still open began; -1 when it began in
    // bytes that were not written.
    qint64 m_openStart = -1;
};
