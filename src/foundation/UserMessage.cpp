/*
 * Reports a message on standard error and then, if the platform has a screen, in a modal box with
 * an OK button. The three severities differ in the box they open; the console text carries the
 * title but no severity.
 */
#include "UserMessage.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

void writeToConsole(const QString &title, const QString &text)
{
    const QByteArray bytes = (title + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

bool UserMessage::canShowDialogs()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void UserMessage::critical(QWidget *parent, const QString &title, const QString &text)
{
    // Written before the box opens, because QMessageBox::critical blocks until the user closes it.
    writeToConsole(title, text);
    if (canShowDialogs())
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void UserMessage::warning(QWidget *parent, const QString &title, const QString &text)
{
    writeToConsole(title, text);
    if (canShowDialogs())
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void UserMessage::information(QWidget *parent, const QString &title, const QString &text)
{
    writeToConsole(title, text);
    if (canShowDialogs())
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
}
