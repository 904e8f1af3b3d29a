#include "access/combo_box_name.h"
#include "access/language.h"
#include "app/vantrel_app.h"
#include "widgets/appearance.h"
#include "widgets/deferred_contents.h"
#include "widgets/text_shaping.h"

#include "data/text_rules.h"
#include "find/find_bar.h"
#include "find/find_suggestion.h"
#include "search/answer_pointer.h"
#include "search/report.h"
#include "widgets/mouse_scroll.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor SEARCH_BG(u"#f9f9f9"_s);

// The results view asks for 85 characters by 22 lines of its font and grows with the tab. However short the window,
// it shows at least 8 lines; the window scrolls to them if need be.
class ResultsView : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

    QSize minimumSizeHint() const override
    {
        const int frame = 2 * frameWidth() + 2 * qRound(document()->documentMargin());
        return QPlainTextEdit::minimumSizeHint().expandedTo(QSize(
            0, QFontMetrics(font()).lineSpacing() * 8 + frame + viewportMargins().top() + viewportMargins().bottom()));
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        const int frame = 2 * frameWidth();
        const QMargins margins = viewportMargins();
        const int text_margin = 2 * qRound(document()->documentMargin());
        return {char_width(this, 85) + text_margin + frame + margins.left() + margins.right() +
                    verticalScrollBar()->sizeHint().width(),
                metrics.lineSpacing() * 22 + text_margin + frame + margins.top() + margins.bottom()};
    }
};

// `name` says which of the two a screen reader is on; both clear the question and the results, as their tip says.
QPushButton* make_clear_button(QWidget* parent, std::function<QString()> name)
{
    auto* button = new QPushButton(u"✖"_s, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(u"#e0e0e0"_s));
    palette.setColor(QPalette::Window, QColor(u"#e0e0e0"_s));
    button->setPalette(palette);
    // A flat button paints no panel of its own; the grey comes from its filled background.
    button->setAutoFillBackground(true);
    follow_language(button, [button, name = std::move(name)] {
        button->setAccessibleName(name());
        button->setToolTip(VantrelApp::tr("Clear the question and the results"));
    });
    return button;
}

// The clear button's font, and its width: as narrow as its mark with a little padding, not the style's minimum
// push-button width.
void fit_clear_button(QPushButton* button)
{
    button->setFont(arial(10, true));
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
}

// The entry's font, and its width: 50 characters of that font in the combo box's frame.
void fit_entry(QComboBox* ent)
{
    ent->setFont(typed_text_face(arial(12)));
    QStyleOptionComboBox option;
    option.initFrom(ent);
    option.editable = true;
    option.frame = true;
    const QSize text_area(char_width(ent, 50), ent->fontMetrics().height());
    ent->setFixedWidth(ent->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text_area, ent).width());
}

} // namespace

