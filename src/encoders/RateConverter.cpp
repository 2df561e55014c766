/*
 * Resamples interleaved float audio between two fixed rates with libsamplerate. create allocates
 * the library state and two work buffers, process copies each block through the input buffer in
 * slices and gathers the result in the output buffer, and release frees all three. The filter
 * state carries over between process calls, so consecutive blocks join without a break, and each
 * successful call overwrites the previous output.
 */
#include "encoders/RateConverter.h"

#include "foundation/FiniteSamples.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <new>

RateConverter::~RateConverter()
{
    release();
}

bool RateConverter::create(int inRate, int outRate, int channels, QString &errorText)
{
    // Dropping any earlier converter first lets create be called again for new rates; after a
    // failure nothing is left allocated and isCreated() is false.
    release();
    if (inRate <= 0 || outRate <= 0 || channels <= 0) {
        errorText = QStringLiteral("invalid rate or channel count");
        return false;
    }
    int error = 0;
    m_state = src_new(kConverterType, channels, &error);
    if (!m_state) {
        errorText = QString::fromUtf8(src_strerror(error));
        return false;
    }
    m_output = new (std::nothrow) float[size_t(channels) * kOutputFrames];
    m_input = new (std::nothrow) float[size_t(channels) * kInputSliceFrames];
    if (!m_output || !m_input) {
        delete[] m_output;
        m_output = nullptr;
        delete[] m_input;
        m_input = nullptr;
        src_delete(m_state);
        m_state = nullptr;
        errorText = QStringLiteral("out of memory");
        return false;
    }
    m_channels = channels;
    m_ratio = double(outRate) / double(inRate);
    return true;
}

// Nulling each pointer makes a repeated release harmless, including the one from the destructor. A
// pointer obtained from outputBuffer() is dangling afterwards.
void RateConverter::release()
{
    if (m_state)
        src_delete(m_state);
    m_state = nullptr;
    delete[] m_output;
    m_output = nullptr;
    delete[] m_input;
    m_input = nullptr;
}

int RateConverter::process(const float *input, int frames, QString &errorText)
{
    if (!m_state) {
        errorText = QStringLiteral("converter not created");
        return -1;
    }
    // A few frames of head room: the sinc converter may give one frame more than
    // frames x ratio, and input it cannot place would be lost.
    const long capacity = long(double(frames) * m_ratio) + 16;
    // At 44100 to 48000, 1024 frames give 1114 + 16 = 1130 frames of capacity. The check keeps
    // that within m_output, which holds kOutputFrames frames per channel.
    if (capacity > kOutputFrames) {
        errorText = QStringLiteral("block of %1 frames is too large for the converter").arg(frames);
        return -1;
    }
    // The caller's block is shared with other encoders, so it is cleaned in a
    // copy; the converter is a stream, slices give what one call would.
    long generated = 0;
    // A block of 5000 frames runs as slices of 2048, 2048 and 904, each writing behind the frames
    // already generated.
    for (int done = 0; done < frames;) {
        const int slice = std::min(kInputSliceFrames, frames - done);
        const size_t samples = size_t(slice) * size_t(m_channels);
        std::copy_n(input + size_t(done) * size_t(m_channels), samples, m_input);
        FiniteSamples::sanitize(m_input, samples);
        SRC_DATA data {};
        data.data_in = m_input;
        data.input_frames = slice;
        data.data_out = m_output + size_t(generated) * size_t(m_channels);
        data.output_frames = capacity - generated;
        data.end_of_input = 0;
        data.src_ratio = m_ratio;
        const int error = src_process(m_state, &data);
        if (error != 0) {
            errorText = QString::fromUtf8(src_strerror(error));
            return -1;
        }
        generated += data.output_frames_gen;
        done += slice;
    }
    return int(generated);
}
