/*
 * Reads the whole settings file into memory, then writes those bytes under the first free dated
 * name, going through QSaveFile so that a half-written copy never takes that name. Each way out
 * returns one Result: needed stays false when there is nothing to copy, and error is filled where
 * a step failed.
 */
#include "settings/SettingsFileBackup.h"

#include "platform/OwnerOnlyFileCreation.h"
#include "settings/OwnerOnlyFile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Beyond this many copies a day something else is wrong; better to say so.
constexpr int kMaxCopiesADay = 100;

QString freeCopyPath(const QString &settingsPath, const QDate &date)
{
    const QString base = settingsPath + QStringLiteral(".bak-") + date.toString(Qt::ISODate);
    for (int n = 1; n <= kMaxCopiesADay; ++n) {
        const QString candidate = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        // exists() follows links and says no for one that points nowhere, so links are tested
        // apart. With two copies made that day the result ends in "-3".
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return QString();
}

} // namespace

SettingsFileBackup::Result SettingsFileBackup::keep(const QString &settingsPath, const QDate &date)
{
    Result result;
    const QFileInfo info(settingsPath);
    if (settingsPath.isEmpty() || !info.exists() || (info.isFile() && info.size() == 0))
        return result;
    result.needed = true;
    QFile source(settingsPath);
    if (!source.open(QIODevice::ReadOnly)) {
        result.error = source.errorString();
        return result;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        result.error = source.errorString();
        return result;
    }
    result.path = freeCopyPath(settingsPath, date);
    if (result.path.isEmpty()) {
        result.error = QStringLiteral("%1 copies were made today already").arg(kMaxCopiesADay);
        return result;
    }
    // The copy holds what the file holds, secrets' references included: it
    // is owner-only from its first byte and appears only complete.
    const OwnerOnlyFileCreation ownerOnly;
    QSaveFile copy(result.path);
    // Each step runs only if the one before it worked; commit() comes last because it renames the
    // finished file into place.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()
        || !copy.setPermissions(OwnerOnlyFile::FileMode) || !copy.commit()) {
        result.error = copy.errorString();
        copy.cancelWriting();
        return result;
    }
    result.kept = true;
    return result;
}
