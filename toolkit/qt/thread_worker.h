// A worker that runs its work on a thread of its own and posts the end to the event loop of the thread that made it.
#pragma once

#include <QObject>
#include <thread>

#include "toolkit/worker.h"

namespace toolkit::qt {

class ThreadWorker : public Worker {
public:
    ThreadWorker() = default;
    // Waits for work in flight; its end, not yet run, is dropped.
    ~ThreadWorker() override;
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    // `done` runs through the default error handler's guard: an exception escaping it becomes an error box.
    void run(std::function<void()> work, std::function<void()> done) override;

private:
    QObject m_context;  // lives in the creating thread: `done` runs there, and never after the worker is gone
    std::thread m_thread;
};

}  // namespace toolkit::qt
