/*
 * Registers a creator with the page factory for each page code of the safety, UMTS, time-analysis
 * and list displays. All UMTS codes create the same page class, as do all time-analysis codes;
 * each instance receives its page code.
 */
#include "ui/remote/DatasetPages.h"

#include "ui/remote/ListPage.h"
#include "ui/remote/PageFactory.h"
#include "ui/remote/SafetyPage.h"
#include "ui/remote/TimeAnalysisPage.h"
#include "ui/remote/UmtsPage.h"

namespace zev {

void RegisterDatasetPages()
{
    PageFactory::RegisterPage(PAGE_SAFETY, [](const PageContext& context, int pageCode, QWidget* parent) {
        return new CSafetyDlg(context, pageCode, parent);
    });
    // Each of the five UMTS codes gets its own registration of the same creator.
    for (const int code : {PAGE_UMTS_TABLE, PAGE_UMTS_BAR_GRAPH, PAGE_UMTS_MIXED, PAGE_UMTS_VALUE, PAGE_UMTS_GRAPH}) {
        PageFactory::RegisterPage(code, [](const PageContext& context, int pageCode, QWidget* parent) {
            return new CUMTSDlg(context, pageCode, parent);
        });
    }
    for (const int code : {PAGE_TIME_VALUE, PAGE_TIME_GRAPH, PAGE_TIME_MIXED}) {
        PageFactory::RegisterPage(code, [](const PageContext& context, int pageCode, QWidget* parent) {
            return new CTimeAnalysisDlg(context, pageCode, parent);
        });
    }
    PageFactory::RegisterPage(PAGE_LIST, [](const PageContext& context, int pageCode, QWidget* parent) {
        return new CLISTDlg(context, pageCode, parent);
    });
}

} // namespace zev
