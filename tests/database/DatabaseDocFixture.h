#pragma once

#include "core/Notifier.h"
#include "core/Prompt.h"
#include "data/Database.h"
#include "database/DatabaseDoc.h"
#include "database/DatabaseFileChooser.h"
#include "database/StoredDatasetDisplay.h"
#include "remote/DisplayModel.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace zev::test {

// Answers questions from a script (Ok for anything unscripted) and keeps
// every text asked.
class ScriptedPrompt : public Prompt {
public:
    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;
    void Script(std::initializer_list<PromptAnswer> answers) { m_answers.insert(m_answers.end(), answers); }
    QStringList asked;

private:
    std::deque<PromptAnswer> m_answers;
};

// File dialogs answered from lists; an exhausted list cancels.
class ScriptedFiles : public DatabaseFileChooser {
public:
    QString NewDatabasePath() override { return Next(newPaths); }
    QString OpenDatabasePath() override { return Next(openPaths); }
    QString SaveDatabaseAsPath() override { return Next(saveAsPaths); }
    QStringList newPaths;
    QStringList openPaths;
    QStringList saveAsPaths;
    int asked = 0;

private:
    QString Next(QStringList& paths);
};

// Adds a dataset as the read-out would (one sub-dataset); `type` is one of
// fixture::Spec, List, Val.
DatasetNode& AddDataset(Database& db, const QString& serial, int type, const char* date = "12.03.07",
                        const char* time = "10:20:30", const char* comment = "c");
// Appends one more sub-dataset of the node's type; a SPEC one has the
// levels level, level + 1 and level + 2 (the first sub-dataset 1, 2, 3).
void AppendSub(Database& db, DatasetNode& node, int level = 1);

// A document with its display, a settings file, a notifier that records the
// hints, and a temporary directory for the database files.
class DocFixture {
public:
    DocFixture();
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Hints broadcast since the last call.
    std::vector<int> TakeHints();
    // Builds a database on disk at path with the given serial numbers (one
    // SPEC dataset each) and closes it.
    void MakeDatabaseOnDisk(const QString& path, const QStringList& serials);

    QTemporaryDir dir;
    QSettings store;
    Notifier notifier;
    ScriptedPrompt prompt;
    ScriptedFiles files;
    CDisplayModel model;
    bool liveOn = false;
    int liveSwitchedOff = 0;
    StoredDatasetDisplay display;
    CDatabaseDoc doc;
    std::vector<std::pair<int, void*>> hints;
};

// The levels of the SPEC dataset the display model shows (empty for none).
std::vector<float> ShownLevels(const CDisplayModel& model);

} // namespace zev::test