void VantrelApp::build_search()
{
    auto* frame = new QWidget(tab_search);
    fill_background(frame, SEARCH_BG);
    auto* tab_layout = new QVBoxLayout(tab_search);
    tab_layout->setContentsMargins(0, 0, 0, 0);
    tab_layout->addWidget(frame);

    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* title = new QLabel(frame);
    follow_language(title, [title] { title->setText(tr("LAGOS SMART SEARCH ENGINE")); });
    column->addSpacing(20);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(20);

    auto* input_row = new QWidget(frame);
    auto* input_layout = new QHBoxLayout(input_row);
    input_layout->setContentsMargins(0, 0, 0, 0);
    input_layout->setSpacing(5);
    ent = new QComboBox(input_row);
    // Named as the question box, whatever it holds: what was typed is its value.
    keep_accessible_name(ent);
    ent->setEditable(true);
    // The drop-down holds exactly the history: Return must not add the text, and no inline completion may
    // change what was typed (its case-insensitive match would turn "ikeja" into "Ikeja").
    ent->setInsertPolicy(QComboBox::NoInsert);
    ent->setCompleter(nullptr);
    connect(ent->lineEdit(), &QLineEdit::returnPressed, this, [this] { run_query(false); });
    input_layout->addWidget(ent);
    auto* clear_input = make_clear_button(input_row, [] { return tr("Clear the question"); });
    connect(clear_input, &QPushButton::clicked, this, &VantrelApp::clear_search);
    input_layout->addWidget(clear_input);
    column->addSpacing(5);
    column->addWidget(input_row, 0, Qt::AlignHCenter);
    column->addSpacing(5);

    auto* button_row = new QWidget(frame);
    auto* button_layout = new QHBoxLayout(button_row);
    button_layout->setContentsMargins(0, 0, 0, 0);
    button_layout->setSpacing(5);
    auto* run = new QPushButton(button_row);
    follow_language(run, [run] {
        run->setText(tr("Run Analytical Query"));
        run->setAccessibleDescription(tr("Answers the question with the deep analytical report"));
    });
    {
        QPalette palette = run->palette();
        palette.setColor(QPalette::Button, QColor(HEADER_BG));
        palette.setColor(QPalette::ButtonText, Qt::white);
        run->setPalette(palette);
    }
    connect(run, &QPushButton::clicked, this, [this] { run_query(true); });
    button_layout->addWidget(run);
    auto* clear_buttons = make_clear_button(button_row, [] { return tr("Clear the results"); });
    connect(clear_buttons, &QPushButton::clicked, this, &VantrelApp::clear_search);
    button_layout->addWidget(clear_buttons);
    column->addSpacing(10);
    column->addWidget(button_row, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    // The results keep the toolkit's own background, not the tab's.
    auto* results = new QWidget(frame);
    fill_background(results, QApplication::palette().color(QPalette::Window));
    auto* results_layout = new QHBoxLayout(results);
    results_layout->setContentsMargins(0, 0, 0, 0);
    txt = new ResultsView(results);
    txt->setReadOnly(true);
    txt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txt->setWordWrapMode(QTextOption::WrapAnywhere);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bind_mouse_scroll(txt);
    follow_language(txt, [this] {
        ent->setAccessibleName(tr("Search question"));
        ent->lineEdit()->setAccessibleName(tr("Search question"));
        ent->setAccessibleDescription(
            tr("Type a question, for example an LGA's name with the word list or total; Enter runs it, the arrow "
               "keys bring back earlier questions"));
        txt->setAccessibleName(tr("Search results"));
    });
    results_layout->addWidget(txt);
    auto* results_margin = new QVBoxLayout;
    results_margin->setContentsMargins(10, 20, 10, 20);
    // The reports are the official counts' own words and stay in English; a voter using another language is told.
    reports_language_note = new QLabel(frame);
    reports_language_note->setWordWrap(true);
    follow_language(reports_language_note, [this] {
        reports_language_note->setText(tr("The reports below are in English, as the official counts are."));
        reports_language_note->setVisible(current_language() != QLatin1String("en"));
    });
    results_margin->addWidget(reports_language_note);
    results_margin->addWidget(results);
    find_suggestion = new FindSuggestion(unit_index, frame);
    connect(find_suggestion, &FindSuggestion::hit_chosen, this, &VantrelApp::open_hit);
    results_margin->addWidget(find_suggestion);
    answer_pointer = new AnswerPointer(unit_index, elections, frame);
    connect(answer_pointer, &AnswerPointer::find_requested, this, [this](const QString& place) {
        nb->setCurrentWidget(tab_reg);
        find_edit->setText(place);
        find_bar->focus_field();
        // The place words are a start the voter adds to, not a text to type over.
        find_edit->end(false);
    });
    connect(answer_pointer, &AnswerPointer::unit_requested, this, &VantrelApp::open_unit);
    results_margin->addWidget(answer_pointer);
    column->addLayout(results_margin, 1);

    // The fonts, and the widths measured in them, wait until the tab is first needed (see DeferredContents).
    new DeferredContents(tab_search, root, [this, title, clear_input, run, clear_buttons] {
        title->setFont(arial(14, true));
        fit_entry(ent);
        fit_clear_button(clear_input);
        run->setFont(arial(10, true));
        fit_clear_button(clear_buttons);
        txt->setFont(typed_text_face(app_font(u"Courier"_s, 11))); // it repeats the question
    });
}

void VantrelApp::run_query(bool deep_analysis)
{
    const QString typed = ent->currentText();
    const QString query = trim_white_space(typed);
    if (query.isEmpty())
        return;

    if (!search_history.contains(query)) {
        search_history.prepend(query);
        if (search_history.size() > 10)
            search_history.resize(10);
        // Replacing the items resets the edit text; the box keeps what was typed.
        const int cursor = ent->lineEdit()->cursorPosition();
        ent->clear();
        ent->addItems(search_history);
        ent->setEditText(typed);
        ent->lineEdit()->setCursorPosition(cursor);
    }

    txt->setPlainText(compose_report(query, deep_analysis, raw_data));
    find_suggestion->offer_for(query);
    answer_pointer->point_for(query);
}

void VantrelApp::clear_search()
{
    ent->setEditText(QString());
    ent->setFocus();
    txt->clear();
    find_suggestion->hide();
    answer_pointer->clear_pointer();
}
