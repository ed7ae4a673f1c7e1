// Work that runs away from the user-interface thread, its end handed back to that thread.
#pragma once

#include <functional>

namespace toolkit {

class Worker {
public:
    virtual ~Worker() = default;

    // Runs `work`, perhaps on another thread, then `done` on the thread that called run(). The caller starts no other
    // work before `done` has run.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

// Runs both at once on the calling thread: the tests' worker, and the one used when none is given.
class InlineWorker : public Worker {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

// One InlineWorker for the whole program.
inline Worker& inlineWorker() {
    static InlineWorker worker;
    return worker;
}

}  // namespace toolkit
