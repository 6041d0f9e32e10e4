/*
 * Keeps each dataset's extension values and extended display settings in a JSON sidecar beside the
 * index. The data is grouped into generations, each tied to the hex SHA-1 of one index's bytes. On
 * saving, CollectExtensions gathers non-empty values from the tree keyed by DatasetKey, and
 * WriteSidecar serializes the generations in the order given. On loading, LoadSidecarFile and
 * ReadSidecar validate strictly, and any malformed part marks the whole file damaged.
 * GenerationFor then picks the generation matching the index, and ApplyExtensions merges it into
 * headers without overwriting values they already have. Display settings travel as ordinary
 * dataset values under "display."-prefixed keys.
 */
#include "data/IndexSidecar.h"

#include "data/DatabaseTree.h"
#include "data/DatasetArchiveException.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>

namespace zev {

const QString kSidecarExtension = QStringLiteral(".zvx");

namespace {

const QString kFormat = QStringLiteral("ZEV-PC index extensions");
constexpr int kVersion = 1;
const QString kDisplayPrefix = QStringLiteral("display.");
// A sidecar larger than this is no sidecar this program wrote.
constexpr qint64 kMaxSidecarBytes = qint64(64) << 20;

QString Key(const char* name)
{
    return QString::fromLatin1(name);
}

QJsonObject ValuesJson(const DatasetExtensions::Values& values)
{
    QJsonObject json;
    for (const auto& [key, value] : values)
        json.insert(key, value);
    return json;
}

// Every member a text; false otherwise.
bool ValuesFromJson(const QJsonValue& value, DatasetExtensions::Values& values)
{
    if (!value.isObject())
        return false;
    const QJsonObject json = value.toObject();
    // An empty key or any non-string member fails the whole object. Members whose text is empty
    // are accepted but not stored, so they read as absent.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it.value().isString() || it.key().isEmpty())
            return false;
        if (!it.value().toString().isEmpty())
            values[it.key()] = it.value().toString();
    }
    return true;
}

QJsonObject DatasetJson(const DatasetKey& key, const DatasetExtensions& extensions)
{
    // The copy is written as a JSON number; DatasetFromJson accepts any integral value in int32
    // range.
    QJsonObject json{
        {Key("device"), key.device}, {Key("type"), key.type},     {Key("storeMode"), key.storeMode},
        {Key("moment"), key.moment}, {Key("copy"), int(key.copy)},
    };
    if (!extensions.DatasetValues().empty())
        json.insert(Key("values"), ValuesJson(extensions.DatasetValues()));
    if (!extensions.SubValues().empty()) {
        QJsonObject subs;
        for (const auto& [sub, values] : extensions.SubValues())
            subs.insert(QString::number(sub), ValuesJson(values));
        json.insert(Key("subs"), subs);
    }
    return json;
}

bool DatasetFromJson(const QJsonValue& value, SidecarGeneration& generation)
{
    if (!value.isObject())
        return false;
    const QJsonObject json = value.toObject();
    DatasetKey key;
    // Each of the four members must be a string; a missing member yields an undefined value, which
    // is not a string.
    for (auto [name, field] : {std::pair{"device", &key.device}, std::pair{"type", &key.type},
                               std::pair{"storeMode", &key.storeMode}, std::pair{"moment", &key.moment}}) {
        const QJsonValue text = json.value(Key(name));
        if (!text.isString())
            return false;
        *field = text.toString();
    }
    const QJsonValue copy = json.value(Key("copy"));
    // Any copy number an index can hold (one that was never assigned is -1).
    const double copyNumber = copy.toDouble();
    // The negated range test also rejects NaN. For example, 3.0 passes, 3.5 fails because
    // int32(3.5) is 3, and 1e10 fails the range test.
    if (!copy.isDouble() || !(copyNumber >= INT32_MIN && copyNumber <= INT32_MAX)
        || copyNumber != double(std::int32_t(copyNumber)))
        return false;
    key.copy = std::int32_t(copyNumber);

    DatasetExtensions extensions;
    if (json.contains(Key("values"))) {
        DatasetExtensions::Values values;
        if (!ValuesFromJson(json.value(Key("values")), values))
            return false;
        for (const auto& [name, text] : values)
            extensions.SetValue(name, text);
    }
    if (json.contains(Key("subs"))) {
        const QJsonValue subs = json.value(Key("subs"));
        if (!subs.isObject())
            return false;
        const QJsonObject subsJson = subs.toObject();
        for (auto it = subsJson.begin(); it != subsJson.end(); ++it) {
            bool ok = false;
            const int sub = it.key().toInt(&ok);
            DatasetExtensions::Values values;
            // The key must parse as an integer from 0 to 32766, so "abc" or "-1" rejects the
            // dataset.
            if (!ok || sub < 0 || sub > 32766 || !ValuesFromJson(it.value(), values))
                return false;
            for (const auto& [name, text] : values)
                extensions.SetSubValue(sub, name, text);
        }
    }
    // A key named twice is no file this program wrote.
    return generation.datasets.emplace(key, std::move(extensions)).second;
}

// The values a dataset keeps in the sidecar: its extension values and its
// extended display settings.
DatasetExtensions SidecarValuesOf(const CDatasetHeader& header)
{
    // The extended settings are added as dataset values under DisplaySettingKey; label 1001, for
    // example, becomes "display.1001".
    DatasetExtensions values = header.Extensions();
    for (const auto& [label, value] : header.Settings().ExtendedValues())
        values.SetValue(DisplaySettingKey(label), CDisplaySettings::ExtendedText(value));
    return values;
}

void GiveValues(const DatasetExtensions& values, CDatasetHeader& header)
{
    // This is read once before the loop. If the index header already carried extended settings,
    // every sidecar display value is ignored rather than merged label by label.
    const bool settingsFromIndex = header.Settings().HasExtended();
    DatasetExtensions& own = header.Extensions();
    for (const auto& [key, text] : values.DatasetValues()) {
        // A "display." key whose remainder is not a number or not an extended label falls through
        // and is kept as an ordinary value. A recognised one whose text does not parse is dropped.
        if (key.startsWith(kDisplayPrefix)) {
            bool isNumber = false;
            const int label = key.mid(kDisplayPrefix.size()).toInt(&isNumber);
            if (isNumber && CDisplaySettings::IsExtendedLabel(label)) {
                const std::optional<double> value = CDisplaySettings::ExtendedFromText(text);
                if (value && !settingsFromIndex)
                    header.Settings().SetExtended(label, *value);
                continue;
            }
        }
        // Only empty values are filled, so a value already in the header wins.
        if (own.Value(key).isEmpty())
            own.SetValue(key, text);
    }
    // Values of sub-datasets the dataset does not have are dropped.
    for (const auto& [sub, subValues] : values.SubValues()) {
        if (sub >= header.SubCount())
            continue;
        for (const auto& [key, text] : subValues) {
            if (own.SubValue(sub, key).isEmpty())
                own.SetSubValue(sub, key, text);
        }
    }
}

} // namespace

