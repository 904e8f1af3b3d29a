#include "find/find_bar.h"

#include "access/language.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int SHOWN_HITS = 50;
constexpr int VISIBLE_ROWS = 8;

} // namespace

FindBar::FindBar(const UnitIndex& index, QWidget* parent)
    : QWidget(parent), m_index(index), m_field(new QLineEdit(this)), m_count(new QLabel(this)),
      m_results(new QListWidget(this))
{
    setObjectName(QStringLiteral("find_bar"));
    m_field->setObjectName(QStringLiteral("find_edit"));
    m_field->setClearButtonEnabled(true);
    // No more than is read: a huge paste would otherwise cost the field's own layout on every keystroke.
    m_field->setMaxLength(int(QUERY_READ_LIMIT));
    follow_language(m_field, [this] {
        m_field->setPlaceholderText(tr("Polling-unit code or name, e.g. 24/01/01/001 or st joseph (Ctrl+F)"));
        m_field->setAccessibleName(tr("Find a polling unit"));
        m_field->setAccessibleDescription(
            tr("Type the code on your voter card or words of the unit's name; matches are listed below"));
    });
    m_field->installEventFilter(this);

    m_count->setObjectName(QStringLiteral("find_count"));
    m_count->setWordWrap(true);
    m_count->hide();

    m_results->setObjectName(QStringLiteral("find_results"));
    m_results->setUniformItemSizes(true);
    m_results->setTextElideMode(Qt::ElideMiddle);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->hide();

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 4);
    column->setSpacing(2);
    column->addWidget(m_field);
    column->addWidget(m_count);
    column->addWidget(m_results);

    connect(m_field, &QLineEdit::textChanged, this, &FindBar::update_results);
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose_row(m_results->row(item)); });
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose_row(m_results->row(item)); });
}

void FindBar::focus_field()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    // The index is made on first need, unless it is being made in the background already; the moment the field is
    // wanted is a good one.
    if (!m_index.preparing())
        m_index.prepare();
}

void FindBar::index_ready()
{
    if (m_waiting)
        update_results();
}

void FindBar::clear()
{
    m_field->clear();
}

QString FindBar::hit_line(const UnitHit& hit)
{
    const QString code = hit.code.isEmpty() ? tr("no code") : hit.code;
    if (hit.kind == KIND_LGA)
        return tr("LGA %1 \u2014 %2").arg(hit.lga, code);
    if (hit.kind == KIND_WARD)
        return tr("Ward %1, %2 \u2014 %3").arg(hit.ward, hit.lga, code);
    return tr("%1 \u2014 %2, %3 \u2014 %4").arg(hit.unit, hit.ward, hit.lga, code);
}

void FindBar::update_results()
{
    const QString query = m_field->text();
    m_results->clear();
    m_hits.clear();
    // Read once: the words decide whether there is anything to show, and are what is searched for.
    const QStringList words = query_words(query);
    m_waiting = false;
    if (words.isEmpty() && canonical_code_prefix(query).isEmpty()) {
        m_results->hide();
        m_count->hide();
        return;
    }
    if (m_index.preparing()) {
        // Typing goes on meanwhile; the query is answered when the tables are handed over.
        m_waiting = true;
        m_results->hide();
        m_count->setText(tr("Getting the list of polling units ready\u2026"));
        m_count->show();
        m_results->setAccessibleDescription(m_count->text());
        return;
    }
    const FindResult found = find_places(m_index, query, words, SHOWN_HITS);
    const qsizetype total = found.total;
    m_hits = found.hits;
    for (const UnitHit& hit : std::as_const(m_hits))
        m_results->addItem(hit_line(hit));
    const auto add_note = [this](const QString& text) {
        auto* item = new QListWidgetItem(text, m_results);
        item->setFlags(Qt::ItemIsEnabled);
    };
    if (m_hits.isEmpty()) {
        for (const QString& line : no_match_text(query).split(QLatin1Char('\n')))
            add_note(line);
    } else if (total > m_hits.size()) {
        add_note(tr("and %1 more").arg(total - m_hits.size()));
    }
    if (!m_hits.isEmpty())
        m_results->setCurrentRow(0);
    m_count->setText(count_text(found));
    m_count->setVisible(!m_hits.isEmpty());
    m_results->setAccessibleDescription(m_count->text());
    const int row_height = qMax(m_results->sizeHintForRow(0), fontMetrics().height());
    const int rows = qMin(m_results->count(), VISIBLE_ROWS);
    m_results->setFixedHeight(rows * row_height + 2 * m_results->frameWidth() + 2);
    m_results->show();
}

