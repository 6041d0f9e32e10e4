/*
 * Moves a marker on the UMTS bar graph and on the history graph by reusing the spectrum's peak
 * choice. Each graph turns its points into candidates, each keeping its own index beside a
 * SpectrumPeak whose frequency slot holds the bar index or the history time. Choose sorts the
 * candidates by level, passes the bare peaks to ChooseMarkerPeak and maps the chosen peak back to
 * an index through its position value.
 */
#include "remote/GraphMarker.h"

#include <algorithm>

namespace zev {
namespace {

// Candidates by position and level, ordered highest first (stable, so of
// equal levels the one further left ranks first).
struct Candidate {
    std::size_t index;
    SpectrumPeak peak;
};

// The chosen peak is matched back by its frequency slot. When two candidates share a position
// value, the higher-ranked one is returned.
std::optional<std::size_t> Choose(std::vector<Candidate> candidates, const SpectrumMarker& marker,
                                  MarkerCommand command)
{
    if (candidates.empty())
        return std::nullopt;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.peak.level > b.peak.level; });
    std::vector<SpectrumPeak> peaks;
    peaks.reserve(candidates.size());
    for (const Candidate& candidate : candidates)
        peaks.push_back(candidate.peak);
    const std::optional<SpectrumPeak> chosen = ChooseMarkerPeak(peaks, command, marker);
    if (!chosen)
        return std::nullopt;
    for (const Candidate& candidate : candidates) {
        if (candidate.peak.frequency == chosen->frequency)
            return candidate.index;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> ChooseMarkerBar(const std::vector<UmtsBar>& bars, std::size_t current,
                                           MarkerCommand command)
{
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < bars.size(); ++i)
        candidates.push_back({i, {double(i), bars[i].level, QString()}});
    // A current index past the last bar leaves the marker unset, so the command then acts as if no
    // marker were set.
    SpectrumMarker marker;
    if (current < bars.size()) {
        marker.set = true;
        marker.frequency = double(current);
        marker.level = bars[current].level;
    }
    return Choose(std::move(candidates), marker, command);
}

std::optional<std::size_t> ChooseMarkerPoint(const HistoryCurve& curve, std::optional<std::size_t> current,
                                             MarkerCommand command)
{
    const qsizetype n = curve.levels.size();
    std::vector<Candidate> candidates;
    // A peak: no lower than the point before, higher than the one after; an
    // end of the curve counts when higher than its one neighbour.
    for (qsizetype i = 0; i < n && n > 1; ++i) {
        const double level = curve.levels[i];
        const bool fromBelow = i == 0 ? curve.levels[1] < level : curve.levels[i - 1] <= level;
        const bool fallsAfter = i + 1 == n ? curve.levels[i - 1] < level : curve.levels[i + 1] < level;
        if (fromBelow && fallsAfter)
            candidates.push_back({std::size_t(i), {curve.times[i], level, QString()}});
    }
    // A flat curve or a single point has no peaks, so every point becomes a candidate. An empty
    // curve yields no candidates and so no choice.
    if (candidates.empty()) {
        for (qsizetype i = 0; i < n; ++i)
            candidates.push_back({std::size_t(i), {curve.times[i], curve.levels[i], QString()}});
    }
    SpectrumMarker marker;
    // The marker takes the point's time as its position, matching the candidates' frequency slot.
    // An out-of-range index leaves the marker unset.
    if (current && *current < std::size_t(n)) {
        marker.set = true;
        marker.frequency = curve.times[qsizetype(*current)];
        marker.level = curve.levels[qsizetype(*current)];
    }
    return Choose(std::move(candidates), marker, command);
}

bool IsMarkerCommand(int hint)
{
    // True only for the five marker hints.
    return hint == HINT_MARKER_HIGHEST_PEAK || hint == HINT_MARKER_NEXT_PEAK_RIGHT
        || hint == HINT_MARKER_NEXT_PEAK_LEFT || hint == HINT_MARKER_NEXT_HIGHER_PEAK
        || hint == HINT_MARKER_NEXT_LOWER_PEAK;
}

} // namespace zev
