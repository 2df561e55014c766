#pragma once

#include "platform/vst3/Vst3Base.h"

#include <QByteArray>

namespace vst3 {

// A growable in-memory byte stream handed to plug-ins for their state.
// Lives on the stack or in its owner for one call sequence (GUI thread); the
// reference count is kept for the plug-in's sake but never frees it.
class MemoryStream final : public IBStream
{
public:
    MemoryStream() = default;
    explicit MemoryStream(const QByteArray &bytes)
        : m_data(bytes)
    { }

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return ++m_refs; }
    uint32 release() override { return --m_refs; }

    tresult read(void *buffer, int32 numBytes, int32 *numBytesRead) override;
    tresult write(const void *buffer, int32 numBytes, int32 *numBytesWritten) override;
    tresult seek(int64 pos, int32 mode, int64 *result) override;
    tresult tell(int64 *pos) override;

    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
    std::atomic<uint32> m_refs { 1 };
};

} // namespace vst3
