/*
 * Opens the queued files one after the other with a single source node, turns each one that opens
 * into a result record and emits the records in batches. The job list, cover paths and batch size
 * are plain members without a lock, so they have to be set before process() starts; only the
 * cancel flag may change while it runs.
 */
#include "MetadataLoaderWorker.h"

#include "LibraryManager.h"
#include "foundation/QueuedHandOver.h"
#include "sources/APFileSourceNode.h"

#include <algorithm>
#include <memory>

MetadataLoaderWorker::MetadataLoaderWorker(QObject *parent)
    : QObject(parent)
{
    // A queued signal can carry these types between threads only once they are registered.
    qRegisterMetaType<MetadataResult>("MetadataResult");
    qRegisterMetaType<QList<MetadataResult>>("QList<MetadataResult>");
}

MetadataLoaderWorker::~MetadataLoaderWorker() = default;

void MetadataLoaderWorker::setJobs(const QList<MetadataLoaderWorker::Job> &jobs, int batchSize)
{
    m_jobs = jobs;
    // A batch of 0 would never be handed out.
    m_batchSize = std::max(batchSize, 1);
    m_cancelRequested.store(false);
}

void MetadataLoaderWorker::setCoverPaths(const QHash<int, QString> &coverPaths)
{
    m_coverPaths = coverPaths;
}

void MetadataLoaderWorker::cancel()
{
    m_cancelRequested.store(true);
}

void MetadataLoaderWorker::process()
{
    {
        // The inner block destroys the node before the registration is released and finished is
        // emitted.
        const auto node = std::make_unique<APFileSourceNode>(48000, 2, 0.05f);
        QList<MetadataResult> results;
        int batchCount = 0;
        for (const Job &job : std::as_const(m_jobs)) {
            if (m_cancelRequested.load())
                break;
            if (node->openFile(job.path, true) == APFileSourceNode::NoError) {
                const APFileSourceNode::Metadata metadata = node->getMetadata();
                MetadataResult result;
                result.uid = job.uid;
                result.title = metadata.title;
                result.artist = metadata.artist;
                result.album = metadata.album;
                result.duration = node->getDuration();
                result.coverData = LibraryManager::normalizedCoverJpeg(metadata.coverArt, job.path);
                const QString coverPath = m_coverPaths.value(job.uid);
                // The bytes are dropped only after the write succeeded; otherwise the cover
                // travels inside the result.
                if (!coverPath.isEmpty() && !result.coverData.isEmpty()
                    && LibraryManager::writeFileAtomically(coverPath, result.coverData)) {
                    result.coverSaved = true;
                    result.coverData.clear();
                }
                result.sampleRate = node->getSourceSampleRate();
                result.channels = node->getSourceChannelCount();
                result.bitDepth = node->getBitsPerSample();
                result.codec = node->getCodecName();
                node->closeFile();
                results.append(result);
            }
            // Files that failed to open count too: five jobs with two unreadable ones give three
            // results and a count of 5.
            if (++batchCount >= m_batchSize) {
                QueuedHandOver::post([&] { emit batchReady(results, batchCount); });
                results.clear();
                batchCount = 0;
            }
        }
        // Hands out the remainder: 12 jobs in batches of 5 arrive as 5, 5 and 2. After a cancel,
        // what was read so far still goes out.
        if (batchCount > 0)
            QueuedHandOver::post([&] { emit batchReady(results, batchCount); });
    }
    m_registration.release();
    emit finished();
}
