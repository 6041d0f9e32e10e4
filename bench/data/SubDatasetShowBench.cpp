// Showing one sub-dataset of a day-long recording: 8,640 SPEC sub-datasets of
// 1,000 points in one dataset file. Showing the last against showing the
// first (both once the file's sub-dataset starts are known), and the first
// showing of the last (which learns them) against one pass over the file.
#include "../BestTime.h"
#include "data/DatasetFile.h"
#include "data/DatasetOffsets.h"
#include "data/DatasetText.h"
#include "data/SpecData.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kSubs = 8640;
constexpr int kPoints = 1000;
constexpr int kRepetitions = 20;

std::unique_ptr<zev::CDatasetData> Record(int number)
{
    // Live SPEC text with the default parameters: resolution, count, values.
    auto spec = std::make_unique<zev::CSpecData>();
    spec->CreateDefaultParameters();
    QStringList fields{QStringLiteral("2"), QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("25000"),
                       QString::number(kPoints)};
    for (int i = 0; i < kPoints; ++i)
        fields << QString::number(-60.0 + ((i + number) % 97) * 0.25, 'f', 2);
    zev::ParseDatasetText(*spec, fields.join(QLatin1Char(',')), 3, true);
    return spec;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("D0001.dat"));
    for (int i = 0; i < kSubs; ++i)
        zev::AppendContentToFile(path, *Record(i));
    const int type = zev::CSpecData().TypeMask();

    double checksum = 0;
    auto show = [&](int index) { checksum += static_cast<const zev::CSpecData&>(*zev::ReadContentFromFile(path, type, index)).Values().back(); };

    const double onePassMs = zev::bench::BestMilliseconds(3, [&] {
        zev::DatasetFileReader reader(path, type);
        for (int i = 0; i < kSubs; ++i)
            checksum += reader.Read(i)->Version();
    });
    zev::DatasetOffsetTable::Shared().Clear();
    const double firstShowOfLastMs = zev::bench::BestMilliseconds(1, [&] { show(kSubs - 1); });
    const double firstMs = zev::bench::BestMilliseconds(kRepetitions, [&] { show(0); });
    const double lastMs = zev::bench::BestMilliseconds(kRepetitions, [&] { show(kSubs - 1); });

    std::printf("dataset file of %d SPEC sub-datasets of %d points (checksum %.1f)\n", kSubs, kPoints, checksum);
    std::printf("show first: %.3f ms, show last: %.3f ms, ratio %.2f (goal <= 2)\n", firstMs, lastMs, lastMs / firstMs);
    std::printf("first showing of the last: %.1f ms, one pass over the file: %.1f ms, ratio %.2f\n", firstShowOfLastMs,
                onePassMs, firstShowOfLastMs / onePassMs);
    return 0;
}
