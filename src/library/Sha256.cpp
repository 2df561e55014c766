/*
 * Feeds bytes to one of two SHA-256 back ends, chosen once in the constructor: a non-null m_ctx
 * means OpenSSL, a null one QCryptographicHash. The first OpenSSL failure sets m_failed, after
 * which result() stays empty and digestDevice answers HashFailed. fileHex runs digestDevice over a
 * file and folds each failure into an empty string.
 */
#include "Sha256.h"

#include <QDebug>
#include <QFile>
#include <QIODevice>

#include <openssl/evp.h>

Sha256::Sha256(bool useOpenSsl)
    : m_fallback(QCryptographicHash::Sha256)
{
    if (!useOpenSsl)
        return;
    m_ctx = EVP_MD_CTX_new();
    if (!m_ctx || EVP_DigestInit_ex(m_ctx, EVP_sha256(), nullptr) != 1) {
        qWarning("Sha256: OpenSSL SHA-256 is not available, using QCryptographicHash");
        // Freeing null is allowed, so this line serves both failures; the null stored next is what
        // selects the fallback in later calls.
        EVP_MD_CTX_free(m_ctx);
        m_ctx = nullptr;
    }
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_ctx);
}

void Sha256::addData(const QByteArray &data)
{
    addData(data.constData(), data.size());
}

void Sha256::addData(const char *data, qint64 size)
{
    if (!m_ctx) {
        m_fallback.addData(QByteArrayView(data, size));
        return;
    }
    if (m_failed || size <= 0)
        return;
    if (EVP_DigestUpdate(m_ctx, data, size_t(size)) != 1)
        m_failed = true;
}

QByteArray Sha256::result()
{
    if (!m_ctx)
        return m_fallback.result();
    if (m_failed)
        return QByteArray();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_ctx, digest, &length) != 1) {
        m_failed = true;
        return QByteArray();
    }
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

Sha256::ReadResult Sha256::digestDevice(
    QIODevice &source, const std::atomic_bool *cancel, QIODevice *copy, QString *hexDigest)
{
    // Cleared first, so an early return cannot leave the digest of a former call behind.
    if (hexDigest)
        hexDigest->clear();
    Sha256 digest;
    QByteArray buffer(int(ChunkSize), Qt::Uninitialized);
    for (;;) {
        if (cancel && cancel->load())
            return ReadResult::Cancelled;
        const qint64 n = source.read(buffer.data(), ChunkSize);
        // A read error, or a device that gives nothing before its end, ends
        // the loop: waiting for an end that never comes would hang the worker.
        if (n < 0 || (n == 0 && !source.atEnd()))
            return ReadResult::ReadFailed;
        if (n == 0)
            break;
        digest.addData(buffer.constData(), n);
        if (copy && copy->write(buffer.constData(), n) != n)
            return ReadResult::WriteFailed;
        // Saves a read that would return nothing. An empty source leaves through n == 0 above and
        // yields the digest of zero bytes.
        if (source.atEnd())
            break;
    }
    const QByteArray raw = digest.result();
    // A finished SHA-256 digest has 32 bytes, so empty can only mean failure.
    if (raw.isEmpty())
        return ReadResult::HashFailed;
    if (hexDigest)
        *hexDigest = QString::fromLatin1(raw.toHex());
    return ReadResult::Ok;
}

QString Sha256::fileHex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString hex;
    if (digestDevice(file, nullptr, nullptr, &hex) != ReadResult::Ok)
        return QString();
    return hex;
}
