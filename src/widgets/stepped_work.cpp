#include "widgets/stepped_work.h"

#include <utility>

SteppedWork::SteppedWork(QObject* parent, qsizetype total, Slice slice, std::function<void()> finished,
                         std::function<QProgressBar*()> make_bar)
    : QObject(parent), m_total(total), m_slice(std::move(slice)), m_finished(std::move(finished)),
      m_make_bar(std::move(make_bar))
{
    connect(&m_turns, &QTimer::timeout, this, &SteppedWork::run_slice);
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &SteppedWork::show_progress);
}

void SteppedWork::start()
{
    m_delay.start(PROGRESS_DELAY);
    run_slice();
    if (!done())
        m_turns.start(0);
}

void SteppedWork::run_slice()
{
    if (!done())
        m_next = m_slice(m_next, QDeadlineTimer(SLICE));
    if (!done()) {
        if (m_bar)
            m_bar->setValue(percent());
        return;
    }
    m_turns.stop();
    m_delay.stop();
    delete m_bar;
    if (const std::function<void()> finished = std::exchange(m_finished, nullptr))
        finished();
}

void SteppedWork::show_progress()
{
    m_bar = m_make_bar();
    m_bar->setRange(0, 100);
    m_bar->setValue(percent());
}
