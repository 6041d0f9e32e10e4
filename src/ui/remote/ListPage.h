#pragma once

#include "ui/remote/DisplayPage.h"

class QLabel;

namespace zev {

class ReadOnlyGrid;

// The "List" page (`CLISTDlg`) of a stored LIST dataset: the time resolution
// over a read-only grid of the records.
class CLISTDlg : public DisplayPage {
    Q_OBJECT
public:
    CLISTDlg(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    void OnUpdate(int hint, void* pointer) override;
    bool HasData() const override;
    void Copy(QMimeData& data) override;

    QString LabelText() const;
    ReadOnlyGrid* Grid() const { return m_grid; }

private:
    void Rebuild();

    QLabel* m_label;
    ReadOnlyGrid* m_grid;
};

} // namespace zev
