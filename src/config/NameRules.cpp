#include "config/NameRules.h"

#include "config/ConfigItem.h"

#include <QRegularExpression>

namespace zev {
namespace {

QString FitToLength(const QString& name, int maxLength)
{
    if (maxLength < 0 || name.size() <= maxLength)
        return name;
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank <= 0)
        return name.left(maxLength);
    const QString tail = name.mid(blank);
    if (tail.size() >= maxLength)
        return name.left(maxLength);
    return name.left(maxLength - tail.size()) + tail;
}

QString NextCandidate(const QString& name)
{
    static const QRegularExpression numbered(QStringLiteral("^(.*)\\((\\d{1,9})\\)$"));
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch()) {
        const int k = match.captured(2).toInt();
        if (k >= 1) {
            QString base = match.captured(1);
            while (base.endsWith(QLatin1Char(' ')))
                base.chop(1);
            return QStringLiteral("%1 (%2)").arg(base).arg(k + 1);
        }
    }
    return name + QStringLiteral(" (1)");
}

} // namespace

QString MakeUniqueName(const QString& name, int maxLength, const std::function<bool(const QString&)>& isTaken)
{
    QString candidate = name;
    // Each round produces a new number or a new suffix, so this ends; the
    // bound only guards against a predicate that never lets go.
    for (int round = 0; round < 100000 && isTaken(candidate); ++round)
        candidate = FitToLength(NextCandidate(candidate), maxLength);
    return candidate;
}

QString WithUserStandardPrefix(const QString& longName, int maxLength)
{
    const QString prefix = QString::fromLatin1(kUserStandardPrefix);
    if (longName.startsWith(prefix))
        return longName;
    return (prefix + longName).left(maxLength);
}

bool NormalizeName(const QString& typed, int maxLength, QString& result)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return false;
    result = maxLength >= 0 ? trimmed.left(maxLength) : trimmed;
    return true;
}

bool IsAllowedNameText(const QString& text)
{
    return !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('\r'));
}

QString DuplicateLongNameMessage()
{
    return QStringLiteral("The long name of a configuration must be unique.");
}

void PrepareForTable(ConfigItem& item, const std::vector<const ConfigItem*>& others, bool userPrefixRule)
{
    TextValue& name = item.UniqueName();
    if (userPrefixRule && item.TableType() == ConfigTableType::Standards)
        name.SetText(WithUserStandardPrefix(name.Text(), name.Descriptor().maxLength));
    const auto isTaken = [&](const QString& candidate) {
        for (const ConfigItem* other : others) {
            if (other != &item && other->UniqueName().Text() == candidate)
                return true;
        }
        return false;
    };
    name.SetText(MakeUniqueName(name.Text(), name.Descriptor().maxLength, isTaken));
}

} // namespace zev
