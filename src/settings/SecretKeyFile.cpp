/*
 * Encrypts single values with a key held in a file and opens them again, using OpenSSL's
 * AES-256-GCM. seal() and open() both get the key through readKey(), and seal() alone may fall
 * back to createKey(). The key is read anew on each call, so no copy of it stays in the object.
 * Failures come back as an empty optional, with the text left in m_error.
 */
#include "SecretKeyFile.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace {

// These three sizes define the key file and the layout of each sealed value: 32 bytes are the
// 256-bit key. With other sizes, existing key files and stored values could no longer be read.
constexpr int KeyLength = 32;
constexpr int NonceLength = 12;
constexpr int TagLength = 16;
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Lets the unique_ptr free the OpenSSL context on each way out, including the early returns.
struct CipherFree
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

} // namespace

SecretKeyFile::SecretKeyFile(const QString &folder)
    : m_folder(folder)
{ }

QString SecretKeyFile::fileName()
{
    return QStringLiteral("ORVIX.key");
}

QString SecretKeyFile::path() const
{
    return QDir(m_folder).filePath(fileName());
}

std::optional<QByteArray> SecretKeyFile::readKey()
{
    QFile file(path());
    if (!file.exists()) {
        m_error = QStringLiteral("the key file %1 does not exist").arg(path());
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("the key file %1 cannot be read").arg(path());
        return std::nullopt;
    }
    // Asking for one byte more than a key reveals a file that is too long: 33 bytes come back and
    // the check fails, without reading the rest of it.
    const QByteArray key = file.read(KeyLength + 1);
    if (key.size() != KeyLength) {
        m_error = QStringLiteral("the key file %1 is damaged").arg(path());
        return std::nullopt;
    }
    // Others may have been given access by a copy; they lose it now.
    if (file.permissions() & ~(OwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser))
        QFile::setPermissions(path(), OwnerOnly);
    return key;
}

// Meant for the case that no key file exists. seal() checks that before calling.
std::optional<QByteArray> SecretKeyFile::createKey()
{
    QByteArray key(KeyLength, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), KeyLength) != 1) {
        m_error = QStringLiteral("no random key could be made");
        return std::nullopt;
    }
    QFile file(path());
    // Created owner-only; NewOnly: a key file that appeared meanwhile is never replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly)
        || file.write(key) != key.size() || !file.flush()) {
        m_error = QStringLiteral("the key file %1 cannot be written").arg(path());
        // The file is open only if this call created it, so a half-written key is removed. Where
        // opening failed because a key file already exists, that file must stay.
        if (file.isOpen())
            file.remove();
        return std::nullopt;
    }
    file.close();
    return key;
}

std::optional<QByteArray> SecretKeyFile::seal(const QString &name, const QString &value)
{
    std::optional<QByteArray> key = readKey();
    // A key file that exists but is damaged or unreadable makes sealing fail. A new key in its
    // place would cut off the values sealed under the old one.
    if (!key && !QFileInfo::exists(path()))
        key = createKey();
    if (!key)
        return std::nullopt;

    // Each seal draws its own nonce, because GCM loses its protection when a nonce is used twice
    // under one key. Sealing the same value again therefore gives different bytes.
    QByteArray nonce(NonceLength, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), NonceLength) != 1) {
        m_error = QStringLiteral("no random nonce could be made");
        return std::nullopt;
    }
    const QByteArray plain = value.toUtf8();
    const QByteArray aad = name.toUtf8();
    QByteArray cipherText(plain.size(), Qt::Uninitialized);
    QByteArray tag(TagLength, Qt::Uninitialized);
    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(key->constData());
    const auto *n = reinterpret_cast<const unsigned char *>(nonce.constData());
    // The cipher is chosen first, then the nonce length, and only then are key and nonce set,
    // since the length must be known by that time. The update without an output buffer feeds in
    // the name, which is authenticated but not stored.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceLength, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, n) == 1
        && EVP_EncryptUpdate(ctx.get(), nullptr, &length,
               reinterpret_cast<const unsigned char *>(aad.constData()), int(aad.size()))
            == 1;
    // An empty value has no ciphertext, but its tag still covers the name.
    if (ok && !plain.isEmpty())
        ok = EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(cipherText.data()),
                 &length, reinterpret_cast<const unsigned char *>(plain.constData()),
                 int(plain.size()))
                == 1
            && length == plain.size();
    int tail = 0;
    // The tag can be fetched only after the final step. GCM adds no padding, so that step is
    // expected to yield no further bytes.
    ok = ok
        && EVP_EncryptFinal_ex(
               ctx.get(), reinterpret_cast<unsigned char *>(cipherText.data()) + length, &tail)
            == 1
        && tail == 0
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagLength, tag.data()) == 1;
    if (!ok) {
        m_error = QStringLiteral("the value could not be encrypted");
        return std::nullopt;
    }
    // The parts have fixed places, so no lengths are stored: "abc" becomes 12 + 3 + 16 = 31 bytes.
    return nonce + cipherText + tag;
}

std::optional<QString> SecretKeyFile::open(const QString &name, const QByteArray &sealed)
{
    // 28 bytes are the least possible, which is a sealed empty value. Anything shorter would make
    // the length computed below negative.
    if (sealed.size() < NonceLength + TagLength) {
        m_error = QStringLiteral("the stored value is too short");
        return std::nullopt;
    }
    // No key is made here, as a new one could not open a value sealed earlier.
    const std::optional<QByteArray> key = readKey();
    if (!key)
        return std::nullopt;
    const QByteArray nonce = sealed.left(NonceLength);
    // What lies between nonce and tag: of 31 bytes, 31 - 12 - 16 = 3.
    const QByteArray cipherText = sealed.mid(NonceLength, sealed.size() - NonceLength - TagLength);
    QByteArray tag = sealed.right(TagLength);
    const QByteArray aad = name.toUtf8();
    QByteArray plain(cipherText.size(), Qt::Uninitialized);
    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(key->constData());
    const auto *n = reinterpret_cast<const unsigned char *>(nonce.constData());
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceLength, nullptr) == 1
        && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, k, n) == 1
        && EVP_DecryptUpdate(ctx.get(), nullptr, &length,
               reinterpret_cast<const unsigned char *>(aad.constData()), int(aad.size()))
            == 1;
    if (ok && !cipherText.isEmpty())
        ok = EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &length,
                 reinterpret_cast<const unsigned char *>(cipherText.constData()),
                 int(cipherText.size()))
                == 1
            && length == cipherText.size();
    int tail = 0;
    // The tag has to be set before the final step, which compares it. Until that succeeds the
    // decrypted bytes are unverified, so they are not returned before `ok` is checked.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagLength, tag.data()) == 1
        && EVP_DecryptFinal_ex(
               ctx.get(), reinterpret_cast<unsigned char *>(plain.data()) + length, &tail)
            == 1;
    if (!ok) {
        // GCM does not tell the causes apart: another key, another name and altered bytes all end
        // here.
        m_error = QStringLiteral("the stored value does not match the key file %1").arg(path());
        return std::nullopt;
    }
    return QString::fromUtf8(plain);
}
