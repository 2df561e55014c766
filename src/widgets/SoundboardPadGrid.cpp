/*
 * Builds the pads inside their bank tabs and reaches them by bank and pad, by linear index or by
 * uid. The uid lookups walk the whole array, so a track held by several pads is updated on each of
 * them. Analysis fractions sit in a hash beside the pads; applyAnalysisProgress reads the pad's
 * uid, so it has to run after the pad was given its track.
 */
#include "SoundboardPadGrid.h"

#include "SoundboardButton.h"

#include <QGridLayout>

namespace {
constexpr int kGridSide = 4;
} // namespace

SoundboardPadGrid::SoundboardPadGrid(const std::array<QWidget *, kBankCount> &tabs)
{
    for (int bank = 0; bank < kBankCount; ++bank) {
        auto *grid = new QGridLayout(tabs[bank]);
        grid->setSpacing(2);
        grid->setContentsMargins(2, 2, 2, 2);
        for (int n = 0; n < kPadsPerBank; ++n) {
            auto *button = new SoundboardButton(tabs[bank]);
            button->setPadNumber(n + 1);
            // Filled row by row: n = 6 lands in row 1, column 2, and shows number 7.
            grid->addWidget(button, n / kGridSide, n % kGridSide);
            m_pads[size_t(bank * kPadsPerBank + n)] = button;
        }
    }
}

bool SoundboardPadGrid::inRange(int bank, int pad)
{
    return bank >= 0 && bank < kBankCount && pad >= 0 && pad < kPadsPerBank;
}

SoundboardButton *SoundboardPadGrid::pad(int bank, int pad) const
{
    return inRange(bank, pad) ? at(bank * kPadsPerBank + pad) : nullptr;
}

QList<int> SoundboardPadGrid::assignedUids() const
{
    QList<int> uids;
    for (SoundboardButton *button : m_pads)
        if (button->uid() > 0 && !uids.contains(button->uid()))
            uids.append(button->uid());
    return uids;
}

QList<int> SoundboardPadGrid::padUids() const
{
    QList<int> uids;
    uids.reserve(kPadCount);
    for (SoundboardButton *button : m_pads)
        uids.append(button->uid());
    return uids;
}

bool SoundboardPadGrid::updateMetadata(int uid, const QString &title, double duration)
{
    // Empty pads report uid 0, so letting 0 through would write a title to them.
    if (uid <= 0)
        return false;
    bool any = false;
    for (SoundboardButton *button : m_pads) {
        if (button->uid() == uid) {
            button->updateMetadata(title, duration);
            any = true;
        }
    }
    return any;
}

void SoundboardPadGrid::applyAnalysisProgress(SoundboardButton *button) const
{
    const auto it = m_analysisProgress.constFind(button->uid());
    if (button->uid() > 0 && it != m_analysisProgress.constEnd())
        button->setAnalysisProgress(it.value());
}

void SoundboardPadGrid::setAnalysisProgress(int uid, double fraction)
{
    if (uid <= 0)
        return;
    m_analysisProgress.insert(uid, fraction);
    for (SoundboardButton *button : m_pads)
        if (button->uid() == uid)
            button->setAnalysisProgress(fraction);
}

void SoundboardPadGrid::clearAnalysisProgress(int uid)
{
    // With no stored fraction the pads are left untouched.
    if (!m_analysisProgress.remove(uid))
        return;
    for (SoundboardButton *button : m_pads)
        if (button->uid() == uid)
            button->setAnalysisProgress();
}

void SoundboardPadGrid::clearAllAnalysisProgress()
{
    // Works on a copy of the keys, because clearAnalysisProgress removes entries from the hash
    // during the loop.
    const QList<int> uids = m_analysisProgress.keys();
    for (int uid : uids)
        clearAnalysisProgress(uid);
}
