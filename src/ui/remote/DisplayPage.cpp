/*
 * Default clipboard support: a page has data while the model is non-empty, and copies as its
 * grabbed image.
 */
#include "ui/remote/DisplayPage.h"

#include "remote/DisplayModel.h"

#include <QMimeData>

namespace zev {

bool DisplayPage::HasData() const
{
    return !Model().IsEmpty();
}

void DisplayPage::Copy(QMimeData& data)
{
    data.setImageData(grab().toImage());
}

} // namespace zev
