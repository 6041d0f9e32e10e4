// The text import on arbitrary files. The first byte picks the separator,
// the decimal point and the date format; the rest is the file. The import
// adds datasets or fails with its message, never more; what it added exports
// to a text that imports and exports again to the same text.
#include "FuzzTarget.h"

#include "../DatasetFixtures.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetText.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/DatasetImport.h"
#include "data/exchange/ExportOptions.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zev;

namespace {

// The choice byte is read as mixed digits: separator choice % 3, decimal point (choice / 3) % 2,
// date format (choice / 6) modulo the number of formats. For example, 8 gives a tab, a point, and
// date index 1 % count.
ExportOptions OptionsFor(std::uint8_t choice)
{
    static const char* const separators[] = {",", ";", "\t"};
    static const char* const points[] = {".", ","};
    ExportOptions options;
    options.columnSeparator = QLatin1String(separators[choice % 3]);
    options.decimalPoint = QLatin1String(points[(choice / 3) % 2]);
    const QStringList& dates = ExportDateFormats();
    // The modulo keeps the index in range, but only while ExportDateFormats is not empty.
    options.dateFormat = dates[(choice / 6) % dates.size()];
    options.timeFormat = QLatin1String(kDefaultTimeFormat);
    return options;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure, not only a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, not as an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every dataset of the database with all its sub-datasets is exported.
QByteArray ExportAll(Database& database, const ExportOptions& options, const QString& path)
{
    // Devices, datasets and all their sub-datasets are selected, so the export covers everything
    // the import added.
    for (auto& device : database.Tree().Devices()) {
        device->selected = true;
        for (auto& dataset : device->datasets) {
            dataset->selected = true;
            dataset->header->SetAllSubsSelected(true);
        }
    }
    // Each export starts with no file at the path. The prompt answers Yes to any question the
    // exporter asks, so no run waits on a user.
    QFile::remove(path);
    FixedAnswerPrompt prompt(PromptAnswer::Yes);
    DatasetExporter exporter(options, database, prompt);
    FuzzCheck(exporter.ExportText(path), "imported datasets do not export");
    return Read(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // One temporary directory serves every input of the process, and each input overwrites the
    // same file names.
    static QTemporaryDir dir;
    const ExportOptions options = OptionsFor(data[0]);
    // Both imports use this format, so the re-import reads the text with the same separator, point
    // and date format the export wrote.
    const ExchangeFormat format = options.Effective();
    const QString input = dir.filePath(QStringLiteral("input.csv"));
    // A file that cannot be written skips the input instead of counting as a failure.
    if (!Write(input, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))))
        return 0;
    try {
        Database imported;
        const ImportResult result = ImportTextFiles(imported, {input}, format);
        // Rejecting arbitrary text is allowed, but only with a message; nothing further is checked
        // then.
        if (!result.success) {
            FuzzCheck(!result.errorText.isEmpty(), "a failed import has no message");
            return 0;
        }
        const QByteArray first = ExportAll(imported, options, dir.filePath(QStringLiteral("first.csv")));
        Database again;
        const ImportResult back = ImportTextFiles(again, {dir.filePath(QStringLiteral("first.csv"))}, format);
        FuzzCheck(back.success && back.datasetCount == result.datasetCount, "an exported import does not import again");
        // Only the second export must match the first byte for byte. Arbitrary input may be
        // normalised by its first import, so the fixed point is checked from the first export on.
        FuzzCheck(ExportAll(again, options, dir.filePath(QStringLiteral("second.csv"))) == first,
                  "export, import and export again changes the text");
    } catch (const CDatasetArchiveException&) {
        // A file of the temporary database could not be written.
    }
    return 0;
}

// One dataset of each of the five types goes under A-1 in an in-memory database, and the whole
// database is exported with three option choices.
std::vector<QByteArray> FuzzSeeds()
{
    namespace fx = zev::fixture;
    QTemporaryDir dir;
    Database database;
    const struct {
        int type;
        const char* data;
    } bodies[] = {
        {fx::Spec, "2,AV,OK,50,3,1,2,3"},
        {fx::Tab, "1,OK,OV,10.5,LOW,3.5,OK,1,1,OK,GSM,9e8,9.6e8"},
        {fx::List, "0.5,2,1.5,AV,OV,LOW,2.5,OK,OK,OK"},
        {fx::Val, "4,OK,OK,7.5,LOW,1,0,1,AV,OK,OK"},
        {fx::Utab, "AV,OV,1,2,3,OK,4,LOW,1,12,1.5,2.5,CellA,Yes,1,0,1,AV,OK"},
    };
    for (const auto& body : bodies) {
        auto content = ParseDatasetBody(fx::Body(body.type, 3, QString::fromLatin1(body.data).split(QLatin1Char(','))), 3);
        auto header = std::make_unique<CDatasetHeader>();
        ParseHeaderLine(*header, QStringLiteral("%1,C_ALL,12.03.07,10:20:30").arg(QLatin1String(fx::Keyword(body.type))),
                        false);
        database.AddDataset(QStringLiteral("A-1"), std::move(header), *content);
    }
    std::vector<QByteArray> seeds;
    // Choice 0 gives comma and point, 4 gives semicolon and comma, and 8 gives tab and point. The
    // same byte is the prefix, so the fuzzer reads each seed with the options that wrote it.
    for (std::uint8_t choice : {std::uint8_t(0), std::uint8_t(4), std::uint8_t(8)}) {
        const QByteArray text = ExportAll(database, OptionsFor(choice), dir.filePath(QStringLiteral("seed.csv")));
        seeds.push_back(QByteArray(1, char(choice)) + text);
    }
    return seeds;
}
