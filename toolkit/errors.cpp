#include "toolkit/errors.h"

#include <cstdio>

#include "toolkit/translation.h"

namespace toolkit {

namespace {

ErrorHandler& installedHandler() {
    static ErrorHandler handler = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
    return handler;
}

}  // namespace

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // Compared as unsigned bytes, so the last byte of a non-ASCII UTF-8 character counts as above
    // the stop. "Failed" gains one; "Failed." and "Failed!" do not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

ErrorHandler setErrorHandler(ErrorHandler handler) {
    ErrorHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

void reportCurrentException() {
    std::string message;
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = translated("toolkit", "Unknown error");
    }
    reportError(message);
}

void reportError(std::string_view message) {
    try {
        if (installedHandler()) installedHandler()(errorBoxText(message));
    } catch (...) {
        // An error handler that fails has nowhere left to report to.
    }
}

}  // namespace toolkit
