/*
 * Turns the instrument's setup check answer into an action. A 27-token record is tokenised, and
 * tokens 2..26 are split into five groups of five. Each group is then judged settled, replaced by
 * marker 21, or in need of a user choice. ResolveSetupCheck drives the whole flow. It evaluates
 * the record and seeds the selections from the remembered ones. It asks the chooser and returns a
 * change record, a delete of the slot, or nothing. BuildChangeRecord maps the combo indices back
 * to the instrument's object numbers.
 */
#include "config/SetupCheck.h"

#include "config/ConfigText.h"
#include "config/FieldText.h"

namespace zev {
namespace {

// The record is the name token, one more token, and then 5 groups of 5 tokens: 2 + 25 = 27.
constexpr int kRecordTokens = 27;
constexpr int kGroupTokens = 5;
// Group g starts at token 2 + 5g, so group 0 starts at token 2 and group 4 at token 22, ending on
// token 26. Token 1 is never read.
constexpr int kFirstGroupToken = 2;
// The instrument's marker of a component replaced by slot 21.
constexpr int kReplacedMarker = 21;

struct ComponentTexts {
    const char* noneLabel; // nullptr: the component has no "none" entry
    const char* pleaseSelect;
};

// The rows follow the SetupComponent order. The standard row has no "none" text, so NoneOr never
// substitutes a label for it.
constexpr std::array<ComponentTexts, kSetupComponentCount> kTexts = {{
    {"No Antenna/Sensor", "--- Please select antenna ---"},
    {"No Cable", "--- Please select cable ---"},
    {nullptr, "--- Please select standard ---"},
    {"No Service Table", "--- Please select service ---"},
    {"No Cell Name Table", "--- Please select cell name ---"},
}};

// Antenna, cable and cell-name table lists carry a "none" entry in the
// combo box; the standard and service table lists do not.
bool HasNoneEntry(int group)
{
    return group == int(SetupComponent::Antenna) || group == int(SetupComponent::Cable)
           || group == int(SetupComponent::CellNameTable);
}

// Returns -1 for a token that is not an integer, so such a token never equals 0 or 21.
int IntegerToken(const QString& token)
{
    std::int32_t value = 0;
    return ParseIntegerText(token, value) ? value : -1;
}

// Number 0 gives the "none" label where the component has one. For the standard, or any other
// number, the record's own text is used.
QString NoneOr(int group, int number, const QString& fallback)
{
    const char* none = kTexts[std::size_t(group)].noneLabel;
    return number == 0 && none != nullptr ? QString::fromLatin1(none) : fallback;
}

} // namespace

bool EvaluateSetupCheck(const QString& response, const SetupCheckContext& context, SetupCheck& check)
{
    const QStringList tokens = TokenizeObjectText(response);
    // On failure `check` is left untouched.
    if (tokens.size() != kRecordTokens)
        return false;
    // Resets every group, so nothing from an earlier evaluation survives into this one.
    check = SetupCheck();
    check.setupName = tokens[0];
    bool anyChoice = false;
    bool anyMarker = false;
    for (int g = 0; g < kSetupComponentCount; ++g) {
        SetupCheckGroup& group = check.groups[std::size_t(g)];
        const int first = kFirstGroupToken + g * kGroupTokens;
        group.status = tokens[first];
        group.b = IntegerToken(tokens[first + 1]);
        group.c = tokens[first + 2];
        group.d = IntegerToken(tokens[first + 3]);
        group.e = tokens[first + 4];

        // Settled groups take their expected text from D/E, while unsettled groups take it from
        // B/C.
        const bool settled = group.status == QLatin1String("OK") || group.status == QLatin1String("MOVED")
                             || group.b == kReplacedMarker || group.d == kReplacedMarker;
        // A marker in B or D turns an otherwise choice-free check into the Automatic outcome.
        anyMarker = anyMarker || group.b == kReplacedMarker || group.d == kReplacedMarker;
        if (settled) {
            group.expectedText = NoneOr(g, group.d, group.e);
            // Only D == 21 sets replacedBy21. A group settled by B == 21 alone is written as
            // ",NOT_SET,0" in the change record.
            group.replacedBy21 = group.d == kReplacedMarker;
            group.choices = QStringList{group.expectedText};
            continue;
        }
        group.expectedText = NoneOr(g, group.b, group.c);
        // Without service tables in the configuration there is nothing to choose.
        if (g == int(SetupComponent::ServiceTable) && !context.hasServiceTables) {
            group.choices = QStringList{group.expectedText};
            continue;
        }
        group.needsChoice = true;
        anyChoice = true;
        // Index 0 is always "please select". Index 1 is the "none" entry where it exists, and the
        // offered objects follow.
        group.choices.append(QString::fromLatin1(kTexts[std::size_t(g)].pleaseSelect));
        if (HasNoneEntry(g))
            group.choices.append(QString::fromLatin1(kTexts[std::size_t(g)].noneLabel));
        group.choices.append(context.offeredObjects[std::size_t(g)]);
    }
    // A needed choice outranks a marker. For example, one group needing a choice plus another with
    // B == 21 gives Dialog.
    check.outcome = anyChoice ? SetupCheck::Outcome::Dialog
                    : anyMarker ? SetupCheck::Outcome::Automatic
                                : SetupCheck::Outcome::NothingToSend;
    return true;
}

bool CanStoreSelections(const SetupCheck& check, const std::array<int, kSetupComponentCount>& selections)
{
    for (int g = 0; g < kSetupComponentCount; ++g) {
        // Index 0 is the "please select" entry, and a negative index also counts as no choice.
        if (check.groups[std::size_t(g)].needsChoice && selections[std::size_t(g)] <= 0)
            return false;
    }
    return true;
}

QString BuildChangeRecord(int slot, const SetupCheck& check, const std::array<int, kSetupComponentCount>& selections)
{
    QString record = QString::number(slot);
    for (int g = 0; g < kSetupComponentCount; ++g) {
        const SetupCheckGroup& group = check.groups[std::size_t(g)];
        if (group.needsChoice) {
            // k = 0 means "none" where that entry exists, k >= 1 the k-th object.
            const int k = HasNoneEntry(g) ? selections[std::size_t(g)] - 1 : selections[std::size_t(g)];
            record += QStringLiteral(",REPLACED,%1").arg(k);
        } else if (group.replacedBy21) {
            record += QStringLiteral(",REPLACED,21");
        } else {
            record += QStringLiteral(",NOT_SET,0");
        }
    }
    return record;
}

SetupCheckAction ResolveSetupCheck(int slot, const QString& response, const SetupCheckContext& context,
                                   SetupCheckChooser& chooser, std::array<int, kSetupComponentCount>& remembered)
{
    SetupCheckAction action;
    SetupCheck check;
    if (!EvaluateSetupCheck(response, context, check) || check.outcome == SetupCheck::Outcome::NothingToSend)
        return action;
    // On the Automatic path the selections stay zero, but no group needs a choice, so
    // BuildChangeRecord reads none of them.
    std::array<int, kSetupComponentCount> selections{};
    if (check.outcome == SetupCheck::Outcome::Dialog) {
        for (int g = 0; g < kSetupComponentCount; ++g) {
            const int previous = remembered[std::size_t(g)];
            const auto& choices = check.groups[std::size_t(g)].choices;
            // A remembered index outside this group's choices starts at 0. A settled group has a
            // single choice, so only 0 is in range for it.
            selections[std::size_t(g)] = previous >= 0 && previous < choices.size() ? previous : 0;
        }
        const SetupCheckChooser::Answer answer = chooser.Choose(check, selections);
        // The selections are remembered even on Ignore or Delete, so the next check of the
        // transfer starts from them.
        remembered = selections;
        if (answer == SetupCheckChooser::Answer::Ignore)
            return action;
        if (answer == SetupCheckChooser::Answer::Delete) {
            action.kind = SetupCheckAction::Kind::Delete;
            action.parameter = QString::number(slot);
            return action;
        }
        // Store is only offered once every choice is made.
        if (!CanStoreSelections(check, selections))
            return action;
    }
    action.kind = SetupCheckAction::Kind::Change;
    action.parameter = BuildChangeRecord(slot, check, selections);
    return action;
}

} // namespace zev
