#include "toolkit/qt/thread_worker.h"

#include <utility>

#include "toolkit/errors.h"

namespace toolkit::qt {

ThreadWorker::~ThreadWorker() {
    if (m_thread.joinable()) m_thread.join();
}

void ThreadWorker::run(std::function<void()> work, std::function<void()> done) {
    // The work before has ended (its end has been run), so this join does not wait for long.
    if (m_thread.joinable()) m_thread.join();
    m_thread = std::thread([this, work = std::move(work), done = std::move(done)] {
        work();
        QMetaObject::invokeMethod(
            &m_context, [done] { toolkit::guarded(done); }, Qt::QueuedConnection);
    });
}

}  // namespace toolkit::qt
