#include "core/PasswordStore.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace zev::PasswordStore {
namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
// The password dialog checks the record on every keystroke, so one check must
// stay well below a tenth of a second.
constexpr int kIterations = 20000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// Only the low five bits change, so printable text stays printable and a
// surrogate stays a surrogate of the same kind.
constexpr char16_t kScrambleMask = 0x1F;

// Comparison whose duration does not depend on where the texts differ.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray output;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    for (quint32 block = 1; output.size() < length; ++block) {
        QByteArray first = salt;
        first.append(char(block >> 24)).append(char(block >> 16)).append(char(block >> 8)).append(char(block));
        mac.reset();
        mac.addData(first);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        output.append(t);
    }
    return output.left(length);
}

QString Encode(const QString& password)
{
    if (password.isEmpty())
        return QString();
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    const QByteArray key = Pbkdf2Sha256(password.toUtf8(), salt, kIterations, kKeyBytes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool Matches(const QString& record, const QString& typed)
{
    const QStringList parts = record.split(QLatin1Char('$'));
    if (parts.size() == 4 && parts[0] == QLatin1String(kScheme)) {
        bool ok = false;
        const int iterations = parts[1].toInt(&ok);
        if (!ok || iterations < 1)
            return false;
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
        if (key.isEmpty())
            return false;
        return SameBytes(Pbkdf2Sha256(typed.toUtf8(), salt, iterations, int(key.size())), key);
    }
    // Older record: the scrambled password itself.
    return !record.isEmpty() && Scramble(record) == typed;
}

QString Scramble(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = QChar(char16_t(c.unicode() ^ kScrambleMask));
    return result;
}

} // namespace zev::PasswordStore
