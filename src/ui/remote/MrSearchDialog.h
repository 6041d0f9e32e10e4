#pragma once

#include "ui/CZEVPCDlg.h"

#include <QPointer>

namespace zev {

class MrSearch;

// "MR Search": tells the user to wait while the instrument searches its
// measurement range. It watches the search: shows itself once the
// instrument runs it, closes when it is over, and Cancel stops it.
class MrSearchDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    explicit MrSearchDialog(MrSearch* search, QWidget* parent = nullptr);

    void reject() override;

private:
    QPointer<MrSearch> m_search;
};

} // namespace zev
