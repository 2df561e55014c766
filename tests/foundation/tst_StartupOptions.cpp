/*
 * Covers the settings a program needs before its application object and full option parser are at
 * work: the command line is scanned for a few options, these pick a settings file, and the UI
 * scale, theme and language are read from it. StartupOptions::scanArguments yields an EarlyArgs
 * value, which the file choice and the three read calls take as their input. A separate filter
 * strips the toolkit's own options from the argument list. The tests write real INI files to a
 * temporary directory and change QT_SCALE_FACTOR in the process environment.
 */
#include "TestGuard.h"
#include "foundation/StartupOptions.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stores one value in the MiscSettings group of an INI file. Repeated calls on one file add to it,
// and sync puts the value on disk before a reader opens the file.
void writeMisc(const QString &file, const QString &key, const QVariant &value)
{
    QSettings s(file, QSettings::IniFormat);
    s.setValue(QStringLiteral("MiscSettings/") + key, value);
    s.sync();
}

} // namespace

class TestStartupOptions : public QObject
{
    Q_OBJECT

private slots:
    // The toolkit takes its own options from the command line; the program's
    // parser must not call them unknown.
    void toolkitOptionsAreLeftToTheToolkit_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("left");
        // An option that takes a value goes together with it; leaving "offscreen" behind would
        // hand the parser a stray argument.
        QTest::newRow("platform with its value") << QStringList {"orvix", "-platform", "offscreen", "-n"}
                                                 << QStringList {"orvix", "-n"};
        // With an equals sign the value is part of the same argument, so one entry goes; the
        // spaced form after it loses two.
        QTest::newRow("double dash and equals") << QStringList {"orvix", "--style=Fusion", "--platform", "xcb"}
                                                << QStringList {"orvix"};
        QTest::newRow("flags alone") << QStringList {"orvix", "-reverse", "-d", "D", "-sync"}
                                     << QStringList {"orvix", "-d", "D"};
        // Here "-style" is the value of -d. Removing it would make -d take "-n" as its directory.
        QTest::newRow("a value that looks like one stays") << QStringList {"orvix", "-d", "-style", "-n"}
                                                           << QStringList {"orvix", "-d", "-style", "-n"};
        // "-style" stands last and has no value to take, so it is left in the list as well.
        QTest::newRow("unknown ones stay for the parser") << QStringList {"orvix", "--bogus", "-style"}
                                                          << QStringList {"orvix", "--bogus", "-style"};
        // The first entry is the program name and is kept whatever it looks like.
        QTest::newRow("program name kept") << QStringList {"-reverse"} << QStringList {"-reverse"};
        // A bare double dash ends the options, so what follows is passed on untouched.
        QTest::newRow("after --") << QStringList {"orvix", "--", "-reverse"} << QStringList {"orvix", "--", "-reverse"};
    }
    void toolkitOptionsAreLeftToTheToolkit()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, left);
        QCOMPARE(StartupOptions::withoutToolkitOptions(args), left);
    }

    void scan_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<bool>("newConfig");
        QTest::newRow("short forms") << QStringList {"orvix", "-c", "a.ini", "-d", "D", "-n"} << "a.ini" << "D" << true;
        QTest::newRow("long forms") << QStringList {"orvix", "--config", "a.ini", "--directory", "D", "--new-config"}
                                    << "a.ini" << "D" << true;
        // An option without its value leaves the field empty and does not stop the scan.
        QTest::newRow("-d last is ignored") << QStringList {"orvix", "-d"} << "" << "" << false;
        QTest::newRow("later wins") << QStringList {"orvix", "-c", "a", "-c", "b"} << "b" << "" << false;
        QTest::newRow("equals form not seen") << QStringList {"orvix", "--config=file.ini"} << "" << "" << false;
        QTest::newRow("case-sensitive") << QStringList {"orvix", "-C", "x", "-N"} << "" << "" << false;
        // The entry after -c is its value even with a leading dash, so "-n" becomes the file name
        // and newConfig stays false.
        QTest::newRow("value is skipped") << QStringList {"orvix", "-c", "-n"} << "-n" << "" << false;
        QTest::newRow("program name not scanned") << QStringList {"-n"} << "" << "" << false;
    }
    void scan()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, config);
        QFETCH(QString, directory);
        QFETCH(bool, newConfig);
        const auto early = StartupOptions::scanArguments(args);
        QCOMPARE(early.configFile, config);
        QCOMPARE(early.instanceDirectory, directory);
        QCOMPARE(early.newConfig, newConfig);
    }

    void fileChoice()
    {
        StartupOptions::EarlyArgs a;
        QCOMPARE(StartupOptions::earlySettingsFile(a), StartupOptions::defaultSettingsFile());
        QVERIFY(StartupOptions::defaultSettingsFile().startsWith(TestGuard::homeDir()));
        QVERIFY(StartupOptions::defaultSettingsFile().endsWith("/ORVIX/ORVIX.ini"));
        // Invisible characters and spaces around a path, as copying can leave them, are removed
        // before it is used.
        a.configFile = QStringLiteral("\ufeff/x/a.ini\u200f ");
        QCOMPARE(StartupOptions::earlySettingsFile(a), QString("/x/a.ini"));
        // The config file is still set here, so this shows the instance directory winning over it.
        a.instanceDirectory = QStringLiteral("/inst\u200b");
        QCOMPARE(StartupOptions::earlySettingsFile(a), QString("/inst/ORVIX.ini"));
        a.newConfig = true;
        // A new configuration outranks both paths and yields an empty name: there is no file to
        // read.
        QCOMPARE(StartupOptions::earlySettingsFile(a), QString());
    }

    void scaleFactor_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("factor");
        // At 100 percent there is nothing to scale; the null string stands for no variable at all,
        // which the test tells apart with isNull.
        QTest::newRow("100 removes") << 100 << QString();
        QTest::newRow("125") << 125 << "1.25";
        QTest::newRow("133") << 133 << "1.33";
        QTest::newRow("300") << 300 << "3";
        QTest::newRow("301 clamps") << 301 << "3";
        // The factor is the percentage over 100, held between 0.25 and 3: 10 would give 0.1 and is
        // raised to 0.25.
        QTest::newRow("10 clamps") << 10 << "0.25";
        QTest::newRow("0 (not a number)") << 0 << "0.25";
        QTest::newRow("negative") << -50 << "0.25";
        QTest::newRow("99") << 99 << "0.99";
    }
    void scaleFactor()
    {
        QFETCH(int, percent);
        QFETCH(QString, factor);
        QCOMPARE(StartupOptions::scaleFactorText(percent), factor);
        // A value that no row expects, so both a variable left in place and one not overwritten
        // show up.
        qputenv("QT_SCALE_FACTOR", "7");
        StartupOptions::applyUiScale(percent);
        if (factor.isNull())
            QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        else
            QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), factor);
        // The environment belongs to the whole process, so the variable is cleared for the next
        // row.
        qunsetenv("QT_SCALE_FACTOR");
    }

    void theme_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("light") << "light" << "light";
        QTest::newRow("system") << "system" << "system";
        QTest::newRow("dark") << "dark" << "dark";
        // Names are matched with their case; whatever is not exactly "light" or "system" ends as
        // "dark".
        QTest::newRow("Light counts as dark") << "Light" << "dark";
        QTest::newRow("unknown") << "solarized" << "dark";
        QTest::newRow("empty") << "" << "dark";
    }
    void theme()
    {
        QFETCH(QString, stored);
        QFETCH(QString, prepared);
        QCOMPARE(StartupOptions::prepareTheme(stored), prepared);
    }

    void readsFromTheChosenFile()
    {
        QTemporaryDir dir;
        const QString inst = dir.filePath("inst");
        QVERIFY(QDir().mkpath(inst));
        const QString legacy = dir.filePath("legacy.ini");
        // The two files differ in scale and theme, so each result below shows which file was read.
        writeMisc(inst + "/ORVIX.ini", "uiScalePercent", 150);
        writeMisc(inst + "/ORVIX.ini", "themeName", "light");
        writeMisc(inst + "/ORVIX.ini", "languageCode", "fr_FR");
        writeMisc(legacy, "uiScalePercent", "abc");
        writeMisc(legacy, "themeName", "Light");

        // Both given: the instance directory wins for the early reads.
        const auto both = StartupOptions::scanArguments(QStringList {"orvix", "-c", legacy, "-d", inst});
        QCOMPARE(StartupOptions::readUiScalePercent(both), 150);
        QCOMPARE(StartupOptions::readTheme(both), QString("light"));
        QCOMPARE(StartupOptions::readLanguageCode(both), QString("fr_FR"));

        const auto config = StartupOptions::scanArguments(QStringList {"orvix", "-c", legacy});
        // "abc" is no number and reads as 0, not as the default 100; scaleFactorText turns that 0
        // into 0.25.
        QCOMPARE(StartupOptions::readUiScalePercent(config), 0);
        QCOMPARE(StartupOptions::readTheme(config), QString("dark"));
        // This file has no language entry, so the default comes back.
        QCOMPARE(StartupOptions::readLanguageCode(config), QString("system"));

        // --new-config ignores whatever the file says.
        const auto fresh = StartupOptions::scanArguments(QStringList {"orvix", "-d", inst, "-n"});
        // The instance file holds 150, light and fr_FR, yet the defaults are returned.
        QCOMPARE(StartupOptions::readUiScalePercent(fresh), 100);
        QCOMPARE(StartupOptions::readTheme(fresh), QString("dark"));
        QCOMPARE(StartupOptions::readLanguageCode(fresh), QString("system"));

        const auto missing = StartupOptions::scanArguments(QStringList {"orvix", "-c", dir.filePath("none.ini")});
        // A file that does not exist gives the default 100, unlike the unreadable number above,
        // which gives 0.
        QCOMPARE(StartupOptions::readUiScalePercent(missing), 100);
        QCOMPARE(StartupOptions::readTheme(missing), QString("dark"));
    }
};

ORVIX_TEST_MAIN_APP(TestStartupOptions, QCoreApplication)
#include "tst_StartupOptions.moc"
