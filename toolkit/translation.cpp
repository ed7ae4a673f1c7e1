/*
 * Holds one program-wide translator and decimal point, replaced as a whole by an install or
 * removal and read afresh by each lookup. A text already made keeps its old language. The state
 * has no lock, so a replacement must not overlap a lookup on another thread.
 */
#include "toolkit/translation.h"

#include <cstddef>
#include <utility>

namespace toolkit {

namespace {

struct Translation {
    Translator translator;
    std::string decimalPoint = ".";
};

// Built on the first call, so even code that runs during static initialisation finds it ready.
Translation& installed() {
    static Translation translation;
    return translation;
}

}  // namespace

void installTranslation(Translator translator, std::string decimalPoint) {
    installed() = Translation{std::move(translator), std::move(decimalPoint)};
}

void removeTranslation() { installed() = Translation{}; }

std::string translated(const char* context, const char* source) {
    const Translation& translation = installed();
    return translation.translator ? translation.translator(context, source) : std::string(source);
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // The '\0' past the end is no digit, so a trailing % is copied as it is.
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '0') : 0;
        // With two arguments "%3" stays as written, and "%12" is argument 1 followed by "2".
        if (pattern[at] == '%' && number >= 1 && number <= arguments.size()) {
            text += *(arguments.begin() + (number - 1));
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

std::string localDecimal(std::string number) {
    const std::string& point = installed().decimalPoint;
    if (point == ".") return number;
    const std::size_t at = number.find('.');
    if (at != std::string::npos) number.replace(at, 1, point);
    return number;
}

}  // namespace toolkit
