/*
 * Looks up, edits and searches cue points in plain lists, and holds the key, name and colour of
 * each role. Lookups by role go through findCuePoint(), which takes the first match, and the
 * setters here change that cue in place rather than add a second one. For Start and End cues, the
 * origin and the recorded threshold decide together whether detection is needed and what its
 * result may change. The lists need not be sorted by position.
 */
#include "CuePoint.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// A detection this close to an unset cue confirms it rather than moving it.
constexpr double ConfirmTolerance = 0.001;

// The key is the untranslated text that cuePointKindFromString() matches; displayName is merely
// marked for translation here and translated when asked for.
struct RoleInfo
{
    const char *key;
    const char *displayName;
    QRgb color;
};

// The table is indexed by the enum's number, so its rows must keep the order of CueRole. Numbers
// outside 0 to 5, such as -1 or 9, get the Custom row.
const RoleInfo &roleInfo(CueRole role)
{
    static const RoleInfo infos[] = {
        { "start", QT_TRANSLATE_NOOP("CuePoint", "Start"), 0x00BB00 },
        { "intro_start", QT_TRANSLATE_NOOP("CuePoint", "Intro Start"), 0x00AAAA },
        { "intro_end", QT_TRANSLATE_NOOP("CuePoint", "Intro End"), 0x3388EE },
        { "outro_start", QT_TRANSLATE_NOOP("CuePoint", "Outro Start"), 0xEE9900 },
        { "outro_end", QT_TRANSLATE_NOOP("CuePoint", "Outro End"), 0xAA55DD },
        { "end", QT_TRANSLATE_NOOP("CuePoint", "End"), 0xBB0000 },
        { "custom", QT_TRANSLATE_NOOP("CuePoint", "Custom"), 0xDDCC00 },
    };
    const int index = int(role);
    return infos[index >= 0 && index <= int(CueRole::End) ? index : int(CueRole::Custom)];
}

// Merges one detected position into the list according to the cue's origin; a missing cue is added
// as Automatic.
void applyDetection(QList<CuePoint> &cues, CueRole role, double seconds, double thresholdDb)
{
    CuePoint *cue = findCuePoint(cues, role);
    if (!cue) {
        CuePoint added;
        added.role = role;
        added.positionSeconds = seconds;
        added.origin = CueOrigin::Automatic;
        added.detectedThresholdDb = thresholdDb;
        cues.append(added);
        return;
    }
    switch (cue->origin) {
    case CueOrigin::Automatic:
        cue->positionSeconds = seconds;
        cue->detectedThresholdDb = thresholdDb;
        break;
    case CueOrigin::Unset:
        // A small epsilon keeps a difference of exactly 0.001 inside despite rounding.
        if (std::abs(cue->positionSeconds - seconds) <= ConfirmTolerance + 1e-12)
            cue->origin = CueOrigin::Automatic;
        // Recorded even when the position was not confirmed, so the same threshold does not ask
        // for detection again. With a cue at 1.5 s, a detection at 1.5008 makes it Automatic,
        // still at 1.5; one at 1.7 leaves it Unset and unmoved.
        cue->detectedThresholdDb = thresholdDb;
        break;
    case CueOrigin::ByHand:
        break;
    }
}

// Copies the whole cue, with origin and threshold. If other lacks the role, the cue already in
// cues stays.
void takeRole(QList<CuePoint> &cues, const QList<CuePoint> &other, CueRole role)
{
    const CuePoint *source = findCuePoint(other, role);
    if (!source)
        return;
    if (CuePoint *target = findCuePoint(cues, role))
        *target = *source;
    else
        cues.append(*source);
}
} // namespace

const QList<CueRole> &wellKnownCueRoles()
{
    static const QList<CueRole> roles { CueRole::Start, CueRole::IntroStart, CueRole::IntroEnd,
        CueRole::OutroStart, CueRole::OutroEnd, CueRole::End };
    return roles;
}

int cueRoleInsertOrder(CueRole role)
{
    return int(wellKnownCueRoles().indexOf(role));
}

bool isStartOrEndCueRole(CueRole role)
{
    return role == CueRole::Start || role == CueRole::End;
}

QString cuePointKindToString(CueRole role)
{
    return QString::fromLatin1(roleInfo(role).key);
}

// Unknown and empty keys become Custom, as does "custom" itself, which the loop does not look for.
CueRole cuePointKindFromString(const QString &key)
{
    for (CueRole role : wellKnownCueRoles()) {
        if (key == QLatin1String(roleInfo(role).key))
            return role;
    }
    return CueRole::Custom;
}

QString cuePointKindDisplayName(CueRole role)
{
    // The context must equal the one in the table's QT_TRANSLATE_NOOP entries, or the translation
    // is not found.
    return QCoreApplication::translate("CuePoint", roleInfo(role).displayName);
}

