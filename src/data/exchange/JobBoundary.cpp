#include "data/exchange/JobBoundary.h"

#include "data/DatasetArchiveException.h"

#include <QCoreApplication>

#include <exception>
#include <new>

namespace zev {
namespace {

QString InternalError()
{
    return QCoreApplication::translate("zev", "Unable to continue current task due to an internal error.");
}

} // namespace

QString RunJobBody(const std::function<void()>& body)
{
    try {
        body();
        return QString();
    } catch (const CDatasetArchiveException& e) {
        return e.Text();
    } catch (const std::bad_alloc&) {
        return InternalError() + QLatin1Char('\n') + QCoreApplication::translate("zev", "Not enough memory.");
    } catch (const std::exception& e) {
        return InternalError() + QStringLiteral("\n(") + QString::fromLocal8Bit(e.what()) + QLatin1Char(')');
    } catch (...) {
        return InternalError();
    }
}

} // namespace zev
