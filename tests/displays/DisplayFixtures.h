#pragma once

#include "data/ListData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

#include <QString>

#include <memory>
#include <vector>

namespace zev::test {

// Small datasets of each type with default parameters of the newest version.
std::unique_ptr<CTabData> MakeTab(const QString& unit, const std::vector<TabServiceRecord>& services,
                                  float total = 0.0f, float others = 0.0f);
std::unique_ptr<CUtabData> MakeUtab(const QString& unit, const std::vector<UtabCellRecord>& cells,
                                    float total = -40.0f, float analog = -35.0f);
std::unique_ptr<CValData> MakeVal(const QString& unit, float value, const QString& detector = QStringLiteral("RMS"),
                                  const QString& resultType = QStringLiteral("ACT"));
std::unique_ptr<CListData> MakeList(const QString& unit, const std::vector<float>& values, double resolution,
                                    const QString& startTime = QStringLiteral("12:00:00"));

// A service band of a TAB dataset.
TabServiceRecord Band(const QString& name, float value, double lowerMhz = 900.0, double upperMhz = 960.0,
                      int noiseFlag = 2);
// A code row of a UTAB dataset.
UtabCellRecord Code(int code, float value, float maximum, const QString& cellName = QString());

} // namespace zev::test
