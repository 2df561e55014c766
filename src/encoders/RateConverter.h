#pragma once

#include <QString>

typedef struct SRC_STATE_tag SRC_STATE;

// libsamplerate converter of one codec encoder: medium-quality sinc, never
// told the end of the input, output area of one second at 96 kHz per channel.
// Lives on the encoder's thread, under the codec encoder's mutex; owned by it.
class RateConverter
{
public:
    static constexpr int kConverterType = 1; // SRC_SINC_MEDIUM_QUALITY
    static constexpr int kOutputFrames = 96000;
    // Input is cleaned of bad samples in slices of this many frames.
    static constexpr int kInputSliceFrames = 2048;

    RateConverter() = default;
    ~RateConverter();
    RateConverter(const RateConverter &) = delete;
    RateConverter &operator=(const RateConverter &) = delete;

    // Creates the converter for outRate / inRate; false with the library's text.
    bool create(int inRate, int outRate, int channels, QString &errorText);
    void release();
    bool isCreated() const { return m_state != nullptr; }
    double ratio() const { return m_ratio; }

    // Converts frames of interleaved input (samples that are not numbers enter
    // as silence, so the filter's history stays clean); output in outputBuffer(). Returns the
    // generated frames, or -1 with the library's text (also when the block would
    // not fit the output area).
    int process(const float *input, int frames, QString &errorText);
    const float *outputBuffer() const { return m_output; }

private:
    SRC_STATE *m_state = nullptr;
    float *m_output = nullptr;
    float *m_input = nullptr;
    int m_channels = 0;
    double m_ratio = 1.0;
};
