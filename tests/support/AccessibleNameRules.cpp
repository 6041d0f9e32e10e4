/*
 * Finds why a control's accessible name fails to name the control and returns the first failing
 * rule as a short reason. The name is trimmed and tested in order for being empty, holding a tab,
 * being a date or time, being a number, and equalling a shown value.
 */
#include "AccessibleNameRules.h"

#include <QRegularExpression>

namespace zev::test {
namespace {

bool IsDateOrTime(const QString& text)
{
    // Day, month and year in any order and separator, a time, or both.
    static const QRegularExpression date(QStringLiteral(R"(^\d{1,4}[./-]\d{1,2}[./-]\d{1,4}$)"));
    static const QRegularExpression time(QStringLiteral(R"(^\d{1,2}:\d{2}(:\d{2})?$)"));
    // Up to two space-separated parts allow a date with a time, as "14.12.2026 12:30". Each part
    // must match one of the two patterns, in either order.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return false;
    for (const QString& part : parts) {
        if (!date.match(part).hasMatch() && !time.match(part).hasMatch())
            return false;
    }
    return true;
}

bool IsNumber(const QString& text)
{
    // A number, optionally followed by a unit of a few letters ("MHz",
    // "dBuV/m", "%").
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+([.,']\d+)*([eE][+-]?\d+)?|[.,]\d+)\s*([%°µ]|[A-Za-zµ]{1,4}(/[A-Za-z0-9²]{1,3})?)?$)"));
    return number.match(text).hasMatch();
}

} // namespace

QString AccessibleNameFault(const QString& name, const QStringList& values)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("no name");
    // The untrimmed name is searched, so a tab anywhere counts, even at the very end.
    if (name.contains(QLatin1Char('\t')))
        return QStringLiteral("name carries the shortcut");
    if (IsDateOrTime(trimmed))
        return QStringLiteral("name is only a date or time");
    if (IsNumber(trimmed))
        return QStringLiteral("name is only a number");
    for (const QString& value : values) {
        // Values are compared trimmed and ignoring case, so the name "auto" fails for a control
        // showing "Auto ".
        if (!value.trimmed().isEmpty() && value.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return QStringLiteral("name is only its value");
    }
    // An empty reason means the name passed every rule.
    return {};
}

} // namespace zev::test
