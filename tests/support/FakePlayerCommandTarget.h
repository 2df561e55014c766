/*
 * Answers the remote commands with fixed values and records many of them as one line of text, the
 * method name followed by its arguments. The setters only write to the log: after setDeckCue(0,
 * true), isDeckCueActive(0) is still false. A test therefore checks what was called through the
 * log, not through the getters. padResult is the one answer a test can change.
 */
#pragma once

#include "remote/PlayerCommandTarget.h"

#include <QStringList>

// A player for the remote commands without a window: no decks, no sound
// board, no show; each action is written to the log it was given. GUI
// thread; owned by the test (or its FakeCommandTarget).
class FakePlayerCommandTarget : public PlayerCommandTarget
{
public:
    // The log is borrowed and used without a null check, so it must exist and outlive this object.
    explicit FakePlayerCommandTarget(QStringList *log) : m_log(log) {}

    // What triggerPad answers (0 played, 1 empty, 2 being analysed).
    int padResult = 0;

    // Code under test gets null for both decks and the sound board, and has to cope with that.
    Deck *deckA() const override { return nullptr; }
    Deck *deckB() const override { return nullptr; }
    Soundboard *soundboard() const override { return nullptr; }
    // The deck is left out of the entry, so the log can't tell which one was meant.
    void playDeck(Deck *) override { note(QStringLiteral("playDeck")); }
    bool isDeckCueActive(int) const override { return false; }
    void setDeckCue(int deckIndex, bool on) override
    {
        // A bool is written as a number: deck 0 switched on gives "setDeckCue 0 1".
        note(QStringLiteral("setDeckCue %1 %2").arg(deckIndex).arg(on));
    }
    // Returns an empty string and leaves no log entry, unlike loadPad().
    QString loadDeck(Deck *, int) override { return {}; }
    QString loadPad(int bank, int pad, int uid) override
    {
        note(QStringLiteral("loadPad %1 %2 %3").arg(bank).arg(pad).arg(uid));
        return {};
    }
    int triggerPad(int bank, int pad) override
    {
        note(QStringLiteral("triggerPad %1 %2").arg(bank).arg(pad));
        // The call is logged whatever padResult says, so an empty pad still leaves its entry.
        return padResult;
    }
    void stopSoundboard() override { note(QStringLiteral("stopSoundboard")); }
    bool isSoundboardOnAir() const override { return false; }
    void setSoundboardOnAir(bool on) override
    {
        note(QStringLiteral("setSoundboardOnAir %1").arg(on));
    }
    bool isSoundboardCueActive() const override { return false; }
    void setSoundboardCue(bool on) override { note(QStringLiteral("setSoundboardCue %1").arg(on)); }
    int playingPadUid() const override { return 0; }

    void startShowPlayback() override { note(QStringLiteral("startShowPlayback")); }
    void stopShowPlayback() override { note(QStringLiteral("stopShowPlayback")); }
    bool isShowPlaying() const override { return false; }
    bool isShowPaused() const override { return false; }
    bool isPauseAfterTrackArmed() const override { return false; }
    // Row -1 goes with the empty show name below: no row is current.
    int currentShowRow() const override { return -1; }
    QString currentShowName() const override { return {}; }
    // This and togglePauseAfterTrack() answer false without a log entry, so a test can't see from
    // the log that they were called.
    bool nextShowTrack() override { return false; }
    bool togglePauseAfterTrack() override { return false; }
    int crossfaderPercent() const override { return 0; }
    void setCrossfaderPercent(int percent) override
    {
        note(QStringLiteral("setCrossfaderPercent %1").arg(percent));
    }
    void setAutoCrossfadeMode(int index) override
    {
        note(QStringLiteral("setAutoCrossfadeMode %1").arg(index));
    }
    // The two limits are fixed at 1 and 30 seconds for callers that check a duration against them.
    double crossfadeDurationMinimum() const override { return 1.0; }
    double crossfadeDurationMaximum() const override { return 30.0; }
    void setCrossfadeDuration(double seconds) override
    {
        // The value is logged as it came, without applying the limits above, so 45 gives
        // "setCrossfadeDuration 45".
        note(QStringLiteral("setCrossfadeDuration %1").arg(seconds));
    }
    void setShowOrder(int index) override { note(QStringLiteral("setShowOrder %1").arg(index)); }
    void setShowEndAction(int index) override
    {
        note(QStringLiteral("setShowEndAction %1").arg(index));
    }
    QJsonObject showListPageJson(int, int) const override { return {}; }
    QJsonObject soundboardJson() const override { return {}; }
    QJsonObject libraryPageJson(int offset, int count, const QString &, int sortKey,
                                bool descending) override
    {
        // The text argument is not logged. Offset 0, count 50, sort key 2, descending gives
        // "libraryPageJson 0 50 2 1".
        note(QStringLiteral("libraryPageJson %1 %2 %3 %4")
                 .arg(offset)
                 .arg(count)
                 .arg(sortKey)
                 .arg(descending));
        return {};
    }
    QJsonObject showsJson() const override { return {}; }
    QString addToShow(int, int) override { return {}; }
    // The QString pointer is left untouched, so the caller's string keeps its earlier value.
    QJsonObject addTracksToShow(const QList<int> &, int, QString *) override { return {}; }
    QString removeFromShow(const QList<QPair<int, int>> &) override { return {}; }
    QString loadShow(const QString &, bool) override { return {}; }

private:
    // Can be const because only the list behind the pointer changes.
    void note(const QString &call) const { m_log->append(call); }

    QStringList *m_log;
};
