// The instrument's stored datasets: the list, the comments, the bodies of
// the sub-datasets, clearing and comment changes.
#include "SimExtension.h"
#include "SimInstrument.h"
#include "StoredDatasetTexts.h"

#include <QStringList>

#include <memory>

namespace {

constexpr int kWrongCommand = 401;
constexpr int kInvalidParameter = 402;
constexpr int kInvalidRange = 404;
constexpr int kCommentLength = 40;

// Surrounding blanks are accepted, while empty or non-numeric text fails and leaves index 0.
bool ParseIndex(const QString& text, int& index)
{
    bool ok = false;
    index = text.trimmed().toInt(&ok);
    return ok;
}

// Builds the dataset store's options from the firmware, the serial and the extension options.
// dataset-version overrides the version derived from the firmware, and "--datasets none" in any
// case gives an empty list.
StoredDatasetOptions OptionsFrom(const SimOptions& sim)
{
    StoredDatasetOptions options;
    options.serial = sim.serial;
    options.firmware = sim.firmware;
    options.textVersion = TextVersionOfFirmware(sim.firmware);
    if (sim.IsSet(QStringLiteral("dataset-version")))
        options.textVersion = sim.Value(QStringLiteral("dataset-version")).toInt();
    if (sim.IsSet(QStringLiteral("datasets"))) {
        const QString list = sim.Value(QStringLiteral("datasets")).toUpper();
        options.types = list == QLatin1String("NONE") ? QStringList() : list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    // Negative counts clamp to 0, and a dataset has at least one sub-dataset, so "--dataset-subs
    // 0" gives 1.
    auto number = [&](const char* name, int& target) {
        if (sim.IsSet(QString::fromLatin1(name)))
            target = qMax(0, sim.Value(QString::fromLatin1(name)).toInt());
    };
    number("dataset-subs", options.subDatasets);
    number("spec-points", options.specPoints);
    number("list-records", options.listRecords);
    number("history-records", options.historyRecords);
    options.subDatasets = qMax(1, options.subDatasets);
    return options;
}

// Registers the DL_ commands over one dataset store built from the options.
void RegisterStoredDatasetCommands(SimInstrument& sim)
{
    const SimOptions& simOptions = sim.Options();
    // All handlers share this one store through the captured shared_ptr, so clears and comment
    // changes show in later queries.
    auto store = std::make_shared<StoredDatasetStore>(OptionsFrom(simOptions));
    // Text version 2 and later means the extended list: DL_INFO? exists and DL_DATA? takes index
    // and sub-dataset. Version 1 refuses DL_INFO? with 401.
    const bool extendedList = store->Options().textVersion >= 2;

    sim.Register("DL_NUMBER?", [store](const SimRequest&) {
        // Entries cleared one by one keep their places until the list is read again.
        store->Compact();
        return Answer(QString::number(store->Count()));
    });
    sim.Register("DL_INFO?", [store, extendedList](const SimRequest& r) {
        if (!extendedList)
            return Error(kWrongCommand);
        int index = 0;
        // Each index-based command answers 404 for an unparsable index, an index At does not find,
        // or an entry cleared by DL_CLR.
        if (!ParseIndex(r.parameters, index) || store->At(index) == nullptr || store->At(index)->deleted)
            return Error(kInvalidRange);
        return Answer(store->InfoEntry(*store->At(index)));
    });
    sim.Register("DL_DS_INFO?", [store](const SimRequest& r) {
        int index = 0;
        if (!ParseIndex(r.parameters, index) || store->At(index) == nullptr || store->At(index)->deleted)
            return Error(kInvalidRange);
        return Answer(store->ShortEntry(*store->At(index)));
    });
    sim.Register("DL_COMMENT?", [store](const SimRequest& r) {
        int index = 0;
        if (!ParseIndex(r.parameters, index) || store->At(index) == nullptr || store->At(index)->deleted)
            return Error(kInvalidRange);
        return Answer(store->At(index)->comment);
    });
    sim.Register("DL_DATA?", [store, extendedList](const SimRequest& r) {
        const QStringList parts = r.parameters.split(QLatin1Char(','));
        // Firmware 1.4 knows one sub-dataset per dataset and takes the index alone.
        if (parts.size() != (extendedList ? 2 : 1))
            return Error(kInvalidParameter);
        int index = 0;
        int sub = 1;
        // Here a malformed index or sub-dataset answers 402. A missing or cleared entry, or a sub
        // outside 1..subDatasets, answers 404, so "3,4" with three sub-datasets gives 404.
        if (!ParseIndex(parts[0], index) || (extendedList && !ParseIndex(parts[1], sub)))
            return Error(kInvalidParameter);
        StoredDataset* d = store->At(index);
        if (d == nullptr || d->deleted || sub < 1 || sub > d->subDatasets)
            return Error(kInvalidRange);
        return Answer(store->Body(*d, index, sub));
    });
    sim.Register("DL_CLR", [store](const SimRequest& r) {
        int index = 0;
        if (!ParseIndex(r.parameters, index) || store->At(index) == nullptr || store->At(index)->deleted)
            return Error(kInvalidRange);
        // Marking the entry rather than removing it keeps later entries at their index, and
        // queries on the cleared one answer 404.
        store->At(index)->deleted = true;
        return SimReply{};
    });
    sim.Register("DL_CLR_ALL", [store](const SimRequest&) {
        store->ClearAll();
        return SimReply{};
    });
    sim.Register("DL_COMMENT", [store](const SimRequest& r) {
        // Only the first comma separates, so the comment may hold commas: "2,roof, north" sets
        // entry 2 to "roof, north".
        const qsizetype comma = r.parameters.indexOf(QLatin1Char(','));
        int index = 0;
        if (comma < 0 || !ParseIndex(r.parameters.left(comma), index))
            return Error(kInvalidParameter);
        const QString text = r.parameters.mid(comma + 1);
        // Text longer than 40 characters answers 404 and leaves the old comment in place.
        if (store->At(index) == nullptr || store->At(index)->deleted || text.size() > kCommentLength)
            return Error(kInvalidRange);
        store->At(index)->comment = text;
        return SimReply{};
    });
}

const SimExtensionRegistrar registrar({
    QStringLiteral("stored-datasets"),
    {
        QCommandLineOption(QStringLiteral("datasets"),
                           QStringLiteral("Stored datasets by type, in order, e.g. SPEC,TAB,LIST,VAL,UTAB (default), or NONE."),
                           QStringLiteral("TYPES")),
        QCommandLineOption(QStringLiteral("dataset-subs"),
                           QStringLiteral("Sub-datasets per stored dataset on firmware 1.5 and later (default 3)."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("dataset-version"),
                           QStringLiteral("Dataset text version 1, 2 or 3 (default: from the firmware)."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("spec-points"), QStringLiteral("Values per SPEC dataset (default 101)."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("list-records"), QStringLiteral("Records per LIST dataset (default 12)."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("history-records"),
                           QStringLiteral("History records per VAL and UTAB dataset (default 5)."), QStringLiteral("N")),
    },
    RegisterStoredDatasetCommands,
    QString(),
    nullptr,
});

} // namespace
