// The index reader and the sidecar reader on arbitrary bytes: they must
// throw (or refuse) or succeed, never crash or allocate beyond the input;
// what they read must write and read again.
#include "FuzzTarget.h"

#include "../DatasetFixtures.h"

#include "config/ArchiveError.h"
#include "data/DatabaseTree.h"
#include "data/DatasetText.h"
#include "data/IndexFile.h"
#include "data/IndexSidecar.h"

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
    // What a read index carries beyond the plain layout goes to a sidecar
    // that reads back.
    FuzzCheck(zev::ReadSidecar(zev::WriteSidecar({zev::CollectExtensions(tree, written)})).has_value(),
              "the sidecar of a read index does not read back");
    // Written indexes keep the plain layout, whatever was read.
    zev::DatabaseTree plain;
    try {
        zev::ReadIndex(written, plain, zev::IndexLayout::Plain);
    } catch (const zev::ArchiveError&) {
        FuzzCheck(false, "a written index is not in the plain layout");
    }
}

void TryReadSidecar(const QByteArray& bytes)
{
    const auto generations = zev::ReadSidecar(bytes);
    if (!generations)
        return;
    const QByteArray written = zev::WriteSidecar(*generations);
    const auto again = zev::ReadSidecar(written);
    FuzzCheck(again.has_value(), "a read sidecar does not read back");
    FuzzCheck(zev::WriteSidecar(*again) == written, "sidecar round trip differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TryRead(bytes, false);
    TryRead(bytes, true);
    TryReadSidecar(bytes);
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
    // An index with extended display settings in the schema-2 form that
    // earlier versions wrote, which is still read.
    seeds.push_back(zev::fixture::SettingsIndex(2));
    // The sidecar of the same datasets with extended settings and values.
    zev::CDatasetHeader& header = *tree.Devices()[0]->datasets[1]->header;
    zev::CDisplaySettings& settings = header.Settings();
    settings.SetExtended(zev::setting::XMinimum, 1e8);
    settings.SetExtended(zev::setting::XMaximum, 2.5e8);
    settings.SetExtended(zev::setting::ThresholdLevel, -40.5);
    settings.SetExtended(zev::setting::ObservationLength, 6);
    header.Extensions().SetValue(QStringLiteral("position"), QStringLiteral("48.1,11.5"));
    header.Extensions().SetSubValue(2, QStringLiteral("position"), QStringLiteral("48.2,11.6"));
    const QByteArray index = zev::WriteIndex(tree);
    seeds.push_back(zev::WriteSidecar({zev::CollectExtensions(tree, index)}));
    return seeds;
}
