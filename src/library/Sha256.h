#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <atomic>

class QIODevice;
struct evp_md_ctx_st;

// Incremental SHA-256 that names and de-duplicates library content: OpenSSL's
// EVP digest, or the toolkit's hash when OpenSSL cannot provide SHA-256.
// One object serves one digest on one thread (the import and consolidate
// workers, the library's file hash); owned by its caller.
class Sha256
{
public:
    // Content is read in chunks of this size: bounded memory, and a cancel
    // takes effect within one chunk.
    static constexpr qint64 ChunkSize = 1024 * 1024;

    enum class ReadResult {
        Ok,
        ReadFailed, // the source reported an error or stopped before its end
        WriteFailed, // the copy took fewer bytes than were read
        Cancelled,
        HashFailed, // the digest itself failed
    };

    // useOpenSsl false builds the toolkit's hash only (tests compare the two).
    explicit Sha256(bool useOpenSsl = true);
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    bool usesOpenSsl() const { return m_ctx != nullptr; }

    void addData(const QByteArray &data);
    void addData(const char *data, qint64 size);
    // The raw 32-byte digest; empty when the digest failed. Called once.
    QByteArray result();

    // Reads source from its current position to its end in 1 MiB chunks,
    // digests every byte and, when copy is given, writes it there too. The
    // cancel flag (may be null) is read before each chunk. hexDigest receives
    // the lower-case hexadecimal digest on Ok only: a digest of part of the
    // content is never handed out.
    static ReadResult digestDevice(
        QIODevice &source, const std::atomic_bool *cancel, QIODevice *copy, QString *hexDigest);
    // The digest of a whole file; empty when it cannot be read to its end.
    static QString fileHex(const QString &path);

private:
    evp_md_ctx_st *m_ctx = nullptr;
    bool m_failed = false;
    QCryptographicHash m_fallback;
};
