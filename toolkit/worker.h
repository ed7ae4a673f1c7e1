// Work that runs away from the user-interface thread, its end handed back to that thread.
#pragma once

#include <functional>

namespace toolkit {

// A worker serves one owner at a time: the object whose members the work and its end use.
class Worker {
public:
    virtual ~Worker() = default;

    // Runs `work`, perhaps on another thread, then `done` on the thread that called run(). The caller starts no other
    // work before `done` has run or finish() has returned.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;

    // The end of the work given so far, called on the thread that called run(): when it returns, work in flight has
    // finished or was abandoned before it began, and its `done` will never run. The owner calls it before what the
    // work uses goes (in its destructor at the latest); the worker itself must outlive that call. Later run() calls
    // work as before.
    virtual void finish() = 0;
};

// Runs both at once on the calling thread: the tests' worker, and the one used when none is given. Nothing is ever
// in flight at finish().
class InlineWorker : public Worker {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
    void finish() override {}
};

// One InlineWorker for the whole program.
inline Worker& inlineWorker() {
    static InlineWorker worker;
    return worker;
}

}  // namespace toolkit
