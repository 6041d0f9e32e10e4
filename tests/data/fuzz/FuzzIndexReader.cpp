// The index reader on arbitrary bytes: it must throw or succeed, never crash
// or allocate beyond the input; what it reads must write and read again.
#include "FuzzTarget.h"

#include "config/ArchiveError.h"
#include "data/DatabaseTree.h"
#include "data/DatasetText.h"
#include "data/IndexFile.h"

namespace {

void TryRead(const QByteArray& bytes, bool zipForm)
{
    zev::DatabaseTree tree;
    try {
        if (zipForm)
            zev::ReadZipIndex(bytes, tree);
        else
            zev::ReadIndex(bytes, tree);
    } catch (const zev::ArchiveError&) {
        return;
    }
    if (zipForm)
        return;
    const QByteArray written = zev::WriteIndex(tree);
    zev::DatabaseTree again;
    try {
        zev::ReadIndex(written, again);
    } catch (const zev::ArchiveError&) {
        FuzzCheck(false, "a read index does not read back");
    }
    FuzzCheck(zev::WriteIndex(again) == written, "index round trip differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TryRead(bytes, false);
    TryRead(bytes, true);
    return 0;
}

std::vector<QByteArray> FuzzSeeds()
{
    zev::DatabaseTree tree;
    for (const char* line : {"2,LIST,AUTO_N,12.03.07,10:20:30,a", "3,SPEC,C_ALL,31.12.99,23:59:58,b"}) {
        auto node = std::make_unique<zev::DatasetNode>();
        node->header = std::make_unique<zev::CDatasetHeader>();
        zev::ParseHeaderLine(*node->header, QLatin1String(line), true);
        node->header->SetSubComment(1, QStringLiteral("x"));
        node->selected = true;
        tree.FindOrAddDevice(QStringLiteral("A-1")).datasets.push_back(std::move(node));
    }
    const auto entry = [](const zev::DatasetNode&) { return QStringLiteral("e.dat"); };
    const auto zip = zev::WriteZipIndex(tree, entry);
    std::vector<QByteArray> seeds{zev::WriteIndex(tree), zip.bytes};
    // The same with extended display settings on the SPEC dataset (schema 2).
    zev::CDisplaySettings& settings = tree.Devices()[0]->datasets[1]->header->Settings();
    settings.SetExtended(zev::setting::XMinimum, 1e8);
    settings.SetExtended(zev::setting::XMaximum, 2.5e8);
    settings.SetExtended(zev::setting::ThresholdLevel, -40.5);
    settings.SetExtended(zev::setting::ObservationLength, 6);
    seeds.push_back(zev::WriteIndex(tree));
    seeds.push_back(zev::WriteZipIndex(tree, entry).bytes);
    return seeds;
}
