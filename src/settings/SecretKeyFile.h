#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The fallback where no desktop secret store answers: values are sealed with
// AES-256-GCM under a random key kept in an owner-only file ("ORVIX.key")
// beside the settings file. The key file is made on the first seal and never
// replaced while it exists, since every sealed value depends on it. Any
// thread; the caller serialises use of one folder (the settings mutex).
class SecretKeyFile
{
public:
    explicit SecretKeyFile(const QString &folder);

    static QString fileName();
    QString path() const;

    // nonce | ciphertext | tag; the name is bound in as associated data, so
    // a value cannot be moved to another key. Empty optional on failure.
    std::optional<QByteArray> seal(const QString &name, const QString &value);
    std::optional<QString> open(const QString &name, const QByteArray &sealed);

    // What went wrong in the last failed call, for the log.
    QString lastError() const { return m_error; }

private:
    std::optional<QByteArray> readKey();
    std::optional<QByteArray> createKey();

    QString m_folder;
    QString m_error;
};
