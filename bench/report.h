// The benchmark's table: each figure beside its goal, as Markdown, and the performance document around it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string figure;
    std::string value;
    std::string goal;
    std::optional<bool> met;  // nothing for a figure without a goal
};

struct Machine {
    std::string cpu;
    unsigned cores = 0;
    std::string kernel;
    std::string qt;
    std::string platform;
    std::string date;
};

// The rows for the figures gathered by blinkora_bench (key=value, as the programs under test printed them).
std::vector<Row> tableRows(const std::map<std::string, std::string>& figures);

std::string markdownTable(const std::vector<Row>& rows);

// The whole performance document: the machine, the table and how each figure is measured.
std::string document(const Machine& machine, const std::map<std::string, std::string>& figures,
                     const std::string& table);

}  // namespace bench
