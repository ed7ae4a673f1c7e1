// Figures of a lamp's edge timing: each measured edge against its ideal time, both counted from the Start click.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace bench {

// One lamp edge: lit or dark, and when, in milliseconds after the Start click.
struct Edge {
    bool lit = false;
    double at = 0;
};

struct EdgeFigures {
    double median = 0;  // of the absolute error, milliseconds
    double p99 = 0;
    double max = 0;
    double drift = 0;  // mean offset of the last 100 edges minus that of the first 100
};

// The offset of every measured edge from its ideal; nothing when the two do not go through the same looks in the
// same order (a measured run that lost or gained an edge cannot be compared).
std::optional<std::vector<double>> edgeOffsets(const std::vector<Edge>& ideal, const std::vector<Edge>& measured);

EdgeFigures edgeFigures(const std::vector<double>& offsets);

// How edges fared after a stall of the event loop, given its end in milliseconds after the Start click.
struct RecoveryFigures {
    double p99After = 0;       // of the absolute error of the edges due from `settle` after the stall's end on
    double maxErrorAfter = 0;  // largest absolute error of those edges
    double lastingOffset = 0;  // mean offset from then on minus the mean offset before the stall began
    std::size_t edgesAfter = 0;
};

RecoveryFigures recoveryFigures(const std::vector<Edge>& ideal, const std::vector<double>& offsets, double stallStart,
                                double stallEnd, double settle);

// One change of the lamp's look as the soak sees it: to lit or to dark, when it was due and when it was painted, in
// milliseconds from one origin.
struct ShownEdge {
    bool lit = false;
    double due = 0;
    double shown = 0;
};

// The lit and dark times between consecutive edges that were shown for less than half as long as they were due
// (none at all when both edges were painted at once): a reader may take a dot for a dash or two dots for one.
struct ShortenedTimes {
    std::size_t lit = 0;
    std::size_t dark = 0;
    std::size_t times = 0;  // all the times between consecutive edges
};

ShortenedTimes shortenedTimes(const std::vector<ShownEdge>& edges);

// The nearest-rank percentile (0 < p <= 100) of `values`, which must not be empty.
double percentile(std::vector<double> values, double p);

}  // namespace bench
