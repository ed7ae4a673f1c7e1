// A worker that runs its work on a thread of its own and posts the end to the event loop of the thread that made it.
#pragma once

#include <QObject>
#include <cstdint>
#include <thread>

#include "toolkit/worker.h"

namespace toolkit::qt {

class ThreadWorker : public Worker {
public:
    ThreadWorker() = default;
    // finish().
    ~ThreadWorker() override;
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    // `done` runs through the default error handler's guard: an exception escaping it becomes an error box. Called
    // on the thread that made the worker.
    void run(std::function<void()> work, std::function<void()> done) override;
    // Waits for work in flight to finish; its end, posted or not, is dropped.
    void finish() override;

private:
    QObject m_context;  // lives in the creating thread: `done` runs there, and never after the worker is gone
    std::thread m_thread;
    std::uint64_t m_finishes = 0;  // finish() calls so far: an end posted before the last one is dropped
};

}  // namespace toolkit::qt
