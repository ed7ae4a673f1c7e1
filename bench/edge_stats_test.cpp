// The benchmark's edge figures on made-up timelines whose answers are known.
#include "bench/edge_stats.h"

#include <gtest/gtest.h>

namespace {

using bench::Edge;

// Alternating lit and dark edges every 30 ms, the first lit at 10 ms.
std::vector<Edge> idealEdges(std::size_t count) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < count; ++i) edges.push_back({i % 2 == 0, 10.0 + 30.0 * static_cast<double>(i)});
    return edges;
}

std::vector<Edge> shifted(std::vector<Edge> edges, double (*offset)(std::size_t)) {
    for (std::size_t i = 0; i < edges.size(); ++i) edges[i].at += offset(i);
    return edges;
}

TEST(EdgeStats, PercentileIsNearestRank) {
    const std::vector<double> values = {5, 1, 4, 2, 3};
    struct Case {
        double p;
        double expected;
    };
    for (const Case& c : {Case{50, 3}, Case{99, 5}, Case{100, 5}, Case{20, 1}, Case{21, 2}}) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(bench::percentile(values, c.p), c.expected);
    }
}

TEST(EdgeStats, RunsThatLoseOrSwapAnEdgeCannotBeCompared) {
    const auto ideal = idealEdges(6);
    auto lost = ideal;
    lost.pop_back();
    auto swapped = ideal;
    swapped[3].lit = !swapped[3].lit;
    EXPECT_FALSE(bench::edgeOffsets(ideal, lost));
    EXPECT_FALSE(bench::edgeOffsets(ideal, swapped));
}

TEST(EdgeStats, FiguresOfKnownTimelines) {
    struct Case {
        const char* name;
        double (*offset)(std::size_t);
        bench::EdgeFigures expected;
    };
    const std::vector<Case> cases = {
        {"steady latency", [](std::size_t) { return 1.5; }, {1.5, 1.5, 1.5, 0}},
        {"early and late alike", [](std::size_t i) { return i % 2 ? 0.5 : -0.5; }, {0.5, 0.5, 0.5, 0}},
        {"one late edge", [](std::size_t i) { return i == 500 ? 7.0 : 1.0; }, {1, 1, 7, 0}},
        {"growing lateness", [](std::size_t i) { return 0.01 * static_cast<double>(i); }, {4.99, 9.89, 9.99, 9.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ideal = idealEdges(1000);
        const auto offsets = bench::edgeOffsets(ideal, shifted(ideal, c.offset));
        ASSERT_TRUE(offsets);
        const bench::EdgeFigures figures = bench::edgeFigures(*offsets);
        EXPECT_NEAR(figures.median, c.expected.median, 1e-9);
        EXPECT_NEAR(figures.p99, c.expected.p99, 1e-9);
        EXPECT_NEAR(figures.max, c.expected.max, 1e-9);
        EXPECT_NEAR(figures.drift, c.expected.drift, 1e-9);
    }
}

TEST(EdgeStats, RecoveryLooksOnlyAtEdgesDueAfterTheSettle) {
    // A stall from 3000 to 3200 ms: edges due within it and the settle second after are late, then on time again
    // but 0.25 ms later than before.
    const auto ideal = idealEdges(300);
    const auto measured = shifted(ideal, [](std::size_t i) {
        const double due = 10.0 + 30.0 * static_cast<double>(i);
        return due < 3000 ? 0.5 : due < 3210 ? 3210 - due : due < 4200 ? 2.0 : 0.75;
    });
    const auto offsets = bench::edgeOffsets(ideal, measured);
    ASSERT_TRUE(offsets);
    const auto figures = bench::recoveryFigures(ideal, *offsets, 3000, 3200, 1000);
    EXPECT_DOUBLE_EQ(figures.p99After, 0.75);
    EXPECT_DOUBLE_EQ(figures.maxErrorAfter, 0.75);
    EXPECT_DOUBLE_EQ(figures.lastingOffset, 0.25);
    EXPECT_EQ(figures.edgesAfter, 160u);  // due at 4210 ms to 8980 ms
}

// A lit or dark time the screen showed for less than half its length: the "f" whose 20 ms dark between its first
// two dots never reached the screen, as both edges were painted at once, is one.
TEST(EdgeStats, ShortenedTimesAreThoseShownForLessThanHalfTheirLength) {
    using bench::ShownEdge;
    // u = 20 ms: dot, dark, dot, dark, dash, dark, dot of "f" (..-.), each edge painted 2 ms after it was due
    std::vector<ShownEdge> edges;
    const bool lit[] = {true, false, true, false, true, false, true, false};
    const double due[] = {0, 20, 40, 60, 80, 140, 160, 180};
    for (int i = 0; i < 8; ++i) edges.push_back({lit[i], due[i], due[i] + 2});
    EXPECT_EQ(bench::shortenedTimes(edges).lit + bench::shortenedTimes(edges).dark, 0u);
    EXPECT_EQ(bench::shortenedTimes(edges).times, 7u);

    auto late = edges;
    late[1].shown = 39;  // the first dark painted 19 ms late: lit 37 ms, dark 3 ms
    late[2].shown = 42;
    auto merged = edges;
    merged[1].shown = 42;  // the first dark painted with the next dot: never on the screen
    auto halfLit = edges;
    halfLit[5].shown = 112;  // the dash's end painted 30 ms early (60 ms lit shown 30): half, not below
    auto shortLit = edges;
    shortLit[5].shown = 111;
    struct Case {
        const char* name;
        const std::vector<ShownEdge>& edges;
        std::size_t lit;
        std::size_t dark;
    };
    for (const Case& c : {Case{"late dark", late, 0, 1}, Case{"merged", merged, 0, 1}, Case{"half", halfLit, 0, 0},
                          Case{"short lit", shortLit, 1, 0}}) {
        SCOPED_TRACE(c.name);
        const bench::ShortenedTimes figures = bench::shortenedTimes(c.edges);
        EXPECT_EQ(figures.lit, c.lit);
        EXPECT_EQ(figures.dark, c.dark);
        EXPECT_EQ(figures.times, 7u);
    }
    EXPECT_EQ(bench::shortenedTimes({}).times, 0u);
}

}  // namespace
