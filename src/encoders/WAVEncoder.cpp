/*
 * Turns float samples into little-endian integer PCM of 16, 24 or 32 bits and builds the 44-byte
 * header that describes it. encode writes only while the state is 1, which init sets once it has
 * accepted the bit depth. buildHeader reads nothing but config, so it works in any state.
 */
#include "encoders/WAVEncoder.h"

#include "foundation/FiniteSamples.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Shifting makes the byte order independent of the machine. Bytes above the requested count are
// dropped, so a negative number cast to quint64 keeps its two's complement form: -2 in 3 bytes
// becomes FE FF FF.
void putLe(char *dst, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        dst[i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

WAVEncoder::WAVEncoder(QObject *parent)
    : QObject(parent)
{
    qDebug() << "WAVEncoder constructor called";
}

WAVEncoder::~WAVEncoder()
{
    qDebug() << "WAVEncoder destructor called";
}

int WAVEncoder::init()
{
    const int depth = config.bitDepth;
    if (depth != 16 && depth != 24 && depth != 32) {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid bit depth: %1").arg(depth),
            InvalidBitDepth, LOG_CRITICAL);
        return InvalidBitDepth;
    }
    m_state = 1;
    return NoError;
}

int WAVEncoder::reInit()
{
    // Cleared first, so that a depth init rejects leaves the encoder inactive.
    m_state = 0;
    return init();
}

int WAVEncoder::close()
{
    m_state = 0;
    return NoError;
}

int WAVEncoder::getInputSampleRate(int &rate)
{
    rate = config.sampleRate;
    return NoError;
}

int WAVEncoder::getOutputSampleRate(int &rate)
{
    rate = config.sampleRate;
    return NoError;
}

int WAVEncoder::getChannelCount(int &count)
{
    count = config.channelCount;
    return NoError;
}

int WAVEncoder::getState()
{
    return m_state;
}

void WAVEncoder::setState(int state)
{
    m_state = state;
}

int WAVEncoder::encode(float *samples, char *out, int frameCount, int encBufSize)
{
    if (m_state != 1) {
        setLastError(ORVIX_METHOD + "Encoder is not active", NotActive, LOG_CRITICAL);
        return 0;
    }
    if (frameCount <= 0 || !samples || !out)
        return 0;
    const int depth = config.bitDepth;
    const int bytesPerSample = depth / 8;
    // Widened before multiplying, so a large frameCount cannot overflow int. 1024 stereo frames at
    // 24 bits give 2048 samples and 6144 bytes.
    const qint64 sampleCount = qint64(frameCount) * config.channelCount;
    const qint64 byteCount = sampleCount * bytesPerSample;
    // Checked before the first write: a call converts all its frames or none.
    if (encBufSize < byteCount) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Encode buffer too small: need %1 but have %2")
                      .arg(byteCount)
                      .arg(encBufSize),
            BufferTooSmall, LOG_CRITICAL);
        return 0;
    }
    char *dst = out;
    for (qint64 i = 0; i < sampleCount; ++i) {
        const float x = FiniteSamples::forCodec(samples[i]);
        double value;
        if (depth == 16) {
            // The two signs scale differently because the integer range is uneven: 1.0 gives 32767
            // and -1.0 gives -32768. Louder input is clamped to these ends. 0.5 gives 16383.5,
            // which rounds away from zero to 16384.
            value = x > 0 ? std::min(double(x * 32767.0f), 32767.0)
                          : std::max(double(x * 32768.0f), -32768.0);
        } else if (depth == 24) {
            value = x > 0 ? std::min(double(x * 8388607.0f), 8388607.0)
                          : std::max(double(x * 8388608.0f), -8388608.0);
        } else {
            // Computed in double, since a float cannot hold 2147483647 and would round it up to
            // 2147483648, one past the largest sample.
            value = x > 0 ? std::min(double(x) * 2147483647.0, 2147483647.0)
                          : std::max(double(x) * 2147483648.0, -2147483648.0);
        }
        const qint64 v = qint64(std::round(value));
        putLe(dst, quint64(v), bytesPerSample);
        dst += bytesPerSample;
    }
    return int(byteCount);
}

QByteArray WAVEncoder::buildHeader(quint64 totalSize) const
{
    QByteArray header(44, '\0');
    char *h = header.data();
    const quint64 capped = std::min<quint64>(totalSize, 4294967295ULL);
    // totalSize counts the header too: 1044 bytes give a RIFF size of 1036 and a data size of
    // 1000. Below 44 both are 0, as the subtraction would wrap. The fields have 32 bits, so larger
    // totals are capped.
    const quint32 riffSize = totalSize < 44 ? 0 : quint32(capped - 8);
    const quint32 dataSize = totalSize < 44 ? 0 : quint32(capped - 44);
    const quint16 channels = quint16(config.channelCount);
    const quint16 bits = quint16(config.bitDepth);
    const quint16 blockAlign = quint16((config.channelCount * config.bitDepth) / 8);
    // Stereo at 16 bits and 48000 Hz: 4 bytes a frame, 192000 bytes a second.
    const quint32 byteRate = quint32(config.sampleRate) * blockAlign;
    std::memcpy(h, "RIFF", 4);
    putLe(h + 4, riffSize, 4);
    std::memcpy(h + 8, "WAVE", 4);
    std::memcpy(h + 12, "fmt ", 4);
    putLe(h + 16, 16, 4);
    // Format tag 1 is integer PCM, which holds for the 32-bit depth as well.
    putLe(h + 20, 1, 2);
    putLe(h + 22, channels, 2);
    putLe(h + 24, quint32(config.sampleRate), 4);
    putLe(h + 28, byteRate, 4);
    putLe(h + 32, blockAlign, 2);
    putLe(h + 34, bits, 2);
    std::memcpy(h + 36, "data", 4);
    putLe(h + 40, dataSize, 4);
    return header;
}
