/*
 * Enforces naming rules for configuration items: it strips or flags list separators in text fields
 * and makes a long name unique within its table. ForEachTextField visits the head fields and, for
 * list items, every entry field. PrepareForTable runs the steps in a fixed order (separator
 * removal, then the user standard prefix, then de-duplication by numbered suffix), so the name
 * that is checked for uniqueness is the final one.
 */
#include "config/NameRules.h"

#include "config/ConfigItem.h"
#include "config/SetupItem.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <type_traits>

namespace zev {
namespace {

// This shortens a name but keeps its last space-separated part. For example, "Antenna (12)" with a
// limit of 10 becomes "Anten (12)".
QString FitToLength(const QString& name, int maxLength)
{
    if (maxLength < 0 || name.size() <= maxLength)
        return name;
    // With no blank, or only a leading one, there is no tail to keep, so the name is simply cut.
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank <= 0)
        return name.left(maxLength);
    const QString tail = name.mid(blank);
    // A tail that alone fills the limit cannot be kept, so the name is simply cut.
    if (tail.size() >= maxLength)
        return name.left(maxLength);
    return name.left(maxLength - tail.size()) + tail;
}

QString NextCandidate(const QString& name)
{
    // A name ending in a parenthesised number of up to nine digits counts up. "Cable (1)" becomes
    // "Cable (2)", while "Cable" and "Cable (0)" get " (1)" appended.
    static const QRegularExpression numbered(QStringLiteral("^(.*)\\((\\d{1,9})\\)$"));
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch()) {
        const int k = match.captured(2).toInt();
        if (k >= 1) {
            QString base = match.captured(1);
            // Trailing blanks are removed so the result always has exactly one space before the
            // number.
            while (base.endsWith(QLatin1Char(' ')))
                base.chop(1);
            return QStringLiteral("%1 (%2)").arg(base).arg(k + 1);
        }
    }
    return name + QStringLiteral(" (1)");
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString ObjectLabel(ConfigTableType type)
{
    switch (type) {
    case ConfigTableType::Antennas: return QStringLiteral("Antenna");
    case ConfigTableType::Cables: return QStringLiteral("Cable");
    case ConfigTableType::Standards: return QStringLiteral("Standard");
    case ConfigTableType::ServiceTables: return QStringLiteral("Service Table");
    case ConfigTableType::CellNameTables: return QStringLiteral("Cell Name Table");
    case ConfigTableType::Setups: return QStringLiteral("Setup");
    }
    return QString();
}

QString SeparatorReason(const QString& what)
{
    return QCoreApplication::translate("zev", "%1 contains a comma, a semicolon or a line break.").arg(what);
}

// Calls `visit(field, what)` for every text field of the object, `what`
// naming it for a message ("Manufacturer", "Service Name in entry 3").
template <typename Item, typename Visit>
void ForEachTextField(Item& item, Visit visit)
{
    for (auto* field : item.HeadFields()) {
        if (field->Kind() == FieldKind::Text)
            visit(*field, QStringLiteral("\"%1\"").arg(field->Label()));
    }
    // The cast keeps the item's constness, so the same template serves both the editing pass and
    // the read-only check.
    auto* listItem
        = dynamic_cast<std::conditional_t<std::is_const_v<Item>, const ListConfigItem, ListConfigItem>*>(&item);
    if (listItem == nullptr)
        return;
    // Rows are reported one-based, so row 0 appears as "entry 1".
    for (int list = 0; list < listItem->ListCount(); ++list) {
        for (int row = 0; row < listItem->EntryCount(list); ++row) {
            for (auto* field : listItem->EntryFields(row, list)) {
                if (field->Kind() == FieldKind::Text)
                    visit(*field, QStringLiteral("\"%1\" in entry %2").arg(field->Label()).arg(row + 1));
            }
        }
    }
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
    // An already prefixed name is returned unchanged, without cutting. A negative maxLength leaves
    // the prefixed name whole, because left ignores a negative count.
    if (longName.startsWith(prefix))
        return longName;
    return (prefix + longName).left(maxLength);
}

bool NormalizeName(const QString& typed, int maxLength, QString& result)
{
    // Separators are removed before trimming, so blanks that end up at the edges are trimmed too.
    const QString trimmed = WithoutSeparators(typed).trimmed();
    // An empty or separator-only input returns false and leaves result untouched.
    if (trimmed.isEmpty())
        return false;
    result = maxLength >= 0 ? trimmed.left(maxLength) : trimmed;
    return true;
}

bool IsAllowedNameText(const QString& text)
{
    return std::none_of(text.begin(), text.end(), IsSeparator);
}

QString WithoutSeparators(QString text)
{
    // This removes commas, semicolons, carriage returns and line feeds everywhere in the text, not
    // only at its ends.
    text.removeIf(IsSeparator);
    return text;
}

void RemoveSeparatorsFromTexts(ConfigItem& item)
{
    ForEachTextField(item, [](FieldValue& field, const QString&) {
        auto& text = static_cast<TextValue&>(field);
        // Only fields that actually contain a separator are rewritten.
        if (!IsAllowedNameText(text.Text()))
            text.SetText(WithoutSeparators(text.Text()));
    });
}

bool CheckSendableTexts(const ConfigItem& item, std::vector<MinSizeRow>& rows)
{
    // Rows may already hold entries from other items, so success is judged by whether this call
    // added any.
    const std::size_t before = rows.size();
    const auto report = [&](const QString& what) {
        // One row is added per offending field; the numeric columns are left at zero.
        rows.push_back({ObjectLabel(item.TableType()), item.UniqueName().Text(), 0, 0, SeparatorReason(what)});
    };
    ForEachTextField(item, [&](const FieldValue& field, const QString& what) {
        if (!IsAllowedNameText(static_cast<const TextValue&>(field).Text()))
            report(what);
    });
    // The setup data is sent as the instrument gave it; one that cannot be
    // read back in one piece is refused rather than changed.
    if (const auto* setup = dynamic_cast<const SetupItem*>(&item);
        setup != nullptr && !IsAllowedNameText(setup->SetupData()))
        report(QCoreApplication::translate("zev", "The setup data"));
    // True only when no text of this item was reported.
    return rows.size() == before;
}

QString DuplicateLongNameMessage()
{
    return QCoreApplication::translate("zev", "The long name of a configuration must be unique.");
}

void PrepareForTable(ConfigItem& item, const std::vector<const ConfigItem*>& others, bool userPrefixRule)
{
    // Separators go first, so the prefix and uniqueness steps work on the text that will be
    // stored.
    RemoveSeparatorsFromTexts(item);
    TextValue& name = item.UniqueName();
    // The prefix is applied before de-duplication, so a suffix is added to the prefixed name and
    // not the reverse.
    if (userPrefixRule && item.TableType() == ConfigTableType::Standards)
        name.SetText(WithUserStandardPrefix(name.Text(), name.Descriptor().maxLength));
    const auto isTaken = [&](const QString& candidate) {
        for (const ConfigItem* other : others) {
            // The item itself may be in others; skipping it stops its own current name from
            // counting as taken.
            if (other != &item && other->UniqueName().Text() == candidate)
                return true;
        }
        return false;
    };
    name.SetText(MakeUniqueName(name.Text(), name.Descriptor().maxLength, isTaken));
}

} // namespace zev
