// The default error handler: every event handler runs through guarded(), which hands the message of an escaping
// exception to the installed error handler instead of letting it reach the event loop.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace toolkit {

// An error raised by the toolkit (a conversion that fails, a file that cannot be opened), shown in the error box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text the error box shows: the message, followed by a full stop when its last character sorts above ".".
std::string errorBoxText(std::string_view message);

// Receives the finished error-box text. The default writes it to standard error.
using ErrorHandler = std::function<void(const std::string& text)>;

// Installs `handler` and returns the one it replaces.
ErrorHandler setErrorHandler(ErrorHandler handler);

// Reports the exception currently being handled through the installed error handler.
void reportCurrentException();
// Reports `message` through the installed error handler, as an escaping exception with that message would be.
void reportError(std::string_view message);

// Runs `action`; an exception escaping it is reported, never propagated.
template <typename Action>
void guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        reportCurrentException();
    }
}

}  // namespace toolkit
