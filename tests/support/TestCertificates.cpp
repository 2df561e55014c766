/*
 * Builds a set of keys and certificates by running openssl once per step from a table of recipes.
 * make() writes the configuration and the CA database, then takes the recipes in order: it creates
 * a key, signs by one of three routes, writes a DER copy and loads the PEM file into
 * m_certificates. The route depends on whether the recipe has fixed dates and whether it signs
 * itself. The path methods only compute names, so their files exist once make() has succeeded.
 */
#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// One configuration for every request and extension set; only what the kinds need.
const char kConfig[] = R"([req]
distinguished_name = dn
prompt = no
[dn]
CN = unused
[ca_ext]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[leaf_ext]
basicConstraints = critical,CA:FALSE
keyUsage = critical,digitalSignature,keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost,IP:127.0.0.1,IP:::1
[other_ext]
basicConstraints = critical,CA:FALSE
keyUsage = critical,digitalSignature,keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:other.invalid
[rogue_ext]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1
subjectKeyIdentifier = hash
[ca]
default_ca = testca
[testca]
database = index.txt
new_certs_dir = issued
serial = serial
default_md = sha256
policy = anything
copy_extensions = none
unique_subject = no
[anything]
commonName = supplied
)";

// One certificate to make. startDate alone selects the "openssl ca" route, and endDate is read
// only there, so the two are set together.
struct Recipe
{
    TestCertificates::Kind kind;
    const char *subject;
    const char *extensions;
    int issuer; // -1 self-signed
    const char *startDate; // nullptr: now, through "openssl x509"
    const char *endDate;
};

// Outside the Kind values, which start at 0 with Ca, so it cannot be mistaken for an issuer.
constexpr int kSelf = -1;

// make() works through these in order, so an issuer must stand before the kinds it signs: Ca comes
// first, and SelfSignedCa just before SignedBySelfSignedCa.
const Recipe kRecipes[] = {
    { TestCertificates::Ca, "/CN=ORVIX Test CA", "ca_ext", kSelf, nullptr, nullptr },
    { TestCertificates::CaSigned, "/CN=localhost", "leaf_ext", TestCertificates::Ca, nullptr,
        nullptr },
    { TestCertificates::SelfSigned, "/CN=ORVIX self-signed", "leaf_ext", kSelf, nullptr, nullptr },
    { TestCertificates::SelfSignedExpired, "/CN=ORVIX expired", "leaf_ext", kSelf,
        "20200101000000Z", "20200201000000Z" },
    { TestCertificates::SelfSignedNotYetValid, "/CN=ORVIX not yet valid", "leaf_ext", kSelf,
        "20900101000000Z", "20910101000000Z" },
    { TestCertificates::ExpiredCaSigned, "/CN=localhost", "leaf_ext", TestCertificates::Ca,
        "20200101000000Z", "20200201000000Z" },
    { TestCertificates::OtherHost, "/CN=other.invalid", "other_ext", TestCertificates::Ca, nullptr,
        nullptr },
    { TestCertificates::SelfSignedCa, "/CN=ORVIX Rogue CA", "rogue_ext", kSelf, nullptr, nullptr },
    { TestCertificates::SignedBySelfSignedCa, "/CN=localhost", "leaf_ext",
        TestCertificates::SelfSignedCa, nullptr, nullptr },
};

} // namespace

// The kind's number names its files: CaSigned is 1, so it has cert1.csr, cert1.key, cert1.pem and
// cert1.der.
QString TestCertificates::base(Kind kind) const
{
    return m_dir.filePath(QStringLiteral("cert%1").arg(int(kind)));
}

QString TestCertificates::certPath(Kind kind) const
{
    return base(kind) + QStringLiteral(".pem");
}

QString TestCertificates::keyPath(Kind kind) const
{
    return base(kind) + QStringLiteral(".key");
}

QString TestCertificates::derPath(Kind kind) const
{
    return base(kind) + QStringLiteral(".der");
}

QSslCertificate TestCertificates::certificate(Kind kind) const
{
    // A null certificate for a kind that make() has not loaded.
    return m_certificates.value(int(kind));
}

// Runs in the temporary folder because the configuration names index.txt, issued and serial by
// relative path. A program that does not start, one that takes over 20 s, a crash and a non-zero
// exit code all give false with m_error set.
bool TestCertificates::run(const QStringList &arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir.path());
    // openssl reports errors on stderr; merged, they end up in the readAll() of the error text.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(20000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        m_error
            = QStringLiteral("openssl %1 failed: %2")
                  .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(openssl.readAll()));
        return false;
    }
    return true;
}

