// Connects a Qt signal to an event handler that runs through the default error handler's guard: an exception
// escaping the handler becomes an error box and never reaches Qt.
#pragma once

#include <QObject>
#include <type_traits>
#include <utility>

#include "toolkit/errors.h"

namespace toolkit::qt {

template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&... args) {
        toolkit::guarded([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) {
                handler(std::forward<decltype(args)>(args)...);
            } else {
                handler();  // the handler does not need the signal's arguments
            }
        });
    });
}

}  // namespace toolkit::qt
