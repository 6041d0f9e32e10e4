// zevpc-cli db ...: create, list, show, rebuild, zip and delete on a database.
#include "CliCommand.h"

#include "data/Database.h"
#include "data/DatabaseLock.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetParameterTable.h"
#include "data/ListData.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace zev::cli {
namespace {

// Runs a database job and turns file errors into their message and exit code 1.
int Guarded(const std::function<int()>& job)
{
    // Only CDatasetArchiveException is caught here; any other exception passes out of Guarded
    // unchanged, and a normal return passes the job's own exit code through.
    try {
        return job();
    } catch (const CDatasetArchiveException& e) {
        PrintError(e.Text());
        return ExitFailure;
    }
}

// Opens the database; a damaged sidecar is reported and the command goes on
// with default display settings.
void OpenReporting(Database& db, const QString& path)
{
    // Callers run this inside a Guarded job, so an archive exception thrown while opening ends the
    // command with ExitFailure. A non-empty ExtensionsMessage is printed but never stops the
    // command.
    db.OpenDatabase(path);
    if (!db.ExtensionsMessage().isEmpty())
        PrintError(db.ExtensionsMessage());
}

// removeAll drops every copy of the flag, so a repeated "--json" counts once and none is left over
// to be read as a positional argument.
bool TakeFlag(QStringList& arguments, const QString& flag)
{
    return arguments.removeAll(flag) > 0;
}

// Row numbers as `db list` counts them, from 1 in tree order.
DatasetNode* DatasetAtRow(Database& db, const QString& text)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    const auto nodes = db.AllDatasets();
    // Rows are 1-based over AllDatasets(). With three datasets, "3" gives nodes[2], while "0", "4"
    // or "x" give null. For "x", toInt leaves ok false.
    if (!ok || row < 1 || row > int(nodes.size()))
        return nullptr;
    return nodes[std::size_t(row - 1)];
}

// The row is passed in by the caller, which counts it across all devices. It is not derived from
// the header.
QJsonObject HeaderJson(int row, const QString& serial, const CDatasetHeader& header)
{
    return QJsonObject{
        {QStringLiteral("row"), row},
        {QStringLiteral("device"), serial},
        {QStringLiteral("type"), header.TypeKeyword()},
        {QStringLiteral("storeMode"), header.StoreModeKeyword()},
        {QStringLiteral("dateTime"), FormatDatasetDateTime(header.DateTime())},
        {QStringLiteral("subs"), header.DisplayedSubCount()},
        {QStringLiteral("copy"), header.CopyNumber()},
        {QStringLiteral("comment"), header.Comment()},
    };
}

int RunCreate(const QStringList& arguments)
{
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd")}))
        return ExitUsage;
    // The lock is taken before the Guarded job and stays in scope until RunCreate returns, so it
    // covers the whole creation. If it cannot be taken, nothing is created and the exit code is
    // ExitFailure.
    const auto lock = LockDatabaseForWriting(arguments[0]);
    if (!lock)
        return ExitFailure;
    return Guarded([&] {
        Database db;
        db.CreateDatabase(arguments[0]);
        return int(ExitOk);
    });
}

int RunList(QStringList arguments)
{
    // The flag is removed before ExpectPositionals, so "--json" may stand before or after DB.zvd.
    const bool json = TakeFlag(arguments, QStringLiteral("--json"));
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd")}))
        return ExitUsage;
    return Guarded([&] {
        Database db;
        OpenReporting(db, arguments[0]);
        QJsonArray devices;
        QStringList lines;
        // The counter is not reset per device, so numbers run on across devices. Two datasets
        // under the first device and one under the second are shown as rows 1, 2 and 3.
        int row = 0;
        for (const auto& device : db.Tree().Devices()) {
            const QString serial = device->device.SerialNumber();
            QJsonArray datasets;
            lines << QStringLiteral("Device %1").arg(serial);
            for (const auto& dataset : device->datasets) {
                const CDatasetHeader& header = *dataset->header;
                datasets.append(HeaderJson(++row, serial, header));
                // arg(row, 4) right-aligns the row number in four spaces, so rows up to 9999 line
                // up.
                lines << QStringLiteral("  %1  %2  subs %3  copy %4  %5")
                             .arg(row, 4)
                             .arg(header.SummaryText())
                             .arg(header.DisplayedSubCount())
                             .arg(header.CopyNumber())
                             .arg(header.Comment());
            }
            // A device without datasets still appears in the JSON, with an empty "datasets" array.
            devices.append(QJsonObject{{QStringLiteral("serial"), serial}, {QStringLiteral("datasets"), datasets}});
        }
        // JSON is always printed, even with an empty "devices" array. Text mode prints nothing at
        // all when the database has no devices.
        if (json)
            PrintOut(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("devices"), devices}}).toJson()));
        else if (!lines.isEmpty())
            PrintOut(lines.join(QLatin1Char('\n')));
        return int(ExitOk);
    });
}

