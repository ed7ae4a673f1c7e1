// A station's clock in microseconds, counted from its scheduler's millisecond 0: on the program's QtScheduler the
// monotonic clock itself, to the microsecond; on any other (the tests' virtual one) its milliseconds times 1000.
#pragma once

#include <functional>

#include "classroom/clock_offset.h"
#include "toolkit/timer.h"

namespace classroom::qt {

std::function<Micros()> clockOf(toolkit::Scheduler& scheduler);

}  // namespace classroom::qt
