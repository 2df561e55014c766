#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// How a cue is used. Stored by its key text; the numbers are the program's own.
enum class CueRole : int {
    Start = 0,
    IntroStart = 1,
    IntroEnd = 2,
    OutroStart = 3,
    OutroEnd = 4,
    End = 5,
    Custom = 6,
};

// How a cue got its position; only Start and End cues store it.
enum class CueOrigin : int {
    Unset = 0, // never recorded (older libraries, migrations, every other role)
    Automatic = 1, // placed by detection or supplied by the program; follows new detections
    ByHand = 2, // placed by the user; detection never moves it
};

// One marked position in a track: a plain value, copied freely on any thread.
// Lists of them belong to a track record (LibraryTrack) or to the widget that
// edits them; the free functions below only change the list they are given.
struct CuePoint
{
    CueRole role = CueRole::Custom;
    QString label;
    double positionSeconds = 0.0;
    QColor color; // invalid: the role's default colour
    CueOrigin origin = CueOrigin::Automatic;
    std::optional<double> detectedThresholdDb; // Start and End cues only

    bool operator==(const CuePoint &other) const = default;
};

// The six roles other than Custom, in their insert order.
const QList<CueRole> &wellKnownCueRoles();
// Index in wellKnownCueRoles(), -1 for a role that is not in it.
int cueRoleInsertOrder(CueRole role);
bool isStartOrEndCueRole(CueRole role);

QString cuePointKindToString(CueRole role);
CueRole cuePointKindFromString(const QString &key);
QString cuePointKindDisplayName(CueRole role);
QColor cuePointKindColor(CueRole role);
QColor cuePointColor(const CuePoint &cue);
QString cuePointDisplayName(const CuePoint &cue);

CuePoint *findCuePoint(QList<CuePoint> &cues, CueRole role);
const CuePoint *findCuePoint(const QList<CuePoint> &cues, CueRole role);
double cuePointPosition(const QList<CuePoint> &cues, CueRole role, double defaultSeconds);
void setCuePointPosition(QList<CuePoint> &cues, CueRole role, double seconds);

bool cuePointNeedsDetection(const QList<CuePoint> &cues, CueRole role, double thresholdDb);
bool startEndCuesNeedDetection(const QList<CuePoint> &cues, double thresholdDb);
bool isCuePointAutomatic(const QList<CuePoint> &cues, CueRole role);
void applyDetectedStartEndCues(
    QList<CuePoint> &cues, double startSeconds, double endSeconds, double thresholdDb);
void resetStartEndCuesToAutomatic(QList<CuePoint> &cues);
void takeStartEndCuePoints(QList<CuePoint> &cues, const QList<CuePoint> &other);

const CuePoint *nextCuePointAfter(
    const QList<CuePoint> &cues, double positionSeconds, double toleranceSeconds);
const CuePoint *previousCuePointBefore(
    const QList<CuePoint> &cues, double positionSeconds, double toleranceSeconds);
