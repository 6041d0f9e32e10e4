#pragma once

#include "SessionFixture.h"

#include "data/Database.h"
#include "data/readout/DatasetReadout.h"
#include "data/readout/DatasetSelection.h"

#include <QTemporaryDir>

namespace zev::test {

// The read-out's message boxes: questions are recorded and answered here,
// other boxes go on to the session's recording prompt.
class QuestionPrompt : public Prompt {
public:
    explicit QuestionPrompt(Prompt& boxes) : m_boxes(boxes) {}
    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override
    {
        if (buttons == PromptButtons::Ok)
            return m_boxes.Ask(text, icon, buttons);
        questions << text;
        return answer;
    }
    QStringList questions;
    PromptAnswer answer = PromptAnswer::Yes;

private:
    Prompt& m_boxes;
};

// A virtual instrument with stored datasets, a session connected to it for
// one dataset task, a database on disk in a temporary directory and the
// read-out object, answering its selection from `selection`.
struct ReadoutRun {
    // `onDisk` false: the database stays in temporary memory.
    explicit ReadoutRun(QStringList simArguments, IndexSelection chosen = IndexSelection::All(), bool onDisk = true);

    // Connects, runs the task to its end; false when it did not start or end.
    bool Run(DeviceDatasetTask task);

    // Command lines the instrument received that concern stored datasets.
    QStringList DatasetCommands();
    QString IndexPath() const { return dir.filePath(QStringLiteral("survey.zvd")); }

    QTemporaryDir dir;
    SessionFixture f;
    QuestionPrompt questions{f.prompt};
    IndexSelection selection;
    Database database;
    DatasetReadout readout;
};

} // namespace zev::test
