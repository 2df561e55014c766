#include "encoders/RateConverter.h"

#include <samplerate.h>

#include <cmath>
#include <new>

RateConverter::~RateConverter()
{
    release();
}

bool RateConverter::create(int inRate, int outRate, int channels, QString &errorText)
{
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
    if (!m_output) {
        src_delete(m_state);
        m_state = nullptr;
        errorText = QStringLiteral("out of memory");
        return false;
    }
    m_channels = channels;
    m_ratio = double(outRate) / double(inRate);
    return true;
}

void RateConverter::release()
{
    if (m_state)
        src_delete(m_state);
    m_state = nullptr;
    delete[] m_output;
    m_output = nullptr;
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
    if (capacity > kOutputFrames) {
        errorText = QStringLiteral("block of %1 frames is too large for the converter").arg(frames);
        return -1;
    }
    SRC_DATA data {};
    data.data_in = input;
    data.input_frames = frames;
    data.data_out = m_output;
    data.output_frames = capacity;
    data.end_of_input = 0;
    data.src_ratio = m_ratio;
    const int error = src_process(m_state, &data);
    if (error != 0) {
        errorText = QString::fromUtf8(src_strerror(error));
        return -1;
    }
    return int(data.output_frames_gen);
}
