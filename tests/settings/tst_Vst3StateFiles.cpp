/*
 * Checks how SettingsManager keeps plug-in states in files beside the settings file, from the
 * exact bytes on disk to the move of older inline states. A fresh folder and store are made before
 * each test function or data row. Helpers build expected bytes independently of the store, and
 * damage or replace files behind its back. A restart is played by opening further stores on the
 * same or a copied settings file, where init has to come before loadFromFile, and loading performs
 * the migration.
 */
#include "TestGuard.h"
#include "settings/SettingsManager.h"

#include <QtTest>

using SM = SettingsManager;

namespace {

// Writes the lowest byte first by shifting, so the result does not depend on the byte order of the
// machine: 300 becomes 2C 01 00 00.
void appendU32Le(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// The prefix counts bytes, not characters, and no terminator follows: "ACME" is stored as length 8
// and then 41 00 43 00 4D 00 45 00.
void appendStringLe(QByteArray &out, const QString &s)
{
    appendU32Le(out, quint32(s.size() * 2));
    for (const QChar c : s) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
}

// Length in bytes first, then the raw content. An empty array still adds four zero bytes.
void appendBytes(QByteArray &out, const QByteArray &b)
{
    appendU32Le(out, quint32(b.size()));
    out.append(b);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates first, so a shorter replacement leaves no tail of the old content. The file is closed
// on return and can be read at once.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Upper case on purpose for the lookups below, which also pass it in lower case.
const QString ClassUid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

} // namespace

class TestVst3StateFiles : public QObject
{
    Q_OBJECT

private:
    // Declared before the store, so at destruction the store goes first and its folder still
    // exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SM> m_store;

    QString statesDir() const { return m_dir->path() + "/vst3_states/"; }

    // A settings file from before the rack: one plug-in and its inline state.
    static void writeLegacyFile(const QString &file, const QByteArray &state)
    {
        const QByteArray payload = qCompress(state);
        const QByteArray blob
            = payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5);
        QSettings s(file, QSettings::IniFormat);
        // Already the current version, so no upgrade step runs and the move of the old keys has to
        // happen outside the step loop.
        s.setValue("settingsVersion", 9);
        s.setValue("Vst3Fx/pluginPath", "/legacy.vst3");
        s.setValue("Vst3Fx/pluginClassUid", ClassUid);
        s.setValue("Vst3Fx/pluginState", QString::fromLatin1(blob.toBase64()));
        s.setValue("Vst3Fx/pluginIdentifier", "Gain");
    }

private slots:
    // QtTest calls this before each test function and again for each data row, so no state file is
    // carried over from one to the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<SM>();
        QCOMPARE(m_store->init(m_dir->filePath("ORVIX.ini")), SM::SettingsOk);
    }

