#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <array>

class QWidget;
class SoundboardButton;

// The sound board's 64 pads, four banks of a 4 x 4 grid each, addressed by
// bank and pad or by the linear index bank x 16 + pad, and the analysis
// progress of the tracks they hold, kept by uid so that a pad given a track
// later shows it too. GUI thread; owned by the sound board, the pads by their
// bank tabs.
class SoundboardPadGrid
{
public:
    static constexpr int kBankCount = 4;
    static constexpr int kPadsPerBank = 16;
    static constexpr int kPadCount = kBankCount * kPadsPerBank;

    // Fills each tab with its grid of new pads, numbered 1 to 16.
    explicit SoundboardPadGrid(const std::array<QWidget *, kBankCount> &tabs);

    static bool inRange(int bank, int pad);
    SoundboardButton *at(int index) const { return m_pads[size_t(index)]; }
    // Null out of range.
    SoundboardButton *pad(int bank, int pad) const;
    const std::array<SoundboardButton *, kPadCount> &pads() const { return m_pads; }

    // Distinct uids above 0, bank-major, first occurrence kept.
    QList<int> assignedUids() const;
    // All 64, 0 for an empty pad.
    QList<int> padUids() const;
    bool updateMetadata(int uid, const QString &title, double duration);

    void applyAnalysisProgress(SoundboardButton *button) const;
    void setAnalysisProgress(int uid, double fraction);
    void clearAnalysisProgress(int uid);
    void clearAllAnalysisProgress();

private:
    std::array<SoundboardButton *, kPadCount> m_pads {};
    QHash<int, double> m_analysisProgress;
};
