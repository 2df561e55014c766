#include "VelnImporter.h"

#include "streaming/ServerType.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr unsigned int kDefaultPort = 8000;

// "key=value" lines per section, as written: the fallback for values that
// the INI reader turns into a list because they hold a comma.
using RawSections = QHash<QString, QHash<QString, QString>>;

RawSections rawSections(const QByteArray &content)
{
    RawSections sections;
    QString section;
    for (const QByteArray &rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QHash<QString, QString> &keys = sections[section];
        if (!keys.contains(key))
            keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return sections;
}

} // namespace

VelnImporter::VelnImporter()
{
    // VELN kept its file in the folder above the per-program data folders.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (appData.isEmpty())
        return;
    const QString candidate = QDir::cleanPath(appData + QStringLiteral("/../../velnrc"));
    const QFileInfo info(candidate);
    if (info.exists() && info.isFile()) {
        configFilePath = candidate;
        configFileFound = true;
    }
}

VelnImporter::~VelnImporter() = default;

VelnImporter::ErrorCode VelnImporter::readVelnServerList()
{
    if (configFilePath.isEmpty()) {
        // The return value keeps its enumeration value 0; the stored code must
        // still read as a failure.
        setLastError(ORVIX_METHOD + QStringLiteral("Veln config file path is empty"),
            LastError::kUnspecifiedFailure, LOG_CRITICAL);
        return ConfigPathEmpty;
    }
    const QFileInfo info(configFilePath);
    if (!info.exists() || !info.isFile()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Veln config file not found"),
            ConfigFileNotFound, LOG_CRITICAL);
        return ConfigFileNotFound;
    }
    if (!info.isReadable()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Veln config file not readable"),
            ConfigFileNotReadable, LOG_CRITICAL);
        return ConfigFileNotReadable;
    }
    if (info.size() > kMaxConfigFileBytes) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Veln config file is too large (%1 bytes)").arg(info.size()),
            ConfigFileNotReadable, LOG_CRITICAL);
        return ConfigFileNotReadable;
    }
    QFile file(configFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setLastError(ORVIX_METHOD + QStringLiteral("Could not open veln config file for reading"),
            ConfigFileNotReadable, LOG_CRITICAL);
        return ConfigFileNotReadable;
    }
    // The size was checked above; the file may still grow while it is read.
    const QByteArray content = file.read(kMaxConfigFileBytes);
    file.close();

    QString serverValue;
    bool inMain = false;
    for (const QByteArray &rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inMain = line == QLatin1String("[main]");
            continue;
        }
        if (!inMain)
            continue;
        if (line.startsWith(QLatin1String("srv_ent")) && line.contains(QLatin1Char('='))) {
            serverValue = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
            break;
        }
    }
    if (serverValue.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No servers found in the velnrc file"),
            NoServersFound, LOG_CRITICAL);
        return NoServersFound;
    }

    const QStringList names = serverValue.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QSettings ini(configFilePath, QSettings::IniFormat);
    RawSections raw;
    bool rawRead = false;
    serverList.clear();

    for (const QString &entry : names) {
        const QString name = entry.trimmed();
        if (name.isEmpty())
            continue;
        ini.beginGroup(name);
        const auto text = [&](const QString &key) {
            const QVariant value = ini.value(key);
            // An unquoted comma makes the INI reader return a list, which as
            // text would be empty: take the value as written instead.
            if (value.typeId() == QMetaType::QStringList) {
                if (!rawRead) {
                    raw = rawSections(content);
                    rawRead = true;
                }
                return raw.value(name).value(key);
            }
            return value.toString();
        };
        const auto noneToEmpty = [](const QString &value) {
            return value == QLatin1String("(none)") ? QString() : value;
        };

        SettingsManager::ServerSettings server;
        server.name = name;
        server.address = text(QStringLiteral("address"));
        server.port = ini.value(QStringLiteral("port"), kDefaultPort).toUInt();
        server.password = text(QStringLiteral("password"));
        server.mountpoint = noneToEmpty(text(QStringLiteral("mount")));
        server.user = noneToEmpty(text(QStringLiteral("usr")));
        const int type = ini.value(QStringLiteral("type"), 1).toInt();
        server.icecastProtocol = ini.value(QStringLiteral("protocol"), 0).toInt() == 1 ? 1 : 0;
        server.useEncryption = ini.value(QStringLiteral("tls"), 0).toInt() == 1;
        ini.endGroup();

        if (type == 3)
            continue;
        if (type == 0 || type == 2) {
            server.serverType = int(ServerType::Shoutcast);
        } else if (type == 1) {
            server.serverType = int(ServerType::Icecast);
        } else {
            setLastError(ORVIX_METHOD + QStringLiteral("Unknown server type %1").arg(type),
                UnknownServerType, LOG_CRITICAL);
            continue;
        }
        serverList.append(server);
    }
    return Success;
}

void VelnImporter::printServers() const
{
    if (serverList.isEmpty()) {
        qDebug().noquote() << "No servers available to print.";
        return;
    }
    qDebug().noquote() << "\n========== Found Servers ==========";
    qDebug().noquote() << "Total servers found:" << serverList.size();
    qDebug().noquote() << "";
    int number = 0;
    for (const SettingsManager::ServerSettings &server : serverList) {
        ++number;
        qDebug().noquote() << QStringLiteral("Server #%1: %2").arg(number).arg(server.name);
        qDebug().noquote() << "  Address:" << server.address;
        qDebug().noquote() << "  Port:" << server.port;
        qDebug().noquote() << "  User:" << server.user;
        qDebug().noquote() << "  Password:"
                           << (server.password.isEmpty() ? QString()
                                                         : QString::fromLatin1(kPasswordMask));
        qDebug().noquote() << "  Mountpoint:" << server.mountpoint;
        const char *type = server.serverType == int(ServerType::Icecast) ? "Icecast"
            : server.serverType == int(ServerType::Shoutcast)            ? "Shoutcast"
                                                                         : "Unknown";
        qDebug().noquote() << "  Server Type:" << type;
        if (server.serverType == int(ServerType::Icecast))
            qDebug().noquote() << "  Protocol:" << (server.icecastProtocol ? "SOURCE" : "PUT");
        qDebug().noquote() << "  Encryption:" << (server.useEncryption ? "Enabled" : "Disabled");
        qDebug().noquote() << "";
    }
    qDebug().noquote() << "====================================\n";
}
