#pragma once

#include "encoders/EncoderBus.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class ActionErrorReporter;
class AudioProcessor;
class Encoder;
class LastError;
class SettingsManager;
class Streamer;
class WindowPrompts;

// Makes a station's or the recording's encoder from its preset and a
// station's server client from its server record, both set up but not
// started. GUI thread; owned by the station service.
class StationClientFactory : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kSoftwareName = "ORVIX 1.5.0";

    struct Hooks
    {
        // The running graph whose bus sinks give the encoder its input format.
        std::function<AudioProcessor *()> audioProcessor;
        // An RTMP client went on air: the current cover goes out again.
        std::function<void()> announceOnAirCover;
        // The program cannot go on (an encoder for no known bus).
        std::function<void(int code)> exitNow;
    };

    // Errors of the window's own go to errors; messages go through prompts.
    StationClientFactory(SettingsManager *settings, ActionErrorReporter *actionErrors,
        LastError *errors, WindowPrompts *prompts, Hooks hooks, QObject *parent = nullptr);

    // An encoder made from the named preset for one bus, not yet initialised;
    // null (reported) when it cannot be made. The caller owns it.
    Encoder *setupEncoder(const QString &presetName, EncoderBus type);
    // The server client of the named server record for the station's encoder;
    // null when there is none. The caller owns it.
    Streamer *setupStreamerServer(const QString &serverName, Encoder *encoder);

signals:
    // The cover the RTMP clients show.
    void rtmpCoverArtChanged(const QImage &cover);

private:
    SettingsManager *m_settings;
    ActionErrorReporter *m_actionErrors;
    LastError *m_errors;
    WindowPrompts *m_prompts;
    Hooks m_hooks;
};
