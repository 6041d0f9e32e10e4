/*
 * Fills one centred, word-wrapped label with a one-line summary of the displayed dataset and
 * refreshes it on each display change; the constructor runs that update once, so the label is
 * filled from the start.
 */
#include "ui/remote/PlaceholderPage.h"

#include "core/Hints.h"
#include "data/DatasetData.h"
#include "remote/DisplayModel.h"
#include "remote/DisplayModelSummary.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zev {

PlaceholderPage::PlaceholderPage(const PageContext& context, int pageCode, QWidget* parent)
    : DisplayPage(context, pageCode, parent), m_label(new QLabel(this))
{
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
}

QString PlaceholderPage::Summary() const
{
    const CDatasetData* dataset = Model().Dataset();
    // With no dataset the label is empty; otherwise the summary is also given the spectrum peaks
    // held by the model.
    return dataset ? DatasetSummaryLine(*dataset, &Model().Spectrum().peaks) : QString();
}

void PlaceholderPage::OnUpdate(int hint, void* /*pointer*/)
{
    if (hint == HINT_DISPLAY_CHANGED)
        m_label->setText(Summary());
}

} // namespace zev
