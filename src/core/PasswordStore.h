#pragma once

#include <QByteArray>
#include <QString>

namespace zev {

// Mode passwords are kept as salted PBKDF2-HMAC-SHA256 records
// ("pbkdf2-sha256$<iterations>$<salt>$<key>", Base64), never as text that
// can be turned back into the password. Records written by older versions
// hold the password itself, scrambled per character; they are still accepted.
namespace PasswordStore {

inline constexpr int MaxLength = 20;
inline constexpr const char* DefaultServicePassword = "Tulip";

// The record to store for `password`; an empty password gives an empty record
// (no password).
QString Encode(const QString& password);

// True when `typed` is the password recorded in `record`.
bool Matches(const QString& record, const QString& typed);

// The fixed, self-inverse per-character transformation of the older record
// form: applying it twice gives the original text.
QString Scramble(const QString& text);

// RFC 8018 PBKDF2 with HMAC-SHA256.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

} // namespace PasswordStore
} // namespace zev
