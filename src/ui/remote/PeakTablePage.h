#pragma once

#include "ui/remote/DisplayPage.h"

class QTableWidget;

namespace zev {

// The "Peak Table" page: the highest peaks of the displayed spectrum with
// their frequency, level and, while the link is connected, service.
class PeakTablePage : public DisplayPage {
    Q_OBJECT
public:
    PeakTablePage(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    void OnUpdate(int hint, void* pointer) override;
    // Copied as text, one line per row with tab-separated columns under a
    // header line, which spreadsheets and editors both take.
    bool HasData() const override;
    void Copy(QMimeData& data) override;

    QTableWidget* Table() const { return m_table; }

private:
    void Rebuild();
    bool LinkConnected();

    QTableWidget* m_table = nullptr;
};

} // namespace zev
