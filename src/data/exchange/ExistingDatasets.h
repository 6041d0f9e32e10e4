#pragma once

#include <QString>

namespace zev {

class Database;
class Prompt;

// Datasets that arrive by an import and that the target already holds: the
// same device, type, store mode, date and time and number of sub-datasets,
// as a second import of the same file or database brings them.

// How many datasets of `incoming` the target already holds.
int CountExistingDatasets(const Database& incoming, const Database& target);

// What to do with them: skipped unless the user adds them anyway.
enum class ExistingDatasetsChoice { Ask, Skip, Add };

// The question asked when some exist (Yes skips them, No adds them).
QString ExistingDatasetsQuestion(int existing, int incoming);

// Before `incoming` (a staging database) is taken over: when some of its
// datasets exist in the target, asks through the prompt (choice Ask) or
// follows the choice, and removes the existing ones from `incoming` with
// their files when they are skipped. Returns how many were skipped.
int SettleExistingDatasets(Database& incoming, const Database& target, ExistingDatasetsChoice choice,
                           Prompt& prompt);

} // namespace zev
