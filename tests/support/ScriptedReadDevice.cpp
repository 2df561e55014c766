/*
 * Serves a real file's bytes through QIODevice and injects a read error or a stall once the file
 * position reaches a set offset.
 */
#include "ScriptedReadDevice.h"

#include <algorithm>

ScriptedReadDevice::ScriptedReadDevice(const QString &path)
    : m_file(path)
{ }

ScriptedReadDevice::~ScriptedReadDevice() = default;

bool ScriptedReadDevice::open(OpenMode mode)
{
    if (mode & WriteOnly)
        return false;
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    // Unbuffered: every read of the worker reaches readData.
    return QIODevice::open(mode | Unbuffered);
}

void ScriptedReadDevice::close()
{
    m_file.close();
    QIODevice::close();
}

qint64 ScriptedReadDevice::size() const
{
    return m_file.size();
}

bool ScriptedReadDevice::atEnd() const
{
    return m_file.atEnd();
}

bool ScriptedReadDevice::seek(qint64 pos)
{
    // Both positions must move together, since readData() judges the offsets by the file's own.
    return QIODevice::seek(pos) && m_file.seek(pos);
}

qint64 ScriptedReadDevice::readData(char *data, qint64 maxSize)
{
    const qint64 at = m_file.pos();
    qint64 result = 0;
    // The error wins when both offsets are reached.
    if (m_failAt >= 0 && at >= m_failAt) {
        result = -1;
    } else if (m_stallAt >= 0 && at >= m_stallAt) {
        result = 0;
    } else {
        qint64 limit = maxSize;
        // A read that would cross the fault's offset stops there, as a disk does.
        for (const qint64 offset : { m_failAt, m_stallAt }) {
            // With failAt(100), a 64-byte read at 80 returns 20 bytes and the next one, at 100,
            // fails.
            if (offset >= 0)
                limit = std::min(limit, offset - at);
        }
        result = m_file.read(data, limit);
    }
    // Failed and stalled reads count too; the first call-back gets 1.
    const int reads = ++m_reads;
    if (m_afterRead)
        m_afterRead(reads);
    return result;
}

qint64 ScriptedReadDevice::writeData(const char *, qint64)
{
    return -1;
}
