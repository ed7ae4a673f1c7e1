/*
 * Turns a flat map of benchmark figures, text keys to text values, into the rows of a results
 * table, then into Markdown, then into a whole performance document. tableRows hands one vector to
 * the row builders in turn; each looks up its own keys, derives ratios or rates, formats them and
 * appends rows, so the order of the calls is the order of the table. A row carries a label, a
 * value, a goal and an optional verdict, and an empty verdict marks a figure shown for information
 * only. markdownTable renders the rows, and document sets that text between the machine's details
 * and fixed prose on how the figures are measured. A figure absent from the map becomes NaN
 * instead of an error, so a partial set of figures can still be tabulated.
 */
#include "bench/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

namespace bench {

namespace {

using Figures = std::map<std::string, std::string>;

// Looks a figure up and parses it as a number. A missing key gives the fallback, NaN unless the
// caller picks another; NaN carries through sums and ratios, prints as nan and makes a goal tested
// as figure <= limit come out false. The fallback covers only an absent key: a value that is
// present but does not start with a number makes std::stod throw, and nothing here catches that.
double value(const Figures& figures, const std::string& key, double fallback = NAN) {
    const auto it = figures.find(key);
    return it == figures.end() ? fallback : std::stod(it->second);
}

// The pattern may hold at most three conversions, all for doubles, because a, b and c are passed
// as doubles every time; printf ignores those the pattern does not use. Integers such as a count
// of years are converted on the way in and so print with %.0f, and a row with more than three
// numbers joins the results of several calls.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    // The buffer holds 127 characters and the terminator; snprintf cuts longer text short instead
    // of overrunning it. Text of unknown length, such as a shape's description or a hand's name,
    // is therefore joined on outside this function.
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Takes KiB, the unit of the memory figures, so a caller with bytes must divide by 1024 first. For
// example 51200 KiB gives "50.0 MB".
std::string mb(double kib) { return format("%.1f MB", kib / 1024); }

// Appends the timing rows: three for each statistic of the edge error, then the unjudged figures
// that explain the error, then the drift. Only our own figures and the drift ratio have goals; the
// naive chain is there for comparison.
void edgeRows(const Figures& f, std::vector<Row>& rows) {
    // Each name is both a part of the key and a part of the label: "p99" reads ours_p99 and
    // naive_p99.
    for (const char* name : {"median", "p99", "max"}) {
        const double ours = value(f, std::string("ours_") + name);
        const double naive = value(f, std::string("naive_") + name);
        // The limits in ms are 2 for the median, 4 for p99 and 8 for the maximum. The name is
        // wrapped in std::string because == between two char pointers would compare addresses, not
        // text.
        const double goal = std::string(name) == "median" ? 2 : std::string(name) == "p99" ? 4 : 8;
        // The verdict is taken from the unrounded number while the cell shows two decimals, so a
        // median of 2.004 ms prints as "2.00 ms" and still misses the goal of 2. The other judged
        // rows compare unrounded numbers in the same way.
        rows.push_back({std::string("Edge error ") + name + ", ours", format("%.2f ms", ours),
                        format("<= %.0f ms", goal), ours <= goal});
        rows.push_back({std::string("Edge error ") + name + ", naive chain", format("%.2f ms", naive), "", {}});
        rows.push_back({std::string("Edge error ") + name + ", ours / naive", format("%.3f", ours / naive), "", {}});
    }
    // No goal: time taken by the hypervisor is outside the program's control, and the row is there
    // to help explain large errors in the rows above.
    rows.push_back({"CPU time stolen by the hypervisor during our run (both cores)",
                    format("%.0f ms", value(f, "ours_steal_ms")),
                    "",
                    {}});
    // This row and the next split the error into its two parts, the wait until the event ran and
    // the time from the look's change to the paint.
    rows.push_back({"Of the error, ours: event lateness, median / p99",
                    format("%.2f / %.2f ms", value(f, "ours_dispatch_median"), value(f, "ours_dispatch_p99")),
                    "",
                    {}});
    rows.push_back({"Of the error, ours: look change to painted, median / p99",
                    format("%.2f / %.2f ms", value(f, "ours_paint_median"), value(f, "ours_paint_p99")),
                    "",
                    {}});
    const double ours = value(f, "ours_drift");
    const double naive = value(f, "naive_drift");
    const double floor = 0.001;  // below a microsecond the drift is below what the clock resolves
    // Drift is signed, so the goal is tested on its size: -0.4 ms meets it and -1.2 ms does not.
    rows.push_back({"Drift, ours", format("%.3f ms", ours), "<= 1 ms", std::abs(ours) <= 1});
    rows.push_back({"Drift, naive chain", format("%.1f ms", naive), "", {}});
    // The divisor is kept at 0.001 ms or more, which avoids dividing by zero and ratios made of
    // clock noise. With a naive drift of 50 ms and ours at 0.0002 ms the ratio is 50 / 0.001 =
    // 50000.
    const double ratio = naive / std::max(std::abs(ours), floor);
    // When the floor stood in for our drift, the true ratio is larger than the one computed, so
    // the cell gets a ">" in front: "> 50000" in the example above.
    rows.push_back(
        {"Drift, naive / ours", format(std::abs(ours) < floor ? "> %.0f" : "%.0f", ratio), ">= 100", ratio >= 100});
}

// Appends the two rows on what a stall leaves behind: the errors of the edges after it, and
// whether the whole sequence stays shifted. The first is judged by its p99 alone; the maximum and
// the number of edges are printed beside it as context.
void recoveryRows(const Figures& f, std::vector<Row>& rows) {
    const double after = value(f, "recovery_p99_after");
    const double lasting = value(f, "recovery_lasting_offset");
    rows.push_back(
        {format("Recovery: p99 error of the edges from 1 s after a %.0f ms stall", value(f, "recovery_stall_ms")),
         format("%.2f ms (max %.2f ms, %.0f edges)", after, value(f, "recovery_max_after"),
                value(f, "recovery_edges_after")),
         "<= 4 ms (p99 bound)", after <= 4});
    // The offset may be early or late, so its size is tested, and exactly 1 ms already fails.
    rows.push_back(
        {"Recovery: lasting offset", format("%.3f ms", lasting), "none (|x| < 1 ms)", std::abs(lasting) < 1});
}

// Appends the cost of the program when idle and when sending, with a bare window flashing as the
// yardstick. Idle figures are totals over idle_seconds and sending figures are totals over
// sending_seconds, so each total has to be divided by its own span.
void loadRows(const Figures& f, std::vector<Row>& rows) {
    const double seconds = value(f, "idle_seconds");
    const double own = value(f, "idle_own_wakeups");
    // The goal is exactly zero. Comparing a double with == is sound here because the figure is a
    // count read from text, not the result of arithmetic. The timer and socket totals in brackets
    // are not judged.
    rows.push_back({format("Idle %.0f s: wake-ups of the program's own timers (its scheduler)", seconds),
                    format("%.0f (all timer events %.0f, socket events %.0f)", own, value(f, "idle_timer_events"),
                           value(f, "idle_socket_events")),
                    "0", own == 0});
    // The figure is a total of context switches; 30 of them over 20 s make 1.5 per second, which
    // misses the goal of 1.
    const double perSecond = value(f, "idle_switches") / seconds;
    rows.push_back({"Idle: wakeups per second, all threads", format("%.2f", perSecond), "<= 1", perSecond <= 1});
    const double cpu = value(f, "idle_cpu_ms");
    // This limit applies to the total over the span, not to a rate: a change to the length of the
    // idle span changes how strict 20 ms is.
    rows.push_back({format("Idle: CPU time per %.0f s", seconds),
                    format("%.0f ms (on CPU %.1f ms)", cpu, value(f, "idle_run_ms")), "<= 20 ms", cpu <= 20});
    const double edges = value(f, "sending_edges");
    // Dividing by the edges, not by the seconds, keeps the figure comparable between sending
    // speeds.
    const double perEdge = value(f, "sending_switches") / edges;
    rows.push_back({format("Sending %.0f s: wakeups per lamp edge", value(f, "sending_seconds")),
                    format("%.2f (%.0f edges)", perEdge, edges), "<= 4", perEdge <= 4});
    // CPU milliseconds over wall milliseconds, as a percentage: 60 ms in 20 s is 60 / 20000 * 100
    // = 0.3 %, within the goal of 0.5 %.
    const double percent = value(f, "sending_cpu_ms") / (value(f, "sending_seconds") * 1000) * 100;
    rows.push_back({"Sending: CPU, percent of one core",
                    format("%.2f %% (on CPU %.0f ms)", percent, value(f, "sending_run_ms")), "<= 0.5 %",
                    percent <= 0.5});
    const double bareEdges = value(f, "bare_flash_edges");
    // The bare window is sampled over the same span as the idle program, hence idle_seconds and
    // not sending_seconds in its CPU share. Its wake-ups are divided by its own edge count, since
    // it flashes at its own pace.
    rows.push_back({"Bare window flashing a circle as often: wakeups per edge, CPU",
                    format("%.2f, %.2f %%", value(f, "bare_flash_switches") / bareEdges,
                           value(f, "bare_flash_cpu_ms") / (value(f, "idle_seconds") * 1000) * 100),
                    "",
                    {}});
}

// Idle with each window open: the program's own wake-ups apart from the threads' context switches.
void windowIdleRows(const Figures& f, std::vector<Row>& rows) {
    // The counts under the window_idle_ keys are totals over this span, and each one is divided by
    // it below.
    const double seconds = value(f, "window_idle_seconds");
    // These names are the middle part of the keys, so "copy_check" leads to
    // window_idle_copy_check_own, _timer_events, _main and _other. Each must match the name the
    // figures were stored under, or its row shows nan.
    for (const char* name : {"lamp", "sending_practice", "exchange", "instant_copy", "progress", "copy_check",
                             "drill_builder", "transceiver", "tone"}) {
        const std::string key = std::string("window_idle_") + name + "_";
        const double own = value(f, key + "own") / seconds;
        // The label is made from a copy, after the key has been built, so that turning underscores
        // into spaces does not touch the key. Two names then get a fuller wording because they are
        // not simply a window that is open.
        std::string what = name;
        std::replace(what.begin(), what.end(), '_', ' ');
        if (what == "lamp") what = "the lamp window alone";
        if (what == "tone") what = "the tone ticked, nothing sounding";
        // Looked up directly and not through value because it is text, a list of threads by name,
        // which std::stod could not parse. A missing or empty entry just leaves the bracket out of
        // the cell.
        const auto named = f.find(key + "other_named");
        // Instant copy runs as its window shows: a character flashed, then the next after the timeout when no key
        // comes. Its wake-ups are that sending, not an idle timer.
        const bool sends = what == "instant copy";
        // Four rates are shown, one more than format takes, so the last comes from a second call.
        // Only the program's own wake-ups are judged; timer events and the wake-ups of the main
        // and other threads are context.
        rows.push_back({"Idle with " + what + " open, per second: the program's own wake-ups / all timer events / " +
                            "main thread's wakeups / other threads'" + (sends ? " (its run sends)" : ""),
                        format("%.2f / %.2f / %.2f", own, value(f, key + "timer_events") / seconds,
                               value(f, key + "main") / seconds) +
                            format(" / %.2f", value(f, key + "other") / seconds) +
                            (named != f.end() && !named->second.empty() ? " (" + named->second + " in all)" : ""),
                        sends ? "" : "0 own", sends ? std::optional<bool>() : std::optional<bool>(own == 0)});
    }
}

// CPU per lamp edge, the program against the bare window flashing as often, and the program's tone against the bare
// window's, from one interleaved run.
void cpuRows(const Figures& f, std::vector<Row>& rows) {
    // The bare window without a tone is the divisor for both rows of the loop below; the window
    // that plays a tone has figures of its own further down.
    const double bare = value(f, "cpu_bare_ms_per_edge");
    // Kept as one phrase because the labels inside the loop and the one after it describe the same
    // interleaved rounds.
    const std::string how =
        format("median of %.0f interleaved rounds of %.0f s", value(f, "cpu_rounds"), value(f, "cpu_seconds"));
    // "program" reads cpu_program_ms_per_edge, the run with the tone off, and "tone" reads
    // cpu_tone_ms_per_edge, the run with it on.
    for (const char* name : {"program", "tone"}) {
        const bool tone = std::string(name) == "tone";
        const double ours = value(f, std::string("cpu_") + name + "_ms_per_edge");
        std::string figure = std::string("CPU per lamp edge at Speed 1, seen from outside (") + how +
                             "): program, tone " + (tone ? "on" : "off") + " / bare window";
        // Without a sound device the tone costs less than it otherwise would, so the label says
        // which case was measured. The flag counts as set only when it is 1; an absent one falls
        // back to 0 and gives the wording for an open stream.
        if (tone) {
            figure += value(f, "cpu_tone_silent", 0) == 1 ? " (no sound device: the tone's player silent, no stream)"
                                                          : " (its stream open on the sound device)";
        }
        // The tone's goal is against the bare window that plays a tone too (below): this one plays none.
        if (tone)
            rows.push_back({figure, format("%.3f / %.3f ms = %.2f x", ours, bare, ours / bare), "", {}});
        else
            rows.push_back(
                {figure, format("%.3f / %.3f ms = %.2f x", ours, bare, ours / bare), "<= 1.2 x", ours / bare <= 1.2});
    }
    rows.push_back({"Wakeups per lamp edge, the same runs: program tone off / tone on / bare window",
                    format("%.2f / %.2f / %.2f", value(f, "cpu_program_switches_per_edge"),
                           value(f, "cpu_tone_switches_per_edge"), value(f, "cpu_bare_switches_per_edge")),
                    "",
                    {}});
    // The fair floor of the tone: the bare window playing its own tone while lit through Qt's audio sink.
    const double tone = value(f, "cpu_tone_ms_per_edge");
    const double bareTone = value(f, "cpu_bare_tone_ms_per_edge");
    std::string figure = "CPU per lamp edge at Speed 1, seen from outside (" + how +
                         "): program, tone on / bare window playing a tone while lit";
    // Either side running silent makes the ratio lopsided, so one flag is enough to add the note.
    // The verdict is still worked out as usual.
    if (value(f, "cpu_tone_silent", 0) == 1 || value(f, "cpu_bare_tone_silent", 0) == 1)
        figure += " (no sound device: a tone silent, no stream)";
    rows.push_back({figure, format("%.3f / %.3f ms = %.2f x", tone, bareTone, tone / bareTone), "<= 1.2 x",
                    tone / bareTone <= 1.2});
    rows.push_back(
        {"Wakeups per lamp edge, the same runs: program tone on / bare window playing a tone while lit",
         format("%.2f / %.2f", value(f, "cpu_tone_switches_per_edge"), value(f, "cpu_bare_tone_switches_per_edge")),
         "",
         {}});
}

// Appends start-up time and memory, mostly as ratios to the bare window, which carries the cost of
// the toolkit itself. The rows for kept records are compared with the program's own start on an
// empty record instead, which isolates what reading the record adds.
void startUpAndMemoryRows(const Figures& f, std::vector<Row>& rows) {
    const double program = value(f, "startup_program_ms");
    const double bare = value(f, "startup_bare_ms");
    rows.push_back({"Start-up to first paint, median of 5: program / bare window",
                    format("%.0f / %.0f ms = %.2f x", program, bare, program / bare), "<= 1.5 x",
                    program / bare <= 1.5});
    // The same key that the loop reads for 0 years; it is fetched first because each later row is
    // a change against it.
    const double empty = value(f, "startup_record_0y_ms");
    // 0 comes first so that the baseline gets a row of its own, without a percentage, goal or
    // verdict.
    for (const int years : {0, 1, 5, 10}) {
        const double ms = value(f, "startup_record_" + std::to_string(years) + "y_ms");
        rows.push_back({format("Start-up to first paint with %.0f years of daily sessions kept, median of 11", years),
                        format("%.0f ms", ms) +
                            (years > 0 ? format(" (%+.0f %% of the empty record's)", 100 * (ms - empty) / empty)
                                       : std::string(" (the record kept, empty)")),
                        years > 0 ? "within 10 % of the empty record's" : "",
                        years > 0 ? std::optional<bool>(ms <= empty * 1.1) : std::nullopt});
    }
    // Both sides are in KiB, so the unit cancels and only the printed sizes need mb.
    const double pss = value(f, "program_pss_kib") / value(f, "bare_pss_kib");
    rows.push_back({"PSS after start-up: program / bare window",
                    mb(value(f, "program_pss_kib")) + " / " + mb(value(f, "bare_pss_kib")) + format(" = %.2f x", pss),
                    "<= 1.5 x", pss <= 1.5});
    // The peak is shown in the same form as PSS but has no goal.
    const double hwm = value(f, "program_hwm_kib") / value(f, "bare_hwm_kib");
    rows.push_back({"Peak RSS after start-up: program / bare window",
                    mb(value(f, "program_hwm_kib")) + " / " + mb(value(f, "bare_hwm_kib")) + format(" = %.2f x", hwm),
                    "",
                    {}});
    // The kind picks the keys, memory_start_pss_kib and memory_end_pss_kib for "pss", and the
    // label.
    for (const char* kind : {"pss", "hwm"}) {
        const double start = value(f, std::string("memory_start_") + kind + "_kib");
        const double end = value(f, std::string("memory_end_") + kind + "_kib");
        // Growth is a difference in KiB, so the limit of 1 MB is written as 1024. From 51200 to
        // 51712 the cell reads "50.0 MB to 50.5 MB (+512 kB)" and passes; a shrinking process
        // gives a negative number and passes too.
        rows.push_back({std::string(kind == std::string("pss") ? "PSS" : "Peak RSS") + " over the timing run",
                        mb(start) + " to " + mb(end) + format(" (%+.0f kB)", end - start), "growth <= 1 MB",
                        end - start <= 1024});
    }
}

// Appends how the cost of a character step, of the kick and of Start depends on the size of the
// memo. Key endings give the size, 1k, 1m, 8m or 10m, and the middle gives the unit, us or ms, so
// the printed unit has to follow the key.
void memoRows(const Figures& f, std::vector<Row>& rows) {
    const double small = value(f, "memo_step_us_1k");
    const double large = value(f, "memo_step_us_8m");
    // Flatness is tested with a fixed allowance and not a ratio, because a ratio between steps of
    // a few microseconds would mostly measure noise. With 2 us at 1 kB, 11 us at 8 MB passes and
    // 13 us does not. The 1 MB median and the p99 figures are shown only.
    rows.push_back({"Character step through the control panel, memo of 1 kB / 1 MB / 8 MB: median (p99)",
                    format("%.2f / %.2f / %.2f us", small, value(f, "memo_step_us_1m"), large) +
                        format(" (%.2f / %.2f / %.2f us)", value(f, "memo_step_p99_us_1k"),
                               value(f, "memo_step_p99_us_1m"), value(f, "memo_step_p99_us_8m")),
                    "flat: 8 MB <= 1 kB + 10 us", large <= small + 10});
    const double kick = value(f, "memo_kick_ms_8m");
    rows.push_back({"Kick of the halted engine, memo of 8 MB", format("%.3f ms", kick), "<= 1 ms", kick <= 1});
    const double lowercase = value(f, "memo_start_ms_10m_lowercase");
    rows.push_back({"Start, lowercase memo of 10 MB", format("%.2f ms", lowercase), "<= 10 ms", lowercase <= 10});
    // A memo with capitals has to be lowercased at Start, so its times are reported apart from the
    // judged lowercase case above, and without a goal.
    rows.push_back(
        {"Start, memo of 10 MB with capitals: the click / the first step after it",
         format("%.0f / %.0f ms", value(f, "memo_start_ms_10m_capitals"), value(f, "memo_first_step_ms_10m_capitals")),
         "",
         {}});
    rows.push_back(
        {"Putting a text of 10 MB into the memo: its codes, at once (the read-only view shows a text so long)",
         format("%.0f ms", value(f, "memo_set_ms_10m_lowercase")),
         "",
         {}});
}

}  // namespace

// Appends the cost of polling and loading a file. The goals of the two poll rows and the memory
// row are words that no single number can decide, so their verdict stays empty; the two loading
// rows are judged on the longest time without an answer.
void receivingRows(const Figures& f, std::vector<Row>& rows) {
    rows.push_back({"Poll of an unchanged 8 MB file",
                    format("%.1f us", value(f, "poll_unchanged_8mb_us")),
                    "not proportional to the file",
                    {}});
    rows.push_back({"Poll of 1 kB appended to an 8 MB file",
                    format("%.1f us", value(f, "poll_append_1kb_us")),
                    "not proportional to the file",
                    {}});
    const double unanswered = value(f, "load_8mb_longest_unanswered_ms");
    // Only the time the window was blocked is judged. The time to read the whole file is printed
    // for comparison, since that work happens on another thread and does not block the window.
    rows.push_back(
        {"Loading an 8 MB file: longest the window goes without answering",
         format("%.0f ms (read whole off the window's thread in %.0f ms)", unanswered, value(f, "poll_whole_8mb_ms")),
         "< 50 ms", unanswered < 50});
    const double capitals = value(f, "load_8mb_capitals_longest_unanswered_ms");
    rows.push_back({"The same with a capital in every word, which the kick lowercases", format("%.0f ms", capitals),
                    "< 50 ms", capitals < 50});
    rows.push_back({"Memory per character the memo holds (8 MB loaded)",
                    format("%.1f bytes", value(f, "memo_bytes_per_character")),
                    "a few bytes",
                    {}});
}

// Per shape of text: the longest the window went without answering at each step, and the memory per character.
static void shapeRows(const Figures& f, std::vector<Row>& rows) {
    // The shapes are not fixed in the code: the figures carry a comma-separated list of names, and
    // each name leads to its own group of keys. Without the list no shape rows are added at all.
    const auto list = f.find("shapes");
    if (list == f.end()) return;
    std::istringstream names(list->second);
    // A list "a,b" gives the key prefixes shape_a_ and shape_b_. A name cannot contain a comma,
    // and a comma at the very end adds no extra row.
    for (std::string name; std::getline(names, name, ',');) {
        const std::string key = "shape_" + name + "_";
        const auto description = f.find(key + "description");
        // The description is optional; without one the name from the list serves as the label.
        const std::string what = description == f.end() ? name : description->second;
        // One verdict covers all five steps, so the slowest decides: with 12, 48, 9, 30 and 7 ms
        // the longest is 48 and the row passes. A step added here also needs a place in the label
        // and the cell below, which list the steps by hand.
        double longest = 0;
        for (const char* step : {"load", "scroll", "type", "send", "delete"}) {
            longest = std::max(longest, value(f, key + step + "_ms"));
        }
        rows.push_back({"Shape " + what + ": longest unanswered, load / scroll / type / send / Delete",
                        format("%.0f / %.0f / %.0f", value(f, key + "load_ms"), value(f, key + "scroll_ms"),
                               value(f, key + "type_ms")) +
                            format(" / %.0f / %.0f ms", value(f, key + "send_ms"), value(f, key + "delete_ms")) +
                            format(" (loaded in %.1f s)", value(f, key + "load_seconds")),
                        "< 50 ms", longest < 50});
        const double perCharacter = value(f, key + "bytes_per_character");
        // bytes_per_character arrives already divided. The characters and the PSS in brackets let
        // a reader judge how much weight it has; only the first number is judged.
        rows.push_back({"Shape " + what + ": memory per character held (PSS after loading)",
                        format("%.1f bytes (%.0f characters, PSS %.1f MB)", perCharacter, value(f, key + "characters"),
                               value(f, key + "pss_kib") / 1024),
                        "<= 16 bytes", perCharacter <= 16});
    }
}

// Appends the size of the training record and what that size costs the progress window, first for
// one year, then for 0 to 10 years, and last while the lamp is sending.
void recordRows(const Figures& f, std::vector<Row>& rows) {
    rows.push_back({"Training record after 10,000 characters kept",
                    format("%.0f kB (%.0f checks)", value(f, "record_10k_bytes") / 1024, value(f, "record_10k_checks")),
                    "",
                    {}});
    // record_year_bytes is in bytes, so it is divided by 1024 twice here instead of going through
    // mb, which expects KiB.
    rows.push_back({"Training record of a year of daily 15-minute sessions",
                    format("%.0f checks, %.0f characters, %.1f MB", value(f, "record_year_checks"),
                           value(f, "record_year_characters"), value(f, "record_year_bytes") / (1024 * 1024)),
                    "",
                    {}});
    const double opening = value(f, "progress_open_ms");
    rows.push_back({"Progress window opening on that year, to its first paint: median of 5", format("%.0f ms", opening),
                    "< 200 ms", opening < 200});
    // PSS with the empty record, the baseline for the differences in the loop. It equals the
    // figure the loop reads for 0 years.
    const double emptyPss = value(f, "progress_0y_pss_kib");
    for (const int years : {0, 1, 5, 10}) {
        const std::string key = "progress_" + std::to_string(years) + "y_";
        const double ms = value(f, key + "open_ms");
        const double pss = value(f, key + "pss_kib");
        rows.push_back({format("Record of %.0f years of daily sessions (%.0f checks)", years,
                               value(f, "record_" + std::to_string(years) + "y_checks")),
                        mb(value(f, "record_" + std::to_string(years) + "y_bytes") / 1024),
                        "",
                        {}});
        rows.push_back(
            {format("Progress opening on %.0f years, to its first paint: median of 5 rounds of 5 openings", years),
             format("%.0f ms", ms), "< 100 ms", ms < 100});
        // The growth is judged as an absolute amount, 5 * 1024 KiB, unlike start-up time, which is
        // judged as a percentage. 60416 KiB against 57344 KiB is shown as "+3.0 MB" and passes.
        // The empty record has nothing to be compared with, so it gets no goal.
        rows.push_back({format("PSS with Progress open on %.0f years, median of 5 rounds", years),
                        mb(pss) + (years > 0 ? format(" (%+.1f MB of the empty record's)", (pss - emptyPss) / 1024)
                                             : std::string()),
                        years > 0 ? "within 5 MB of the empty record's" : "",
                        years > 0 ? std::optional<bool>(pss - emptyPss <= 5 * 1024) : std::nullopt});
    }
    // The timing run's tolerance for the largest edge error holds while Progress opens during sending.
    for (const int years : {0, 10}) {
        const std::string key = "progress_sending_" + std::to_string(years) + "y_";
        const double largest = value(f, key + "max");
        // Label and cell are each put together from two pieces; the first piece of the cell opens
        // a bracket that the second closes. The limit of 8 ms is the one edgeRows sets for the
        // maximum, so the two belong together.
        rows.push_back(
            {format("Largest edge error, default speed, Progress opened %.0f times during %.0f s of sending, ",
                    value(f, key + "openings"), value(f, key + "seconds")) +
                 (years > 0 ? format("%.0f years kept", years) : std::string("the record kept, empty")),
             format("%.2f ms (p99 %.2f ms, %.0f edges; ", largest, value(f, key + "p99"), value(f, key + "edges")) +
                 format("the window's thread busy at most %.1f ms at a time)", value(f, key + "longest_gap_ms")),
             "<= 8 ms", largest <= 8});
    }
}

// Appends one row per speed for evenly jittered keying, then one row per hand of the human kind.
// Each row prints a series of percentages and is judged by the lowest of them, so a single weak
// cell is not hidden by an average.
void keyingRows(const Figures& f, std::vector<Row>& rows) {
    for (const int wpm : {5, 10, 15, 20, 25, 30, 35, 40}) {
        std::string cells;
        // Starts at 100, the top of the scale, so that any lower cell replaces it.
        double least = 100;
        // The label below repeats these jitter values by hand, in this order; a value added here
        // must be added there. The key for 20 WPM and 15 % jitter is keying_20_15.
        for (const int jitter : {0, 5, 10, 15, 20, 25, 30}) {
            const double right = value(f, "keying_" + std::to_string(wpm) + "_" + std::to_string(jitter));
            // The separator goes in only once something precedes it, so the series neither starts
            // nor ends with a slash.
            cells += (cells.empty() ? "" : " / ") + format("%.1f", right);
            least = std::min(least, right);
        }
        // The label goes through format, where a percent sign has to be doubled, while the cells
        // are joined as plain strings and take a single one. Cells of 100.0, 99.5 and 97.9 fail
        // the row, as the lowest is under 98.
        rows.push_back({format("Keying read right at %.0f WPM, jitter 0 / 5 / 10 / 15 / 20 / 25 / 30 %%", wpm),
                        cells + " %", ">= 98 %", !(least < 98)});
    }
    // The human hands, one row each, read from the speed set.
    const auto hands = f.find("keying_hands");
    // The hands are optional: without their list the function ends here and the rows by speed
    // stand alone.
    if (hands == f.end()) return;
    std::istringstream names(hands->second);
    // Keys use the position of a hand in the list, not its name, so the second hand at 20 WPM is
    // keying_hand_1_20. The order of the names must therefore match the numbering of the figures;
    // the name itself appears only in the label.
    std::size_t index = 0;
    for (std::string name; std::getline(names, name, ','); ++index) {
        std::string cells;
        double least = 100;
        // These speeds are written out again in the label below and have to stay in step with it.
        for (const int wpm : {5, 10, 20, 30, 40}) {
            const double accuracy = value(f, "keying_hand_" + std::to_string(index) + "_" + std::to_string(wpm));
            cells += (cells.empty() ? "" : " / ") + format("%.1f", accuracy);
            least = std::min(least, accuracy);
        }
        rows.push_back({"Keying by a human hand, " + name + ", accuracy at 5 / 10 / 20 / 30 / 40 WPM", cells + " %",
                        ">= 99 %", !(least < 99)});
    }
}

void sightRows(const Figures& f, std::vector<Row>& rows) {
    const double frames = value(f, "sight_frames");
    const double edges = value(f, "sight_edges");
    // The scene's cost cannot be measured alone, so it is the difference between sending with the
    // scene and the same sending without it: 900 ms with and 600 ms without leave 300 ms for the
    // scene.
    const double scene = value(f, "sight_on_cpu_ms") - value(f, "sight_off_cpu_ms");
    const double bare = value(f, "sight_bare_cpu_ms");
    // Each side is divided by its own number of frames, since the two windows need not have
    // painted equally many. 300 ms over 1000 frames is 0.300 ms per frame.
    rows.push_back({"Sight conditions' scene (heavy swell, other lights): CPU per frame, over the same sending without",
                    format("%.3f ms (%.0f frames in %.0f s; ", scene / frames, frames, value(f, "sight_seconds")) +
                        format("a bare window painting the same: %.3f ms)", bare / value(f, "sight_bare_frames")),
                    "<= the bare window's", !(scene / frames > bare / value(f, "sight_bare_frames"))});
    // Here both costs are divided by the same number of edges, so comparing the totals gives the
    // same answer as comparing the two printed quotients.
    rows.push_back({"Sight conditions' scene: CPU per edge of the lamp",
                    format("%.2f ms (%.0f edges; the bare window: %.2f ms)", scene / edges, edges, bare / edges),
                    "<= the bare window's", !(scene > bare)});
}

// Key to lamp against the bare Xlib window's, watched the same way: the goal is the floor's p99 plus 0.5 ms.
void keyToLampRows(const Figures& f, std::vector<Row>& rows) {
    // The edge is part of the key and of the label: "down" reads key_lamp_program_down_p99 and
    // key_lamp_bare_down_p99.
    for (const char* edge : {"down", "up"}) {
        const std::string program = std::string("key_lamp_program_") + edge;
        const std::string bare = std::string("key_lamp_bare_") + edge;
        const double p99 = value(f, program + "_p99");
        const double floor = value(f, bare + "_p99");
        // Judging against the bare window's p99 takes the display server's own delay out of the
        // verdict. With a floor of 4.0 ms, 4.4 passes and 4.6 does not. The medians are printed
        // but not judged.
        rows.push_back({std::string("Key-") + edge +
                            " to lamp in Sending practice, 250 holds: program / bare Xlib window, " + "median (p99)",
                        format("%.2f (%.2f) / ", value(f, program + "_median"), p99) +
                            format("%.2f (%.2f) ms", value(f, bare + "_median"), floor),
                        "p99 <= floor's + 0.5 ms", p99 <= floor + 0.5});
    }
}

// The tone against the lamp through the null sink's monitor: against the lamp as painted, and against each edge's due
// time, which shows the tone's own accuracy apart from the lamp's lateness.
void toneRows(const Figures& f, std::vector<Row>& rows) {
    for (const char* edge : {"onset", "end"}) {
        const bool onset = std::string(edge) == "onset";
        // The empty suffix selects the figures against the painted lamp and "_due" those against
        // the due time, so the two loops give four rows, from tone_onset_median to
        // tone_end_due_p95.
        for (const char* against : {"", "_due"}) {
            const bool due = std::string(against) == "_due";
            const std::string key = std::string("tone_") + edge + against;
            const double median = value(f, key + "_median");
            const double p5 = value(f, key + "_p5");
            const double p95 = value(f, key + "_p95");
            const std::string figure = std::string("Tone ") +
                                       (onset ? "onset after the lamp's lit edge" : "end after the lamp's dark edge") +
                                       (due ? ", against the edge's due time" : ", against the lamp as painted") +
                                       ": median (5th to 95th percentile)";
            // The differences are signed, as a tone may come before or after the lamp, so all
            // three are tested by size. A median of 1 ms with percentiles of -2 and 6 ms fails on
            // the last, even though the middle is close.
            rows.push_back({figure, format("%.2f ms (%.2f to %.2f)", median, p5, p95), "within 5 ms",
                            std::abs(median) <= 5 && std::abs(p5) <= 5 && std::abs(p95) <= 5});
        }
    }
    // Context for the four rows above: whether flashes went unheard, and how much of the offset
    // belongs to the sink or to a late lamp. None of it is judged.
    rows.push_back(
        {"Tone: flashes heard / sent, the sink's own latency, the lamp painted after its due time (median / "
         "95th percentile)",
         format("%.0f / %.0f, %.2f ms, ", value(f, "tone_heard"), value(f, "tone_flashes"),
                value(f, "tone_sink_latency_ms")) +
             format("%.2f / %.2f ms", value(f, "tone_lamp_late_median"), value(f, "tone_lamp_late_p95")),
         "",
         {}});
    // "None" means fewer than one wake-up per second over all threads, not strictly zero, because
    // threads of the toolkit and the sound client count as well.
    const double idle = value(f, "tone_idle_wakeups_per_second");
    rows.push_back({"Tone ticked, lamp dark and nothing due: wake-ups per second, all threads", format("%.1f", idle),
                    "none (< 1)", idle < 1});
}

// Builds the whole table. The builders share nothing but the vector they append to, so they can be
// reordered freely; doing so only moves rows. A new builder must be called here for its rows to
// appear.
std::vector<Row> tableRows(const Figures& figures) {
    std::vector<Row> rows;
    edgeRows(figures, rows);
    recoveryRows(figures, rows);
    loadRows(figures, rows);
    windowIdleRows(figures, rows);
    cpuRows(figures, rows);
    startUpAndMemoryRows(figures, rows);
    memoRows(figures, rows);
    receivingRows(figures, rows);
    shapeRows(figures, rows);
    recordRows(figures, rows);
    keyingRows(figures, rows);
    keyToLampRows(figures, rows);
    toneRows(figures, rows);
    sightRows(figures, rows);
    return rows;
}

// Renders the rows in the order given. An empty goal and an empty verdict both become "-", so a
// row without a judgement looks different from one that failed, which is set in bold.
std::string markdownTable(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << "| figure | value | goal | met |\n|---|---|---|---|\n";
    for (const Row& row : rows) {
        // The verdict has three states: testing row.met asks only whether there is one, and
        // *row.met, read after that test, whether it was passed. Testing row.met alone would show
        // a failed goal as met.
        out << "| " << row.figure << " | " << row.value << " | " << (row.goal.empty() ? "-" : row.goal) << " | "
            << (row.met ? (*row.met ? "yes" : "**no**") : "-") << " |\n";
    }
    return out.str();
}

// Wraps a table already rendered as Markdown in the full document. It reads only the machine's
// details and three figures about the timing text itself; the verdicts and other measurements
// arrive inside the table, which goes in unchanged.
std::string document(const Machine& machine, const Figures& figures, const std::string& table) {
    std::ostringstream out;
    // Neighbouring literals are joined without a space, so each piece ends with its own. The
    // spans, counts and speeds in this prose are fixed text, not taken from the figures, and must
    // be edited by hand when a benchmark's settings change. The two counts are streamed as doubles
    // with six significant digits, so 999999 prints in full and larger ones in exponent form. The
    // newline after the table leaves the blank line Markdown needs before the next heading.
    out << "# Performance\n\n"
        << "Written by `scripts/bench`, which builds the release configuration into `build/bench` and runs every "
           "program below on an Xvfb display. Figures from one run; rerun the script to refresh them.\n\n"
        << "Machine: " << machine.cpu << ", " << machine.cores << " cores; " << machine.kernel << "; Qt " << machine.qt
        << " (platform " << machine.platform << "); run " << machine.date << ".\n\n"
        << "Edge timing text: " << value(figures, "text_characters") << " characters of a \"Char A-Z\" drill "
        << "(fixed seed), " << value(figures, "edges") << " lamp edges, "
        << format("%.1f", value(figures, "ideal_seconds")) << " s of ideal sending at Speed 1 without Slow and "
        << "Space 6 (u = 10 ms, K = 60 ms).\n\n"
        << table << "\n"
        << "## How each figure is measured\n\n"
        << "- Edge error (ours): `timing_bench` shows the real lamp window and control panel on the program's "
           "`QtScheduler`, fills the memo and clicks Start; for every edge the time `LampShape::painted` follows "
           "its `lookChanged` is taken from a `QElapsedTimer` started at the click and compared with the edge's "
           "time in a run of the same windows and text on the `VirtualScheduler`, also counted from the click; "
           "median, p99 and max are of the absolute error.\n"
        << "- Edge error (naive chain): the same, in the same process, with `bench::NaiveScheduler`, whose "
           "handlers see the real clock as \"now\", so every timer counts from when the previous event ran.\n"
        << "- Of the error: the event lateness is the time the lamp's look changed (`lookChanged`) minus the "
           "ideal time, signed; the paint is the time from that change to `painted`.\n"
        << "- Stolen time: the steal column of `/proc/stat` before and after our run; while the hypervisor runs "
           "another guest, a sleeping program's wake-up waits, whatever the program does.\n"
        << "- Drift: mean offset of the last 100 edges minus the mean offset of the first 100.\n"
        << "- Recovery: a third run on a fresh `QtScheduler` posts an event that sleeps 200 ms half-way through a "
           "30 s stretch; the p99 (and largest) error of the edges due from 1 s after the stall ended, and their "
           "mean offset minus that of the edges before it.\n"
        << "- Idle wake-ups of the program's own timers: `blinkora_probe` (the program's own `main` with an event "
           "filter beside it) counts, over 20 s after a 3 s settle, the timer and socket-notifier events delivered "
           "to any object, and those delivered to the scheduler's notifier, through which all the program's "
           "timers wake.\n"
        << "- Idle wakeups and CPU: the real `build/bench/app/blinkora` runs (alone for its memory "
           "figures, then beside the probe and the flashing bare window); 3 s later the "
           "voluntary and involuntary context switches of all its threads (`/proc/<pid>/task/*/status`) and its "
           "utime + stime (`/proc/<pid>/stat`, 10 ms ticks; the schedstat run time beside it) are sampled, and "
           "again 20 s later; the bare window flashing a circle every 38 ms is measured the same way over the same "
           "span.\n"
        << "- Sending: `timing_bench sending` clicks Start on the real windows with a long text and the same "
           "settings, and after 2 s samples its own `/proc/self` counters around 20 s of sending; wakeups are "
           "divided by the lamp edges shown in that span.\n"
        << "- Idle with each window open: `blinkora_probe` with settings and a record of its own (nothing "
           "remembered) triggers the window's action half a second after start-up (Training > Tone while lit for "
           "the tone, which then has a stream only once the lamp lights) and counts, over 8 s after a 3 s settle, "
           "the program's own wake-ups: timer and socket-notifier events delivered to an object of the program's "
           "(the scheduler's notifier, through which every `toolkit::Timer` wakes, or a timer whose owner is a "
           "`ui::` or `toolkit::` object, as the tone's closing timer), and every timer event beside them; "
           "`blinkora_bench` samples the context switches of each of its threads from outside at the start and the "
           "end of that span: the main thread (where the program's timers, Qt's own timers and the X events it "
           "reads all run) apart from Qt's other threads, named (`QXcbEventQueue` reads the X connection, "
           "`QDBusConnection` the session bus, `threaded-ml` is PulseAudio's client thread while a stream is "
           "open).\n"
        << "- CPU per lamp edge: in each of 3 rounds, one after the other, the bare window flashing its circle every "
           "38 ms, `blinkora_probe` sending (the program's own `main`, with settings and a record of its own; 1.5 s "
           "after start-up its probe sets Speed 1 without Slow and Space 6, fills the memo with the timing text's "
           "drill and clicks Start) with the tone off, the same with Training > Tone while lit ticked first, and "
           "the bare window again playing a tone while its circle is lit (`bare_window_tone`, the same program with "
           "Qt Multimedia linked in, BLINKORA_BARE_TONE=1: a `QAudioSink` pulling from a device that gives a 600 Hz "
           "sine while lit and silence while dark, at once and as much as asked, in the tone player's format, 48 kHz "
           "mono 16-bit, and its 60 ms buffer, with no timer beyond the sink's own), the floor of the tone-on "
           "figure: what Qt's audio sink and PulseAudio's client cost any Qt program that sounds while it flashes; "
           "each prints a mark 2 s into its flashing and another 10 s later with the edges between, and "
           "`blinkora_bench` sums the schedstat run time and the context switches of all its threads at each mark; "
           "the median of the rounds, per edge. Only the lamp window shows, as at start-up. Both tones play into the "
           "null sink of a PulseAudio server `scripts/bench` starts; that server's own CPU is not counted. That "
           "sink takes its first samples some 2 s after a stream opens, so in these runs the tone player always has "
           "samples waiting when the sink asks, as the bare window's device does.\n"
        << "- Start-up: `blinkora_bench` reads CLOCK_MONOTONIC just before spawning `blinkora_probe` or the bare "
           "window (`bare_window`: a QMainWindow of the lamp window's size with a two-menu menu bar), and the probe "
           "prints CLOCK_MONOTONIC at the first paint event of any widget; median of 5 alternating starts after one "
           "unmeasured start of each.\n"
        << "- Memory after start-up: PSS from `/proc/<pid>/smaps_rollup` and peak RSS (VmHWM) of the real program "
           "and of the bare window, each running alone, 3 s after its start.\n"
        << "- Memory over the timing run: the same two figures of `timing_bench` itself, once the lamp window has "
           "settled before Start and again after the last edge and Stop.\n"
        << "- Memo size: `memo_bench` builds the windows on the `VirtualScheduler` at Speed 1 without Slow and Space "
           "6, "
           "fills the memo with lines of drill groups (1024, 1024^2 and 8 x 1024^2 codes), clicks Start and times "
           "300 character steps, each the `advanceToNext()` in which the engine takes a character, reading the memo "
           "through the control panel; sending halts at each line break, and the kick that resumes it is timed "
           "apart. Putting 10 MB into the memo, Start on it, and the first step after Start are timed one after the "
           "other on fresh windows; the median of three runs.\n"
        << "- Loading: `receiving_bench` shows the real windows on the program's `QtScheduler` and worker thread, "
           "names an 8 MB file of 80-character lines in the transceiver and clicks its Start with a probe of 1 s; "
           "over the next 8 s (the poll, the kick 2 s later, more polls) a 1 ms timer's longest gap between two "
           "ticks is the longest the event loop went without answering. Memory per character: the growth of PSS "
           "over that time divided by the characters the memo holds.\n"
        << "- Shapes: `shapes_bench` runs once per shape, each in a fresh process: the real windows on the program's "
           "`QtScheduler` and worker thread at Speed 1 without Slow and Space 6, the transceiver polling a file of "
           "the shape every second, and a 1 ms timer whose longest gap between two ticks is the longest the window "
           "went without answering, taken step by step: loading (the poll, the read, the kick 2 s later that "
           "lowercases the text's capitals, until the kick has come and the memo holds the text), scrolling (Page "
           "Down and Up, Ctrl+End and Ctrl+Home, Down, the scroll bar dragged to five places, the wheel, 40 ms "
           "apart), typing (at the end and at the start, 30 ms a key), sending (Start, then 4 s, the kicks "
           "resuming it at every halt) and Delete (then 1 s). Memory per character: the growth of PSS from before "
           "the load to after it, divided by the characters the memo holds, as its bound counts them (a line "
           "break is two). The "
           "words of the shapes are random letters with a capital first.\n"
        << "- Keying: `keying_bench` keys 20 drills of ten five-character groups of every Koch character at each "
           "speed and jitter (`keying::keyPatterns`: standard timing, each mark and gap times 1 plus a uniform draw "
           "up to the jitter, fixed seeds), reads each with a fresh decoder starting from its 12 WPM prior, and "
           "aligns the decoded text with the drill as the copy check does: the characters aligned as right, word "
           "breaks included, per hundred sent. Key to lamp: `key_lamp_bench` presses and releases the space bar "
           "through XTest (250 holds of 40 ms, 30 ms apart, after 10 unmeasured) into the lamp window with Sending "
           "practice open, and reads the lamp's centre pixel back from the X server until it changes, from just "
           "before each fake key event; then the same for `bare_key`, a bare Xlib window filling a square on "
           "KeyPress and KeyRelease.\n"
        << "- Keying by human hands: `keying_bench` keys 100 drills of ten groups for each cell (1,000 keyings of "
           "one group for the slow first dot) at 5, 10, 20, 30 and 40 WPM in each hand of `keying::KeyingStyle` (a "
           "uniform jitter of 5 % "
           "beneath every hand but the two jitters), reads each with a fresh decoder given that speed as the timing "
           "in force, and scores it by the copy check's accuracy, 100 x (1 - edit distance / characters sent), so a "
           "word broken in two counts against it.\n"
        << "- Tone: `tone_bench` sends \"paris\" at Speed 6 without Slow and Space 3 (u = 60 ms) for 20 s with the "
           "tone "
           "ticked, playing into the benchmark's PulseAudio null sink, while parec records the sink's monitor; the "
           "lamp's edges are timed when the lamp has painted each new look, as in the timing run, and each edge's due "
           "time is read off the scheduler. Sample k of the recording is put at t0 + k / 48 kHz, t0 the earliest the "
           "monitor's deliveries allow; a tone's onset is its first sample above a tenth of its amplitude less the "
           "1.48 ms its raised cosine takes to get there, its end the last such sample less 3.52 ms. Then, the lamp "
           "dark for 2 s with the tone still ticked, the process's context switches over 5 s.\n"
        << "- Progress during sending: `timing_bench progress` builds the program's windows with the record of "
           "`record_bench make` kept (the empty one, then ten years of daily sessions), read and written on a worker "
           "thread of its own as in the program, puts the timing text's drill in the memo at the default speed, "
           "clicks Start and triggers Training > Progress six times, evenly spread over the sending, closing the "
           "window half-way to the next; the lamp's painted edges are compared with the same windows' on the "
           "`VirtualScheduler`, as in the timing run, and a 1 ms timer's longest gap between two ticks is the "
           "longest the window's thread went without answering.\n\n"
        << "## Where the time goes\n\n"
        << "- The scheduler wakes the event loop with a timerfd set to the due time in nanoseconds, so timer "
           "events run within tens of microseconds of their due time; the rest of the edge error is the paint and "
           "the offset of Start (next point). On xcb with MIT-SHM, Qt's backing store waits for the X server to "
           "release the shared image "
           "before it paints again, which costs a round trip per edge (`QT_XCB_NO_MITSHM=1` shortens it, but then "
           "every flush of a whole-window flash in screen mode goes through the socket).\n"
        << "- The event lateness is counted from the Start click, but the engine counts from the end of Start's "
           "handler, where it sets the character interval after locking the fields and disabling Start (`timing_bench` "
           "prints how long that took on stderr), and from the scheduler's whole millisecond at that moment.\n"
        << "- The largest errors are single events that ran tens of milliseconds late in an otherwise quiet run "
           "(`timing_bench` lists its five worst edges on stderr, split into lateness and paint): the handlers take "
           "microseconds, so those are waits to be scheduled at all, as on a shared virtual machine whose "
           "hypervisor steals time.\n"
        << "- CPU per edge: the program's lamp costs what the bare window's circle does (the handlers take "
           "microseconds; Qt's repaint, the X round trips and the wake-ups are the rest), about 0.6 wakeups more "
           "per edge for the character timer and the feedback label's caption. The tone while lit keeps a stream "
           "open while the lamp flashes: Qt's audio sink pulls every 20 ms and PulseAudio's client thread wakes "
           "for the server's requests and timing updates, which costs more than the lamp, in the program as in the "
           "bare window playing its own tone; the player adds no timer of its own while the stream is open (it "
           "tells the sink of new samples only when a request found none and left it idle). "
           "With the control panel shown, its status bar's line (\"Sending character n of m\") is repainted at "
           "every character.\n"
        << "- Sending: most of the CPU time and the wakeups per edge are Qt's own per-repaint work and the X "
           "round trips (the X connection's reader thread wakes for each reply and completion event). The bare "
           "window flashing a 40 x 40 circle at the same rate from one periodic QTimer shows that floor beside the "
           "program's figures.\n"
        << "- Text the program puts into the memo (a load, a drill, Start's lowercasing) goes into its codes at once. "
           "A text the memo's editor handles well (at most 1,000,000 characters in 20,000 lines of at most 10,000) "
           "goes into the text widget's document a piece at a time, 8 ms per turn of the event loop, while the memo "
           "is read-only; only what changed is put in: a poll's append costs what was appended, and Start rewrites "
           "from the first capital. Any other text is shown by the memo's read-only view, which keeps no document: "
           "it lays out the rows it paints, in pieces of at most about 4,000 characters of a line, and finds a "
           "line's start from an index of one entry per 4,096 codes, so loading, scrolling and lowercasing cost the "
           "same few milliseconds whether the text is one line of 8,000,000 characters or 4,000,000 empty lines. A "
           "loaded text is handed over without a copy: on this virtual machine, touching new memory costs about "
           "12 us per 4 kB page, so copying 8 MB of codes (32 MB) alone took over 100 ms; the checks on it (plain "
           "ASCII, every line break CR LF, its capitals) and the lowercasing run without a branch per code, which "
           "the compiler vectorizes.\n"
        << "- Memory: the codes take 4 bytes per character (a line break is two, CR LF); the view adds 8 bytes per "
           "4,096 codes and the few pieces it has laid out. The document, when it holds the text, takes about 3.5 "
           "bytes per character (2 for the text, the rest per line: about 125 bytes a line, which is why the editor "
           "takes at most 20,000 of them). After a large text the allocator's spare memory, the copies the read went "
           "through, is handed back to the system.\n"
        << "- The engine tells the end of the text (a line break with nothing but line breaks after it) by asking "
           "the memo where its last other character is, once the codes after the position read as two line breaks: "
           "the control panel keeps that figure until the text changes, so a step in 4,000,000 empty lines reads a "
           "few codes, not all of them.\n"
        << "- The naive chain loses time at every event: each wake-up comes late by the event loop's rounding of "
           "its wait to whole milliseconds plus the wake-up latency, and every countdown starts from that late "
           "moment.\n";
    return out.str();
}

}  // namespace bench
