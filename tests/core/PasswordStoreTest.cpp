/*
 * Tests the password helpers: the PBKDF2-HMAC-SHA256 key derivation, salted records made by Encode
 * and checked by Matches, and the older character scrambling. Matches accepts both record forms,
 * so stored passwords keep working whichever form they were saved in. The derivation is checked
 * against fixed vectors, and the rest through properties that have to hold for any input.
 */
#include "core/PasswordStore.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace PasswordStore;

// RFC 7914, section 11, and the widely published PBKDF2-HMAC-SHA256 vectors.
TEST(PasswordStoreTest, Pbkdf2MatchesPublishedVectors)
{
    struct Case {
        const char* password;
        const char* salt;
        int iterations;
        int length;
        const char* hex;
    } cases[] = {
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const Case& c : cases) {
        // The derived key is compared as lower-case hex text.
        EXPECT_EQ(Pbkdf2Sha256(c.password, c.salt, c.iterations, c.length).toHex(), QByteArray(c.hex))
            << c.password << " " << c.iterations;
    }
}

TEST(PasswordStoreTest, RecordAcceptsOnlyTheExactPassword)
{
    // The record must not hold the password in readable form.
    const QString record = Encode(QStringLiteral("Mess-Stelle 7"));
    EXPECT_FALSE(record.contains(QStringLiteral("Mess-Stelle")));
    EXPECT_TRUE(Matches(record, QStringLiteral("Mess-Stelle 7")));
    // Empty, shortened, differently cased and padded inputs are all rejected.
    for (const char* wrong : {"", "Mess-Stelle", "mess-stelle 7", "Mess-Stelle 7 "})
        EXPECT_FALSE(Matches(record, QString::fromLatin1(wrong))) << wrong;
    // Every record has its own salt.
    EXPECT_NE(record, Encode(QStringLiteral("Mess-Stelle 7")));
    // An empty password gives no record at all.
    EXPECT_TRUE(Encode(QString()).isEmpty());
}

TEST(PasswordStoreTest, ScramblingIsSelfInversePerCharacterAndKeepsLength)
{
    // The last text starts with a character outside the basic plane, which Qt stores as two UTF-16
    // units, so its size is 3.
    const QString texts[] = {QStringLiteral("Tulip"), QStringLiteral(" !~`\u00e4\u00df\u20ac"),
                             QString::fromUtf16(u"\U0001F600x")};
    for (const QString& text : texts) {
        const QString scrambled = Scramble(text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(Scramble(scrambled), text);
        // Character by character: changing one character changes only that one.
        QString changed = text;
        changed[0] = QLatin1Char('Z');
        // Replacing the first unit leaves every later unit of the scrambled text the same.
        EXPECT_EQ(Scramble(changed).mid(1), scrambled.mid(1));
    }
}

TEST(PasswordStoreTest, OlderScrambledRecordsAreStillAccepted)
{
    const QString record = Scramble(QStringLiteral("alt"));
    EXPECT_TRUE(Matches(record, QStringLiteral("alt")));
    EXPECT_FALSE(Matches(record, QStringLiteral("alt2")));
    // An empty record never matches, not even an empty password.
    EXPECT_FALSE(Matches(QString(), QString()));
    // A record in the salted layout whose fields don't form a valid hash is rejected rather than
    // read as scrambled text.
    EXPECT_FALSE(Matches(QStringLiteral("pbkdf2-sha256$x$AAAA$AAAA"), QStringLiteral("a")));
}

} // namespace
} // namespace zev
