#include "data/run_then.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

// Off-thread work handed back to an object's thread (data/run_then.h): where `done` runs, with what, and that it is
// dropped once the object is gone.
class TestRunThen : public QObject
{
    Q_OBJECT

private slots:
    void done_gets_the_result_on_the_context_thread()
    {
        QObject context;
        QThread* work_thread = nullptr;
        QThread* done_thread = nullptr;
        std::optional<int> result;
        // A result that cannot be copied is handed over as it is.
        run_then(
            &context,
            [&work_thread] {
                work_thread = QThread::currentThread();
                return std::make_unique<int>(42);
            },
            [&](std::unique_ptr<int> made) {
                done_thread = QThread::currentThread();
                result = *made;
            });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, 42);
        QCOMPARE(done_thread, QThread::currentThread());
        QVERIFY(work_thread != QThread::currentThread());
    }

    void done_of_work_without_result_runs_on_the_context_thread()
    {
        QObject context;
        std::atomic<bool> worked{false};
        QThread* done_thread = nullptr;
        run_then(
            &context, [&worked] { worked = true; }, [&] { done_thread = QThread::currentThread(); });
        QTRY_VERIFY(done_thread);
        QVERIFY(worked);
        QCOMPARE(done_thread, QThread::currentThread());
    }

    // The work is over and its hand-over queued when the context goes: the context waits for the thread, and the
    // queued `done` never runs.
    void done_is_dropped_when_the_context_goes_first()
    {
        auto context = std::make_unique<QObject>();
        QSemaphore worked;
        bool done = false;
        run_then(
            context.get(), [&worked] { worked.release(); }, [&done] { done = true; });
        worked.acquire();
        context.reset(); // joins the thread: its hand-over is posted by then
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!done);
    }

    // A context going while its work runs waits for the work to end: the work is let go only once the context has
    // begun to go.
    void the_context_going_waits_for_the_work()
    {
        auto context = std::make_unique<QObject>();
        QSemaphore going;
        std::atomic<bool> finished{false};
        bool done = false;
        connect(context.get(), &QObject::destroyed, [&going] { going.release(); });
        run_then(
            context.get(),
            [&] {
                going.acquire();
                finished = true;
            },
            [&done] { done = true; });
        context.reset();
        QVERIFY(finished);
        QCoreApplication::processEvents();
        QVERIFY(!done);
    }

    void then_on_runs_done_on_the_context_thread()
    {
        QObject context;
        QThread* done_thread = nullptr;
        std::thread worker(then_on(&context, [&done_thread] { done_thread = QThread::currentThread(); }));
        worker.join();
        QTRY_VERIFY(done_thread);
        QCOMPARE(done_thread, QThread::currentThread());
    }

    // The thread's owner ends it before the context goes; what it handed over by then is dropped with the context.
    void then_on_drops_done_when_the_context_goes_first()
    {
        auto context = std::make_unique<QObject>();
        bool done = false;
        std::thread worker(then_on(context.get(), [&done] { done = true; }));
        worker.join();
        context.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!done);
    }
};

QTEST_GUILESS_MAIN(TestRunThen)
#include "tst_run_then.moc"
