#pragma once

#include "ui/remote/DisplayPage.h"

namespace zev {

class ReadOnlyGrid;

// The "Safety Evaluation" page (`CSafetyDlg`): the read-only grid of the
// services of a TAB dataset, live or stored. The rows come from SafetyRows.
class CSafetyDlg : public DisplayPage {
    Q_OBJECT
public:
    CSafetyDlg(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    void OnUpdate(int hint, void* pointer) override;
    bool HasData() const override;
    void Copy(QMimeData& data) override;

    ReadOnlyGrid* Grid() const { return m_grid; }

private:
    void Rebuild();

    ReadOnlyGrid* m_grid;
};

} // namespace zev
