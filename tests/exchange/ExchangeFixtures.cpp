/*
 * Builds sample datasets for the export and import tests. SampleDataFields gives one fixed field
 * list per type. SampleContent parses that list as a version-3 body and sets its unit. AddSample
 * puts copies of the content under a parsed header, adds them to a Database and selects them
 * together with their device. ReadBytes and WriteBytes are file helpers that never report failure.
 */
#include "ExchangeFixtures.h"

#include "DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"

#include <QFile>

namespace zev::test {

QStringList SampleDataFields(int type)
{
    // Any type that matches no case gets the last list.
    switch (type) {
    case fixture::Spec:
        return QString("2,AV,OK,50,3,-10.5,-20,-30.25").split(',');
    case fixture::Tab:
        return QString("3,OK,OV,-5.5,LOW,-7,OK,2,-12.5,OK,GSM 900,925000000,960000000,-30,UNCHECKED,DCS,1805000000,"
                       "1880000000")
            .split(',');
    case fixture::List:
        return QString("0.5,3,-1.5,AV,OK,OK,-2,OK,OV,LOW,-3.25,OK,OK,UNCHECKED").split(',');
    case fixture::Val:
        return QString("1,OK,OK,12.5,OK,2,0,10,AV,OK,LOW,0.5,11.5,OK,OV,OK").split(',');
    default:
        return QString("OK,OK,1,2,3,LOW,4,OK,2,17,-50,-45,CELL-A,Yes,300,-60.5,-55,CELL-B,No,1,1.5,-40,OK,OK")
            .split(',');
    }
}

std::unique_ptr<CDatasetData> SampleContent(int type, const QString& unit)
{
    auto content = ParseDatasetBody(fixture::Body(type, 3, SampleDataFields(type)), 3);
    // The unit is set only when parsing succeeds; otherwise the null pointer is returned as it is.
    if (content)
        content->Parameter(label::Unit)->SetFromText(unit);
    return content;
}

DatasetNode& AddSample(Database& db, const QString& serial, int type, int subs, const QString& unit)
{
    const auto content = SampleContent(type, unit);
    content->Parameter(label::DeviceSerial)->SetFromText(serial);
    auto header = std::make_unique<CDatasetHeader>();
    // The date 12.03.07 is read day first: the export test expects "Date;2007-03-12" in YYYY-MM-DD
    // format.
    ParseHeaderLine(*header, QStringLiteral("%1,C_ALL,12.03.07,10:20:30").arg(fixture::Keyword(type)), false);
    header->SetSubCount(subs);
    header->SetComment(content->Comment());
    DatasetNode& node = db.AddDataset(serial, std::move(header), *content);
    // AddDataset stores the first copy, and the loop adds subs − 1 more, so subs = 60 gives 60
    // sub-datasets.
    for (int i = 1; i < subs; ++i)
        db.AppendSubDataset(node, *content);
    node.header->SetAllSubsSelected(true);
    db.Tree().FindDevice(serial)->selected = true;
    return node;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open or write is ignored here.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace zev::test
