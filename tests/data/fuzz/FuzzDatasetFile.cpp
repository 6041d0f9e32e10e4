// The dataset file reader on arbitrary bytes; the first byte picks the type.
#include "FuzzTarget.h"

#include "../DatasetFixtures.h"

#include "config/ArchiveError.h"
#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"

namespace {

// The first input byte taken mod 5 picks one of these five type codes.
constexpr int kTypes[] = {1, 2, 4, 8, 16};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Empty input has no type byte to read.
    if (size == 0)
        return 0;
    const int type = kTypes[data[0] % 5];
    zev::ArchiveReader archive(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    // One input can hold several contents one after another; the first that fails to read ends the
    // run without a finding.
    while (!archive.AtEnd()) {
        auto content = zev::CreateData(type);
        try {
            content->Serialize(archive);
        } catch (const zev::ArchiveError&) {
            return 0;
        }
        // What was read writes in the newest form, and that form is stable.
        zev::ArchiveWriter writer;
        // Whatever was read must read back from its rewritten bytes and write the very same bytes
        // a second time.
        content->Serialize(writer);
        auto back = zev::CreateData(type);
        zev::ArchiveReader again(writer.Data());
        try {
            back->Serialize(again);
        } catch (const zev::ArchiveError&) {
            FuzzCheck(false, "a read content does not read back");
        }
        zev::ArchiveWriter rewritten;
        back->Serialize(rewritten);
        FuzzCheck(rewritten.Data() == writer.Data(), "content round trip differs");
    }
    return 0;
}

std::vector<QByteArray> FuzzSeeds()
{
    namespace fx = zev::fixture;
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
    std::vector<QByteArray> seeds;
    for (const auto& body : bodies) {
        auto content = zev::ParseDatasetBody(fx::Body(body.type, 3, QString::fromLatin1(body.data).split(QLatin1Char(','))), 3);
        zev::ArchiveWriter writer;
        content->Serialize(writer);
        // Each seed holds the content twice so that the loop reaches its second pass.
        content->Serialize(writer);
        // The type codes map to their positions in kTypes, so the leading byte selects the same
        // type once taken mod 5.
        const int index = body.type == 1 ? 0 : body.type == 2 ? 1 : body.type == 4 ? 2 : body.type == 8 ? 3 : 4;
        seeds.push_back(QByteArray(1, char(index)) + writer.Data());
    }
    return seeds;
}
