// A translation that marks every text it is asked for, "<" and ">" around its source, and writes numbers with a
// decimal comma: a sentence looked up as one text comes out marked once as a whole, a sentence built from pieces
// shows each piece marked, and a decimal number left out of toolkit::localDecimal keeps its point.
#pragma once

#include <string>
#include <vector>

#include "toolkit/translation.h"

namespace testing_support {

class MarkedTranslation {
public:
    MarkedTranslation() {
        toolkit::installTranslation(
            [this](const char* context, const char* source) {
                asked.push_back(std::string(context).append("|").append(source));
                return std::string("<").append(source).append(">");
            },
            ",");
    }
    ~MarkedTranslation() { toolkit::removeTranslation(); }
    MarkedTranslation(const MarkedTranslation&) = delete;
    MarkedTranslation& operator=(const MarkedTranslation&) = delete;

    // Every lookup so far, as "context|source".
    std::vector<std::string> asked;
};

}  // namespace testing_support