QString SidecarPathOf(const QString& indexPath)
{
    // Both separators count. The dot must come after at least one character of the file name. For
    // example, "C:/db/index.dat" becomes "C:/db/index.zvx". "C:/a.b/index" has its dot before the
    // last separator, and "C:/db/.hidden" has its dot right after it, so both just get ".zvx"
    // appended.
    const qsizetype directoryEnd = std::max(indexPath.lastIndexOf(QLatin1Char('/')), indexPath.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = indexPath.lastIndexOf(QLatin1Char('.'));
    const QString path = (dot > directoryEnd + 1 ? indexPath.left(dot) : indexPath) + kSidecarExtension;
    // Never the index itself, whatever it is called.
    return path.compare(indexPath, Qt::CaseInsensitive) == 0 ? indexPath + kSidecarExtension : path;
}

DatasetKey KeyOf(const QString& serialNumber, const CDatasetHeader& header)
{
    return DatasetKey{serialNumber, header.TypeKeyword(), header.StoreModeKeyword(), header.DateTimeDigits(),
                      header.CopyNumber()};
}

QString DisplaySettingKey(int label)
{
    return kDisplayPrefix + QString::number(label);
}

QByteArray IndexDigest(const QByteArray& indexBytes)
{
    return QCryptographicHash::hash(indexBytes, QCryptographicHash::Sha1).toHex();
}

// Datasets with no values are left out, so a tree without extensions gives an Empty generation,
// which SaveIndexPair uses to decide whether to write a sidecar at all.
SidecarGeneration CollectExtensions(const DatabaseTree& tree, const QByteArray& indexBytes, bool selectedOnly)
{
    SidecarGeneration generation;
    generation.indexDigest = IndexDigest(indexBytes);
    for (const auto& device : tree.Devices()) {
        for (const auto& dataset : device->datasets) {
            if (selectedOnly && !dataset->selected)
                continue;
            DatasetExtensions values = SidecarValuesOf(*dataset->header);
            if (!values.Empty())
                generation.datasets[KeyOf(device->device.SerialNumber(), *dataset->header)] = std::move(values);
        }
    }
    return generation;
}

void ApplyExtensions(const SidecarGeneration& generation, DatabaseTree& tree)
{
    if (generation.Empty())
        return;
    for (const auto& device : tree.Devices()) {
        for (const auto& dataset : device->datasets) {
            // Datasets with no entry in the generation are left unchanged.
            const auto found = generation.datasets.find(KeyOf(device->device.SerialNumber(), *dataset->header));
            if (found != generation.datasets.end())
                GiveValues(found->second, *dataset->header);
        }
    }
}

const SidecarGeneration* GenerationFor(const std::vector<SidecarGeneration>& generations,
                                       const QByteArray& indexBytes)
{
    if (generations.empty())
        return nullptr; // and no digest of a large index for nothing
    const QByteArray digest = IndexDigest(indexBytes);
    for (const SidecarGeneration& generation : generations) {
        if (generation.indexDigest == digest)
            return &generation;
    }
    // The front is the newest generation because SaveIndexPair puts the new one first and
    // WriteSidecar keeps that order.
    return &generations.front();
}

QByteArray WriteSidecar(const std::vector<SidecarGeneration>& generations)
{
    QJsonArray generationsJson;
    for (const SidecarGeneration& generation : generations) {
        QJsonArray datasets;
        for (const auto& [key, extensions] : generation.datasets)
            datasets.append(DatasetJson(key, extensions));
        generationsJson.append(QJsonObject{{Key("index"), QString::fromLatin1(generation.indexDigest)},
                                           {Key("datasets"), datasets}});
    }
    const QJsonObject root{{Key("format"), kFormat}, {Key("version"), kVersion}, {Key("generations"), generationsJson}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<SidecarGeneration>> ReadSidecar(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // Later versions add members; what this version knows stays as it is.
    if (root.value(Key("format")).toString() != kFormat || !root.value(Key("version")).isDouble()
        || !root.value(Key("generations")).isArray())
        return std::nullopt;
    // Any failure below returns nullopt for the whole file; no partly read generations are
    // returned.
    std::vector<SidecarGeneration> generations;
    for (const QJsonValue& value : root.value(Key("generations")).toArray()) {
        const QJsonObject json = value.toObject();
        if (!value.isObject() || !json.value(Key("index")).isString() || !json.value(Key("datasets")).isArray())
            return std::nullopt;
        SidecarGeneration generation;
        generation.indexDigest = json.value(Key("index")).toString().toLatin1();
        for (const QJsonValue& dataset : json.value(Key("datasets")).toArray()) {
            // A key that appears twice in one generation makes DatasetFromJson fail, which rejects
            // the file.
            if (!DatasetFromJson(dataset, generation))
                return std::nullopt;
        }
        generations.push_back(std::move(generation));
    }
    return generations;
}

SidecarFile LoadSidecarFile(const QString& path)
{
    SidecarFile result;
    QFile file(path);
    if (!file.exists())
        return result;
    // An existing file that cannot be opened or is over the size limit counts as damaged without
    // being read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSidecarBytes) {
        result.damaged = true;
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A read error counts as damaged just like unparsable content, because ReadSidecar is then
    // never called.
    auto generations = file.error() == QFileDevice::NoError ? ReadSidecar(bytes) : std::nullopt;
    if (!generations)
        result.damaged = true;
    else
        result.generations = std::move(*generations);
    return result;
}

QString DamagedSidecarMessage(const QString& path)
{
    return CDatasetArchiveException(dbmsg::ReadExtensions, path).Text();
}

QString DamagedSidecarPathOf(const QString& sidecarPath)
{
    // The name is fixed, so each damaged sidecar set aside replaces the one set aside before it.
    return sidecarPath + QStringLiteral(".damaged");
}

} // namespace zev
