#pragma once

#include <QElapsedTimer>

#include <algorithm>

namespace zev::bench {

// The fastest of several runs of work, in milliseconds: the least disturbed
// run is the best estimate of the work's own cost on a shared machine.
template <typename F>
double BestMilliseconds(int repetitions, F&& work)
{
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace zev::bench
