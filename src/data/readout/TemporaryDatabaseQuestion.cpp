/*
 * Decides, through one three-way prompt, whether a read-out may go into the current database, and
 * leaves the saving itself to the caller's callback.
 */
#include "data/readout/TemporaryDatabaseQuestion.h"

#include "core/Prompt.h"
#include "data/Database.h"

#include <QCoreApplication>

namespace zev {

bool ConfirmReadoutTarget(const Database& database, Prompt& prompt, const std::function<bool()>& saveAs)
{
    if (database.IsPersistent())
        return true;
    const PromptAnswer answer = prompt.Ask(
        QCoreApplication::translate("zev", "Your current database remains in temporary memory only.\nThe new datasets "
                                           "will not be saved to disk automatically.\nDo you want to create a new "
                                           "database on your PC?    "),
        PromptIcon::Question, PromptButtons::YesNoCancel);
    switch (answer) {
    case PromptAnswer::Yes:
        // An empty saveAs callback counts as a failed save, so Yes then stops the read-out instead
        // of calling an empty function.
        return saveAs && saveAs();
    case PromptAnswer::No:
        return true;
    // Cancel and every other answer stop the read-out.
    default:
        return false;
    }
}

} // namespace zev
