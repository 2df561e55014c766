#include "TestGuard.h"

#include <QtTest>

namespace {

// Starts the orvix program with a private HOME/XDG tree and offscreen output,
// and kills it when the test is done with it (the program keeps running).
class ProgramRun
{
public:
    ProgramRun(const QString &home, const QStringList &args)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home);
        e.insert("XDG_CONFIG_HOME", home + "/.config");
        e.insert("XDG_DATA_HOME", home + "/.local/share");
        e.insert("XDG_CACHE_HOME", home + "/.cache");
        e.insert("XDG_RUNTIME_DIR", home + "/.runtime");
        e.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(home + "/.runtime");
        QFile::setPermissions(
            home + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_process.setProcessEnvironment(e);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(TestGuard::binDir() + "/orvix", args);
    }
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits until the output holds the text or the program ends.
    bool waitForOutput(const QString &text, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_output.contains(text) && timer.elapsed() < ms) {
            if (m_process.state() == QProcess::NotRunning && !m_process.bytesAvailable())
                break;
            m_process.waitForReadyRead(100);
            m_output += QString::fromUtf8(m_process.readAll());
        }
        return m_output.contains(text);
    }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

} // namespace

class TestOrvixNewConfig : public QObject
{
    Q_OBJECT

private slots:
    void newConfigInInstanceDirectory()
    {
        QTemporaryDir home;
        QTemporaryDir instance;
        const QString ini = instance.filePath("ORVIX.ini");
        ProgramRun run(home.path(), { "-d", instance.path(), "-n" });
        QVERIFY2(run.waitForOutput("Settings saved to:"), qPrintable(run.output()));
        QVERIFY(run.output().contains("Creating new default config file"));

        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("settingsVersion").toInt(), 9);
        const QStringList presets
            = { "MP3 Encoder (default)", "AAC Encoder (default)", "Opus Encoder (default)",
                  "Vorbis Encoder (default)", "FLAC Encoder (default)", "WAV Encoder (default)" };
        QCOMPARE(s.value("Encoder/size").toInt(), presets.size());
        for (int i = 0; i < presets.size(); ++i)
            QCOMPARE(s.value(QStringLiteral("Encoder/%1/name").arg(i + 1)).toString(), presets[i]);
        QCOMPARE(s.value("StreamerWidget/1/name").toString(), QStringLiteral("Station #1"));
        QCOMPARE(s.value("Scheduler/size").toInt(), 2);
        QCOMPARE(s.value("Scheduler/1/name").toString(), QStringLiteral("Scheduler #1"));
        QCOMPARE(s.value("Scheduler/2/name").toString(), QStringLiteral("Scheduler #2"));
        QCOMPARE(s.value("MIDIControlSettings/MIDICommands/size").toInt(), 32);
        QCOMPARE(s.value("RecordSettings/folder").toString(), instance.path() + "/recordings/");

        const auto groupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        QVERIFY(!(QFile::permissions(ini) & groupOrOther));
        QVERIFY(QFile::permissions(ini) & QFileDevice::ReadOwner);
    }

    void unreadableSettingsFileIsKept()
    {
        QTemporaryDir home;
        QTemporaryDir folder;
        const QString ini = folder.filePath("broken.ini");
        const QByteArray broken = "[General\nsettingsVersion=9\n[MiscSettings]\nthemeName=light\n";
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(broken);
        }
        ProgramRun run(home.path(), { "-c", ini });
        QVERIFY2(run.waitForOutput("Setting log level to"), qPrintable(run.output()));
        QVERIFY(run.output().contains("Failed to initialize settings"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), broken);
        QCOMPARE(QDir(folder.path()).entryList({"*probe*"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixNewConfig, QCoreApplication)
#include "tst_OrvixNewConfig.moc"
