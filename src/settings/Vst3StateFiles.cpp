/*
 * Keeps each plug-in state in a file of its own and finds it again by the ending of the file name.
 * save() writes a header, four descriptive strings, the compressed state and its digest; read()
 * checks these in that order, while list() stops after the strings. filePath() and
 * filesEndingWith() have to agree on the name pattern, since deletion by slot relies on it. The
 * loading marker is a separate text file beside the folder.
 */
#include "Vst3StateFiles.h"

#include "platform/OwnerOnlyFileCreation.h"
#include "settings/OwnerOnlyFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace {

// Both numbers are compared for equality in readHeader(), so changing either one makes every file
// already on disk unreadable.
constexpr quint32 StateFileMagic = 0x56535433;
constexpr quint32 StateFileVersion = 1;

// Sets the stream up as the files are written and reads their header.
bool readHeader(QDataStream &in)
{
    // Byte order and stream version decide how each later field is decoded. They must match what
    // save() sets and be in place before the first read.
    in.setByteOrder(QDataStream::LittleEndian);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    return magic == StateFileMagic && version == StateFileVersion;
}

} // namespace

Vst3StateFiles::Vst3StateFiles(const QString &settingsDirectory)
    : m_settingsDirectory(settingsDirectory)
{ }

// Filters by code unit, so only ASCII letters, digits and the dash survive: "{AB-12}" becomes
// "AB-12". Underscores go too, which keeps them as separators in the file name. The result can be
// empty, and save() tests for that.
QString Vst3StateFiles::cleanClassUid(const QString &classUid)
{
    QString out;
    out.reserve(classUid.size());
    for (const QChar c : classUid) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-')
            out.append(c);
    }
    return out;
}

QByteArray Vst3StateFiles::checksum(const QByteArray &data)
{
    // The result is 16 raw bytes, not hexadecimal text; it is stored and compared in that form.
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

QString Vst3StateFiles::createSlotId()
{
    // Without braces the text has exactly the 36 characters isValidSlotId() asks for.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool Vst3StateFiles::isValidSlotId(const QString &slotId)
{
    // 8-4-4-4-12 hexadecimal digits, nothing else: the id becomes a file name.
    if (slotId.size() != 36)
        return false;
    // Positions 8, 13, 18 and 23 must hold a dash and all others a hexadecimal digit of either
    // case, so slashes, dots and braces fail.
    for (qsizetype i = 0; i < slotId.size(); ++i) {
        const char16_t u = slotId.at(i).unicode();
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (dash ? u != '-' : !hex)
            return false;
    }
    return true;
}

QString Vst3StateFiles::statesDirectory() const
{
    // The closing slash is part of the result, because filePath() appends the file name directly.
    return m_settingsDirectory + QStringLiteral("/vst3_states/");
}

QString Vst3StateFiles::filePath(
    const QString &name, const QString &classUid, const QString &slotId) const
{
    // A plug-in "Foo" with class "AB12" gives "Foo_AB12.vststate"; with a slot id, "_" and the id
    // follow the class. Changing this order breaks the lookup in filesEndingWith().
    QString path = statesDirectory() + sanitizeFileNamePart(name) + QLatin1Char('_')
        + cleanClassUid(classUid);
    if (!slotId.isEmpty())
        path += QLatin1Char('_') + slotId;
    return path + QStringLiteral(".vststate");
}

bool Vst3StateFiles::save(const QString &name, const QString &vendor, const QString &classUid,
    const QString &pluginPath, const QString &slotId, const QByteArray &state) const
{
    if (classUid.isEmpty() || state.isEmpty())
        return false;
    // A class id such as "{}" is not empty but has nothing left after cleaning. An empty slot id
    // is allowed and gives a name that ends in the class id; one that is present must have the
    // UUID form.
    if (cleanClassUid(classUid).isEmpty() || (!slotId.isEmpty() && !isValidSlotId(slotId))) {
        qWarning().noquote() << "VST3: Refusing to save state with an unusable class id or slot id:"
                             << classUid << slotId;
        return false;
    }
    const QString folder = statesDirectory();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) {
            qWarning().noquote() << "VST3: Failed to create state folder:" << folder;
            return false;
        }
        // Set only on a folder this call has just made; the mode of an existing one is not touched
        // here.
        QFile::setPermissions(folder, OwnerOnlyFile::DirMode);
    }

    const QString path = filePath(name, classUid, slotId);
    // Owner-only before the first byte: the atomic replace keeps the mode of
    // the file it replaces.
    const bool created = !QFileInfo::exists(path);
    QSaveFile file(path);
    bool opened = OwnerOnlyFile::preparePlace(path);
    if (opened) {
        // The guard lives just for this block, around the open() in which QSaveFile creates its
        // temporary file.
        const OwnerOnlyFileCreation ownerOnly;
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened) {
        qWarning().noquote() << "VST3: Failed to open state file for writing:" << path;
        // Only a path that was vacant at the start is cleared. A file that was there before holds
        // the previous state and has to survive a failed save.
        if (created)
            QFile::remove(path);
        return false;
    }
    // The digest is taken over the compressed bytes, so read() can check them before it unpacks
    // anything.
    const QByteArray compressed = qCompress(state, 9);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setVersion(QDataStream::Qt_6_0);
    // This order is the file format: read() and list() extract the fields in the same sequence.
    // The class id is stored as given, not in its cleaned form.
    out << StateFileMagic << StateFileVersion << name << vendor << classUid << pluginPath
        << compressed << checksum(compressed);
    // commit() replaces the target only if every write succeeded; until then an earlier state file
    // stays as it was.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qWarning().noquote() << "VST3: Failed to write state file:" << path << file.errorString();
        if (created)
            QFile::remove(path);
        return false;
    }
    qDebug().noquote() << "VST3: Saved plugin state to:" << path << "(" << QFileInfo(path).size()
                       << "bytes)";
    return true;
}

