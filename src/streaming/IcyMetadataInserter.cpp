#include "IcyMetadataInserter.h"

namespace {

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

void IcyMetadataInserter::reset()
{
    m_bytesSinceMetadata = 0;
    m_metadataPending = false;
}

QByteArray IcyMetadataInserter::streamTitleText(const QString &title)
{
    // A quote followed by a semicolon ends the value for every reader, so a
    // title holding "';" could append fields of its own (a StreamUrl, say).
    QByteArray text = title.toUtf8();
    for (qsizetype i = text.indexOf("';"); i >= 0; i = text.indexOf("';", i)) {
        qsizetype end = i + 1;
        while (end < text.size() && text.at(end) == ';')
            ++end;
        text.remove(i + 1, end - (i + 1));
        ++i;
    }
    // The length byte counts at most 255 units of 16 bytes.
    const qsizetype room = kMaxMetadataTextBytes - qsizetype(sizeof("StreamTitle='';") - 1);
    if (text.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && isUtf8Continuation(text.at(cut)))
            --cut;
        text.truncate(cut);
    }
    return text;
}

QByteArray IcyMetadataInserter::buildBlock(const QString &title)
{
    const QByteArray text = "StreamTitle='" + streamTitleText(title) + "';";
    const int n = int(text.size());
    const int units = (n + 15) / 16;
    QByteArray block;
    block.reserve(1 + units * 16);
    block.append(char(static_cast<unsigned char>(units)));
    block.append(text);
    block.append(units * 16 - n, '\0');
    m_pendingMetadata = block;
    m_metadataPending = true;
    return block;
}

QByteArray IcyMetadataInserter::insert(const QByteArray &data)
{
    QByteArray output;
    if (data.isEmpty())
        return output;
    // Room for a second slot too: one block can cross two slot boundaries.
    output.reserve(data.size() + m_pendingMetadata.size() + 16 + (data.size() / kMetaInt + 1));
    qsizetype position = 0;
    while (position < data.size()) {
        const int room = kMetaInt - m_bytesSinceMetadata;
        const qsizetype remaining = data.size() - position;
        if (remaining >= room) {
            if (room > 0)
                output.append(data.constData() + position, room);
            position += room;
            m_bytesSinceMetadata = 0;
            if (m_metadataPending) {
                output.append(m_pendingMetadata);
                m_metadataPending = false;
            } else {
                output.append('\0');
            }
        } else {
            output.append(data.constData() + position, remaining);
            m_bytesSinceMetadata += int(remaining);
            position = data.size();
        }
    }
    return output;
}