// Stops at the first failure; kinds finished before it keep their files and their entries in
// m_certificates.
bool TestCertificates::make()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString config = m_dir.filePath(QStringLiteral("openssl.cnf"));
    {
        // The block closes the files, and so flushes them, before openssl reads them.
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_error = QStringLiteral("cannot write %1").arg(config);
            return false;
        }
        file.write(kConfig);
        // "openssl ca" wants its database to exist, even if empty, and a serial file with the next
        // number.
        QFile index(m_dir.filePath(QStringLiteral("index.txt")));
        QFile serial(m_dir.filePath(QStringLiteral("serial")));
        if (!index.open(QIODevice::WriteOnly) || !serial.open(QIODevice::WriteOnly)
            || !QDir(m_dir.path()).mkpath(QStringLiteral("issued"))) {
            m_error = QStringLiteral("cannot prepare the CA database");
            return false;
        }
        // Read as hexadecimal: "openssl ca" counts from 0x1000, which is 4096, while the other
        // routes use decimal 2001 to 2006, so no issuer gives a serial number twice.
        serial.write("1000\n");
    }

    // Shared by every "openssl req" call: each makes a fresh P-256 key, and -nodes stores it
    // unencrypted, so no passphrase is asked for.
    const QStringList newKey { QStringLiteral("-newkey"), QStringLiteral("ec"),
        QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
        QStringLiteral("-nodes"), QStringLiteral("-config"), config };
    int serialNumber = 2000;
    for (const Recipe &recipe : kRecipes) {
        const Kind kind = recipe.kind;
        // Passed as -subj, which takes the place of the name in the configuration's dn section.
        const QString subject = QString::fromLatin1(recipe.subject);
        const QString extensions = QString::fromLatin1(recipe.extensions);
        if (recipe.startDate) {
            // Dates in the past or future need "openssl ca".
            const QString csr = base(kind) + QStringLiteral(".csr");
            if (!run(QStringList { QStringLiteral("req") } + newKey
                    + QStringList { QStringLiteral("-subj"), subject, QStringLiteral("-keyout"),
                        keyPath(kind), QStringLiteral("-out"), csr }))
                return false;
            // -batch signs without asking for confirmation. The extensions come from the named
            // section, not from the request, since copy_extensions is none. -notext keeps the
            // readable dump out of the PEM file.
            QStringList ca { QStringLiteral("ca"), QStringLiteral("-batch"),
                QStringLiteral("-config"), config, QStringLiteral("-in"), csr,
                QStringLiteral("-startdate"), QString::fromLatin1(recipe.startDate),
                QStringLiteral("-enddate"), QString::fromLatin1(recipe.endDate),
                QStringLiteral("-extensions"), extensions, QStringLiteral("-notext"),
                QStringLiteral("-out"), certPath(kind) };
            // Self-signing uses the key that made the request; otherwise the issuer's files from
            // an earlier recipe sign it.
            if (recipe.issuer == kSelf)
                ca << QStringLiteral("-selfsign") << QStringLiteral("-keyfile") << keyPath(kind);
            else
                ca << QStringLiteral("-cert") << certPath(Kind(recipe.issuer))
                   << QStringLiteral("-keyfile") << keyPath(Kind(recipe.issuer));
            if (!run(ca))
                return false;
        } else if (recipe.issuer == kSelf) {
            // Key and certificate in one step, valid from now for 3650 days.
            if (!run(QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + newKey
                    + QStringList { QStringLiteral("-extensions"), extensions,
                        QStringLiteral("-subj"), subject, QStringLiteral("-days"),
                        QStringLiteral("3650"), QStringLiteral("-set_serial"),
                        QString::number(++serialNumber), QStringLiteral("-keyout"), keyPath(kind),
                        QStringLiteral("-out"), certPath(kind) }))
                return false;
        } else {
            const QString csr = base(kind) + QStringLiteral(".csr");
            if (!run(QStringList { QStringLiteral("req") } + newKey
                    + QStringList { QStringLiteral("-subj"), subject, QStringLiteral("-keyout"),
                        keyPath(kind), QStringLiteral("-out"), csr }))
                return false;
            // Without -extfile and -extensions the leaf would have no subjectAltName, and so no
            // host name or address for a client to match.
            if (!run({ QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                    QStringLiteral("-CA"), certPath(Kind(recipe.issuer)), QStringLiteral("-CAkey"),
                    keyPath(Kind(recipe.issuer)), QStringLiteral("-set_serial"),
                    QString::number(++serialNumber), QStringLiteral("-days"),
                    QStringLiteral("3650"), QStringLiteral("-extfile"), config,
                    QStringLiteral("-extensions"), extensions, QStringLiteral("-out"),
                    certPath(kind) }))
                return false;
        }
        if (!run({ QStringLiteral("x509"), QStringLiteral("-in"), certPath(kind),
                QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"),
                derPath(kind) }))
            return false;
        // Reading the file back shows that Qt can parse it; a missing or unreadable file gives an
        // empty list.
        const QList<QSslCertificate> loaded = QSslCertificate::fromPath(certPath(kind));
        if (loaded.size() != 1) {
            m_error = QStringLiteral("%1 holds no certificate").arg(certPath(kind));
            return false;
        }
        m_certificates.insert(int(kind), loaded.first());
    }
    return true;
}
