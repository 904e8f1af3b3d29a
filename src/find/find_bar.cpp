#include "find/find_bar.h"

#include "access/language.h"
#include "widgets/text_shaping.h"

#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SHOWN_HITS = 50;
constexpr int VISIBLE_ROWS = 8;

} // namespace

// The list of hits. The keyboard stays in the field, so a new current row is a focus for a screen reader only when
// the user moves to it; the rows a query brings are not, or the reader would read the first row on every keystroke
// instead of echoing the typing.
class FindResultsList : public QListWidget
{
public:
    explicit FindResultsList(QWidget* parent) : QListWidget(parent) {}

    void set_rows_spoken(bool spoken) { m_rows_spoken = spoken; }
    bool rows_spoken() const { return m_rows_spoken; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (m_rows_spoken)
            QListWidget::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous); // the same, less the list view's focus event
    }

private:
    bool m_rows_spoken = false;
};

FindBar::FindBar(const UnitIndex& index, QWidget* parent)
    : QWidget(parent), m_index(index), m_field(new QLineEdit(this)), m_popup(new QFrame(parent ? parent : this)),
      m_count(new QLabel(m_popup)), m_results(new FindResultsList(m_popup))
{
    setObjectName(QStringLiteral("find_bar"));
    m_field->setObjectName(QStringLiteral("find_edit"));
    m_field->setClearButtonEnabled(true);
    // No more than is read: a huge paste would otherwise cost the field's own layout on every keystroke.
    m_field->setMaxLength(int(QUERY_READ_LIMIT));
    m_field->installEventFilter(this);
    shape_when_marked(m_field); // the interface's text is unshaped where it can be (widgets/text_shaping.h)

    // Over the tree, in the list's own colours: the tree's rows must not show through.
    m_popup->setObjectName(QStringLiteral("find_popup"));
    m_popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_popup->setBackgroundRole(QPalette::Base);
    m_popup->setAutoFillBackground(true);
    m_popup->setFocusPolicy(Qt::NoFocus);
    m_popup->hide();
    if (parent)
        parent->installEventFilter(this); // its size bounds the list's

    m_count->setObjectName(QStringLiteral("find_count"));
    m_count->setWordWrap(true);
    m_count->setContentsMargins(4, 2, 4, 2);
    m_count->hide();

    m_results->setObjectName(QStringLiteral("find_results"));
    m_results->setFocusPolicy(Qt::NoFocus);
    m_results->setFrameShape(QFrame::NoFrame);
    m_results->setUniformItemSizes(true);
    m_results->setTextElideMode(Qt::ElideMiddle);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->hide();

    auto* popup_column = new QVBoxLayout(m_popup);
    popup_column->setContentsMargins(0, 0, 0, 0); // inside the frame's line
    popup_column->setSpacing(0);
    popup_column->addWidget(m_count);
    popup_column->addWidget(m_results);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 4);
    column->addWidget(m_field);

    follow_language(m_field, [this] {
        m_field->setPlaceholderText(tr("Polling-unit code or name, e.g. 24/01/01/001 or st joseph (Ctrl+F)"));
        m_field->setAccessibleName(tr("Find a polling unit"));
        // The field's only tool button is the one that clears it.
        for (QToolButton* button : m_field->findChildren<QToolButton*>())
            button->setAccessibleName(tr("Clear the find field"));
        m_results->setAccessibleName(tr("Places found"));
        // The count and the list's own lines are in the interface's words too.
        refill();
    });

    connect(m_field, &QLineEdit::textChanged, this, &FindBar::update_results);
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose_row(m_results->row(item)); });
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose_row(m_results->row(item)); });
}

FindBar::~FindBar()
{
    delete m_popup; // null when the parent it lies in went first
}