QByteArray Vst3StateFiles::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "VST3: Failed to open state file for reading:" << path;
        return QByteArray();
    }
    QDataStream in(&file);
    if (!readHeader(in)) {
        qWarning().noquote() << "VST3: Invalid state file header in:" << path;
        return QByteArray();
    }
    // The stream grows its buffers only as data arrives, so a forged length
    // cannot make it allocate more than the file holds; short fields read empty.
    QString name, vendor, classUid, pluginPath;
    QByteArray compressed, digest;
    in >> name >> vendor >> classUid >> pluginPath >> compressed >> digest;
    // This also catches a file cut short: missing fields read as empty, and the digest of empty
    // data is still 16 bytes, so it never equals an empty digest.
    if (checksum(compressed) != digest) {
        qWarning().noquote() << "VST3: State file checksum mismatch:" << path;
        return QByteArray();
    }
    const QByteArray state = qUncompress(compressed);
    // qUncompress() reports damage as an empty array. As save() refuses empty states, an empty
    // result from real data means failure.
    if (state.isEmpty() && !compressed.isEmpty()) {
        qWarning().noquote() << "VST3: Failed to decompress plugin state from:" << path;
        return QByteArray();
    }
    qDebug().noquote() << "VST3: Loaded plugin state from:" << path << "(" << state.size()
                       << "bytes)";
    return state;
}

// Compares the end of the name, ignoring case. The leading underscore makes the key match a whole
// part: "AB12" finds "Foo_AB12.vststate", but "12" does not. A class id therefore finds only files
// saved without a slot id. The order of the result is unspecified.
QStringList Vst3StateFiles::filesEndingWith(const QString &key) const
{
    QStringList found;
    const QDir dir(statesDirectory());
    if (key.isEmpty() || !dir.exists())
        return found;
    const QString suffix = QLatin1Char('_') + key + QStringLiteral(".vststate");
    const QStringList names
        = dir.entryList({ QStringLiteral("*.vststate") }, QDir::Files, QDir::Unsorted);
    for (const QString &fileName : names) {
        if (fileName.endsWith(suffix, Qt::CaseInsensitive))
            found.append(dir.filePath(fileName));
    }
    return found;
}

bool Vst3StateFiles::deleteBySlotId(const QString &slotId) const
{
    if (slotId.isEmpty())
        return false;
    // A slot that never stored a state has nothing to delete: no failure.
    bool allGone = true;
    // Goes on after a failure, so one locked file does not keep the others of the slot from being
    // removed.
    for (const QString &path : filesEndingWith(slotId)) {
        if (QFile::remove(path))
            qDebug().noquote() << "VST3: Deleted state file:" << QFileInfo(path).fileName();
        else
            allGone = false;
    }
    return allGone;
}

bool Vst3StateFiles::deleteByFilePath(const QString &path)
{
    // A missing file counts as failure here, unlike in deleteBySlotId().
    if (path.isEmpty() || !QFile::remove(path))
        return false;
    qDebug().noquote() << "VST3: Deleted state file:" << path;
    return true;
}

QList<SettingsManager::Vst3StateInfo> Vst3StateFiles::list() const
{
    QList<SettingsManager::Vst3StateInfo> list;
    const QDir dir(statesDirectory());
    if (!dir.exists())
        return list;
    // Sorted by modification time, newest first.
    const QFileInfoList files
        = dir.entryInfoList({ QStringLiteral("*.vststate") }, QDir::Files, QDir::Time);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDataStream in(&file);
        // Files with a foreign header are left out without a warning. The digest is not checked at
        // this point, so a listed file can still be refused by read().
        if (!readHeader(in))
            continue;
        SettingsManager::Vst3StateInfo entry;
        in >> entry.pluginName >> entry.pluginVendor >> entry.pluginClassUid >> entry.pluginPath;
        entry.filePath = info.absoluteFilePath();
        entry.fileSize = info.size();
        entry.lastModified = info.lastModified();
        list.append(entry);
    }
    return list;
}

QString Vst3StateFiles::loadingMarkerPath() const
{
    return m_settingsDirectory + QStringLiteral("/vst3_loading.marker");
}

void Vst3StateFiles::writeLoadingMarker(const QString &text) const
{
    QFile file(loadingMarkerPath());
    // An earlier marker is truncated, so the file holds only the latest text. A failure to open is
    // silent, and then no marker is left.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, OwnerOnlyFile::FileMode))
        return;
    file.write(text.toUtf8());
    file.close();
}

void Vst3StateFiles::removeLoadingMarker() const
{
    QFile::remove(loadingMarkerPath());
}

QString Vst3StateFiles::readLoadingMarker() const
{
    QFile file(loadingMarkerPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Trimming drops a trailing line break. A blank marker gives an empty text just as a missing
    // one does, so the caller cannot tell them apart.
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    file.remove();
    return text;
}
