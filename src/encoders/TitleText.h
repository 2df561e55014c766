#pragma once

#include <QByteArray>
#include <QString>

// Song titles as the codecs store them: UTF-8, cut to a byte limit without
// splitting a character. Plain functions, any thread.
namespace TitleText {

// The UTF-8 bytes of text, at most maxBytes, ending on a character boundary.
QByteArray utf8Prefix(const QString &text, int maxBytes);

// The bytes cut to at most maxBytes on a UTF-8 character boundary.
QByteArray cutUtf8(const QByteArray &utf8, int maxBytes);

} // namespace TitleText
