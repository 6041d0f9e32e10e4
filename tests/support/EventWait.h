#pragma once
// Runs the window thread's events until a condition holds or a generous
// deadline passes; true when the condition holds.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>

namespace zev::test {

inline bool RunEventsUntil(const std::function<bool()>& done, int milliseconds = 60000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace zev::test
