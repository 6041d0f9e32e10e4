// The peak list of a 1,000,000-point spectrum against one pass of log10()
// over the same levels, the least any conversion of every point costs. The
// list is built as the display uses it: the maxima, the peak table's 50
// highest and the 50 marker candidates within a zoomed band.
#include "../BestTime.h"
#include "remote/PeakList.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kPoints = 1000000;
constexpr int kRepetitions = 7;

} // namespace

int main()
{
    // Noise with a few carriers, so about a third of the points are maxima.
    std::mt19937 random(12345);
    std::normal_distribution<float> noise(-90.0f, 2.0f);
    std::vector<float> levels(kPoints);
    for (float& level : levels)
        level = noise(random);
    for (std::size_t carrier = 1; carrier < 10; ++carrier)
        levels[carrier * kPoints / 10] = -20.0f - float(carrier);

    volatile double sink = 0.0;
    const double logMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        double sum = 0.0;
        for (float level : levels)
            sum += std::log10(double(level) * double(level));
        sink = sum;
    });
    std::size_t peaks = 0;
    const double peakMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        const zev::PeakList list(levels, 100e6, 1e3, QStringLiteral("dBm"));
        const std::vector<zev::SpectrumPeak> table = zev::TakePeaks(list, 50);
        const std::vector<zev::SpectrumPeak> candidates = zev::TakePeaks(list, 50, 300e6, 500e6);
        peaks = list.size() + table.size() + candidates.size() - 100;
    });
    std::printf("%zu points, %zu peaks (checksum %.1f)\n", kPoints, peaks, double(sink));
    std::printf("log10 pass: %.3f ms, peak list: %.3f ms, ratio %.2f\n", logMs, peakMs, peakMs / logMs);
    return peaks > 0 ? 0 : 1;
}
