// The cost of one log line through FileLogger (format, mask, write, flush),
// with the running log rotated at its product bound and at a small one that
// makes it move every few hundred lines:
//   bench_file_logger [--lines N]
// prints, per case,
//   CASE lines=... ns_per_line=... mib_per_s=...
// The reference is the same line written with fwrite and fflush to a file of
// its own, which is what each line costs the disk at least.

#include "foundation/FileLogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

void report(const char *name, int lines, qint64 ns, qint64 bytes)
{
    std::printf("%s lines=%d ns_per_line=%lld mib_per_s=%.1f\n", name, lines,
        static_cast<long long>(ns / lines), double(bytes) / (1024.0 * 1024.0) / (double(ns) / 1e9));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int lines = 200000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") == 0)
            lines = std::max(1, std::atoi(argv[i + 1]));
    }
    QTemporaryDir dir;
    const QString text = QStringLiteral("NetworkCommandServer::handleDatagramNow: Received unknown "
                                        "command: ")
        + QString(200, QLatin1Char('x'));
    const QByteArray line = "30-12-2026 19:00:00,000 | Warning  | NetworkCommandServer::refuse | "
        + text.toUtf8() + '\n';

    {
        FILE *file = std::fopen(qPrintable(dir.filePath(QStringLiteral("reference.log"))), "w");
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < lines; ++i) {
            std::fwrite(line.constData(), 1, size_t(line.size()), file);
            std::fflush(file);
        }
        report("fwrite_fflush", lines, clock.nsecsElapsed(), qint64(lines) * line.size());
        std::fclose(file);
    }

    if (FileLogger::init(dir.filePath(QStringLiteral("ORVIX.log")), false, LOG_DEBUG, false) != 0)
        return 1;
    const QMessageLogContext context("bench", 1, "void NetworkCommandServer::refuse()", "default");
    for (const qint64 bound : { FileLogger::kRotationSize, qint64(64 * 1024) }) {
        FileLogger::setRotationSize(bound);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < lines; ++i)
            FileLogger::messageHandler(QtWarningMsg, context, text);
        report(bound == FileLogger::kRotationSize ? "file_logger" : "file_logger_rotating_64k",
            lines, clock.nsecsElapsed(), qint64(lines) * line.size());
    }
    FileLogger::close();
    return 0;
}
