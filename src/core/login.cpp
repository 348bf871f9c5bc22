/*
 * Stores and checks the start-up login. A password is kept as "pbkdf2-sha256$iterations$salt$key":
 * PBKDF2-SHA256 over a random 16-byte salt, and parse both checks that form and yields its parts.
 * LoginPasswordMatches derives the key again from the typed password with the stored salt and
 * count when the stored value parses, and otherwise compares it with the stored text itself.
 * CheckLogin removes trailing blanks from both typed fields and checks the name before the
 * password, and every comparison goes through ConstantTimeEquals.
 */
#include "login.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace pabx {

namespace {
const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// A stored count outside this range is not one the program wrote: refused rather than run.
constexpr int kMaxIterations = 10'000'000;

struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// Takes exactly four '$'-separated parts: the prefix, a decimal count in 1..kMaxIterations, a
// non-empty Base64 salt and a Base64 key of exactly kKeyBytes bytes. Any Base64 error rejects the
// whole value, and out may be partly filled when false is returned.
bool parse(const QString& stored, StoredHash& out) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kPrefix) return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    if (!ok || out.iterations < 1 || out.iterations > kMaxIterations) return false;
    const auto salt =
        QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key =
        QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != kKeyBytes) return false;
    out.salt = salt.decoded;
    out.key = key.decoded;
    return true;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kKeyBytes);
}
}  // namespace

QString HashLoginPassword(const QString& password, int iterations) {
    if (password.isEmpty()) return QString();
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // kSaltBytes / 4 = 4 words of 32 bits cover all 16 salt bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    const QByteArray key = derive(password, salt, iterations);
    return kPrefix + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool IsLoginPasswordHash(const QString& stored) {
    StoredHash hash;
    return parse(stored, hash);
}

bool LoginPasswordMatches(const QString& typed, const QString& stored) {
    StoredHash hash;
    if (parse(stored, hash)) {
        // A stored hash never matches an empty typed password.
        if (typed.isEmpty()) return false;
        return ConstantTimeEquals(derive(typed, hash.salt, hash.iterations), hash.key);
    }
    // A stored value that does not parse, an empty one included, is compared as plain text, so an
    // empty stored password matches only an empty typed one.
    return ConstantTimeEquals(typed.toUtf8(), stored.toUtf8());
}

QString LoginFieldText(const QString& typed) {
    qsizetype end = typed.size();
    while (end > 0 && typed[end - 1].unicode() <= 0x20) --end;
    return typed.left(end);
}

bool CheckLogin(const QString& typedName, const QString& typedPassword, const QString& storedName,
                const QString& storedPassword) {
    if (!ConstantTimeEquals(LoginFieldText(typedName).toUtf8(), storedName.toUtf8())) return false;
    return LoginPasswordMatches(LoginFieldText(typedPassword), storedPassword);
}

bool LoginIsRequired(const QString& storedName, const QString& storedPassword) {
    return !storedName.isEmpty() || !storedPassword.isEmpty();
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b) {
    // Every byte of the longer string is looked at, whatever the lengths.
    const qsizetype n = std::max(a.size(), b.size());
    // A length difference alone sets a bit, so "ab" and "ab\0" differ even though the zero-padded
    // bytes agree.
    unsigned difference = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        const uint8_t x = i < a.size() ? uint8_t(a[i]) : 0;
        const uint8_t y = i < b.size() ? uint8_t(b[i]) : 0;
        difference |= unsigned(x ^ y);
    }
    return difference == 0;
}

}  // namespace pabx
