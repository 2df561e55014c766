#pragma once

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>

// A remote command's handler gets the command word and its parameter, and
// answers once through the reply its command group was given.
using CommandHandler = std::function<void(const QString &command, const QString &parameter)>;
using CommandHandlers = QHash<QString, CommandHandler>;
using CommandReply = std::function<void(const QString &reply)>;

// A JSON reply as it goes out: one compact line.
inline QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Files a group's member function under a command word.
template <class Group>
void addCommandHandler(CommandHandlers &handlers, const char *word, Group *group,
                       void (Group::*handler)(const QString &, const QString &))
{
    handlers.insert(QString::fromLatin1(word),
                    [group, handler](const QString &command, const QString &parameter) {
                        (group->*handler)(command, parameter);
                    });
}
