// The ZIP import on arbitrary files: it adds the datasets of a ZIP export or
// fails with its message; a damaged archive, index or entry never crashes it.
#include "FuzzTarget.h"

#include "../DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetText.h"
#include "data/exchange/DatasetImport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("input.zip"));
    {
        QFile file(zip);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    try {
        Database target; // in temporary memory: no index written per input
        const ImportResult result = ImportFromZip(target, zip);
        FuzzCheck(result.success || !result.errorText.isEmpty(), "a failed import has no message");
    } catch (const CDatasetArchiveException&) {
        // The target could not be written.
    }
    return 0;
}

std::vector<QByteArray> FuzzSeeds()
{
    namespace fx = zev::fixture;
    QTemporaryDir dir;
    Database database;
    database.CreateDatabase(dir.filePath(QStringLiteral("source.zvd")));
    const struct {
        int type;
        const char* data;
    } bodies[] = {
        {fx::Spec, "2,AV,OK,50,3,1,2,3"},
        {fx::Val, "4,OK,OK,7.5,LOW,1,0,1,AV,OK,OK"},
    };
    for (const auto& body : bodies) {
        auto content = ParseDatasetBody(fx::Body(body.type, 3, QString::fromLatin1(body.data).split(QLatin1Char(','))), 3);
        auto header = std::make_unique<CDatasetHeader>();
        ParseHeaderLine(*header, QStringLiteral("%1,C_ALL,12.03.07,10:20:30").arg(QLatin1String(fx::Keyword(body.type))),
                        false);
        database.AddDataset(body.type == fx::Spec ? QStringLiteral("A-1") : QStringLiteral("B-2"), std::move(header),
                            *content);
    }
    database.SaveIndex();
    const auto exported = [&database, &dir](const char* name) {
        const QString zip = dir.filePath(QLatin1String(name));
        ExportZip(database, zip, true);
        QFile file(zip);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    std::vector<QByteArray> seeds{exported("seed.zip")};
    // With extended display settings the ZIP holds a sidecar entry too.
    CDisplaySettings& settings = database.AllDatasets()[0]->header->Settings();
    settings.SetExtended(setting::XMinimum, 1e8);
    settings.SetExtended(setting::ObservationLength, 6);
    database.AllDatasets()[1]->header->Extensions().SetSubValue(0, QStringLiteral("position"), QStringLiteral("1,2"));
    seeds.push_back(exported("extended.zip"));
    return seeds;
}
