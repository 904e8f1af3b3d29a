#include "access/focus_frame.h"
#include "access/language.h"
#include "app/vantrel_app.h"
#include "civic/clock.h"
#include "civic/occupiers_in_use.h"
#include "data/reference_tables.h"
#include "offices/office_columns.h"
#include "offices/office_rows.h"
#include "offices/office_words.h"
#include "offices/smart_text.h"
#include "widgets/appearance.h"
#include "widgets/deferred_contents.h"
#include "widgets/scrollable_frame.h"
#include "widgets/wrapping_row.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A label `chars` characters wide, its text at the top left.
QLabel* cell_label(const QString& text, const QFont& font, int chars, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedWidth(char_width(label, chars));
    return label;
}

// Three cells side by side, 5 pixels around each.
QHBoxLayout* cell_row(QWidget* parent)
{
    auto* row = new QHBoxLayout(parent);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(10);
    return row;
}

QString button_style(bool chosen)
{
    // Inset and outset borders shade themselves from the button's own colour, as a sunken or raised relief.
    const QString& background = chosen ? BTN_ACTIVE_BG : BTN_NORMAL_BG;
    // The keyboard's place: the relief turns blue, keeping its width.
    return (QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px %3 %1; padding: 2px 10px; }") +
            KEYBOARD_FOCUS_BUTTON + QStringLiteral(" { border: 2px solid #1a5fb4; }"))
        .arg(background, chosen ? QStringLiteral("white") : QStringLiteral("black"),
             chosen ? QStringLiteral("inset") : QStringLiteral("outset"));
}

constexpr int OfficeChars = 35;
constexpr int OccupierChars = 40;
constexpr int DelimitationChars = 55;

} // namespace

void VantrelApp::build_offices()
{
    auto* column = new QVBoxLayout(tab_offices);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // One row of buttons; with very large text on a small screen, as many rows as the window's width needs.
    auto* bar = new WrappingRow(QMargins(4, 5 + 2, 4, 5 + 2), 8, tab_offices);
    bar->setObjectName(QStringLiteral("office_bar"));
    fill_background(bar, QColor(QStringLiteral("#ccc")));
    for (const OfficeCategory& category : ELECTIVE_HIERARCHY) {
        auto* button = new QPushButton(bar);
        mark_keyboard_focus(button);
        // The label is the category's short name; a screen reader gets the full title.
        follow_language(button, [button, &category] {
            button->setText(shown_button_label(category));
            button->setAccessibleName(shown_category_title(category));
            button->setAccessibleDescription(tr("Shows the offices of this category"));
        });
        const int index = category.id;
        connect(button, &QPushButton::clicked, this, [this, index] { load_office_view(index); });
        bar->add_widget(button);
        office_btns.append(button);
    }
    column->addWidget(bar);

    auto* area = new QVBoxLayout;
    area->setContentsMargins(10, 10, 10, 10);
    scroll_container = new ScrollableFrame(tab_offices);
    container_canvas = scroll_container->canvas;
    area->addWidget(scroll_container);
    column->addLayout(area, 1);

    placeholder = new QLabel(scroll_container->scrollable_frame);
    follow_language(placeholder, [this] {
        placeholder->setText(tr("Please select an Elective Office Category from the menu above."));
    });
    fill_background(placeholder, Qt::white);
    set_text_colour(placeholder, QColor(QStringLiteral("#666")));
    // The hint's padding is the inner frame's margin (a label's own contents margins do not survive its
    // polishing); it goes with the hint.
    scroll_container->scrollable_frame->layout()->setContentsMargins(0, 50, 0, 50);
    scroll_container->scrollable_frame->layout()->addWidget(placeholder);

    // The fonts and the buttons' style sheet wait until the tab is first needed (see DeferredContents).
    new DeferredContents(tab_offices, root, [this] {
        const QFont button_font = arial(9, true);
        for (QPushButton* button : std::as_const(office_btns)) {
            button->setFont(button_font);
            // Until the first choice the buttons keep the platform's own look; the padding matches the size they
            // take with their chosen and unchosen styles, so the bar does not shift on the first press.
            button->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 11px; }") + KEYBOARD_FOCUS_BUTTON +
                                  QStringLiteral(" { border: 2px solid #1a5fb4; padding: 1px 9px; }"));
        }
        if (placeholder)
            placeholder->setFont(arial(12, false, true));
    });
}

void VantrelApp::load_office_view(int category_index)
{
    if (category_index < 0 || category_index >= ELECTIVE_HIERARCHY.size())
        return;
    DeferredContents::build_now(tab_offices);
    if (placeholder) {
        delete placeholder;
        placeholder = nullptr;
        scroll_container->scrollable_frame->layout()->setContentsMargins(0, 0, 0, 0);
    }
    for (qsizetype i = 0; i < office_btns.size(); ++i) {
        const QString style = button_style(i == category_index);
        if (office_btns[i]->styleSheet() != style)
            office_btns[i]->setStyleSheet(style);
    }
    for (const auto& entry : office_frames)
        entry.second->hide();
    auto found = office_frames.find(category_index);
    QWidget* frame = found != office_frames.end() ? found->second : build_category_frame(category_index);
    frame->show();

    container_canvas->verticalScrollBar()->setValue(0);
    // Settle the layouts now: the inner frame takes the shown table's size, and the canvas's scroll region with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    container_canvas->verticalScrollBar()->setValue(0);
}

