#include "TestGuard.h"
#include "settings/SettingsKeyMap.h"

#include <QtTest>

#include <functional>

namespace {

// One script of calls, run against the toolkit's settings and against the
// in-memory copy; both must end with the same keys and values.
struct Calls
{
    std::function<void(QSettings &)> onSettings;
    std::function<void(SettingsKeyMap &)> onMap;
};

#define BOTH(body)                                                                                 \
    Calls                                                                                          \
    {                                                                                              \
        [](QSettings &s) { body }, [](SettingsKeyMap &s) { body }                                  \
    }

QString text(const QVariant &v)
{
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char('|'))
                                                : v.toString();
}

QMap<QString, QString> contentOf(const QSettings &s)
{
    QMap<QString, QString> out;
    for (const QString &key : s.allKeys())
        out.insert(key, text(s.value(key)));
    return out;
}

QMap<QString, QString> contentOf(const SettingsKeyMap &m)
{
    QMap<QString, QString> out;
    for (const QString &key : m.allKeys())
        out.insert(key, text(m.value(key)));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Calls)

class TestSettingsKeyMap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_counter = 0;

    // A file with a few groups and an array, as a loaded settings file has them.
    QString fixture()
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_counter));
        QSettings s(path, QSettings::IniFormat);
        s.setValue("settingsVersion", 3);
        s.setValue("Equalizer/isEnabled", true);
        s.setValue("Equalizer/routing", "in 1+2,out s");
        s.setValue("Vst3Fx/pluginPath", "/x.vst3");
        s.beginWriteArray("Scheduler");
        for (int i = 0; i < 3; ++i) {
            s.setArrayIndex(i);
            s.setValue("name", QStringLiteral("s%1").arg(i));
        }
        s.endArray();
        s.sync();
        return path;
    }

private slots:
    void behavesAsTheToolkit_data()
    {
        QTest::addColumn<Calls>("calls");
        QTest::newRow("set in groups, slashes normalised")
            << BOTH(s.beginGroup("A//B/"); s.setValue("/k/", 1); s.beginGroup("C");
                    s.setValue("d", 2); s.endGroup(); s.endGroup(); s.setValue("top", 3););
        QTest::newRow("remove a key takes its children")
            << BOTH(s.remove("Equalizer"); s.setValue("Vst3Fx/pluginPath/sub", 1);
                    s.remove("Vst3Fx/pluginPath"););
        QTest::newRow("remove empty key empties the group")
            << BOTH(s.beginGroup("Equalizer"); s.remove(""); s.endGroup(););
        QTest::newRow("array without size counts elements")
            << BOTH(s.remove("Scheduler"); s.beginWriteArray("Scheduler"); s.setArrayIndex(0);
                    s.setValue("name", "only"); s.setArrayIndex(4); s.setValue("name", "fifth");
                    s.endArray(););
        QTest::newRow("empty array writes size 0")
            << BOTH(s.remove("Scheduler"); s.beginWriteArray("Scheduler"); s.endArray(););
        QTest::newRow("array with size in a group")
            << BOTH(s.beginGroup("Player"); s.beginWriteArray("soundboardPads", 2);
                    s.setArrayIndex(0); s.setValue("uid", 7); s.endArray(); s.endGroup(););
        QTest::newRow("read array then rewrite one key")
            << BOTH(const int n = s.beginReadArray("Scheduler"); QStringList names;
                    for (int i = 0; i < n; ++i) {
                        s.setArrayIndex(i);
                        names << s.value("name").toString();
                    } s.endArray();
                    s.beginWriteArray("Scheduler", n); s.setArrayIndex(1);
                    s.setValue("name", names.join(',')); s.endArray(););
        QTest::newRow("values read with defaults and contains")
            << BOTH(s.setValue("r/missing", s.value("nope", 5).toInt() + 1);
                    s.setValue("r/has", s.contains("Equalizer/isEnabled"));
                    s.setValue("r/group", s.contains("Equalizer")); s.beginGroup("Scheduler");
                    s.setValue("groups", s.childGroups()); s.endGroup(););
    }
    void behavesAsTheToolkit()
    {
        QFETCH(Calls, calls);
        const QString path = fixture();
        QSettings settings(path, QSettings::IniFormat);
        SettingsKeyMap map;
        map.loadFrom(settings);
        QCOMPARE(contentOf(map), contentOf(settings));
        calls.onSettings(settings);
        calls.onMap(map);
        QCOMPARE(contentOf(map), contentOf(settings));
    }

    // What the map holds is what the file holds after one store and sync.
    void storeIntoMakesTheFileTheMap()
    {
        const QString path = fixture();
        SettingsKeyMap map;
        {
            const QSettings settings(path, QSettings::IniFormat);
            map.loadFrom(settings);
        }
        map.remove("Vst3Fx");
        map.setValue("Scheduler/2/name", "changed");
        map.setValue("New/key", QStringList { "a", "b" });
        {
            QSettings settings(path, QSettings::IniFormat);
            map.storeInto(settings);
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        QTemporaryDir other;
        QVERIFY(QFile::copy(path, other.filePath("copy.ini"))); // parsed afresh, not cached
        const QSettings reread(other.filePath("copy.ini"), QSettings::IniFormat);
        QCOMPARE(contentOf(reread), contentOf(map));
        QVERIFY(!reread.contains("Vst3Fx/pluginPath"));
    }
};

ORVIX_TEST_MAIN_APP(TestSettingsKeyMap, QCoreApplication)
#include "tst_SettingsKeyMap.moc"