QJsonArray Floats(const std::vector<float>& values)
{
    QJsonArray array;
    // Each float is widened to double, because QJsonArray stores numbers as double.
    for (float value : values)
        array.append(double(value));
    return array;
}

QString Keyword(const FieldDescriptor& element, int index)
{
    // An index outside the keyword list, negative included, is printed as its number. A flag of 7
    // against three keywords gives "7".
    return index >= 0 && index < element.keywords.size() ? element.keywords[index] : QString::number(index);
}

QJsonObject HistoryJson(const CHistoryData& data)
{
    QJsonArray records;
    for (const HistoryRecord& r : data.History()) {
        QJsonObject record{{QStringLiteral("time"), double(r.time)},
                           {QStringLiteral("value"), double(r.value)},
                           {QStringLiteral("averageFlag"), Keyword(AverageFlagElement(), r.averageFlag)},
                           {QStringLiteral("overdriveFlag"), Keyword(RecordOverdriveFlagElement(), r.overdriveFlag)}};
        // The noise flag is added to each record only when the content says its records have
        // noise; otherwise the key is absent.
        if (data.RecordsHaveNoise())
            record.insert(QStringLiteral("noiseFlag"), Keyword(NoiseFlagElement(), r.noiseFlag));
        records.append(record);
    }
    return QJsonObject{{QStringLiteral("history"), records}};
}

// Type-specific fields and records of a content.
QJsonObject DataJson(const CDatasetData& content)
{
    // These two content-level flags are the defaults for every type. The list branch below removes
    // them again, because each list record carries its own flags.
    QJsonObject data{{QStringLiteral("averageFlag"), Keyword(AverageFlagElement(), content.AverageFlag())},
                     {QStringLiteral("overdriveFlag"), Keyword(OverdriveFlagElement(), content.OverdriveFlag())}};
    const auto noise = [](int flag) { return Keyword(NoiseFlagElement(), flag); };
    // The first cast that succeeds picks the branch, so only one type's fields are added. A
    // content of none of these types returns only the two flags.
    if (const auto* spec = dynamic_cast<const CSpecData*>(&content)) {
        data.insert(QStringLiteral("spatialAverages"), spec->SpatialAverages());
        data.insert(QStringLiteral("resolution"), spec->Resolution());
        data.insert(QStringLiteral("values"), Floats(spec->Values()));
    } else if (const auto* tab = dynamic_cast<const CTabData*>(&content)) {
        data.insert(QStringLiteral("spatialAverages"), tab->SpatialAverages());
        data.insert(QStringLiteral("total"), double(tab->Total()));
        data.insert(QStringLiteral("totalNoiseFlag"), noise(tab->TotalNoiseFlag()));
        data.insert(QStringLiteral("others"), double(tab->Others()));
        data.insert(QStringLiteral("othersNoiseFlag"), noise(tab->OthersNoiseFlag()));
        QJsonArray services;
        for (const TabServiceRecord& s : tab->Services())
            services.append(QJsonObject{{QStringLiteral("value"), double(s.value)},
                                        {QStringLiteral("noiseFlag"), noise(s.noiseFlag)},
                                        {QStringLiteral("name"), s.serviceName},
                                        {QStringLiteral("lowerFrequency"), s.lowerFrequency},
                                        {QStringLiteral("upperFrequency"), s.upperFrequency}});
        data.insert(QStringLiteral("services"), services);
    } else if (const auto* list = dynamic_cast<const CListData*>(&content)) {
        data.remove(QStringLiteral("averageFlag"));
        data.remove(QStringLiteral("overdriveFlag"));
        data.insert(QStringLiteral("resolution"), list->Resolution());
        QJsonArray records;
        for (const ListRecord& r : list->Records())
            records.append(QJsonObject{{QStringLiteral("value"), double(r.value)},
                                       {QStringLiteral("averageFlag"), Keyword(AverageFlagElement(), r.averageFlag)},
                                       {QStringLiteral("overdriveFlag"),
                                        Keyword(RecordOverdriveFlagElement(), r.overdriveFlag)},
                                       {QStringLiteral("noiseFlag"), noise(r.noiseFlag)}});
        data.insert(QStringLiteral("records"), records);
    } else if (const auto* val = dynamic_cast<const CValData*>(&content)) {
        data.insert(QStringLiteral("spatialAverages"), val->SpatialAverages());
        data.insert(QStringLiteral("value"), double(val->Value()));
        data.insert(QStringLiteral("valueNoiseFlag"), noise(val->ValueNoiseFlag()));
        // HistoryJson wraps its records in an object. Only the inner array is taken, so "history"
        // sits directly under data.
        data.insert(QStringLiteral("history"), HistoryJson(*val).value(QStringLiteral("history")));
    } else if (const auto* utab = dynamic_cast<const CUtabData*>(&content)) {
        data.insert(QStringLiteral("total"), double(utab->Total()));
        data.insert(QStringLiteral("totalMax"), double(utab->TotalMax()));
        data.insert(QStringLiteral("analog"), double(utab->Analog()));
        data.insert(QStringLiteral("analogNoiseFlag"), noise(utab->AnalogNoiseFlag()));
        data.insert(QStringLiteral("analogMax"), double(utab->AnalogMax()));
        data.insert(QStringLiteral("analogMaxNoiseFlag"), noise(utab->AnalogMaxNoiseFlag()));
        QJsonArray cells;
        for (const UtabCellRecord& c : utab->Cells())
            cells.append(QJsonObject{{QStringLiteral("code"), c.scramblingCode},
                                     {QStringLiteral("value"), double(c.value)},
                                     {QStringLiteral("maximum"), double(c.maximum)},
                                     {QStringLiteral("cell"), c.cellName},
                                     {QStringLiteral("selected"), Keyword(SelectedElement(), c.selected)}});
        data.insert(QStringLiteral("cells"), cells);
        // As with val contents, the records array is unwrapped from HistoryJson's object.
        data.insert(QStringLiteral("history"), HistoryJson(*utab).value(QStringLiteral("history")));
    }
    return data;
}

