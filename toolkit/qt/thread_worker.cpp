#include "toolkit/qt/thread_worker.h"

#include <utility>

#include "toolkit/errors.h"

namespace toolkit::qt {

ThreadWorker::~ThreadWorker() { finish(); }

void ThreadWorker::run(std::function<void()> work, std::function<void()> done) {
    // The work before has ended (its end has been run, or finish() waited for it), so this join does not wait long.
    if (m_thread.joinable()) m_thread.join();
    m_thread = std::thread([this, work = std::move(work), done = std::move(done), finishes = m_finishes] {
        work();
        // m_finishes is read on the creating thread, where the end runs and finish() is called.
        QMetaObject::invokeMethod(
            &m_context,
            [this, done, finishes] {
                if (finishes == m_finishes) toolkit::guarded(done);
            },
            Qt::QueuedConnection);
    });
}

void ThreadWorker::finish() {
    if (m_thread.joinable()) m_thread.join();
    ++m_finishes;
}

}  // namespace toolkit::qt
