#pragma once

#include <vector>

// Programme loudness after ITU-R BS.1770 / EBU R128: momentary (~400 ms),
// short-term (~3 s) and gated integrated loudness of the first two channels.
// Each process() call is one window entry. Not synchronised: a meter belongs
// to one thread (a meter analysis's on the GUI thread, the file
// measurement's on its worker); its owner holds it by value or unique_ptr.
class LoudnessMeter
{
public:
    static constexpr float kFloorLufs = -70.0f;
    static constexpr int kMomentaryCapacity = 81;
    static constexpr int kShortTermCapacity = 601;

    LoudnessMeter();

    void setSampleRate(int rate);
    void reset();
    void process(const float *samples, int channels, int frames);

    float momentaryLoudness() const;
    float shortTermLoudness() const;
    float integratedLoudness() const;

    int sampleRate() const { return m_sampleRate; }
    int momentaryCount() const { return m_momentary.count; }
    int shortTermCount() const { return m_shortTerm.count; }
    int gatingBlockCount() const { return int(m_gatingBlocks.size()); }

private:
    struct Stage
    {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };
    struct Entry
    {
        double sum = 0.0;
        int frames = 0;
    };
    struct Window
    {
        std::vector<Entry> entries;
        int writeIndex = 0;
        int count = 0;
        int capacity = 0;
    };

    void designFilters();
    static void push(Window &window, const Entry &entry, double limitFrames);
    static float windowLoudness(const Window &window);
    static double windowMeanSquare(const Window &window);

    int m_sampleRate = 0;
    Stage m_stage1;
    Stage m_stage2;
    // z1, z2 of stage 1 for channels 0 and 1, then of stage 2.
    double m_state[8] = {};
    Window m_momentary;
    Window m_shortTerm;
    int m_blockStep = 0;
    int m_accumulator = 0;
    // Frames since the reset, counted up to the first full 400 ms.
    long long m_framesSeen = 0;
    std::vector<double> m_gatingBlocks;
};

// Loudness of a mean square: 10·log10(ms) − 0.691, never below the −70 floor.
double loudnessOfMeanSquare(double meanSquare);