QListWidget* FindBar::results() const
{
    return m_results;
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
        refill();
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
    // Typing after moving through the rows: the reader follows the field again, to echo what is typed.
    if (m_results->rows_spoken() && m_field->hasFocus()) {
        m_results->set_rows_spoken(false);
        QAccessibleEvent focus(m_field, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    show_popup(fill());
}

void FindBar::refill()
{
    const bool open = !m_popup->isHidden();
    const bool any = fill();
    show_popup(open && any);
}

bool FindBar::fill()
{
    const QString query = m_field->text();
    m_results->clear();
    m_hits.clear();
    // Read once: the words decide whether there is anything to show, and are what is searched for.
    const QStringList words = query_words(query);
    m_waiting = false;
    m_results->set_rows_spoken(false); // a new list starts unread
    // What the list says, told a screen reader in the field it is typing in: Qt has no announcement to send.
    const auto tell = [this](const QString& text) {
        if (m_field->accessibleDescription() != text)
            m_field->setAccessibleDescription(text);
        m_results->setAccessibleDescription(text);
    };
    if (words.isEmpty() && canonical_code_prefix(query).isEmpty()) {
        m_count->clear();
        m_count->hide();
        tell(tr("Type the code on your voter card or words of the unit's name; matches are listed below"));
        return false;
    }
    if (m_index.preparing()) {
        // Typing goes on meanwhile; the query is answered when the tables are handed over.
        m_waiting = true;
        m_results->hide();
        m_count->setText(tr("Getting the list of polling units ready\u2026"));
        m_count->show();
        tell(m_count->text());
        return true;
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
    const QString no_match = m_hits.isEmpty() ? no_match_text(query) : QString();
    if (m_hits.isEmpty()) {
        for (const QString& line : no_match.split(QLatin1Char('\n')))
            add_note(line);
    } else if (total > m_hits.size()) {
        add_note(tr("and %1 more").arg(total - m_hits.size()));
    }
    if (!m_hits.isEmpty())
        m_results->setCurrentRow(0);
    m_count->setText(count_text(found));
    m_count->setVisible(!m_hits.isEmpty());
    tell(m_hits.isEmpty() ? no_match : m_count->text());
    m_results->show();
    return true;
}

void FindBar::show_popup(bool shown)
{
    if (!shown) {
        m_popup->hide();
        return;
    }
    place_popup();
    m_popup->show();
    m_popup->raise(); // over the widgets made after the bar
}

void FindBar::place_popup()
{
    QWidget* host = m_popup->parentWidget();
    const QPoint top_left = m_field->mapTo(host, QPoint(0, m_field->height()));
    const int width = m_field->width();
    const int frame = m_popup->frameWidth();
    const int count_height = m_count->isHidden() ? 0 : m_count->heightForWidth(width - 2 * frame);
    // As many rows as there are, up to a handful, and never past the bottom of what the list lies in.
    const int row_height = qMax(m_results->sizeHintForRow(0), fontMetrics().height());
    int rows = m_results->isHidden() ? 0 : qMin(m_results->count(), VISIBLE_ROWS);
    if (host != this) {
        const int room = host->height() - top_left.y() - 2 * frame - count_height - 2;
        rows = qBound(qMin(rows, 1), room / row_height, rows);
    }
    m_results->setFixedHeight(rows * row_height + 2);
    const int list_height = m_results->isHidden() ? 0 : m_results->height();
    m_popup->setGeometry(QRect(top_left, QSize(width, 2 * frame + count_height + list_height)));
    // A page is what the list shows, less the row kept in view.
    m_page_rows = qMax(1, rows - 1);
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
    // Moved to on purpose: the row is what a screen reader reads now.
    m_results->set_rows_spoken(true);
    m_results->setCurrentRow(row);
    m_results->scrollToItem(m_results->item(row));
}

void FindBar::choose_row(int row)
{
    if (row < 0 || row >= m_hits.size())
        return;
    show_popup(false);
    emit hit_chosen(m_hits[row]);
}

bool FindBar::event(QEvent* event)
{
    // The list lies in the bar's parent, over its other children; it follows the bar when that changes.
    if (event->type() == QEvent::ParentChange) {
        QWidget* host = parentWidget() ? parentWidget() : this;
        if (m_popup->parentWidget() != host) {
            if (m_popup->parentWidget() != this)
                m_popup->parentWidget()->removeEventFilter(this);
            m_popup->setParent(host);
            if (host != this)
                host->installEventFilter(this);
        }
    }
    return QWidget::event(event);
}

void FindBar::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!m_popup->isHidden())
        place_popup();
}

void FindBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_popup->isHidden())
        place_popup();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup->parentWidget() && watched != this) {
        if (event->type() == QEvent::Resize && !m_popup->isHidden())
            place_popup();
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_field)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Back in the field: its text's list again.
        if (!m_field->text().isEmpty())
            show_popup(fill());
        return false;
    case QEvent::FocusOut:
        // A context menu of the field leaves the list open; the keyboard going elsewhere closes it.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            show_popup(false);
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        move_to_row(m_results->currentRow() + (key->key() == Qt::Key_Down ? 1 : -1));
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        move_to_row(m_results->currentRow() + (key->key() == Qt::Key_PageDown ? 1 : -1) * m_page_rows);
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