    // Blanks become underscores, while brackets and path separators are dropped. Dots and hyphens
    // stay, as do letters and digits outside ASCII. If nothing is left, the part is "unnamed", so
    // a file name never starts with a bare underscore for want of a name.
    void namePart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks and brackets") << "My Plug-in (x64)"
                                             << "My_Plug-in_x64";
        QTest::newRow("only question marks") << "???"
                                             << "unnamed";
        QTest::newRow("empty") << ""
                               << "unnamed";
        // The part is limited to 64 characters: 100 go in, 64 come out.
        QTest::newRow("too long") << QString(100, 'a') << QString(64, 'a');
        QTest::newRow("non-ASCII letters")
            << QString::fromUtf8("Über Verb ²") << QString::fromUtf8("Über_Verb_²");
        // The dots survive, but without a separator they cannot lead out of the folder.
        QTest::newRow("path characters") << "../a/b\\c:d"
                                         << "..abcd";
    }

    void namePart()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(sanitizeFileNamePart(name), expected);
    }

    // The accepted form is hex digits in groups of 8-4-4-4-12 joined by dashes, in either case.
    // Braces, as QUuid prints them by default, are refused.
    void slotIdForm_data()
    {
        QTest::addColumn<QString>("slotId");
        QTest::addColumn<bool>("valid");
        QTest::newRow("lower case") << "0f8fad5b-d9cb-469f-a165-70867728950e" << true;
        QTest::newRow("upper case") << "0F8FAD5B-D9CB-469F-A165-70867728950E" << true;
        QTest::newRow("braces") << "{0f8fad5b-d9cb-469f-a165-70867728950e}" << false;
        QTest::newRow("slashes for dashes") << "0f8fad5b/d9cb/469f/a165/70867728950e" << false;
        QTest::newRow("non-hex digit") << "0f8fad5b-d9cb-469f-a165-70867728950g" << false;
        QTest::newRow("empty") << "" << false;
    }

    void slotIdForm()
    {
        QFETCH(QString, slotId);
        QFETCH(bool, valid);
        QCOMPARE(SM::isValidVst3SlotId(slotId), valid);
    }

    // Compares the whole file with bytes assembled by hand, so a change of field order, width or
    // byte order fails here even if the store could still read its own files.
    void savedFileHasTheDescribedBytes()
    {
        const QString slot = SM::createVst3SlotId();
        QVERIFY(SM::isValidVst3SlotId(slot));
        QCOMPARE(slot, slot.toLower());
        // The explicit length is needed because of the zero byte: without it the array would end
        // after the first 14 bytes.
        const QByteArray state("plug-in state \x00\x01\x02 with repeats repeats repeats", 45);
        QVERIFY(
            m_store->saveVst3PluginState("My Gain", "ACME", ClassUid, "/x/Gain.vst3", slot, state));

        // The name is built from the cleaned plug-in name, the class id and the slot id, so the
        // blank in "My Gain" turns into an underscore.
        const QString path = statesDir() + "My_Gain_" + ClassUid + "_" + slot + ".vststate";
        QCOMPARE(m_store->vst3StateFilePath("My Gain", ClassUid, slot), path);
        QVERIFY(QFileInfo::exists(path));

        QByteArray expected;
        expected.append("\x33\x54\x53\x56", 4);
        appendU32Le(expected, 1);
        appendStringLe(expected, "My Gain");
        appendStringLe(expected, "ACME");
        appendStringLe(expected, ClassUid);
        appendStringLe(expected, "/x/Gain.vst3");
        // qCompress puts the plain size in front as four bytes with the highest first, here 00 00
        // 00 2D for 45. The store's own length fields use the opposite order, so the two must not
        // be mixed up.
        const QByteArray compressed = qCompress(state, 9);
        QCOMPARE(quint32(quint8(compressed[0]) << 24 | quint8(compressed[1]) << 16
                     | quint8(compressed[2]) << 8 | quint8(compressed[3])),
            quint32(state.size()));
        appendBytes(expected, compressed);
        // The digest is taken over the compressed block and has its own length prefix of 16.
        appendBytes(expected, QCryptographicHash::hash(compressed, QCryptographicHash::Md5));
        QCOMPARE(fileBytes(path), expected);

        QCOMPARE(m_store->readVst3StateFile(path), state);
        QCOMPARE(m_store->loadVst3PluginStateBySlotId(slot), state);
        // Slot ids are created in lower case, but the lookup must ignore case.
        QCOMPARE(m_store->loadVst3PluginStateBySlotId(slot.toUpper()), state);
        // Looking up by class alone must not return a state that belongs to a slot.
        QVERIFY(m_store->readVst3PluginStateForSlot(ClassUid).isEmpty());

        // State files and their folder may be open to the owner only.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QVERIFY(!(QFile::permissions(path) & others));
        QVERIFY(!(QFile::permissions(statesDir()) & others));
    }

    // Without a slot id the name ends after the class id, and the state is found by class in
    // either case. An unknown or empty slot id gives an empty result and does not fall back to
    // such a file.
    void stateWithoutSlotIsFoundByClass()
    {
        QVERIFY(m_store->saveVst3PluginState("G", "", ClassUid, "/g", QString(), "abc"));
        QVERIFY(QFileInfo::exists(statesDir() + "G_" + ClassUid + ".vststate"));
        QCOMPARE(m_store->readVst3PluginStateForSlot(ClassUid), QByteArray("abc"));
        QCOMPARE(m_store->readVst3PluginStateForSlot(ClassUid.toLower()), QByteArray("abc"));
        QVERIFY(m_store->loadVst3PluginStateBySlotId(SM::createVst3SlotId()).isEmpty());
        QVERIFY(m_store->loadVst3PluginStateBySlotId(QString()).isEmpty());
    }

    void unusableInputWritesNothing_data()
    {
        QTest::addColumn<QString>("classUid");
        QTest::addColumn<QString>("slotId");
        QTest::addColumn<QByteArray>("state");
        QTest::newRow("empty class id") << "" << SM::createVst3SlotId() << QByteArray("x");
        QTest::newRow("empty state") << ClassUid << SM::createVst3SlotId() << QByteArray();
        QTest::newRow("slot id leaving the folder") << ClassUid << "../../evil" << QByteArray("x");
        // Once the characters that are not allowed are removed nothing remains of this id, so it
        // counts as empty.
        QTest::newRow("class id of separators only") << "/../" << QString() << QByteArray("x");
    }

    void unusableInputWritesNothing()
    {
        QFETCH(QString, classUid);
        QFETCH(QString, slotId);
        QFETCH(QByteArray, state);
        QVERIFY(!m_store->saveVst3PluginState("n", "v", classUid, "/p", slotId, state));
        // The input has to be checked before the folder is created, or a refused save would leave
        // an empty folder behind.
        QVERIFY(!QFileInfo::exists(statesDir()));
        QVERIFY(QDir(m_dir->path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .filter("evil")
                    .isEmpty());
    }

    // Separators and dots are removed from the class id, so "AB/../CD" becomes "ABCD" in the file
    // name. Reading has to clean the id in the same way, or the saved file would not be found.
    void classIdIsLimitedInFileNames()
    {
        QVERIFY(m_store->saveVst3PluginState("n", "v", "AB/../CD", "/p", QString(), "s"));
        QVERIFY(QFileInfo::exists(statesDir() + "n_ABCD.vststate"));
        QCOMPARE(m_store->readVst3PluginStateForSlot("AB/../CD"), QByteArray("s"));
    }

    // Damage behind the descriptive fields leaves a file listed, so a user can still see and
    // delete it. Damage to the magic or version means that no field can be relied on, and the file
    // is left out.
    void damagedFilesReadEmpty_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("listed");
        QTest::newRow("last byte cut") << "cut"
                                       << "VST3: State file checksum mismatch:" << true;
        QTest::newRow("digest altered") << "digest"
                                        << "VST3: State file checksum mismatch:" << true;
        QTest::newRow("wrong magic") << "magic"
                                     << "VST3: Invalid state file header in:" << false;
        QTest::newRow("wrong version") << "version"
                                       << "VST3: Invalid state file header in:" << false;
        QTest::newRow("empty file") << "empty"
                                    << "VST3: Invalid state file header in:" << false;
    }

    // Saves a good file, damages it in one place and reads it back by slot. A broken state must
    // come back empty with a warning, never as partial data.
    void damagedFilesReadEmpty()
    {
        QFETCH(QString, damage);
        QFETCH(QString, warning);
        QFETCH(bool, listed);
        const QString slot = SM::createVst3SlotId();
        QVERIFY(m_store->saveVst3PluginState("P", "V", ClassUid, "/p", slot, QByteArray(300, 'z')));
        const QString path = m_store->vst3StateFilePath("P", ClassUid, slot);
        // The digest is the last field, so cutting or changing the final byte hits the digest and
        // leaves the names and the compressed state intact. Offset 0 lies in the magic, and offset
        // 4 is the low byte of the version, which goes from 1 to 2.
        QByteArray bytes = fileBytes(path);
        if (damage == "cut")
            bytes.chop(1);
        else if (damage == "digest")
            bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x5A);
        else if (damage == "magic")
            bytes[0] = 'X';
        else if (damage == "version")
            bytes[4] = 2;
        else
            bytes.clear();
        writeBytes(path, bytes);

        // Has to be set before the call that prints the warning. QtTest fails the test if the
        // message does not come, so this also checks its text and path.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning + " " + path));
        QVERIFY(m_store->loadVst3PluginStateBySlotId(slot).isEmpty());
        const auto list = m_store->listVst3PluginStates();
        QCOMPARE(list.size(), listed ? 1 : 0);
        if (listed) {
            QCOMPARE(list.at(0).pluginName, QStringLiteral("P"));
            QCOMPARE(list.at(0).pluginVendor, QStringLiteral("V"));
            // The size is that of the damaged file, one byte less in the "cut" row.
            QCOMPARE(list.at(0).fileSize, qint64(bytes.size()));
        }
    }

    // Also checks that the fields in the list come from inside the files, and that deleting by
    // path reports whether a file was removed.
    void listingIsNewestFirst()
    {
        const QString a = SM::createVst3SlotId();
        const QString b = SM::createVst3SlotId();
        QVERIFY(m_store->saveVst3PluginState("Old", "v1", ClassUid, "/old", a, "1"));
        QVERIFY(m_store->saveVst3PluginState("New", "v2", ClassUid, "/new", b, "2"));
        // Only state files count; another file in the folder must not show up in the list.
        writeBytes(statesDir() + "notes.txt", "ignored");
        // Both files are written within moments of each other, so one is set back three days to
        // make the order certain. setFileTime needs an open file.
        QFile old(m_store->vst3StateFilePath("Old", ClassUid, a));
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(
            QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        old.close();

        const auto list = m_store->listVst3PluginStates();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).pluginName, QStringLiteral("New"));
        QCOMPARE(list.at(0).pluginPath, QStringLiteral("/new"));
        QCOMPARE(list.at(0).pluginClassUid, ClassUid);
        QCOMPARE(list.at(1).pluginName, QStringLiteral("Old"));
        QCOMPARE(list.at(1).filePath, m_store->vst3StateFilePath("Old", ClassUid, a));
        QVERIFY(list.at(1).lastModified < list.at(0).lastModified);

        QVERIFY(m_store->deleteVst3PluginStateByFilePath(list.at(1).filePath));
        // The second delete finds no file and reports failure, unlike deletion by slot, where
        // nothing to delete counts as success.
        QVERIFY(!m_store->deleteVst3PluginStateByFilePath(list.at(1).filePath));
        QVERIFY(!m_store->deleteVst3PluginStateByFilePath(QString()));
        QCOMPARE(m_store->listVst3PluginStates().size(), 1);
    }

    // Two files share the slot but differ in name and class, so the delete has to match the slot
    // part alone and not stop at the first hit. The third file has another slot and must stay.
    void deleteBySlotRemovesEveryMatch()
    {
        const QString slot = SM::createVst3SlotId();
        QVERIFY(m_store->saveVst3PluginState("A", "", ClassUid, "/a", slot, "1"));
        QVERIFY(m_store->saveVst3PluginState("B", "", "FFFF", "/b", slot, "2"));
        QVERIFY(m_store->saveVst3PluginState("C", "", "FFFF", "/c", SM::createVst3SlotId(), "3"));
        QVERIFY(!m_store->loadVst3PluginStateBySlotId(slot).isEmpty());
        QVERIFY(m_store->deleteVst3PluginStateBySlotId(slot.toUpper()));
        QCOMPARE(m_store->listVst3PluginStates().size(), 1);
        // Nothing left to delete is no failure; no slot is one.
        QVERIFY(m_store->deleteVst3PluginStateBySlotId(slot));
        QVERIFY(m_store->deleteVst3PluginStateBySlotId(SM::createVst3SlotId()));
        QVERIFY(!m_store->deleteVst3PluginStateBySlotId(QString()));
        QCOMPARE(m_store->listVst3PluginStates().size(), 1);
    }

    // Plays three program runs on one settings file: the first leaves a marker, the second reads
    // it and stores the crash flag, and the third finds the flag.
    void markerIsConsumedAndMarksTheCrash()
    {
        const QString file = m_dir->filePath("ORVIX.ini");
        // Nothing was loaded in this run, so the records are given their defaults before they are
        // saved.
        m_store->setDefaultSettings();
        const QString slot = SM::createVst3SlotId();
        m_store->vst3FxSettings.plugins
            = { { slot, "/crashy.vst3", ClassUid, true, false, false } };
        QCOMPARE(m_store->saveToFile(), SM::SettingsOk);
        // The line break must not come back: the reader is expected to return the bare slot id, or
        // the comparison with entry.slotId below would miss.
        m_store->writeVst3LoadingMarker(slot + "\n");
        QVERIFY(QFileInfo::exists(vst3LoadingMarkerPath(m_store->settings())));
        // It names a plug-in of the user's set-up: as private as the settings.
        QCOMPARE(QFile::permissions(vst3LoadingMarkerPath(m_store->settings())) & 0x0077,
            QFileDevice::Permissions());
        m_store.reset(); // the program died while the plug-in loaded

        SM next;
        QCOMPARE(next.init(file), SM::SettingsOk);
        QCOMPARE(next.loadFromFile(), SM::SettingsOk);
        const QString marked = next.readVst3LoadingMarker();
        QCOMPARE(marked, slot);
        // Reading removes the marker, so one crash is not blamed again at the next start. A null
        // string means that there was no marker.
        QVERIFY(next.readVst3LoadingMarker().isNull());
        // The marker only gives the slot id; setting the flag on the matching entry is left to the
        // caller.
        for (auto &entry : next.vst3FxSettings.plugins) {
            if (entry.slotId == marked) {
                entry.crashedWhileLoading = true;
                break;
            }
        }
        QCOMPARE(next.saveToFile(), SM::SettingsOk);

        SM third;
        QCOMPARE(third.init(file), SM::SettingsOk);
        QCOMPARE(third.loadFromFile(), SM::SettingsOk);
        QCOMPARE(third.vst3FxSettings.plugins.size(), 1);
        QVERIFY(third.vst3FxSettings.plugins.at(0).crashedWhileLoading);

        // The normal end of a load: a removed marker leaves nothing for the next start to find.
        third.writeVst3LoadingMarker(slot);
        third.removeVst3LoadingMarker();
        QVERIFY(third.readVst3LoadingMarker().isNull());
    }

    // inlineKind chooses how the stored blob is spoiled, and fileExpected tells whether a state
    // file may result.
    void legacyKeysAreMigrated_data()
    {
        QTest::addColumn<bool>("withRack");
        QTest::addColumn<QString>("inlineKind");
        QTest::addColumn<bool>("fileExpected");
        QTest::newRow("single plug-in with state") << false << "good" << true;
        QTest::newRow("rack present keeps the rack") << true << "good" << true;
        QTest::newRow("too short") << false << "short" << false;
        QTest::newRow("digest mismatch") << false << "badDigest" << false;
    }

    // The old keys must be gone in all rows, even when the inline state is unusable, while a state
    // file is written only if the digest matches.
    void legacyKeysAreMigrated()
    {
        QFETCH(bool, withRack);
        QFETCH(QString, inlineKind);
        QFETCH(bool, fileExpected);
        const QString file = m_dir->filePath("ORVIX.ini");
        const QByteArray state = QByteArray("legacy state ").repeated(5);
        const QByteArray payload = qCompress(state);
        QByteArray blob = payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5);
        // Sixteen bytes is just the size of the digest, so no room is left for a payload.
        if (inlineKind == "short")
            blob = blob.left(16);
        else if (inlineKind == "badDigest")
            blob[blob.size() - 1] = char(blob.at(blob.size() - 1) ^ 1);
        const QString rackSlot = SM::createVst3SlotId();
        {
            // The inner scope closes this object and so writes the file before the store opens it.
            QSettings s(file, QSettings::IniFormat);
            s.setValue("settingsVersion", 9);
            s.setValue("Vst3Fx/pluginPath", "/legacy.vst3");
            s.setValue("Vst3Fx/pluginClassUid", ClassUid);
            s.setValue("Vst3Fx/pluginState", QString::fromLatin1(blob.toBase64()));
            s.setValue("Vst3Fx/pluginIdentifier", "");
            if (withRack) {
                // This is the layout of a QSettings array: a size key and entries counted from 1.
                s.setValue("Vst3Fx/plugins/size", 1);
                s.setValue("Vst3Fx/plugins/1/slotId", rackSlot);
                s.setValue("Vst3Fx/plugins/1/pluginPath", "/rack.vst3");
                s.setValue("Vst3Fx/plugins/1/pluginClassUid", "AAAA");
            }
        }
        SM store;
        QCOMPARE(store.init(file), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        const auto &rack = store.vst3FxSettings.plugins;
        QCOMPARE(rack.size(), 1);
        // An existing rack is not replaced or extended by the old single plug-in.
        QCOMPARE(rack.at(0).pluginPath,
            withRack ? QStringLiteral("/rack.vst3") : QStringLiteral("/legacy.vst3"));
        QVERIFY(SM::isValidVst3SlotId(rack.at(0).slotId));
        QSettings *s = store.settings();
        for (const char *key :
            { "pluginPath", "pluginClassUid", "pluginState", "pluginIdentifier" })
            QVERIFY2(!s->contains(QStringLiteral("Vst3Fx/") + key), key);
        if (fileExpected) {
            // With a rack present, the old state still goes to a file, under the slot of the first
            // rack entry.
            QCOMPARE(store.loadVst3PluginStateBySlotId(rack.at(0).slotId), state);
            // The old identifier is empty here, so the file gets this fixed name in its place.
            QCOMPARE(store.listVst3PluginStates().at(0).pluginName, QStringLiteral("migrated"));
        } else {
            QVERIFY(!QFileInfo::exists(statesDir()));
        }
    }

    // The migration reaches the disk in one save together with the new slot,
    // so a kill right after start-up keeps the plug-in and its state.
    void migratedPluginSurvivesAKillAfterStartUp()
    {
        const QString file = m_dir->filePath("ORVIX.ini");
        const QByteArray state("state of the only plug-in");
        writeLegacyFile(file, state);
        SM store;
        QCOMPARE(store.init(file), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        QCOMPARE(store.vst3FxSettings.plugins.size(), 1);
        const QString slotId = store.vst3FxSettings.plugins.at(0).slotId;
        // QSettings may put off writing until the event loop runs. The store is still alive, so
        // its destructor has not written anything either.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();

        // What a process killed now leaves behind, read by a fresh parser.
        QTemporaryDir after;
        // Copied to another path because QSettings objects on the same file share their contents
        // within a process, and reading the original could show values that never reached the
        // disk.
        QVERIFY(QFile::copy(file, after.filePath("ORVIX.ini")));
        QVERIFY(QDir().mkpath(after.filePath("vst3_states")));
        for (const QFileInfo &f : QDir(statesDir()).entryInfoList(QDir::Files))
            QVERIFY(
                QFile::copy(f.absoluteFilePath(), after.filePath("vst3_states/" + f.fileName())));
        SM restarted;
        QCOMPARE(restarted.init(after.filePath("ORVIX.ini")), SM::SettingsOk);
        QCOMPARE(restarted.loadFromFile(), SM::SettingsOk);
        QCOMPARE(restarted.vst3FxSettings.plugins.size(), 1);
        QCOMPARE(restarted.vst3FxSettings.plugins.at(0).slotId, slotId);
        QCOMPARE(restarted.vst3FxSettings.plugins.at(0).pluginPath, QStringLiteral("/legacy.vst3"));
        QCOMPARE(restarted.loadVst3PluginStateBySlotId(slotId), state);
        const QSettings raw(after.filePath("ORVIX.ini"), QSettings::IniFormat);
        QVERIFY(!raw.contains("Vst3Fx/pluginPath"));
        QVERIFY(!raw.contains("Vst3Fx/pluginState"));
    }

    // Killed between the state file and the settings file: the next start
    // migrates again onto the same slot and state file, leaving no orphan.
    void repeatedMigrationReusesItsStateFile()
    {
        const QString file = m_dir->filePath("ORVIX.ini");
        const QByteArray state("state kept once");
        writeLegacyFile(file, state);
        // Kept to put the settings file back as it was before the migration, while the new state
        // file stays.
        const QByteArray legacy = fileBytes(file);
        QString first;
        {
            // The first store has to be gone before the old bytes are put back, so that it cannot
            // write over them.
            SM store;
            QCOMPARE(store.init(file), SM::SettingsOk);
            QCOMPARE(store.loadFromFile(), SM::SettingsOk);
            first = store.vst3FxSettings.plugins.at(0).slotId;
        }
        writeBytes(file, legacy);
        SM again;
        QCOMPARE(again.init(file), SM::SettingsOk);
        QCOMPARE(again.loadFromFile(), SM::SettingsOk);
        // The slot id must come out the same again; a fresh random one would add a second state
        // file for the same plug-in.
        QCOMPARE(again.vst3FxSettings.plugins.at(0).slotId, first);
        QCOMPARE(again.listVst3PluginStates().size(), 1);
        QCOMPARE(again.loadVst3PluginStateBySlotId(first), state);
    }

    // A file that failed to load gets no state file; the plug-in still finds
    // its state for as long as the program runs.
    void failedLoadKeepsTheMigratedStateInMemory()
    {
        const QString file = m_dir->filePath("ORVIX.ini");
        const QByteArray state("state of a broken file");
        writeLegacyFile(file, state);
        // The section header is never closed, so QSettings reports a format error although the
        // keys after it can still be read.
        writeBytes(file, "[General\n" + fileBytes(file));
        const QByteArray before = fileBytes(file);
        SM store;
        // Both calls report the error, yet loading still fills the rack from what could be parsed.
        QCOMPARE(store.init(file), SM::SettingsInitError);
        QCOMPARE(store.loadFromFile(), SM::SettingsStatusError);
        QCOMPARE(store.vst3FxSettings.plugins.size(), 1);
        QCOMPARE(
            store.loadVst3PluginStateBySlotId(store.vst3FxSettings.plugins.at(0).slotId), state);
        QVERIFY(!QFileInfo::exists(statesDir()));
        // The broken file stays byte for byte as it was, so nothing that could be repaired by hand
        // is lost.
        QCOMPARE(fileBytes(file), before);
    }

    void inlineStateStaysWhenTheFileCannotBeWritten()
    {
        const QString file = m_dir->filePath("ORVIX.ini");
        // A plain file under the folder's name makes creating the folder fail, whatever rights the
        // user has.
        writeBytes(m_dir->filePath("vst3_states"), "a file where the folder belongs");
        const QByteArray payload = qCompress(QByteArray("only copy"));
        const QByteArray blob
            = payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5);
        {
            QSettings s(file, QSettings::IniFormat);
            s.setValue("settingsVersion", 9);
            s.setValue("Vst3Fx/pluginPath", "/legacy.vst3");
            s.setValue("Vst3Fx/pluginClassUid", ClassUid);
            s.setValue("Vst3Fx/pluginState", QString::fromLatin1(blob.toBase64()));
        }
        SM store;
        QCOMPARE(store.init(file), SM::SettingsOk);
        // A pattern is used because the rest of the message holds a path that differs from run to
        // run.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("^VST3: Failed to create state folder:"));
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        QSettings raw(file, QSettings::IniFormat);
        // The inline state is the only copy left, so it has to survive the save, while the plug-in
        // itself has already moved into the rack and its old path key is gone.
        QCOMPARE(raw.value("Vst3Fx/pluginState").toString(), QString::fromLatin1(blob.toBase64()));
        QVERIFY(!raw.contains("Vst3Fx/pluginPath"));
        QCOMPARE(raw.value("Vst3Fx/plugins/size").toInt(), 1);
    }
};

ORVIX_TEST_MAIN_APP(TestVst3StateFiles, QCoreApplication)
#include "tst_Vst3StateFiles.moc"
