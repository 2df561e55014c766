/*
 * Appends the samples of each accepted block to a file, with no header, so a reader must know the
 * channel count and sample rate. The file is opened when a source is connected, not in the
 * constructor, and stays open until the node is destroyed. inSlot then writes straight from the
 * source's buffer and passes nothing on, as the node has no output port.
 */
#include "audio/APFileSinkNode.h"

#include <QtEndian>

APFileSinkNode::APFileSinkNode(const QString &fileName) : APBaseNode(1, 0), m_fileName(fileName)
{
    m_file.setFileName(fileName);
    logCreated(QStringLiteral(": ") + fileName);
}

APFileSinkNode::~APFileSinkNode()
{
    logDeleted();
    // The file is closed only after the wait, since inSlot writes to it.
    waitWhileProcessing();
    m_file.close();
}

void APFileSinkNode::updateAudioChannelPointers()
{
    refreshInputPointers(ORVIX_METHOD);
}

APBaseNode::ErrorCode APFileSinkNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                     int inPortNum)
{
    // The connection is checked before the file is opened: opening empties it,
    // and a refused connection must not cost the file its contents.
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Interleaved,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    // A file that is already open also refuses, so a second connection can't truncate what was
    // written. Opening comes before linking, so a failed open leaves the source unlinked.
    if (m_file.isOpen() || !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return CannotOpenOutputFile;
    linkSource(srcNode, srcPortNum, inPortNum);
    m_inputPorts[0].interleaved = true;
    return NoError;
}

void APFileSinkNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const InputPort &in = m_inputPorts[0];
    if (in.channelBuffers.isEmpty())
        return;
    // Counts samples of all channels together, widened to 64 bits before the multiplication: 2
    // channels of 512 frames are 1024 samples, or 4096 bytes.
    const qint64 samples = qint64(in.channelCount) * m_nodeParams.inFrameCount;
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (qint64 i = 0; i < samples; ++i) {
        const quint32 le = qToLittleEndian(*reinterpret_cast<const quint32 *>(in.channelBuffers[0] + i));
        if (m_file.write(reinterpret_cast<const char *>(&le), 4) != 4)
            break;
    }
#endif
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const qint64 bytes = samples * 4;
    if (m_file.write(reinterpret_cast<const char *>(in.channelBuffers[0]), bytes) != bytes)
        setLastError(ORVIX_METHOD
                         + QStringLiteral("Writing to file %1 failed with error: %2")
                               .arg(m_fileName, m_file.errorString()),
                     FileWriteFailed, LOG_WARNING);
#endif
}
