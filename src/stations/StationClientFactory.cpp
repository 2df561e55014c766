/*
 * Turns saved encoder presets and server records into configured encoders and streaming clients,
 * without starting either. A caller first gets an encoder: the running audio graph gives its input
 * format and the preset its codec options. That encoder then goes into the client set-up, which
 * asks it for codec, output rate, channels and bit rate, so that both ends agree. Client set-up
 * picks a class by the record's numeric server type, and the settings are read afresh on each
 * call. When a call returns null, no half-built object is left behind for the caller to free.
 */
#include "StationClientFactory.h"

#include "audio/APBaseNode.h"
#include "audio/AudioProcessor.h"
#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"
#include "foundation/ActionErrorReporter.h"
#include "foundation/WindowPrompts.h"
#include "settings/SettingsManager.h"
#include "streaming/Icecast.h"
#include "streaming/OrvixSrtStreamer.h"
#include "streaming/RtmpStreamer.h"
#include "streaming/Shoutcast.h"

#include <QSslError>

// Keeps the pointers without owning them and uses them later without a null check, so the objects
// behind them have to outlive the last set-up call. The hooks are moved in.
StationClientFactory::StationClientFactory(SettingsManager *settings,
    ActionErrorReporter *actionErrors, LastError *errors, WindowPrompts *prompts, Hooks hooks,
    QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_actionErrors(actionErrors)
    , m_errors(errors)
    , m_prompts(prompts)
    , m_hooks(std::move(hooks))
{ }

// Works in three steps: the bus gives the name of a sink node, that sink gives the input format,
// and the preset gives the codec options. The first two steps come before the encoder is
// allocated, so their early returns have nothing to delete.
Encoder *StationClientFactory::setupEncoder(const QString &presetName, EncoderBus type)
{
    QString sinkName;
    if (type == EncoderBus::StreamingEncoder) {
        sinkName = QStringLiteral("streaming signal sink");
    } else if (type == EncoderBus::RecordingEncoder) {
        sinkName = QStringLiteral("recording signal sink");
    } else {
        // A bus that is neither of the two cannot be recovered from: it is logged, shown to the
        // user and ends the program. The null return still matters in case exitNow comes back.
        // This hook is called without a test, so it has to be set.
        m_errors->setLastError(
            ORVIX_METHOD + QStringLiteral("Invalid encoder type"), 11, LOG_CRITICAL);
        m_prompts->userMessage(WindowPrompts::Icon::Critical, tr("Error"),
            tr("ORVIX went into an unrecoverable state and will shutdown now."));
        m_hooks.exitNow(1);
        return nullptr;
    }

    APBaseNode *sink = nullptr;
    // This hook may be unset and may return null; both leave sink null and end in the same report
    // as a graph without the wanted node.
    if (AudioProcessor *processor = m_hooks.audioProcessor ? m_hooks.audioProcessor() : nullptr) {
        const QList<APBaseNode *> nodes = processor->nodes();
        // The first node with the name wins, and null entries in the list are skipped.
        for (APBaseNode *node : nodes) {
            if (node && node->getName() == sinkName) {
                sink = node;
                break;
            }
        }
    }
    // A missing sink and a sink without port 0 are handled as one case, since either way there is
    // no channel count to give the encoder.
    const APBaseNode::InputPort *port = sink ? sink->getInputPort(0) : nullptr;
    if (!port) {
        m_actionErrors->report(QStringLiteral("AUDIO NOT READY"), tr("Error"),
            QStringLiteral("Could not get input port 0 of sink node"));
        return nullptr;
    }
    // What the sink puts out is what the encoder takes in. The preset's own rate is the output
    // side: with a sink at 48000 and an MP3 preset at 44100, setSampleRate gets 48000 and
    // setMP3OutputSampleRate gets 44100.
    const int inputSampleRate = sink->getNodeParams().outSampleRate;
    const int channelCount = port->channelCount;

    // Points into the settings' own list rather than at a copy, so the list must not change until
    // the encoder is set up. The first preset with the name wins.
    const EncoderSettings *preset = nullptr;
    for (const EncoderSettings &candidate : std::as_const(m_settings->encoderSettingsList)) {
        if (candidate.name == presetName) {
            preset = &candidate;
            break;
        }
    }
    // An unknown preset name gives null with no report from here;
    // StationService::setupStreamerWidget reports a null encoder itself.
    if (!preset)
        return nullptr;

    auto *encoder = new Encoder(preset->codec);
    // Collects the setters' codes by OR, so it stays 0 only if each of them returned 0. Codes 0, 3
    // and 0 give 3, which is enough to fail below. A mix of several codes has no meaning of its
    // own, so it is tested against 0 and not passed on.
    int result = 0;
    switch (preset->codec) {
    case Encoder::MP3: {
        const auto &mp3 = preset->mp3;
        result |= encoder->setBitRate(mp3.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setMP3OutputSampleRate(mp3.sampleRate);
        result |= encoder->setMP3Quality(mp3.quality);
        result |= encoder->setMP3StereoMode(mp3.stereoMode);
        result |= encoder->setMP3BitRateMode(mp3.encodingMode);
        result |= encoder->setMP3VBRQuality(mp3.vbrQuality);
        result |= encoder->setMP3VBRMinBitRate(mp3.vbrMinBitRate);
        result |= encoder->setMP3VBRMaxBitRate(mp3.vbrMaxBitRate);
        result |= encoder->setMP3VBRForceMinBitRate(mp3.vbrForceMinBitRate);
        // An unticked filter leaves the choice to the library (0).
        result |= encoder->setMP3LowpassFreq(mp3.lowPassFreqActive ? int(mp3.lowPassFreq) : 0);
        result |= encoder->setMP3LowpassWidth(mp3.lowPassWidthActive ? int(mp3.lowPassWidth) : 0);
        result |= encoder->setMP3HighpassFreq(mp3.highPassFreqActive ? int(mp3.highPassFreq) : 0);
        result
            |= encoder->setMP3HighpassWidth(mp3.highPassWidthActive ? int(mp3.highPassWidth) : 0);
        break;
    }
    case Encoder::AAC: {
        const auto &aac = preset->aac;
        result |= encoder->setBitRate(aac.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setAACOutputSampleRate(aac.sampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setAACProfile(aac.profile);
        result |= encoder->setAACBitRateMode(aac.encodingMode);
        result |= encoder->setAACManualBandwidth(aac.manualBandwidth);
        result |= encoder->setAACEnableManualBandwidth(aac.enableManualBandwidth);
        result |= encoder->setAACAfterBurner(aac.afterburner);
        break;
    }
    case Encoder::VORBIS: {
        const auto &vorbis = preset->vorbis;
        result |= encoder->setBitRate(vorbis.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setVorbisOutputSampleRate(vorbis.sampleRate);
        result |= encoder->setVorbisBitRateMode(vorbis.encodingMode);
        result |= encoder->setVorbisVBRQuality(vorbis.vbrQuality);
        result |= encoder->setVorbisABRMinBitRate(vorbis.abrMinBitrate);
        result |= encoder->setVorbisABRMaxBitRate(vorbis.abrMaxBitrate);
        break;
    }
    // No output rate is passed on here, unlike for MP3, AAC and Vorbis. setupStreamerServer later
    // asks the encoder which rate it puts out.
    case Encoder::OPUS: {
        const auto &opus = preset->opus;
        result |= encoder->setBitRate(opus.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setOpusBitrateMode(opus.encodingMode);
        result |= encoder->setOpusQuality(opus.quality);
        result |= encoder->setOpusAudioType(opus.optimization);
        result |= encoder->setOpusBandwidth(opus.maxBandwidth);
        break;
    }
    case Encoder::FLAC: {
        const auto &flac = preset->flac;
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setFLACOutputSampleRate(flac.sampleRate);
        result |= encoder->setChannelCount(channelCount);
        // Any other bus has already returned above, so whatever is not streaming is the recording
        // bus here.
        result |= encoder->setFLACEncoderType(
            type == EncoderBus::StreamingEncoder ? FLACEncoder::Stream : FLACEncoder::File);
        // Any other depth leaves the encoder's own.
        if (flac.bitDepth == 0)
            result |= encoder->setFLACBitDepth(16);
        else if (flac.bitDepth == 1)
            result |= encoder->setFLACBitDepth(24);
        break;
    }
    case Encoder::WAV: {
        // The preset stores an index, not a number of bits: 0, 1 and 2 become 16, 24 and 32, as in
        // 2 * 8 + 16 = 32. Through the unsigned conversion a negative index turns into a huge
        // number, so the one comparison below catches both ends of the range.
        const unsigned index = unsigned(preset->wav.bitDepth);
        int depth = 16;
        if (index <= 2) {
            depth = int(index) * 8 + 16;
        } else {
            // A bad index is no reason to refuse the recording: depth keeps its 16, a warning is
            // logged and the set-up goes on.
            m_errors->setLastError(ORVIX_METHOD
                    + QStringLiteral("Invalid WAV bit depth: %1, using 16-bit instead")
                          .arg(preset->wav.bitDepth),
                13, LOG_WARNING);
        }
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setWAVBitDepth(depth);
        break;
    }
    default:
        m_actionErrors->report(QStringLiteral("ENCODER %1 HAS AN INVALID CODEC").arg(presetName),
            tr("Error"), tr("Encoder %1 contains invalid codec").arg(presetName));
        // The caller has not been given the encoder yet, so it has to be deleted here.
        delete encoder;
        return nullptr;
    }
    result |= encoder->setEncoderSoftwareName(QLatin1String(kSoftwareName));
    // One refused option discards the whole encoder, so a caller does not get one that silently
    // differs from its preset.
    if (result != 0) {
        m_actionErrors->report(
            QStringLiteral("ENCODER %1 COULD NOT BE INITIALIZED").arg(presetName), tr("Error"),
            tr("Encoder %1 could not be initialized").arg(presetName));
        delete encoder;
        return nullptr;
    }
    return encoder;
}

// Reads the stream's format from the encoder first, then finds the server record, then fills a
// client of the matching class. The encoder is called directly, so this has to happen before it
// moves to its own thread; setupStreamerWidget keeps that order and also calls init() beforehand.
Streamer *StationClientFactory::setupStreamerServer(const QString &serverName, Encoder *encoder)
{
    if (!encoder)
        return nullptr;
    const Encoder::Codec codec = encoder->codec();
    const bool isFlac = codec == Encoder::FLAC;
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;
    // This is the rate of the encoded stream, not that of the audio graph. The client has to
    // announce what it really sends.
    if (encoder->getOutputSampleRate(sampleRate) != Encoder::NoError) {
        m_errors->setLastError(
            ORVIX_METHOD + QStringLiteral("Failed to get output sample rate"), 4, LOG_CRITICAL);
        return nullptr;
    }
    if (encoder->getChannelCount(channels) != Encoder::NoError) {
        m_errors->setLastError(
            ORVIX_METHOD + QStringLiteral("Failed to get channel count"), 4, LOG_CRITICAL);
        return nullptr;
    }
    // FLAC has no bit rate: none is read and none set; the link hello says 0.
    if (!isFlac && encoder->getBitRate(bitRate) != Encoder::NoError) {
        m_errors->setLastError(
            ORVIX_METHOD + QStringLiteral("Failed to get bit rate"), 4, LOG_CRITICAL);
        return nullptr;
    }

    // A record with the right name but another server type is passed over and the search goes on.
    // If a type 3 and a type 1 record share a name, the type 1 record is taken, whatever their
    // order.
    const SettingsManager::ServerSettings *record = nullptr;
    for (const auto &candidate : std::as_const(m_settings->serverSettingsList)) {
        if (candidate.name != serverName)
            continue;
        const int kind = candidate.serverType;
        // These are the types that have a case in the switch below; a new type has to be added in
        // both places.
        if (kind == 1 || kind == 2 || kind == 4 || kind == 5) {
            record = &candidate;
            break;
        }
    }
    if (!record)
        return nullptr;

    const auto &stream = m_settings->streamSettings;
    const auto &security = m_settings->securitySettings;
    // Holds just the certificate errors the user chose to accept. The switch that ignores all of
    // them is handed over separately in the tls helper.
    QList<QSslError::SslError> tolerated;
    if (security.allowSelfSignedCertificates)
        tolerated << QSslError::SelfSignedCertificate;
    if (security.allowExpiredCertificates)
        tolerated << QSslError::CertificateExpired;
    if (security.allowHostnameMismatch)
        tolerated << QSslError::HostNameMismatch;
    // The setting is in seconds and the client takes milliseconds: 30 becomes 30000. With the
    // listener count hidden the interval is 0.
    const int listenerInterval
        = stream.showListenerCount ? stream.updateListenerCountInterval * 1000 : 0;
    const uint16_t port = uint16_t(record->port);

    // The two helpers take the Streamer base class so that several cases can share them. They
    // capture by reference, which works because they are called before this method returns; the
    // connected lambdas further down outlive it and capture by value.
    const auto reconnect = [&stream](Streamer *client) {
        client->setReconnectMode(ReconnectMode(stream.reconnectMode));
        client->setReconnectDelay(float(stream.reconnectDelay));
    };
    // Used for Icecast and Shoutcast alone. It also carries the user agent and the listener
    // interval, so the other two client classes get neither of those from here.
    const auto tls = [&](Streamer *client) {
        client->setAllowedSslErrors(tolerated);
        client->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
        client->setCaFileAndDirectory(security.caCertFile, security.caCertFolder);
        client->setUserAgent(QLatin1String(kSoftwareName));
        client->setUpdateListenerCountInterval(listenerInterval);
    };

    switch (record->serverType) {
    case 1: {
        auto *icecast = new Icecast(record->useEncryption);
        icecast->setAddress(record->address);
        icecast->setPort(port);
        icecast->setUser(record->user);
        icecast->setPassword(record->password);
        icecast->setIcyName(record->icyName);
        icecast->setIcyDescription(record->icyDescription);
        icecast->setIcyGenre(record->icyGenre);
        icecast->setIcyURL(record->icyURL);
        icecast->setIcyIsPublic(record->icyIsPublic);
        icecast->setMountpoint(record->mountpoint);
        icecast->setIcecastProtocol(record->icecastProtocol);
        icecast->setForceUTF8(m_settings->songUpdateSettings.forceUTF8);
        icecast->setUseICYMetadata(record->useICYMetadata);
        reconnect(icecast);
        // An empty custom value is not passed on, which leaves the client's own choice in place.
        if (!record->customListenersURL.isEmpty())
            icecast->setCustomListenersURL(record->customListenersURL);
        if (!record->customListenersMountpoint.isEmpty())
            icecast->setCustomListenersMountpoint(record->customListenersMountpoint);
        icecast->setCodec(codec);
        icecast->setChannelCount(channels);
        icecast->setSampleRate(sampleRate);
        if (!isFlac)
            icecast->setBitRate(bitRate);
        tls(icecast);
        return icecast;
    }
    case 2: {
        auto *shoutcast = new Shoutcast(record->useEncryption);
        shoutcast->setAddress(record->address);
        shoutcast->setPort(port);
        shoutcast->setUser(record->user);
        shoutcast->setPassword(record->password);
        // The record keeps the stream ID as text. "2" gives 2, while text that is not a decimal
        // number, such as "abc", gives 0.
        bool isNumber = false;
        const int streamId = record->streamID.toInt(&isNumber, 10);
        shoutcast->setStreamID(isNumber ? streamId : 0);
        shoutcast->setIcyName(record->icyName);
        shoutcast->setIcyDescription(record->icyDescription);
        shoutcast->setIcyGenre(record->icyGenre);
        shoutcast->setIcyURL(record->icyURL);
        shoutcast->setIcyIsPublic(record->icyIsPublic);
        shoutcast->setIcyIRC(record->icyIRC);
        shoutcast->setIcyICQ(record->icyICQ);
        shoutcast->setIcyAIM(record->icyAIM);
        if (!record->customListenersURL.isEmpty())
            shoutcast->setCustomListenersURL(record->customListenersURL);
        reconnect(shoutcast);
        shoutcast->setCodec(codec);
        if (!isFlac)
            shoutcast->setBitRate(bitRate);
        shoutcast->setChannelCount(channels);
        shoutcast->setSampleRate(sampleRate);
        tls(shoutcast);
        return shoutcast;
    }
    case 4: {
        auto *link = new OrvixSrtStreamer();
        link->setAddress(record->address);
        link->setPort(port);
        link->setCodec(codec);
        if (!isFlac)
            link->setBitRate(bitRate);
        link->setChannelCount(channels);
        link->setSampleRate(sampleRate);
        link->setName(record->name);
        reconnect(link);
        // Stays "unknown" for a codec without a case below, so the hello still carries some text.
        QString codecText = QStringLiteral("unknown");
        switch (codec) {
        case Encoder::MP3:
            codecText = QStringLiteral("mp3");
            break;
        case Encoder::AAC:
            codecText = QStringLiteral("aac");
            break;
        case Encoder::VORBIS:
            codecText = QStringLiteral("vorbis");
            break;
        case Encoder::OPUS:
            codecText = QStringLiteral("opus");
            break;
        case Encoder::FLAC:
            codecText = QStringLiteral("flac");
            break;
        default:
            break;
        }
        // The codec cannot change, and the encoder may be on its own thread
        // by then: the hello uses what was read here.
        const QString password = record->password;
        // Runs each time the signal is emitted, so a new connection after a loss sends its hello
        // as well. The values are copies, because record points into a settings list that may have
        // changed by then. As link is the sender, the connection disappears together with it.
        connect(link, &Streamer::streamEstablishedSignal, this,
            [link, codecText, bitRate, sampleRate, channels, password] {
                link->sendHello(codecText, bitRate, sampleRate, channels, password);
            });
        return link;
    }
    case 5: {
        auto *rtmp = new RtmpStreamer();
        rtmp->setAddress(record->address);
        rtmp->setPort(port);
        rtmp->setName(record->name);
        reconnect(rtmp);
        rtmp->setCodec(codec);
        rtmp->setChannelCount(channels);
        rtmp->setSampleRate(sampleRate);
        if (!isFlac)
            rtmp->setBitRate(bitRate);
        rtmp->setRtmpUrl(record->rtmpUrl);
        rtmp->setStreamKey(record->rtmpStreamKey);
        rtmp->setImageSource(record->rtmpImageSource);
        rtmp->setStillImagePath(record->rtmpStillImagePath);
        rtmp->setVideoParameters(record->rtmpVideoWidth, record->rtmpVideoHeight,
            record->rtmpVideoFps, record->rtmpVideoBitRate);
        // Connects each RTMP client to the one signal of this factory, so a single emit reaches
        // them all. Being queued, the image arrives from the event loop and not inside the emit.
        connect(this, &StationClientFactory::rtmpCoverArtChanged, rtmp,
            &RtmpStreamer::setCoverImage, Qt::QueuedConnection);
        // A client that just went on air shows the current cover at once.
        connect(rtmp, &Streamer::streamEstablishedSignal, this, [this] {
            // This hook may be left unset; the client then waits for the next rtmpCoverArtChanged.
            if (m_hooks.announceOnAirCover)
                m_hooks.announceOnAirCover();
        });
        return rtmp;
    }
    // The record search lets just types 1, 2, 4 and 5 through, so this is reached only if a type
    // is added there without a case here.
    default:
        return nullptr;
    }
}