void VantrelApp::rebuild_office_tables()
{
    int shown = -1;
    for (const auto& [index, frame] : office_frames) {
        if (frame->isVisibleTo(frame->parentWidget()))
            shown = index;
        delete frame;
    }
    office_frames.clear();
    if (shown >= 0)
        load_office_view(shown);
}

QWidget* VantrelApp::build_category_frame(int index)
{
    const OfficeCategory& category = ELECTIVE_HIERARCHY[index];
    QWidget* inner = scroll_container->scrollable_frame;
    auto* frame = new QWidget(inner);
    office_frames[index] = frame;
    fill_background(frame, Qt::white);
    auto* table = new QVBoxLayout(frame);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);

    auto* columns = new OfficeColumns(frame, container_canvas);
    auto* title = new QLabel(frame);
    title->setTextFormat(Qt::PlainText);
    // The table is named by its title for a screen reader, as its rows are by their offices.
    follow_language(title, [frame, title, &category] {
        title->setText(shown_category_title(category));
        frame->setAccessibleName(title->text());
    });
    title->setFont(arial(14, true));
    set_text_colour(title, QColor(QStringLiteral("#004d00")));
    table->addWidget(title);
    columns->add_spanning(title);
    // When the holders were known; after an election that filled these seats, that they may be gone (the cells keep
    // the tables' texts).
    auto* as_of = new QLabel(frame);
    as_of->setObjectName(QStringLiteral("occupiers_as_of"));
    as_of->setTextFormat(Qt::PlainText);
    as_of->setWordWrap(true);
    as_of->setFont(arial(9, false, true));
    const bool caveat = !occupiers_caveat_line(index, elections, today()).isEmpty();
    set_text_colour(as_of, QColor(caveat ? QStringLiteral("#8a4b00") : QStringLiteral("#555555")));
    follow_language(as_of, [this, as_of, index] {
        const QString caveat_text = occupiers_caveat_line(index, elections, today());
        as_of->setText(caveat_text.isEmpty() ? occupiers_as_of_line() : caveat_text);
    });
    table->addWidget(as_of);
    columns->add_spanning(as_of);
    table->addSpacing(10);

    auto* heading_row = new QWidget(frame);
    fill_background(heading_row, QColor(QStringLiteral("#333")));
    set_text_colour(heading_row, Qt::white);
    QHBoxLayout* header_cells = cell_row(heading_row);
    const QFont header_font = arial(10, true);
    QLabel* office_heading = cell_label(QString(), header_font, OfficeChars, heading_row);
    QLabel* occupier_heading = cell_label(QString(), header_font, OccupierChars, heading_row);
    QLabel* delimitation_heading = cell_label(QString(), header_font, DelimitationChars, heading_row);
    follow_language(heading_row, [office_heading, occupier_heading, delimitation_heading] {
        office_heading->setText(tr("Office"));
        occupier_heading->setText(tr("Occupier"));
        delimitation_heading->setText(tr("Constituency Delimitation"));
    });
    header_cells->addWidget(office_heading);
    header_cells->addWidget(occupier_heading);
    header_cells->addWidget(delimitation_heading);
    header_cells->addStretch(1);
    columns->add_row(heading_row, office_heading, occupier_heading, delimitation_heading);
    table->addWidget(heading_row);
    table->addSpacing(2);

    const QFont office_font = arial(10);
    const QFont occupier_font = arial(10, true);
    for (const OfficeRole& role : category.roles) {
        auto* row = new QFrame(frame);
        // What office_row looks for when another tab links to this office.
        row->setProperty(OFFICE_ROW_PROPERTY, role.Office);
        row->setFrameStyle(QFrame::Box | QFrame::Plain);
        row->setLineWidth(1);
        fill_background(row, Qt::white);
        set_text_colour(row, Qt::black);
        QHBoxLayout* cells = cell_row(row);
        QLabel* office = cell_label(QString(), office_font, OfficeChars, row);
        cells->addWidget(office, 0, Qt::AlignTop);
        QLabel* occupier = cell_label(QString(), occupier_font, OccupierChars, row);
        cells->addWidget(occupier, 0, Qt::AlignTop);
        // The names in the text stay the official ones, so each link still lands in the registry.
        auto* delimitation = new SmartText(row, shown_delimitation(role.Delimitation), this);
        // The office's and the seat's words follow the language; the names in them stay. A screen reader hears the
        // row as the office, its holder and its constituency.
        follow_language(row, [row, office, occupier, delimitation, &role, official = occupier_in_use(index, role)] {
            const QString shown_name = shown_office(role.Office);
            office->setText(shown_name);
            occupier->setText(shown_occupier(official));
            const QString shown = shown_delimitation(role.Delimitation);
            if (delimitation->text() != shown)
                delimitation->show_text(shown);
            delimitation->setAccessibleName(tr("Constituency of %1").arg(shown_name));
            row->setAccessibleName(
                tr("Office: %1. Occupier: %2. Constituency: %3").arg(shown_name, occupier->text(), shown));
        });
        cells->addWidget(delimitation, 0, Qt::AlignTop);
        cells->addStretch(1);
        columns->add_row(row, office, occupier, delimitation);
        // Who stands for the office at the next elections, where the list in use names anyone.
        row->setToolTip(office_candidates_text(candidates, elections, index, role.Office));
        table->addSpacing(1);
        table->addWidget(row);
        table->addSpacing(1);
    }

    inner->layout()->addWidget(frame);
    columns->fit();
    return frame;
}
