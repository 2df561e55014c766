#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

// Runs a program under strace with a chosen umask and reads back which files
// it created (with the mode they had at creation) and which mode changes it
// made, so a test can check that a file never existed with more permissions
// than owner-only, not even for a moment. Used on the test's main thread; the
// traced program is killed when the trace stops or goes.
class FileCallTrace
{
public:
    struct Creation
    {
        QString path; // the new file, or the folder of an unnamed temporary file
        int mode = 0; // after the umask
        QString call;
    };
    struct ModeChange
    {
        QString target; // path, or "fd N"
        int mode = 0;
    };

    FileCallTrace();
    ~FileCallTrace();

    static bool available();

    // Files that exist before the run are not counted as created when the
    // program opens them with O_CREAT.
    void setExistingFiles(const QStringList &paths);
    bool start(const QString &program, const QStringList &args, const QProcessEnvironment &env,
        int umaskValue);
    bool waitForFinished(int ms);
    int exitCode() const;
    QString output();
    // Ends the traced program (if it still runs) and reads the trace.
    void stop();

    QList<Creation> creationsUnder(const QString &folder) const;
    QList<ModeChange> modeChanges() const;
    // The raw trace lines, for failure messages.
    QString lines() const { return m_lines.join(QLatin1Char('\n')); }

private:
    void parse();

    std::unique_ptr<QProcess> m_process;
    QString m_traceFile;
    QString m_output;
    int m_umask = 022;
    QSet<QString> m_existing;
    QStringList m_lines;
    QList<Creation> m_creations;
    QList<ModeChange> m_modeChanges;
    bool m_parsed = false;
};
