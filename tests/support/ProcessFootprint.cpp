/*
 * Reads a process's memory, threads, open files and deleted JACK mappings from Linux's /proc, so
 * that two readings can be compared. A pid of 0 means the calling process.
 */
#include "ProcessFootprint.h"

#include <QDir>
#include <QFile>

#include <algorithm>

ProcessFootprint ProcessFootprint::of(qint64 pid)
{
    const QString proc
        = pid == 0 ? QStringLiteral("/proc/self") : QStringLiteral("/proc/%1").arg(pid);
    ProcessFootprint footprint;
    QFile status(proc + QStringLiteral("/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // "VmRSS:   5120 kB" loses its label and padding, and the first word gives 5120.
            if (line.startsWith("VmRSS:"))
                footprint.rssKiB = line.mid(6).trimmed().split(' ').first().toLongLong();
            if (line.startsWith("Threads:"))
                footprint.threads = line.mid(8).trimmed().toInt();
        }
    }
    // QDir::System is needed: sockets and pipes appear as links without a target, which QDir
    // otherwise leaves out.
    footprint.openFiles = int(QDir(proc + QStringLiteral("/fd"))
                                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                  .size());
    QFile maps(proc + QStringLiteral("/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        footprint.deadServerMappings = 0;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            if (line.contains("/dev/shm/jack") && line.contains("(deleted)"))
                ++footprint.deadServerMappings;
        }
    }
    return footprint;
}

bool ProcessFootprint::withinOf(const ProcessFootprint &measure, double share, int extraThreads) const
{
    // A value of 0 or less counts as not measured and fails. Memory may grow by at least
    // kRssShare, files by share alone: from 40 files, a share of 0.1 allows 44.
    return rssKiB > 0 && openFiles > 0 && threads > 0
        && double(rssKiB) <= double(measure.rssKiB) * (1.0 + std::max(share, kRssShare))
        && double(openFiles) <= double(measure.openFiles) * (1.0 + share)
        && threads <= measure.threads + extraThreads;
}

QString ProcessFootprint::compared(const ProcessFootprint &before, const ProcessFootprint &after)
{
    return QStringLiteral("RSS %1 -> %2 KiB, files %3 -> %4, threads %5 -> %6")
        .arg(before.rssKiB)
        .arg(after.rssKiB)
        .arg(before.openFiles)
        .arg(after.openFiles)
        .arg(before.threads)
        .arg(after.threads);
}
