#pragma once

#include "ui/remote/DisplayPage.h"

class QLabel;

namespace zev {

// Stands in for a display that the program does not draw yet: the dataset
// type and a one-line summary of the shown dataset.
class PlaceholderPage : public DisplayPage {
    Q_OBJECT
public:
    PlaceholderPage(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    void OnUpdate(int hint, void* pointer) override;
    QString Summary() const;

private:
    QLabel* m_label;
};

} // namespace zev
