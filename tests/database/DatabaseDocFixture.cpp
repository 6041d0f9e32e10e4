/*
 * Shared helpers for the database tests: a prompt and a file chooser that answer from scripts,
 * helpers that parse fixture text into datasets and add them as a read-out would, and a fixture
 * that joins a document and a stored-dataset display through one notifier. AddDataset and
 * AppendSub both go through Content, which builds a body with DataFields, sets its date and time,
 * and parses it. DocFixture records every hint it broadcasts until TakeHints hands them out.
 */
#include "DatabaseDocFixture.h"

#include "DatasetFixtures.h"

#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"
#include "data/ListData.h"
#include "data/SpecData.h"

#include <gtest/gtest.h>

namespace zev::test {

namespace fx = zev::fixture;

PromptAnswer ScriptedPrompt::Ask(const QString& text, PromptIcon, PromptButtons)
{
    asked << text;
    // The question text is recorded before the script is consulted, so unscripted questions are
    // also kept and answered Ok.
    if (m_answers.empty())
        return PromptAnswer::Ok;
    const PromptAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString ScriptedFiles::Next(QStringList& paths)
{
    ++asked;
    // Each call is counted, even one that returns an empty path because its list is used up.
    return paths.isEmpty() ? QString() : paths.takeFirst();
}

namespace {

// SPEC levels start at `level`, so sub-datasets can be told apart.
QStringList DataFields(int type, int level)
{
    switch (type) {
    case fx::Spec:
        // Level 1 gives the levels 1, 2 and 3, and level 10 gives 10, 11 and 12.
        return QStringLiteral("2,AV,OK,50,3,%1,%2,%3").arg(level).arg(level + 1).arg(level + 2).split(QLatin1Char(','));
    case fx::List:
        return QStringLiteral("0.5,3,1,OK,OK,OK,2,OK,OK,OK,3,AV,OV,LOW").split(QLatin1Char(','));
    default:
        return QStringLiteral("4,OK,OK,7.5,LOW,1,0,1,AV,OK,OK").split(QLatin1Char(','));
    }
}

std::unique_ptr<CDatasetData> Content(int type, const char* date, const char* time, const QString& comment,
                                      int level = 1)
{
    QString body = fx::Body(type, 3, DataFields(type, level));
    // Puts the given date and time in place of the fixture's default text; with the defaults this
    // changes nothing.
    body.replace(QStringLiteral("12.03.07,10:20:30"), QLatin1String(date) + QLatin1Char(',') + QLatin1String(time));
    auto content = ParseDatasetBody(body, 3, &comment);
    // EXPECT rather than ASSERT, so a parse failure is reported while the null result is still
    // returned.
    EXPECT_NE(content, nullptr);
    return content;
}

} // namespace

DatasetNode& AddDataset(Database& db, const QString& serial, int type, const char* date, const char* time,
                        const char* comment)
{
    const QString text = QLatin1String(comment);
    auto content = Content(type, date, time, text);
    auto header = std::make_unique<CDatasetHeader>();
    // The header line carries a leading 1, the type keyword, C_ALL, date, time and comment, and is
    // parsed in the extended form.
    const QString line = QStringLiteral("1,%1,C_ALL,%2,%3,%4")
                             .arg(QLatin1String(fx::Keyword(type)), QLatin1String(date), QLatin1String(time), text);
    EXPECT_TRUE(ParseHeaderLine(*header, line, true));
    // As the read-out does: a LIST header counts its records.
    if (const auto* list = dynamic_cast<const CListData*>(content.get()))
        header->SetRecordCount(std::int32_t(list->Records().size()));
    return db.AddDataset(serial, std::move(header), *content);
}

void AppendSub(Database& db, DatasetNode& node, int level)
{
    auto content = Content(node.header->Type(), "12.03.07", "10:20:30", node.header->Comment(), level);
    db.AppendSubDataset(node, *content);
    // The header's sub-dataset count is raised by one together with each appended sub-dataset.
    node.header->SetSubCount(node.header->SubCount() + 1);
}

// Members initialise in declaration order, so store, notifier, prompt, model and liveOn exist
// before display, and display before doc. The second lambda turns the live signal off and counts
// how often this happened.
DocFixture::DocFixture()
    : store(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
      display(model, notifier, prompt,
              LiveSignalSwitch{[this] { return liveOn; },
                               [this] {
                                   liveOn = false;
                                   ++liveSwitchedOff;
                               }}),
      doc(store, notifier, prompt, files)
{
    doc.SetDisplay(&display);
    // Every broadcast is kept with its code and pointer until TakeHints.
    QObject::connect(&notifier, &Notifier::notified, [this](int code, void* pointer) {
        hints.emplace_back(code, pointer);
    });
}

std::vector<int> DocFixture::TakeHints()
{
    std::vector<int> codes;
    for (const auto& hint : hints)
        codes.push_back(hint.first);
    // Clearing makes the next call return only hints broadcast after this one.
    hints.clear();
    return codes;
}

void DocFixture::MakeDatabaseOnDisk(const QString& path, const QStringList& serials)
{
    // A separate Database writes the file and index; it goes out of scope after SaveIndex, so the
    // document can open the path afterwards.
    Database db;
    db.CreateDatabase(path);
    for (const QString& serial : serials)
        AddDataset(db, serial, fx::Spec);
    db.SaveIndex();
}

std::vector<float> ShownLevels(const CDisplayModel& model)
{
    const auto* spec = dynamic_cast<const CSpecData*>(model.Dataset());
    // Anything other than a shown SPEC dataset, including nothing shown, yields an empty list.
    return spec != nullptr ? spec->Values() : std::vector<float>{};
}

} // namespace zev::test
