#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <chrono>
#include <functional>

// Work too long for one turn of the event loop (a view filled with a very large text) done in slices, so that the
// window keeps answering: a slice works for half a frame, then the loop paints and takes input before the next.
// Work still going after PROGRESS_DELAY shows how far it is in a progress bar until it is done; quicker work shows
// none, as a bar that flashes up and away tells nothing. Destroyed (with the window it works for), it stops where it
// is.
class SteppedWork : public QObject
{
public:
    static constexpr std::chrono::milliseconds SLICE{8};
    static constexpr std::chrono::milliseconds PROGRESS_DELAY{400};

    // Does pieces of the work in order from piece `next` on, at least one, until all are done or `deadline` has
    // passed; returns the first piece not done.
    using Slice = std::function<qsizetype(qsizetype next, const QDeadlineTimer& deadline)>;

    // `total` pieces of work; `finished` runs after the last. `make_bar` makes the progress bar and puts it in its
    // place, once one is due; the bar is deleted when the work is done.
    SteppedWork(QObject* parent, qsizetype total, Slice slice, std::function<void()> finished,
                std::function<QProgressBar*()> make_bar);
    Q_DISABLE_COPY_MOVE(SteppedWork)

    // Runs the first slice now and the rest in later turns of the event loop.
    void start();
    bool done() const { return m_next >= m_total; }

private:
    void run_slice();
    void show_progress();
    int percent() const { return int(m_next * 100 / m_total); }

    qsizetype m_total;
    qsizetype m_next = 0;
    Slice m_slice;
    std::function<void()> m_finished;
    std::function<QProgressBar*()> m_make_bar;
    QTimer m_turns; // a zero timer: one slice in every turn of the loop
    QTimer m_delay;
    QPointer<QProgressBar> m_bar;
};
