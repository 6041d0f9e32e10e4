#pragma once

#include "remote/UmtsCodeSelection.h"
#include "ui/CZEVPCDlg.h"

#include <vector>

class QListWidget;

namespace zev {

// "Select Menu": the scrambling codes of the live UMTS table with check
// boxes. On OK, Choices() holds every code in list order with its box.
class UmtsCodeDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    UmtsCodeDialog(const std::vector<UmtsCodeSelection::Choice>& codes, QWidget* parent = nullptr);

    std::vector<UmtsCodeSelection::Choice> Choices() const;
    QListWidget* List() const { return m_list; }

    // The three buttons.
    void CheckAll();
    void CheckHighlighted();
    void InvertChecks();

private:
    QListWidget* m_list = nullptr;
};

} // namespace zev
