#pragma once

#include "streaming/Streamer.h"

#include <QByteArray>

// The smallest dialect, for tests of the base's own rules: it logs in with
// one line, takes an answer that begins with "OK" as accepted and anything
// else as refused (no reconnect, no signal), and can leave the judgement
// open (the state stays ParsingResponse). Test thread; owned by the test.
class ProbeDialect : public Streamer
{
public:
    explicit ProbeDialect(int serverType = 1)
        : Streamer(serverType, false)
    { }

    bool holdJudgement = false;
    int judgements = 0;
    QByteArray lastJudged;

protected:
    void streamConnectedSlot() override
    {
        if (m_stopRequested)
            return;
        setState(Connected);
        writeToStreamConnection("LOGIN\r\n\r\n");
    }

    void streamParseServerResponse() override
    {
        ++judgements;
        lastJudged = m_streamAnswer;
        if (holdJudgement)
            return;
        if (m_streamAnswer.startsWith("OK")) {
            setState(Streaming);
            emit streamEstablishedSignal();
            startFirstListenerPoll();
        } else {
            setState(ConnectionFailed);
        }
    }
};
