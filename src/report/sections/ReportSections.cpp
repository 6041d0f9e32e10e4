/*
 * Ties the sections together: DisplaySectionsFor picks the section objects for the dataset type,
 * AddDatasetReport numbers them from 1 and appends the general section, and ReportSection::Add
 * prints each heading and its content after asking for room. The general section's number comes
 * from GeneralSectionNumber, not from a count, and both it and DisplaySectionsFor use ShowsHistory
 * to decide whether a history section exists.
 */
#include "report/sections/ReportSection.h"

#include "data/DatasetTypes.h"
#include "data/HistoryData.h"
#include "remote/DisplayModel.h"
#include "report/CEasyReport.h"
#include "report/ReportLogo.h"
#include "report/sections/GeneralSection.h"
#include "report/sections/ListSection.h"
#include "report/sections/PeakTableSection.h"
#include "report/sections/SafetySection.h"
#include "report/sections/SpectrumSection.h"
#include "report/sections/TimeSections.h"
#include "report/sections/UmtsSections.h"

#include <QCoreApplication>

namespace zev {

double ReportSection::LeadHeight(const CEasyReport& report) const
{
    // Default lead: three text lines of content kept with the heading.
    return 3 * report.Fonts().LineHeight(ReportFonts::Text);
}

void ReportSection::Add(CEasyReport& report, const ReportContext& context, int number) const
{
    // Asks for a text line, the bold heading line and the section's lead before adding anything,
    // so the heading and the first part of its content are placed together.
    report.KeepRoom(report.Fonts().LineHeight(ReportFonts::Text) + report.Fonts().LineHeight(ReportFonts::Bold)
                    + LeadHeight(report));
    report.AddSpace();
    report.AddText(QStringLiteral("%1. %2").arg(number).arg(Title()), ReportFonts::Bold);
    report.AddLine();
    AddContent(report, context);
}

int GeneralSectionNumber(int datasetType, bool liveOrHistory)
{
    switch (datasetType) {
    case TypeSpec:
        return 3;
    case TypeTab:
        return 2;
    case TypeUtab:
        // Example for UTAB with history: table 1, bar graph 2, history 3, general 4; without
        // history entries the history section is skipped and the general section becomes 3.
        return liveOrHistory ? 4 : 3;
    case TypeVal:
        return liveOrHistory ? 3 : 2;
    case TypeList:
        return 2;
    default:
        return 1;
    }
}

bool ShowsHistory(const CDisplayModel& model)
{
    // Live data always counts; otherwise only a history dataset with at least one entry does, so
    // any other dataset gives false.
    if (model.ShowsLive())
        return true;
    const auto* content = dynamic_cast<const CHistoryData*>(model.Dataset());
    return content && !content->History().empty();
}

std::vector<std::unique_ptr<ReportSection>> DisplaySectionsFor(const ReportContext& context)
{
    std::vector<std::unique_ptr<ReportSection>> sections;
    switch (context.model.DatasetType()) {
    case TypeSpec:
        sections.push_back(std::make_unique<SpectrumSection>());
        sections.push_back(std::make_unique<PeakTableSection>());
        break;
    case TypeTab:
        sections.push_back(std::make_unique<SafetySection>());
        break;
    case TypeUtab:
        sections.push_back(MakeUmtsTableSection());
        sections.push_back(MakeUmtsBarGraphSection());
        if (ShowsHistory(context.model))
            sections.push_back(MakeHistorySection());
        break;
    case TypeVal:
        sections.push_back(MakeTimeValueSection());
        if (ShowsHistory(context.model))
            sections.push_back(MakeHistorySection());
        break;
    case TypeList:
        sections.push_back(std::make_unique<ListSection>());
        break;
    default:
        break;
    }
    return sections;
}

void AddDatasetReport(CEasyReport& report, const ReportContext& context)
{
    const CDisplayModel& model = context.model;
    if (model.IsEmpty())
        return;
    int number = 0;
    for (const auto& section : DisplaySectionsFor(context))
        section->Add(report, context, ++number);
    // This number has to agree with how many display sections were printed above;
    // GeneralSectionNumber encodes that per type with the same ShowsHistory test that
    // DisplaySectionsFor uses.
    GeneralSection().Add(report, context, GeneralSectionNumber(model.DatasetType(), ShowsHistory(model)));
}

QString RemoteReportTitle()
{
    return QCoreApplication::translate("zev::Report", "ZEV-PC Remote & Data Analysis");
}

void PrepareRemoteReport(CEasyReport& report)
{
    report.SetTitle(RemoteReportTitle());
    report.SetLogoPath(ProgramLogoPath());
}

} // namespace zev
