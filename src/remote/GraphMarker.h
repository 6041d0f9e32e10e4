#pragma once

#include "remote/SpectrumEvaluation.h"
#include "remote/TimeAnalysis.h"
#include "remote/UmtsDisplay.h"

#include <optional>
#include <vector>

namespace zev {

// The marker commands of the view options on the graphs other than the
// spectrum. They choose as on the spectrum: the highest, the nearest to the
// right or left, or the nearest higher or lower level; when none lies that
// way, the outermost one in that direction.

// The UMTS bar graph: every bar is a candidate. Gives the index of the bar
// the marker moves to from bar `current`; none without bars.
std::optional<std::size_t> ChooseMarkerBar(const std::vector<UmtsBar>& bars, std::size_t current,
                                           MarkerCommand command);

// The history graph: the peaks of the drawn curve (an entry no lower than
// the one before and higher than the one after, the ends counting when
// higher than their one neighbour) are the candidates; a curve without
// peaks offers all its points. `current` is the marker's point, none while
// no marker is set. Gives the index of the point in the curve.
std::optional<std::size_t> ChooseMarkerPoint(const HistoryCurve& curve, std::optional<std::size_t> current,
                                             MarkerCommand command);

// Whether a notification is one of the marker commands.
bool IsMarkerCommand(int hint);

} // namespace zev
