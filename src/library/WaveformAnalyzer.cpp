/*
 * Decodes an audio file on a pool thread into a minimum and maximum per block of samples and, on
 * request, the edges of its silence, and emits the results on the analyzer's thread. start()
 * creates a Job for run(), which passes decoded samples through one callback and posts signals as
 * it goes. The shared generation number is the only cancel signal: the job compares its own number
 * while decoding, and each post is checked both when queued and when it arrives. scanStartEnd
 * stands apart: it works synchronously on the caller's thread, without jobs or signals.
 */
#include "WaveformAnalyzer.h"

#include "MonoFloatDecoder.h"
#include "foundation/PooledTask.h"
#include "foundation/QueuedHandOver.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>

// What an analyzer and its jobs share; it lives as long as either holds it.
struct WaveformAnalyzer::Shared
{
    // Every start and every cancel moves it on; a job whose number it no
    // longer is posts nothing, and its posts on the way are dropped.
    std::atomic<int> generation { 0 };
    // The running marks of this analyzer's jobs, one each: an older job that
    // ends late removes its own and never a newer job's.
    std::atomic<int> runningJobs { 0 };
    // The way back to the owner's thread; cleared by the analyzer's
    // destructor under the lock, so no post can reach an analyzer that is gone.
    QMutex ownerLock;
    WaveformAnalyzer *owner = nullptr;
};

// One analysis: its generation and its running mark, set when it is created
// on the owner's thread and cleared when the pool thread is done with it.
class WaveformAnalyzer::Job
{
public:
    Job(std::shared_ptr<Shared> shared, int number)
        : m_shared(std::move(shared))
        , m_number(number)
    {
        m_shared->runningJobs.fetch_add(1);
    }
    ~Job() { finish(); }
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    void finish()
    {
        // Both the task and the destructor call this; the exchange lets just the first lower the
        // count. The destructor covers a task that is discarded before it ran.
        if (!m_finished.exchange(true))
            m_shared->runningJobs.fetch_sub(1);
    }

    bool isCurrent() const { return m_shared->generation.load() == m_number; }

    // Queues deliver(analyzer) on the analyzer's thread; it runs only if this
    // job is still the current one when it arrives.
    template <typename Deliver> void post(Deliver deliver) const
    {
        // Held until the call is queued. The analyzer's destructor needs the same lock to clear
        // owner, so the pointer stays valid throughout.
        QMutexLocker lock(&m_shared->ownerLock);
        WaveformAnalyzer *owner = m_shared->owner;
        if (!owner || !isCurrent())
            return;
        QueuedHandOver::post([&] {
            // With owner as the receiver, Qt discards the queued call if the analyzer is destroyed
            // first, so the captured pointer is not used after that.
            QMetaObject::invokeMethod(
                owner,
                [shared = m_shared, number = m_number, owner, deliver = std::move(deliver)] {
                    // Comes before the generation check, so a delivery that is then dropped is
                    // reported as received too.
                    QueuedHandOver::received();
                    if (shared->generation.load() == number)
                        deliver(owner);
                },
                Qt::QueuedConnection);
        });
    }

private:
    std::shared_ptr<Shared> m_shared;
    const int m_number;
    std::atomic<bool> m_finished { false };
};

namespace {

QString openFailureText(MonoFloatDecoder::OpenResult result, const QString &path)
{
    using R = MonoFloatDecoder::OpenResult;
    switch (result) {
    case R::OpenInput:
        return QStringLiteral("Could not open file: ") + path;
    case R::StreamInfo:
        return QStringLiteral("Could not find stream info");
    case R::NoAudioStream:
        return QStringLiteral("No audio stream found");
    case R::CodecContext:
        return QStringLiteral("Could not allocate codec context");
    case R::CodecParameters:
        return QStringLiteral("Could not copy codec parameters");
    case R::OpenCodec:
        return QStringLiteral("Could not open codec");
    case R::AllocResampler:
        return QStringLiteral("Could not allocate resampler");
    case R::InitResampler:
        return QStringLiteral("Could not initialize resampler");
    case R::Ok:
        break;
    }
    return {};
}

// Sample counts from a rate and a duration that may come from a broken header.
int64_t samplesFor(double seconds, int rate)
{
    const double n = seconds * double(rate);
    // Written as a negation so that NaN gives 0 as well. The cap below stays under the int64_t
    // maximum of about 9.2e18, so even infinity converts without overflow. 180 seconds at 44100 Hz
    // give 7938000.
    if (!(n >= 1.0))
        return 0;
    return int64_t(std::min(n, 4.0e18));
}

} // namespace

