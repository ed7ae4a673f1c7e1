// The program's own texts in the libraries without Qt. Each is looked up by its context and English source when it is
// made, through the translation the program installs at start; with none installed (the tests, an English or C
// locale) a text is its source, unchanged. The texts are found in the sources by the name translated() (and
// translatable() for a text kept in a constant), which the translation tools read as QCoreApplication::translate() and
// QT_TRANSLATE_NOOP().
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace toolkit {

// Looks `source` (UTF-8) up in `context`; returns the translation, or the source where there is none.
using Translator = std::function<std::string(const char* context, const char* source)>;

// Installs a translation and the decimal point its language writes numbers with; removeTranslation() goes back to
// the English sources. Both are called before any text is made, on the window's thread.
void installTranslation(Translator translator, std::string decimalPoint);
void removeTranslation();

// `source` in the language installed.
std::string translated(const char* context, const char* source);

// Marks a text kept in a constant as one to translate; the place that shows it passes it through translated() with
// the same context.
constexpr const char* translatable(const char* /*context*/, const char* source) { return source; }

// `pattern` with each of %1 to %9 replaced by the argument of that number, in one pass: a replaced text is never
// searched again, and a % that starts no such number stays as it is ("50 %", "%0").
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// `number`, printed with "." as its decimal point, with the installed language's decimal point instead.
std::string localDecimal(std::string number);

}  // namespace toolkit
