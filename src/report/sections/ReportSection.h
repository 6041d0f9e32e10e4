#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace zev {

class CDisplayModel;
class CEasyReport;
class InstrumentState;

// What the sections of a report read: the displayed dataset with its display
// state and settings, the instrument's state (number format, services;
// nullptr without an instrument) and whether the link is connected (the
// peak table then names services).
struct ReportContext {
    const CDisplayModel& model;
    const InstrumentState* state = nullptr;
    bool linkConnected = false;
};

// One numbered section of a dataset's report, contributed by one page of the
// dataset's display (or the general bar). A new display adds its section as
// one class and one line in DisplaySectionsFor.
class ReportSection {
public:
    virtual ~ReportSection() = default;
    // The heading's text without its number, e.g. "Spectrum".
    virtual QString Title() const = 0;
    // Adds the section's content below its heading.
    virtual void AddContent(CEasyReport& report, const ReportContext& context) const = 0;
    // The height of the content's first part that should share the page
    // with the heading (a chart, or the first lines of a table).
    virtual double LeadHeight(const CEasyReport& report) const;

    // Heading "<number>. <title>", then the content.
    void Add(CEasyReport& report, const ReportContext& context, int number) const;
};

// The number of the general section, after the pages printed before it:
// SPEC 3, TAB 2, UTAB 4 (3 when stored without history entries), VAL 3 (2
// when stored without history entries), LIST 2, any other type 1.
int GeneralSectionNumber(int datasetType, bool liveOrHistory);

// Whether the model shows live data or a dataset whose history holds entries
// (VAL and UTAB then print their history sections).
bool ShowsHistory(const CDisplayModel& model);

// The display sections of what the model shows, in tab order (the general
// section is not among them).
std::vector<std::unique_ptr<ReportSection>> DisplaySectionsFor(const ReportContext& context);

// The whole report of the displayed dataset: its display sections numbered
// from 1, then the general section with its number. Nothing when the model
// is empty.
void AddDatasetReport(CEasyReport& report, const ReportContext& context);

// The report title of the remote-mode view.
QString RemoteReportTitle();
// Sets these on a report before it starts, with the user's date display
// format for the print date (the dates of the general section use it too).
void PrepareRemoteReport(CEasyReport& report);

} // namespace zev