QString FindBar::no_match_text(const QString& query) const
{
    QString shown = query.simplified();
    if (shown.size() > 60)
        shown = shown.left(59) + QChar(0x2026);
    QString text = tr("No polling unit, ward or LGA matches \u201c%1\u201d.").arg(shown);
    const QString code = canonical_code_prefix(query);
    if (code.isEmpty())
        return text;
    const QStringList parts = code.split(QLatin1Char('/'));
    if (parts[0] != QLatin1String("24"))
        return text + QLatin1Char('\n') + tr("Polling-unit codes of Lagos State begin with 24.");
    const QString lga_code = parts.mid(0, 2).join(QLatin1Char('/'));
    const QList<UnitHit> lga = find_units(m_index, lga_code, 1);
    if (lga.isEmpty() || lga[0].kind != KIND_LGA)
        return text + QLatin1Char('\n') + tr("No LGA has the code %1.").arg(lga_code);
    const QString ward_code = parts.mid(0, 3).join(QLatin1Char('/'));
    const QList<UnitHit> ward = find_units(m_index, ward_code, 1);
    if (ward.isEmpty() || ward[0].kind != KIND_WARD)
        return text + QLatin1Char('\n') +
               tr("The LGA %1 (%2) exists, but has no ward %3.").arg(lga_code, lga[0].lga, ward_code);
    return text + QLatin1Char('\n') +
           tr("The ward %1 (%2, %3) exists, but has no unit %4.").arg(ward_code, ward[0].ward, ward[0].lga, code);
}

QString FindBar::count_text(const FindResult& found) const
{
    if (found.hits.isEmpty())
        return {};
    if (found.exact == found.hits.size())
        return found.total == 1 ? tr("1 match") : tr("%1 matches").arg(found.total);
    if (found.exact == 0)
        return found.total == 1 ? tr("No exact match: 1 near match")
                                : tr("No exact match: %1 near matches").arg(found.total);
    return tr("%1 matches; near matches follow the exact ones").arg(found.total);
}

void FindBar::move_to_row(int row)
{
    if (m_hits.isEmpty())
        return;
    row = qBound(0, row, int(m_hits.size()) - 1);
    m_results->setCurrentRow(row);
    m_results->scrollToItem(m_results->item(row));
}

void FindBar::choose_row(int row)
{
    if (row >= 0 && row < m_hits.size())
        emit hit_chosen(m_hits[row]);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        move_to_row(m_results->currentRow() + (key->key() == Qt::Key_Down ? 1 : -1));
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // A page is what the list shows, less the row kept in view.
        move_to_row(m_results->currentRow() + (key->key() == Qt::Key_PageDown ? 1 : -1) * (VISIBLE_ROWS - 1));
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Shift they select the field's text as usual; without, and with hits to move through, they move in
        // the list (the field's text is reached with Left and Right).
        if (m_hits.isEmpty() || (key->modifiers() & Qt::ShiftModifier))
            return false;
        move_to_row(key->key() == Qt::Key_Home ? 0 : int(m_hits.size()) - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose_row(qMax(0, m_results->currentRow()));
        return true;
    case Qt::Key_Escape:
        if (m_field->text().isEmpty())
            return false;
        clear();
        return true;
    default:
        return false;
    }
}