QString JsonValueText(const QJsonValue& value)
{
    // Strings are printed bare, without JSON quotes.
    if (value.isString())
        return value.toString();
    // Numbers use up to ten significant digits. A float 0.1 widened to double prints as
    // "0.1000000015".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 10);
    // Arrays and objects become one line of compact JSON, so each data field stays on a single
    // text line.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

int RunShow(QStringList arguments)
{
    const bool json = TakeFlag(arguments, QStringLiteral("--json"));
    // With no "--sub" option, the first sub-dataset is shown.
    int sub = 1;
    const qsizetype subAt = arguments.indexOf(QStringLiteral("--sub"));
    if (subAt >= 0) {
        bool ok = false;
        // If "--sub" is the last argument, sub becomes 0 with ok false, and the command ends in a
        // usage error. Only the first "--sub" is looked at.
        sub = subAt + 1 < arguments.size() ? arguments[subAt + 1].toInt(&ok) : 0;
        if (!ok || sub < 1)
            return UsageError(QStringLiteral("--sub needs a sub-dataset number from 1"));
        // The option and its value are removed together, so neither is counted as a positional
        // argument.
        arguments.remove(subAt, 2);
    }
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd"), QStringLiteral("INDEX")}))
        return ExitUsage;
    return Guarded([&] {
        Database db;
        OpenReporting(db, arguments[0]);
        DatasetNode* node = DatasetAtRow(db, arguments[1]);
        if (node == nullptr)
            return UsageError(QStringLiteral("no dataset in row %1").arg(arguments[1]));
        // sub is 1-based and checked against SubCount here; ReadSubDataset gets the 0-based index
        // sub - 1.
        if (sub > node->header->SubCount())
            return UsageError(QStringLiteral("the dataset has %1 sub-datasets").arg(node->header->SubCount()));
        const auto content = db.ReadSubDataset(*node, sub - 1);
        const QString unit = content->UnitKeyword();
        QJsonArray parameters;
        QStringList lines;
        for (const DatasetParameterRow& row : DatasetParameterTable()) {
            const FieldValue* value = content->Parameter(row.label);
            // A table row is kept only when it applies to this content's type mask, has endVersion
            // 0, and the content has a value for its label.
            if (!row.Carries(content->TypeMask()) || row.endVersion != 0 || value == nullptr)
                continue;
            // Labels are built with the content's own unit keyword.
            const QString label = ElementLabel(row.Element(), unit);
            parameters.append(QJsonObject{{QStringLiteral("label"), label}, {QStringLiteral("value"), value->ToText()}});
            lines << QStringLiteral("%1: %2").arg(label, value->ToText());
        }
        const QJsonObject data = DataJson(*content);
        if (json) {
            const QJsonObject out{{QStringLiteral("sub"), sub},
                                  {QStringLiteral("version"), content->Version()},
                                  {QStringLiteral("parameters"), parameters},
                                  {QStringLiteral("data"), data}};
            PrintOut(QString::fromUtf8(QJsonDocument(out).toJson()));
        } else {
            // In text mode, the data fields follow the parameter lines, in QJsonObject key order,
            // which is sorted by key.
            for (auto it = data.begin(); it != data.end(); ++it)
                lines << QStringLiteral("%1: %2").arg(it.key(), JsonValueText(it.value()));
            PrintOut(lines.join(QLatin1Char('\n')));
        }
        return int(ExitOk);
    });
}

int RunRebuild(const QStringList& arguments)
{
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd")}))
        return ExitUsage;
    // Rebuild takes the same write lock as create and delete, held for the whole job.
    const auto lock = LockDatabaseForWriting(arguments[0]);
    if (!lock)
        return ExitFailure;
    return Guarded([&] {
        Database db;
        // The old index, readable or not, stays until the new one is whole.
        db.RebuildIndexAt(arguments[0]);
        if (!db.ExtensionsMessage().isEmpty())
            PrintError(db.ExtensionsMessage());
        // The count comes from the tree as it stands after the rebuild.
        PrintOut(QStringLiteral("%1 datasets").arg(db.Tree().DatasetCount()));
        return int(ExitOk);
    });
}

int RunZip(const QStringList& arguments)
{
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd"), QStringLiteral("OUT.zip")}))
        return ExitUsage;
    return Guarded([&] {
        // Zip takes no lock; it only opens and reads the database.
        Database db;
        OpenReporting(db, arguments[0]);
        // Every dataset is marked selected before WriteZip is called.
        db.SelectAll(true);
        db.WriteZip(arguments[1]);
        return int(ExitOk);
    });
}

int RunDelete(const QStringList& arguments)
{
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd"), QStringLiteral("INDEX...")}))
        return ExitUsage;
    const auto lock = LockDatabaseForWriting(arguments[0]);
    if (!lock)
        return ExitFailure;
    return Guarded([&] {
        Database db;
        OpenReporting(db, arguments[0]);
        // Every row is checked before anything is deleted. One bad row returns a usage error, and
        // the selections already made stay only in this local Database object. A row given twice
        // is simply selected twice.
        for (const QString& row : arguments.mid(1)) {
            DatasetNode* node = DatasetAtRow(db, row);
            if (node == nullptr)
                return UsageError(QStringLiteral("no dataset in row %1").arg(row));
            node->selected = true;
        }
        // A false result is reported as failure, even when some files were removed.
        if (!db.DeleteDatasets()) {
            PrintError(QStringLiteral("Unable to delete all dataset files."));
            return int(ExitFailure);
        }
        return int(ExitOk);
    });
}

// These namespace-scope objects pass each subcommand's words, description, usage text and handler
// to CliRegistrar when they are constructed.
const CliRegistrar createRegistrar({{QStringLiteral("db"), QStringLiteral("create")},
                                    QStringLiteral("Creates an empty database and its data directory."),
                                    QStringLiteral("DB.zvd"), RunCreate});
const CliRegistrar listRegistrar({{QStringLiteral("db"), QStringLiteral("list")},
                                  QStringLiteral("Lists the devices and dataset headers of a database."),
                                  QStringLiteral("DB.zvd [--json]"), RunList});
const CliRegistrar showRegistrar({{QStringLiteral("db"), QStringLiteral("show")},
                                  QStringLiteral("Shows one sub-dataset (row of db list) with parameters and records."),
                                  QStringLiteral("DB.zvd INDEX [--sub N] [--json]"), RunShow});
const CliRegistrar rebuildRegistrar({{QStringLiteral("db"), QStringLiteral("rebuild")},
                                     QStringLiteral("Rebuilds the index from the dataset files of the data directory."),
                                     QStringLiteral("DB.zvd"), RunRebuild});
const CliRegistrar zipRegistrar({{QStringLiteral("db"), QStringLiteral("zip")},
                                 QStringLiteral("Writes all datasets of a database to a ZIP file."),
                                 QStringLiteral("DB.zvd OUT.zip"), RunZip});
const CliRegistrar deleteRegistrar({{QStringLiteral("db"), QStringLiteral("delete")},
                                    QStringLiteral("Deletes datasets (rows of db list) and their files."),
                                    QStringLiteral("DB.zvd INDEX..."), RunDelete});

} // namespace
} // namespace zev::cli
