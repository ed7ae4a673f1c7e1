/*
 * Chooses the clock once, by the scheduler's dynamic type, so callers need no check of their own.
 */
#include "classroom/qt/station_clock.h"

#include <chrono>

#include "toolkit/qt/qt_scheduler.h"

namespace classroom::qt {

std::function<Micros()> clockOf(toolkit::Scheduler& scheduler) {
    if (auto* qtScheduler = dynamic_cast<toolkit::qt::QtScheduler*>(&scheduler)) {
        return [origin = qtScheduler->origin()] {
            using namespace std::chrono;
            return duration_cast<microseconds>(steady_clock::now() - origin).count();
        };
    }
    // Holds a reference, so the scheduler must outlive the returned function.
    return [&scheduler] { return scheduler.now() * 1000; };
}

}  // namespace classroom::qt
