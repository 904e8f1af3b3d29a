#pragma once

#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <functional>
#include <thread>
#include <type_traits>
#include <utility>

// Work off the interface's thread, handed back to an object's thread: `done` runs there, from its event loop, and is
// dropped when the object is gone by then, so that what it reaches of the object is still there when it runs.

// Runs `work` on a thread of its own, then `done` with its result (or with nothing when it returns nothing) on
// `context`'s thread. Called on that thread. The thread is the context's: the context, going, waits for the work to
// end, so the work must not wait for the context's thread.
template <class Work, class Done> void run_then(QObject* context, Work work, Done done);

// The first call on a new thread. Linux runs a thread just made on the core of the thread that made it, ahead of
// that one, until it next balances its cores: the interface's thread stood still for up to four milliseconds while
// it was building the window. A moment's sleep hands the new thread back to the scheduler, which wakes it on an idle
// core if there is one.
inline void leave_the_starting_core()
{
    std::this_thread::sleep_for(std::chrono::microseconds(1));
}

// For work on a thread another owns, which ends before `context` is destroyed (a member's thread, say): what that
// thread calls once its work is done, to run `done` on `context`'s thread.
inline std::function<void()> then_on(QObject* context, std::function<void()> done)
{
    return [context, done = std::move(done)] { QMetaObject::invokeMethod(context, done, Qt::QueuedConnection); };
}

namespace run_then_detail {

// One run's thread, a child of the context: joined before the QObject part of it goes, which drops what the thread
// posted to it.
class Job : public QObject
{
public:
    using QObject::QObject;
    Q_DISABLE_COPY_MOVE(Job)
    ~Job() override
    {
        if (thread.joinable())
            thread.join();
    }

    std::thread thread;
};

} // namespace run_then_detail

template <class Work, class Done> void run_then(QObject* context, Work work, Done done)
{
    auto* job = new run_then_detail::Job(context);
    job->thread = std::thread([job, work = std::move(work), done = std::move(done)]() mutable {
        leave_the_starting_core();
        auto finish = [job](auto handed_over) {
            QMetaObject::invokeMethod(
                job,
                [job, handed_over = std::move(handed_over)]() mutable {
                    handed_over();
                    job->deleteLater();
                },
                Qt::QueuedConnection);
        };
        if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
            work();
            finish(std::move(done));
        } else {
            finish([done = std::move(done), result = work()]() mutable { done(std::move(result)); });
        }
    });
}
