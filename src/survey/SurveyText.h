#pragma once

#include <QCoreApplication>

namespace zev {

// The translation context of the survey report's texts: Survey::tr("...").
class Survey {
    Q_DECLARE_TR_FUNCTIONS(Survey)
};

} // namespace zev
