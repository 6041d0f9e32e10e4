// The dataset text parsers on arbitrary text. The first byte picks version,
// type and live flag; the rest is the instrument's text.
#include "FuzzTarget.h"

#include "../DatasetFixtures.h"

#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte drives every choice: the version is 1 to 3 from its value modulo 3, and bit 7
    // picks the live path. For example, 0x80 gives 128 % 3 = 2, so version 3, and it is live.
    const int version = 1 + data[0] % 3;
    const bool liveOnly = (data[0] & 0x80) != 0;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    zev::CDatasetHeader shortHeader;
    // Both header forms parse the same text, with the flag off and then on, whichever path the
    // first byte picks.
    zev::ParseHeaderLine(shortHeader, text, false);
    zev::CDatasetHeader extendedHeader;
    zev::ParseHeaderLine(extendedHeader, text, true);
    if (liveOnly) {
        // The size is 1 shifted by bits 2 and up modulo 5, so 1, 2, 4, 8 or 16. For 0x80, 32 % 5 =
        // 2 gives 4.
        auto content = zev::CreateData(1 << ((data[0] >> 2) % 5));
        zev::ParseDatasetText(*content, text, version, true);
    } else {
        zev::ParseDatasetBody(text, version);
    }
    return 0;
}

std::vector<QByteArray> FuzzSeeds()
{
    namespace fx = zev::fixture;
    std::vector<QByteArray> seeds{QByteArray("\x01") + "3,TAB,C_FIRST,31.02.07,23:59:59,hello",
                                  QByteArray("\x80") + "3,OK,OV,25,2,1,2"};
    const char* data[] = {"2,AV,OK,50,3,1,2,3", "1,OK,OV,10.5,LOW,3.5,OK,1,1,OK,GSM,9e8,9.6e8",
                          "0.5,2,1.5,AV,OV,LOW,2.5,OK,OK,OK", "4,OK,OK,7.5,LOW,1,0,1,AV,OK,OK",
                          "AV,OV,1,2,3,OK,4,LOW,1,12,1.5,2.5,CellA,Yes,1,0,1,AV,OK"};
    const int types[] = {fx::Spec, fx::Tab, fx::List, fx::Val, fx::Utab};
    for (int i = 0; i < 5; ++i)
        seeds.push_back(QByteArray(1, char(2)) + fx::Body(types[i], 3, QString::fromLatin1(data[i]).split(QLatin1Char(','))).toLatin1());
    return seeds;
}
