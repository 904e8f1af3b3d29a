#include "offices/office_columns.h"

#include "offices/smart_text.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The width that keeps the widest word of the cell whole.
int least_width(const QWidget* cell)
{
    if (const auto* text = qobject_cast<const SmartText*>(cell))
        return text->minimum_width();
    const auto* label = static_cast<const QLabel*>(cell);
    const QFontMetricsF metrics(label->font());
    qreal widest = 0;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : label->text().split(spaces, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return int(std::ceil(widest)) + 2 * label->margin() + 2 * label->frameWidth();
}

void set_width(QWidget* cell, int width)
{
    if (auto* text = qobject_cast<SmartText*>(cell))
        text->set_view_width(width);
    else if (cell->width() != width || cell->minimumWidth() != width)
        cell->setFixedWidth(width);
}

} // namespace

OfficeColumns::OfficeColumns(QWidget* table, QScrollArea* canvas)
    : QObject(table), m_table(table), m_canvas(canvas), m_viewport(canvas->viewport())
{
    table->installEventFilter(this);
    canvas->viewport()->installEventFilter(this);
}

void OfficeColumns::add_row(QWidget* row, QLabel* office, QLabel* occupier, QWidget* constituency)
{
    const QLayout* layout = row->layout();
    const QMargins margins = layout->contentsMargins();
    const auto* frame = qobject_cast<const QFrame*>(row);
    const int chrome = margins.left() + margins.right() + 2 * layout->spacing() + (frame ? 2 * frame->frameWidth() : 0);
    m_rows.append(
        {chrome, {{office, office->width()}, {occupier, occupier->width()}, {constituency, constituency->width()}}});
    for (QLabel* label : {office, occupier})
        label->setWordWrap(true);
    if (auto* label = qobject_cast<QLabel*>(constituency))
        label->setWordWrap(true);
}

void OfficeColumns::add_spanning(QLabel* label)
{
    label->setWordWrap(true);
    m_spanning.append(label);
}

void OfficeColumns::fit()
{
    m_fit_posted = false;
    // A table shown again at the same width keeps the widths it had.
    if (m_rows.isEmpty() || m_canvas->viewport()->width() == m_fitted_to)
        return;
    m_fitted_to = m_canvas->viewport()->width();
    int natural[3] = {}, least[3] = {};
    int chrome = 0;
    for (const Row& row : std::as_const(m_rows)) {
        chrome = std::max(chrome, row.chrome);
        for (int c = 0; c < 3; ++c) {
            natural[c] = std::max(natural[c], row.cells[c].natural);
            least[c] = std::max(least[c], std::min(least_width(row.cells[c].widget), row.cells[c].natural));
        }
    }
    const int room = m_canvas->viewport()->width() - chrome;
    const int natural_sum = natural[0] + natural[1] + natural[2];
    const int least_sum = least[0] + least[1] + least[2];
    int width[3] = {natural[0], natural[1], natural[2]};
    if (room < natural_sum) {
        // Each column gives up the same share of what it has beyond its widest word.
        const double share =
            natural_sum > least_sum ? std::max(0, room - least_sum) / double(natural_sum - least_sum) : 0;
        for (int c = 0; c < 3; ++c)
            width[c] = least[c] + int((natural[c] - least[c]) * std::min(1.0, share));
    }
    int table_width = 0;
    for (const Row& row : std::as_const(m_rows)) {
        int row_width = row.chrome;
        for (int c = 0; c < 3; ++c) {
            const int cell = std::min(row.cells[c].natural, width[c]);
            set_width(row.cells[c].widget, cell);
            row_width += row.cells[c].widget->width();
        }
        table_width = std::max(table_width, row_width);
    }
    for (QLabel* label : std::as_const(m_spanning))
        set_width(label, table_width);
}

bool OfficeColumns::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport as it was when watched: while the canvas is taken down its events still come, and the canvas is
    // no longer a scroll area to ask.
    const bool resized = watched == m_viewport && event->type() == QEvent::Resize;
    const bool shown = watched == m_table && event->type() == QEvent::Show;
    if ((resized && m_table->isVisible()) || shown) {
        fit();
    } else if (watched == m_table && event->type() == QEvent::LanguageChange && !m_fit_posted) {
        // After the cells have taken their new words.
        m_fitted_to = -1;
        m_fit_posted = true;
        QTimer::singleShot(0, this, &OfficeColumns::fit);
    }
    return false;
}
