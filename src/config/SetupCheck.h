#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace zev {

// Evaluation of the instrument's setup check record (answer to "SU_CHECK?"):
// which components of a stored setup are missing or changed, which need a
// choice by the user, and the "SU_CHANGE" record that repairs them. The
// dialog and the command-line tool answer through SetupCheckChooser.

// The five component groups, in record order.
enum class SetupComponent { Antenna = 0, Cable = 1, Standard = 2, ServiceTable = 3, CellNameTable = 4 };
inline constexpr int kSetupComponentCount = 5;

// What the configuration document offers for the choices.
struct SetupCheckContext {
    // Long names of the objects with a device position 1..20, in position order.
    std::array<QStringList, kSetupComponentCount> offeredObjects;
    bool hasServiceTables = true;
};

struct SetupCheckGroup {
    QString status; // token A
    int b = 0;      // token B (-1 when not a number)
    QString c;      // token C
    int d = 0;      // token D (-1 when not a number)
    QString e;      // token E
    bool needsChoice = false;
    bool replacedBy21 = false;
    QString expectedText; // inserted into the dialog's line of expected components
    // Combo box entries of a group that needs a choice: "please select",
    // the "none" entry where the component has one, then the offered objects.
    // A settled group shows only its expected text.
    QStringList choices;
};

struct SetupCheck {
    enum class Outcome { NothingToSend, Automatic, Dialog };
    QString setupName;
    std::array<SetupCheckGroup, kSetupComponentCount> groups;
    Outcome outcome = Outcome::NothingToSend;
};

// False when the record does not have exactly 27 tokens (no action then).
bool EvaluateSetupCheck(const QString& response, const SetupCheckContext& context, SetupCheck& check);

// "Store" is possible while no group with a choice has its first entry selected.
bool CanStoreSelections(const SetupCheck& check, const std::array<int, kSetupComponentCount>& selections);

// The "SU_CHANGE" parameter: slot, then per group ",REPLACED,k" for a choice,
// ",REPLACED,21" for a group replaced by 21, ",NOT_SET,0" otherwise.
QString BuildChangeRecord(int slot, const SetupCheck& check, const std::array<int, kSetupComponentCount>& selections);

class SetupCheckChooser {
public:
    enum class Answer { Ignore, Store, Delete };
    virtual ~SetupCheckChooser() = default;
    // `selections` holds the initial combo index of every group; on Store
    // it holds the chosen ones.
    virtual Answer Choose(const SetupCheck& check, std::array<int, kSetupComponentCount>& selections) = 0;
};

struct SetupCheckAction {
    enum class Kind { None, Change, Delete };
    Kind kind = Kind::None;
    QString parameter; // "SU_CHANGE" record, or the slot for "SU_CLR"
};

// Evaluates a check record and asks the chooser when a choice is needed.
// `remembered` carries the selections from one check of a transfer to the
// next; a remembered index that is out of range starts at the first entry.
SetupCheckAction ResolveSetupCheck(int slot, const QString& response, const SetupCheckContext& context,
                                   SetupCheckChooser& chooser, std::array<int, kSetupComponentCount>& remembered);

} // namespace zev
