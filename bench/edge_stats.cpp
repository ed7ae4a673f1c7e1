/*
 * Turns lists of edge times into the figures the benchmark reports. Measured edges are first
 * paired with their ideal times to give signed offsets, positive when late; the error and recovery
 * figures are then worked out from those offsets. Absolute values serve for the size of an error,
 * signed means for a lasting shift. Shortened times need no offsets, as they compare the gaps
 * between neighbouring edges.
 */
#include "bench/edge_stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

namespace {

// An empty range gives 0 rather than a division by zero.
double mean(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last) {
    const auto count = std::distance(first, last);
    return count == 0 ? 0 : std::accumulate(first, last, 0.0) / static_cast<double>(count);
}

}  // namespace

std::optional<std::vector<double>> edgeOffsets(const std::vector<Edge>& ideal, const std::vector<Edge>& measured) {
    if (ideal.size() != measured.size()) return std::nullopt;
    std::vector<double> offsets;
    offsets.reserve(ideal.size());
    for (std::size_t i = 0; i < ideal.size(); ++i) {
        if (ideal[i].lit != measured[i].lit) return std::nullopt;
        offsets.push_back(measured[i].at - ideal[i].at);
    }
    return offsets;
}

// Sorts its own copy, so the caller's time order survives. For five values and p = 50 the rank is
// ceil(2.5) = 3, the third smallest.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

EdgeFigures edgeFigures(const std::vector<double>& offsets) {
    std::vector<double> errors(offsets.size());
    std::transform(offsets.begin(), offsets.end(), errors.begin(), [](double offset) { return std::abs(offset); });
    // With 100 offsets or fewer both windows cover the whole list, so the drift comes out as 0.
    // The list must not be empty.
    const auto window = static_cast<std::ptrdiff_t>(std::min<std::size_t>(100, offsets.size()));
    EdgeFigures figures;
    figures.median = percentile(errors, 50);
    figures.p99 = percentile(errors, 99);
    figures.max = *std::max_element(errors.begin(), errors.end());
    figures.drift = mean(offsets.end() - window, offsets.end()) - mean(offsets.begin(), offsets.begin() + window);
    return figures;
}

RecoveryFigures recoveryFigures(const std::vector<Edge>& ideal, const std::vector<double>& offsets, double stallStart,
                                double stallEnd, double settle) {
    std::vector<double> before;
    std::vector<double> after;
    // Edges due during the stall or the settling time after it go into neither group. Offsets and
    // ideal edges are matched by index.
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (ideal[i].at < stallStart)
            before.push_back(offsets[i]);
        else if (ideal[i].at >= stallEnd + settle)
            after.push_back(offsets[i]);
    }
    RecoveryFigures figures;
    figures.edgesAfter = after.size();
    // edgeFigures needs at least one offset; the zeros returned here mean no data, which
    // edgesAfter = 0 shows.
    if (after.empty()) return figures;
    const EdgeFigures errors = edgeFigures(after);
    figures.p99After = errors.p99;
    figures.maxErrorAfter = errors.max;
    figures.lastingOffset = mean(after.begin(), after.end()) - mean(before.begin(), before.end());
    return figures;
}

ShortenedTimes shortenedTimes(const std::vector<ShownEdge>& edges) {
    ShortenedTimes figures;
    // Adding to i instead of subtracting from size() keeps an empty list from wrapping round to a
    // huge count.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        ++figures.times;
        const double due = edges[i + 1].due - edges[i].due;
        const double shown = edges[i + 1].shown - edges[i].shown;
        // A time due for 100 ms counts as shortened when shown for 40, but not at exactly 50. Its
        // look is that of the edge that begins it.
        if (shown >= due / 2) continue;
        ++(edges[i].lit ? figures.lit : figures.dark);
    }
    return figures;
}

}  // namespace bench
