// The idle benchmark's device floor: what the audio device alone costs a
// process on this machine. It opens the same input ORVIX opens when idle
// (PortAudio's JACK device "system", stereo float, 1024-frame buffers),
// does nothing with the blocks, and runs until SIGTERM/SIGINT.
//   idle_device_floor RATE FRAMES
#include <portaudio.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static volatile sig_atomic_t stopping = 0;

static void onSignal(int sig)
{
    (void)sig;
    stopping = 1;
}

static int callback(const void *in, void *out, unsigned long frames,
                    const PaStreamCallbackTimeInfo *time, PaStreamCallbackFlags flags, void *user)
{
    (void)in; (void)out; (void)frames; (void)time; (void)flags; (void)user;
    return paContinue;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: idle_device_floor RATE FRAMES\n");
        return 2;
    }
    const double rate = atof(argv[1]);
    const unsigned long frames = strtoul(argv[2], NULL, 10);
    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    if (Pa_Initialize() != paNoError)
        return 1;
    const PaHostApiIndex jack = Pa_HostApiTypeIdToHostApiIndex(paJACK);
    PaDeviceIndex device = paNoDevice;
    for (PaDeviceIndex i = 0; jack >= 0 && i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo *info = Pa_GetDeviceInfo(i);
        if (info->hostApi == jack && info->maxInputChannels >= 2 && strcmp(info->name, "system") == 0)
            device = i;
    }
    if (device == paNoDevice) {
        fprintf(stderr, "no JACK device \"system\" with two inputs\n");
        Pa_Terminate();
        return 1;
    }
    PaStreamParameters input;
    memset(&input, 0, sizeof input);
    input.device = device;
    input.channelCount = 2;
    input.sampleFormat = paFloat32;
    input.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowInputLatency;
    PaStream *stream = NULL;
    PaError e = Pa_OpenStream(&stream, &input, NULL, rate, frames, paNoFlag, callback, NULL);
    if (e == paNoError)
        e = Pa_StartStream(stream);
    if (e != paNoError) {
        fprintf(stderr, "PortAudio: %s\n", Pa_GetErrorText(e));
        Pa_Terminate();
        return 1;
    }
    printf("running\n");
    fflush(stdout);
    while (!stopping)
        pause();
    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    Pa_Terminate();
    return 0;
}
