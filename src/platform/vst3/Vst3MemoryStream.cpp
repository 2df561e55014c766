/*
 * Implements a plug-in state stream over a byte array, with one position shared by read, write and
 * seek. Calls that fail leave both data and position unchanged.
 */
#include "platform/vst3/Vst3MemoryStream.h"

#include <limits>

namespace vst3 {

tresult MemoryStream::queryInterface(const TUID iid, void **obj)
{
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IBStream::iid.data())) {
        addRef();
        *obj = static_cast<IBStream *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult MemoryStream::read(void *buffer, int32 numBytes, int32 *numBytesRead)
{
    if (numBytes < 0 || (!buffer && numBytes > 0))
        return kInvalidArgument;
    // seek may have gone past the end, which would make this negative without the clamp. At
    // position 8 of 10 bytes, a read of 4 delivers 2 and still returns kResultOk, so a short count
    // is the sign of the end.
    const qint64 left = qMax<qint64>(0, m_data.size() - m_pos);
    const int32 n = int32(qMin<qint64>(left, numBytes));
    if (n > 0)
        std::memcpy(buffer, m_data.constData() + m_pos, size_t(n));
    m_pos += n;
    if (numBytesRead)
        *numBytesRead = n;
    return kResultOk;
}

tresult MemoryStream::write(const void *buffer, int32 numBytes, int32 *numBytesWritten)
{
    if (numBytes < 0 || (!buffer && numBytes > 0))
        return kInvalidArgument;
    const qint64 end = m_pos + numBytes;
    // Checked before anything is resized; it keeps write from growing the data beyond what an
    // int32 can count.
    if (end > std::numeric_limits<int32>::max())
        return kOutOfMemory;
    // Grows only: writing in the middle overwrites bytes and keeps the rest.
    if (end > m_data.size())
        m_data.resize(qsizetype(end));
    if (numBytes > 0)
        std::memcpy(m_data.data() + m_pos, buffer, size_t(numBytes));
    m_pos = end;
    if (numBytesWritten)
        *numBytesWritten = numBytes;
    return kResultOk;
}

tresult MemoryStream::seek(int64 pos, int32 mode, int64 *result)
{
    qint64 target = 0;
    switch (mode) {
    case kSeekSet:
        target = pos;
        break;
    case kSeekCur:
        target = m_pos + pos;
        break;
    case kSeekEnd:
        // pos is normally zero or negative here: with 100 bytes, -4 leads to 96.
        target = m_data.size() + pos;
        break;
    default:
        return kInvalidArgument;
    }
    // Only positions before the start are refused; one beyond the end is accepted, and the data
    // grows only at the next write.
    if (target < 0)
        return kInvalidArgument;
    m_pos = target;
    if (result)
        *result = m_pos;
    return kResultOk;
}

tresult MemoryStream::tell(int64 *pos)
{
    if (!pos)
        return kInvalidArgument;
    *pos = m_pos;
    return kResultOk;
}

} // namespace vst3
