#pragma once

// Asks whether a JACK server answers, for the recovery that waits for a
// server gone away to come back: a client without ports joins it and leaves
// at once, so nothing of the server stays mapped between two looks. Never
// starts a server. GUI thread.
class JackServerWatch
{
public:
    JackServerWatch() = delete;

    // Whether a server answers now. The caller has closed its clients of a
    // server that went away first: libjack would attach this one to what
    // they still hold.
    static bool serverAnswers();
};