QColor cuePointKindColor(CueRole role)
{
    return QColor(roleInfo(role).color);
}

QColor cuePointColor(const CuePoint &cue)
{
    return cue.color.isValid() ? cue.color : cuePointKindColor(cue.role);
}

// A label counts for Custom cues alone; without one they show the role's name.
QString cuePointDisplayName(const CuePoint &cue)
{
    if (cue.role == CueRole::Custom && !cue.label.isEmpty())
        return cue.label;
    return cuePointKindDisplayName(cue.role);
}

// The pointer leads into the list's own storage, so it must not be used after the list has grown,
// shrunk or been reassigned.
CuePoint *findCuePoint(QList<CuePoint> &cues, CueRole role)
{
    for (CuePoint &cue : cues) {
        if (cue.role == role)
            return &cue;
    }
    return nullptr;
}

const CuePoint *findCuePoint(const QList<CuePoint> &cues, CueRole role)
{
    for (const CuePoint &cue : cues) {
        if (cue.role == role)
            return &cue;
    }
    return nullptr;
}

double cuePointPosition(const QList<CuePoint> &cues, CueRole role, double defaultSeconds)
{
    const CuePoint *cue = findCuePoint(cues, role);
    return cue ? cue->positionSeconds : defaultSeconds;
}

// An existing cue keeps its origin, so one placed by hand stays so. A new one is Automatic with no
// threshold, and thus still asks for detection.
void setCuePointPosition(QList<CuePoint> &cues, CueRole role, double seconds)
{
    if (CuePoint *cue = findCuePoint(cues, role)) {
        cue->positionSeconds = seconds;
        return;
    }
    CuePoint added;
    added.role = role;
    added.positionSeconds = seconds;
    added.origin = CueOrigin::Automatic;
    cues.append(added);
}

bool cuePointNeedsDetection(const QList<CuePoint> &cues, CueRole role, double thresholdDb)
{
    const CuePoint *cue = findCuePoint(cues, role);
    if (!cue)
        return true;
    if (cue->origin == CueOrigin::ByHand)
        return false;
    if (!cue->detectedThresholdDb)
        return true;
    // Compared exactly: a cue detected at -60 dB needs a new pass for -50 dB, and none for -60 dB.
    return *cue->detectedThresholdDb != thresholdDb;
}

bool startEndCuesNeedDetection(const QList<CuePoint> &cues, double thresholdDb)
{
    return cuePointNeedsDetection(cues, CueRole::Start, thresholdDb)
        || cuePointNeedsDetection(cues, CueRole::End, thresholdDb);
}

// A missing cue counts as automatic, since detection would add it; an Unset one does not.
bool isCuePointAutomatic(const QList<CuePoint> &cues, CueRole role)
{
    const CuePoint *cue = findCuePoint(cues, role);
    return !cue || cue->origin == CueOrigin::Automatic;
}

void applyDetectedStartEndCues(
    QList<CuePoint> &cues, double startSeconds, double endSeconds, double thresholdDb)
{
    applyDetection(cues, CueRole::Start, startSeconds, thresholdDb);
    applyDetection(cues, CueRole::End, endSeconds, thresholdDb);
}

// Clearing the threshold makes cuePointNeedsDetection() return true; until that detection is
// applied, the old positions remain.
void resetStartEndCuesToAutomatic(QList<CuePoint> &cues)
{
    for (CuePoint &cue : cues) {
        if (isStartOrEndCueRole(cue.role)) {
            cue.origin = CueOrigin::Automatic;
            cue.detectedThresholdDb.reset();
        }
    }
}

void takeStartEndCuePoints(QList<CuePoint> &cues, const QList<CuePoint> &other)
{
    takeRole(cues, other, CueRole::Start);
    takeRole(cues, other, CueRole::End);
}

// Picks the nearest cue strictly beyond position plus tolerance, or null. From 10 s with a
// tolerance of 0.5, a cue at 10.5 is passed over and one at 10.6 wins over one at 12. At equal
// positions the first in the list wins.
const CuePoint *nextCuePointAfter(
    const QList<CuePoint> &cues, double positionSeconds, double toleranceSeconds)
{
    const CuePoint *best = nullptr;
    const double limit = positionSeconds + toleranceSeconds;
    for (const CuePoint &cue : cues) {
        if (cue.positionSeconds > limit && (!best || cue.positionSeconds < best->positionSeconds))
            best = &cue;
    }
    return best;
}

const CuePoint *previousCuePointBefore(
    const QList<CuePoint> &cues, double positionSeconds, double toleranceSeconds)
{
    const CuePoint *best = nullptr;
    const double limit = positionSeconds - toleranceSeconds;
    for (const CuePoint &cue : cues) {
        if (cue.positionSeconds < limit && (!best || cue.positionSeconds > best->positionSeconds))
            best = &cue;
    }
    return best;
}
