#pragma once

#include <QByteArray>
#include <QtGlobal>

// What of a FLAC stream its recording file holds whole. Before each encoded
// block is written it notes where the block starts when it starts on a frame
// (or on the stream marker) and which sample that frame begins with. After a
// failed write the file is cut back to the last such start, so it ends on a
// whole frame and takes nothing more of this stream (a later frame would
// leave a hole no decoder expects), and STREAMINFO is made to tell what is
// left: the samples the file holds, with sizes and checksum unknown (0).
// GUI thread; a member of the recording service, reset for each file.
class FlacFileExtent
{
public:
    void reset();
    // block is about to be written at offset (the file's size before it).
    void noteBlock(const QByteArray &block, qint64 offset);
    // The file's whole length after the block just noted failed to write;
    // from now on the file counts as cut.
    qint64 cut();
    bool isCut() const { return m_cut; }
    // The length the cut left; 0: nothing of the stream is whole.
    qint64 wholeSize() const { return m_wholeOffset; }
    // The encoder's STREAMINFO block (header and 34 bytes) as this file may
    // carry it: unchanged unless the file was cut. A cut file's own block
    // from the stream's start is the base when the encoder has none yet.
    QByteArray streamInfoFor(const QByteArray &encoderStreamInfo) const;

    // The frame or sample number that a frame header at the start of bytes
    // carries, -1 when no valid header starts there; variable tells which.
    static qint64 frameHeaderNumber(const QByteArray &bytes, bool &variable);

private:
    qint64 m_wholeOffset = 0;
    qint64 m_wholeNumber = 0;
    bool m_wholeVariable = false;
    bool m_cut = false;
    // The STREAMINFO block that opened the stream in this file.
    QByteArray m_fileStreamInfo;
};