WaveformAnalyzer::WaveformAnalyzer(QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
}

WaveformAnalyzer::~WaveformAnalyzer()
{
    // Moved on before the wait, so a running job stops at its next check. The wait is bounded: a
    // job that outlasts it finds a null owner when it posts, and its own reference keeps Shared
    // alive.
    m_shared->generation.fetch_add(1);
    waitForJobs();
    QMutexLocker lock(&m_shared->ownerLock);
    m_shared->owner = nullptr;
}

bool WaveformAnalyzer::isBusy() const
{
    return m_shared->runningJobs.load() > 0;
}

void WaveformAnalyzer::waitForJobs() const
{
    // Gives up after kWaitNaps naps of kNapMs milliseconds, so a caller must not take its return
    // as proof that the jobs have ended.
    for (int i = 0; i < kWaitNaps && isBusy(); ++i)
        QThread::msleep(kNapMs);
}

void WaveformAnalyzer::start(const QString &path, int samplesPerPeak, const SilenceRequest &request)
{
    // The older job is told to stop before the wait; without the extra step the wait would last
    // until it finished by itself or the naps ran out.
    if (isBusy()) {
        m_shared->generation.fetch_add(1);
        waitForJobs();
    }
    // fetch_add returns the old value, hence the + 1. From generation 4, a start on a busy
    // analyzer goes to 5 above and gives the new job number 6.
    const int number = m_shared->generation.fetch_add(1) + 1;
    auto job = std::make_shared<Job>(m_shared, number);
    // Everything is captured by value and the analyzer itself not at all, so the task may outlive
    // it.
    PooledTask::start(QThreadPool::globalInstance(), [job, path, samplesPerPeak, request] {
        run(*job, path, samplesPerPeak, request);
        // Lowers the count without waiting for the closure's last copy to go. The job's final
        // posts may still be queued then, so isBusy() can be false before analysisComplete
        // arrives.
        job->finish();
    });
}

void WaveformAnalyzer::start(const QString &path, int samplesPerPeak)
{
    start(path, samplesPerPeak, SilenceRequest {});
}

void WaveformAnalyzer::start(
    const QString &path, double durationSeconds, double thresholdDb, int samplesPerPeak)
{
    start(path, samplesPerPeak, SilenceRequest { true, durationSeconds, thresholdDb });
}

void WaveformAnalyzer::cancel()
{
    // Results already queued carry the old number and are dropped on arrival, even when the wait
    // runs out.
    m_shared->generation.fetch_add(1);
    waitForJobs();
}

