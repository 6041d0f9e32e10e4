#pragma once

#include "ui/remote/CHistoryDlg.h"

class QLabel;

namespace zev {

// The time-analysis pages (`CTimeAnalysisDlg`) of a VAL dataset: "Value"
// (10) with time, the value in large type and the duty cycle; "Graph" (11),
// the history graph; "Mixed" (12), both.
class CTimeAnalysisDlg : public CHistoryDlg {
    Q_OBJECT
public:
    CTimeAnalysisDlg(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    void OnUpdate(int hint, void* pointer) override;
    bool HasData() const override;
    void Copy(QMimeData& data) override;

    QString TimeText() const;
    QString ValueText() const;
    QString DutyCycleText() const;

private:
    void Refresh();
    bool ShowsValue() const;
    bool ShowsGraph() const;

    QWidget* m_valuePanel = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_value = nullptr;
    QLabel* m_dutyCaption = nullptr;
    QLabel* m_duty = nullptr;
    QLabel* m_dutyNote = nullptr;
};

} // namespace zev
