/*
 * Builds the survey test database. Each entry of a fixed table is turned into a version-3 dataset
 * body by the fixture helpers and parsed; it is optionally given a unit and an antenna calibration
 * date, paired with a header line carrying the fixed date and time, and added under one
 * instrument. The database lives in the object's temporary directory. The index is saved only
 * after every entry was added, and then the dataset file paths are recorded in row order. If any
 * entry fails to parse, a gtest failure is recorded and construction stops early, leaving the
 * index unsaved and the file list empty.
 */
#include "SurveyDatabase.h"

#include "DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

namespace fx = zev::fixture;

// A null unit or antenna calibration date leaves the value the fixture body already holds.
struct TypeData {
    int type;
    const char* fields;
    const char* unit;
    const char* antennaCalibration;
    const char* comment;
};

// Version-3 data of each type (the fields after the parameters).
const TypeData kDatasets[] = {
    {fx::Spec, "2,AV,OK,50,7,-9,1.5,-9,-9,3,-9,-9", nullptr, nullptr, "spectrum at the gate"},
    {fx::Tab, "1,OK,OV,10.5,LOW,3.5,OK,2,1,OK,GSM,9e8,9.6e8,2,UNCHECKED,UMTS,2.1e9,2.2e9", "%", nullptr,
     "roof terrace"},
    {fx::List, "0.5,2,1.5,AV,OV,LOW,2.5,OK,OK,OK", nullptr, nullptr, "list in the hall"},
    {fx::Val, "4,OK,OK,7.5,LOW,2,0,1,AV,OK,OK,1,2,OK,OV,LOW", nullptr, nullptr, "value at the desk"},
    {fx::Utab, "AV,OV,1,2,3,OK,4,LOW,2,12,1.5,2.5,CellA,Yes,511,3,4,CellB,No,1,0.5,0.0005,OK,OK", nullptr, nullptr,
     "umts on the roof"},
    {fx::Tab, "1,OK,OV,35,LOW,3.5,OK,2,30,OK,LTE,8e8,8.2e8,5,UNCHECKED,UMTS,2.1e9,2.2e9", "%", "01.01.03",
     "playground"},
};

} // namespace

bool AddSurveyDataset(Database& db, int type, const QString& fields, const char* unit, const char* comment,
                      const char* antennaCalibration)
{
    // The comma list becomes the fields that follow the parameters in a version-3 body, and the
    // body is parsed as version 3.
    auto content = ParseDatasetBody(fx::Body(type, 3, fields.split(QLatin1Char(','))), 3);
    if (!content) {
        ADD_FAILURE() << "unreadable fixture of " << fx::Keyword(type);
        return false;
    }
    if (unit)
        content->Parameter(label::Unit)->SetFromText(QLatin1String(unit));
    if (antennaCalibration)
        content->Parameter(label::AntennaCalibrationDate)->SetFromText(QLatin1String(antennaCalibration));
    auto header = std::make_unique<CDatasetHeader>();
    // The header line is made of the type keyword, C_ALL, and the date and time that every survey
    // dataset shares.
    if (!ParseHeaderLine(*header, QStringLiteral("%1,C_ALL,12.03.07,10:20:30").arg(QLatin1String(fx::Keyword(type))),
                         false)) {
        ADD_FAILURE() << "unreadable header of " << fx::Keyword(type);
        return false;
    }
    header->SetComment(QLatin1String(comment));
    // Every dataset is filed under the same instrument serial, so the survey sees a single device.
    db.AddDataset(QStringLiteral("A-0042"), std::move(header), *content);
    return true;
}

SurveyDatabase::SurveyDatabase()
{
    index = dir.filePath(QStringLiteral("survey.zvd"));
    Database db;
    db.CreateDatabase(index);
    // The table order sets the row numbers, from 1 up, that the tests refer to.
    for (const TypeData& data : kDatasets) {
        if (!AddSurveyDataset(db, data.type, QString::fromLatin1(data.fields), data.unit, data.comment,
                              data.antennaCalibration))
            return;
    }
    db.SaveIndex();
    for (DatasetNode* node : db.AllDatasets())
        files << node->filePath;
}

} // namespace zev::test