void WaveformAnalyzer::run(
    const Job &job, const QString &path, int samplesPerPeak, SilenceRequest request)
{
    MonoFloatDecoder decoder;
    const MonoFloatDecoder::OpenResult opened = decoder.open(path);
    if (opened != MonoFloatDecoder::OpenResult::Ok) {
        job.post([text = openFailureText(opened, path)](
                     WaveformAnalyzer *a) { emit a->analysisFailed(text); });
        return;
    }
    const double duration = decoder.duration();
    const int rate = decoder.sampleRate();

    QList<float> minPeaks;
    QList<float> maxPeaks;
    // Only an estimate from the header: it sizes the reservation and scales the progress, while
    // the peak lists grow with what is really decoded.
    const int64_t expected = samplesFor(duration, rate);
    // The cap of 2097152 entries keeps a huge claimed duration from reserving huge memory. 7938000
    // samples at 256 per peak reserve 31008.
    if (expected > 0 && samplesPerPeak > 0)
        minPeaks.reserve(qsizetype(std::min<int64_t>(expected / samplesPerPeak + 1, 1 << 21)));
    maxPeaks.reserve(minPeaks.capacity());
    // Blocks start from zero and not from their first sample, so a minimum is at most 0 and a
    // maximum at least 0: samples between 0.2 and 0.5 give 0 and 0.5.
    float blockMin = 0.0f;
    float blockMax = 0.0f;
    int blockCount = 0;

    const bool detect = request.enabled && rate > 0;
    StartEndDetector detector;
    if (detect)
        detector.init(request.durationSeconds, rate, request.thresholdDb);
    bool startReported = false;

    const int64_t progressStep = int64_t(rate) * 2;
    int64_t decodedTotal = 0;
    bool reading = true;

    auto handle = [&](const float *samples, int count) {
        for (int i = 0; i < count; ++i) {
            const float s = samples[i];
            blockMin = std::min(blockMin, s);
            blockMax = std::max(blockMax, s);
            if (++blockCount >= samplesPerPeak) {
                minPeaks.append(blockMin);
                maxPeaks.append(blockMax);
                blockMin = 0.0f;
                blockMax = 0.0f;
                blockCount = 0;
            }
        }
        if (detect) {
            detector.feed(samples, count);
            // Decided at the first loud sample or once the examined span has passed, so the start
            // can be told long before the file is decoded; the flag keeps it to one signal.
            if (!startReported && detector.isStartDecided()) {
                startReported = true;
                job.post([start = detector.startSeconds()](
                             WaveformAnalyzer *a) { emit a->silenceStartDetected(start); });
            }
        }
        // Posts when the total enters another two-second step. At 44100 Hz a step is 88200
        // samples, so going from 88000 to 89024 moves the quotient from 0 to 1 and posts once.
        // Samples drained after the last packet do not report.
        if (reading && expected >= 1 && progressStep > 0) {
            const int64_t before = decodedTotal;
            decodedTotal += count;
            if (decodedTotal / progressStep != before / progressStep) {
                const float fraction
                    = float(std::min(1.0, double(decodedTotal) / double(expected)));
                job.post([fraction](WaveformAnalyzer *a) { emit a->analysisProgress(fraction); });
            }
        }
    };

    bool stopped = false;
    while (!stopped && decoder.readPacket() != MonoFloatDecoder::Read::End) {
        // Checked for each packet and again after each frame, so a cancelled job ends soon and
        // posts no partial peaks.
        if (!job.isCurrent()) {
            stopped = true;
            break;
        }
        while (decoder.receiveFrame()) {
            decoder.convertFrame(handle);
            if (!job.isCurrent()) {
                stopped = true;
                break;
            }
        }
    }
    if (stopped)
        return;

    reading = false;
    // The end of the stream must be sent before the frames still held back can be drained, and
    // flush comes last, so the samples reach the callback in order.
    decoder.sendEndOfStream();
    while (decoder.receiveFrame())
        decoder.convertFrame(handle);
    decoder.flush(handle);
    // The last, shorter block gets a peak of its own: 1000 samples at 256 per peak make three full
    // blocks and one of 232.
    if (blockCount > 0) {
        minPeaks.append(blockMin);
        maxPeaks.append(blockMax);
    }
    if (!job.isCurrent())
        return;
    if (detect) {
        // Queued ahead of analysisComplete, so a receiver knows the silence edges by the time the
        // peaks arrive.
        const StartEndDetector::Result r = detector.result();
        job.post([r](WaveformAnalyzer *a) { emit a->silenceDetected(r.startEnd, r.endStart); });
    }
    job.post([minPeaks = std::move(minPeaks), maxPeaks = std::move(maxPeaks), duration](
                 WaveformAnalyzer *a) { emit a->analysisComplete(minPeaks, maxPeaks, duration); });
}

std::optional<StartEndDetector::Result> WaveformAnalyzer::scanStartEnd(
    const QString &path, double durationSeconds, double thresholdDb, const ScanProgress &progress)
{
    // Nothing to examine: the answer is an untrimmed span and the file is not opened. An empty
    // optional, in contrast, means that the file could not be decoded or that progress asked to
    // stop.
    if (durationSeconds <= 0.0)
        return StartEndDetector::Result { 0.0, durationSeconds };
    MonoFloatDecoder decoder;
    if (decoder.open(path) != MonoFloatDecoder::OpenResult::Ok || decoder.sampleRate() <= 0)
        return std::nullopt;
    StartEndDetector detector;
    detector.init(durationSeconds, decoder.sampleRate(), thresholdDb);
    bool stopped = false;
    auto handle = [&](const float *samples, int count) {
        // One convertFrame or flush may hand over several batches, so those after a stop are
        // ignored here.
        if (stopped || count < 1)
            return;
        detector.feed(samples, count);
        // Asked after each batch; a false answer ends the scan, and the unfinished result is
        // withheld below.
        if (progress && !progress(detector.progress()))
            stopped = true;
    };
    while (!stopped && decoder.readPacket() != MonoFloatDecoder::Read::End) {
        while (!stopped && decoder.receiveFrame())
            decoder.convertFrame(handle);
    }
    if (!stopped) {
        decoder.sendEndOfStream();
        while (!stopped && decoder.receiveFrame())
            decoder.convertFrame(handle);
        decoder.flush(handle);
    }
    if (stopped)
        return std::nullopt;
    return detector.result();
}
