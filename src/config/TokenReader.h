#pragma once

#include <QString>
#include <QStringList>

namespace zev {

class FieldValue;

// Consumes the tokens of an object text from the front.
class TokenReader {
public:
    explicit TokenReader(const QStringList& tokens) : m_tokens(tokens) {}

    qsizetype Remaining() const { return m_tokens.size() - m_next; }
    // Sets the next token into `field` with its instrument-form parser;
    // false when no token is left or the field rejects it.
    bool TakeField(FieldValue& field);
    // A list count: the integer rule, 32-bit, no range; negative counts fail.
    bool TakeCount(int& count);
    // The next token as it is; false when none is left.
    bool TakeText(QString& text);

private:
    const QStringList& m_tokens;
    qsizetype m_next = 0;
};

} // namespace zev
