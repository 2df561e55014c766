// The live session's deterministic input: a JACK client with two output
// ports playing a fixed, music-like signal (a slowly swelling chord over
// low-passed noise from a fixed seed), the same samples on every run.
//   live_session_feeder NAME            plays until SIGTERM/SIGINT
//   live_session_feeder --dump SECONDS  writes the same signal as s16le
//                                       stereo 48 kHz to stdout
#include <jack/jack.h>

#include <math.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// Generates a stereo signal one frame at a time from a small state, and delivers it to JACK or to
// stdout. signalInit has to run before signalNext, which divides by the rate and moves the frame
// counter, noise seed and filter memories on together. Live, the JACK callback draws frames from
// the one global state while main sleeps until a signal handler sets the stop flag. The dump runs
// the same generator over a state of its own and converts to 16 bits.
typedef struct {
    uint64_t index;
    uint32_t seed;
    double lowL, lowR;
    double rate;
} Signal;

static const double kTones[] = { 220.0, 277.18, 329.63, 440.0, 554.37 };
#define TONES (sizeof kTones / sizeof kTones[0])

static void signalInit(Signal *s, double rate)
{
    memset(s, 0, sizeof *s);
    s->seed = 0x1234567u;
    s->rate = rate;
}

static double noise(Signal *s)
{
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. Read as signed and
    // divided by 2^31, the seed gives values from -1.0 up to just under 1.0.
    s->seed = s->seed * 1664525u + 1013904223u;
    return (double)(int32_t)s->seed / 2147483648.0;
}

static void signalNext(Signal *s, float *left, float *right)
{
    const double t = (double)s->index / s->rate;
    double l = 0.0, r = 0.0;
    for (unsigned i = 0; i < TONES; ++i) {
        // Each tone swells between 0 and 1 at its own pace, from 0.13 Hz for the first to 0.41 Hz
        // for the last.
        const double swell = 0.5 + 0.5 * sin(2.0 * M_PI * (0.13 + 0.07 * i) * t + i);
        const double v = swell * sin(2.0 * M_PI * kTones[i] * t);
        // Even tones lean left, odd ones right. The left sum is at most 3 * 1.0 + 2 * 0.6 = 4.2;
        // times 0.09, plus at most 0.5 of noise, that stays below 0.88.
        l += v * (i % 2 ? 0.6 : 1.0);
        r += v * (i % 2 ? 1.0 : 0.6);
    }
    // Two one-pole low-passes give the noise a falling spectrum, as music has.
    s->lowL += 0.08 * (noise(s) - s->lowL);
    // Both channels draw from one noise sequence, left first; swapping the draws would change the
    // samples.
    s->lowR += 0.08 * (noise(s) - s->lowR);
    *left = (float)(0.09 * l + 0.5 * s->lowL);
    *right = (float)(0.09 * r + 0.5 * s->lowR);
    ++s->index;
}

static Signal g_signal;
static jack_port_t *g_out[2];
static volatile sig_atomic_t g_stop = 0;

// JACK calls this on its own thread, so it only computes: no allocation, locks or I/O.
static int process(jack_nframes_t frames, void *arg)
{
    (void)arg;
    float *left = jack_port_get_buffer(g_out[0], frames);
    float *right = jack_port_get_buffer(g_out[1], frames);
    for (jack_nframes_t i = 0; i < frames; ++i)
        signalNext(&g_signal, &left[i], &right[i]);
    return 0;
}

static void onSignal(int sig)
{
    (void)sig;
    g_stop = 1;
}

static int dump(double seconds)
{
    Signal s;
    signalInit(&s, 48000.0);
    const uint64_t frames = (uint64_t)(seconds * 48000.0);
    int16_t block[2 * 4800];
    for (uint64_t done = 0; done < frames;) {
        // The last block may be short: 7200 frames go out as 4800 and then 2400.
        const unsigned n = frames - done < 4800 ? (unsigned)(frames - done) : 4800;
        for (unsigned i = 0; i < n; ++i) {
            float l, r;
            signalNext(&s, &l, &r);
            block[2 * i] = (int16_t)lrint(fmax(-1.0, fmin(1.0, l)) * 32767.0);
            block[2 * i + 1] = (int16_t)lrint(fmax(-1.0, fmin(1.0, r)) * 32767.0);
        }
        // An item is one stereo frame of 4 bytes, so the result compares directly with n.
        if (fwrite(block, 4, n, stdout) != n)
            return 1;
        done += n;
    }
    // Buffered samples can still fail to be written here, so the flush decides the exit code.
    return fflush(stdout) == 0 ? 0 : 1;
}

int main(int argc, char **argv)
{
    if (argc == 3 && strcmp(argv[1], "--dump") == 0)
        return dump(atof(argv[2]));
    if (argc != 2) {
        fprintf(stderr, "usage: live_session_feeder NAME | --dump SECONDS\n");
        return 2;
    }
    jack_status_t status;
    jack_client_t *client = jack_client_open(argv[1], JackNoStartServer, &status);
    if (!client) {
        fprintf(stderr, "live_session_feeder: no JACK server (status 0x%x)\n", (unsigned)status);
        return 1;
    }
    signalInit(&g_signal, (double)jack_get_sample_rate(client));
    g_out[0] = jack_port_register(client, "out_1", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    g_out[1] = jack_port_register(client, "out_2", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    // The ports and the callback must be in place before activation, since process may run from
    // then on.
    if (!g_out[0] || !g_out[1] || jack_set_process_callback(client, process, NULL) != 0
        || jack_activate(client) != 0) {
        fprintf(stderr, "live_session_feeder: cannot set up the JACK client\n");
        return 1;
    }
    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    while (!g_stop)
        pause();
    jack_deactivate(client);
    jack_client_close(client);
    return 0;
}
