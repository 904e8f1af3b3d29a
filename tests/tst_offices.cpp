#include "access/language.h"
#include "app/vantrel_app.h"
#include "data/reference_tables.h"
#include "offices/office_words.h"
#include "offices/smart_text.h"
#include "support/app_fixture.h"
#include "widgets/scrollable_frame.h"
#include "widgets/tool_tip.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QTreeView>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two LGAs share a ward Itire; Apapa II is contained in Apapa III.
const QByteArray DATABASE = "["
                            "{\"lga_name\": \"APAPA\", \"ward_name\": \"APAPA "
                            "I\", \"pu_name\": \"PU 1\"},"
                            "{\"lga_name\": \"APAPA\", \"ward_name\": \"APAPA "
                            "II\", \"pu_name\": \"PU 2\"},"
                            "{\"lga_name\": \"APAPA\", \"ward_name\": \"APAPA "
                            "III\", \"pu_name\": \"PU 3\"},"
                            "{\"lga_name\": \"APAPA\", \"ward_name\": "
                            "\"GASKIYA\", \"pu_name\": \"PU 4\"},"
                            "{\"lga_name\": \"MUSHIN\", \"ward_name\": "
                            "\"ITIRE\", \"pu_name\": \"PU 5\"},"
                            "{\"lga_name\": \"MUSHIN\", \"ward_name\": "
                            "\"ILUPEJU\", \"pu_name\": \"PU 6\"},"
                            "{\"lga_name\": \"SURULERE\", \"ward_name\": "
                            "\"ITIRE\", \"pu_name\": \"PU 7\"},"
                            "{\"lga_name\": \"SURULERE\", \"ward_name\": "
                            "\"ORILE\", \"pu_name\": \"PU 8\"}"
                            "]";

const QStringList BUTTON_LABELS = {u"1. STATE EXECUTIVE"_s, u"2. THE SENATE"_s,   u"3. HOUSE OF REPS"_s,
                                   u"4. STATE ASSEMBLY"_s,  u"5. LGA CHAIRMEN"_s, u"6. LCDA CHAIRMEN"_s};

// The middle of the character at `position`, in viewport coordinates.
QPoint char_point(const SmartText* view, int position)
{
    QTextCursor cursor(view->document());
    cursor.setPosition(position);
    const QRect left = view->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect right = view->cursorRect(cursor);
    const int x = right.top() == left.top() ? (left.x() + right.x()) / 2 : left.x() + 2;
    return QPoint(x, left.center().y());
}

// Selected registry rows in tree order, each as its display text, wards after
// their LGA's text and " > ".
QStringList selected_rows(const VantrelApp* app)
{
    QStringList rows;
    if (!app->tree)
        return {u"(no registry tree)"_s};
    const QAbstractItemModel* model = app->tree->model();
    const QItemSelectionModel* selection = app->tree->selectionModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex lga = model->index(i, 0);
        const QString lga_text = lga.data().toString();
        if (selection->isSelected(lga))
            rows << lga_text;
        for (int j = 0; j < model->rowCount(lga); ++j) {
            const QModelIndex ward = model->index(j, 0, lga);
            if (selection->isSelected(ward))
                rows << lga_text + u" > "_s + ward.data().toString();
        }
    }
    return rows;
}

SmartText* view_with_text(QWidget* parent, const QString& text)
{
    for (SmartText* view : parent->findChildren<SmartText*>())
        if (view->text() == text)
            return view;
    return nullptr;
}

// The view's lines as it lays them out, each without the space its break took.
QStringList shown_lines(const SmartText* view)
{
    QStringList lines;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << view->text().mid(block.position() + line.textStart(), line.textLength()).trimmed();
        }
    }
    return lines;
}

QPushButton* category_button(const VantrelApp* app, const QString& label)
{
    for (QPushButton* button : app->office_btns)
        if (button->text() == label)
            return button;
    return nullptr;
}

// Records where the pointer was last reported inside a widget.
class PointerProbe : public QObject
{
public:
    explicit PointerProbe(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PointerProbe() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    std::optional<QPoint> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            seen = static_cast<QMouseEvent*>(event)->position().toPoint();
        else if (event->type() == QEvent::Enter)
            seen = static_cast<QEnterEvent*>(event)->position().toPoint();
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

// Moves the pointer to `pos` in `widget` and waits until the widget has heard
// of it: under X the motion arrives later, from the server.
bool move_pointer(QWidget* widget, QPoint pos)
{
    PointerProbe probe(widget);
    QTest::mouseMove(widget, pos);
    return QTest::qWaitFor([&] { return probe.seen == pos; }, 3000);
}

// Wraps every text asked of it: a text shown unwrapped never went through the catalogue.
class PseudoTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return u"[!! "_s + QString::fromUtf8(source) + u" !!]"_s;
    }
};

// The row of an office in a built table.
QFrame* office_row_frame(QWidget* table, const QString& office)
{
    for (QFrame* row : table->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (row->property("office").toString() == office)
            return row;
    return nullptr;
}

int lightness(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).lightness();
}

} // namespace

// The offices tab shown on a category, and the linked text there that reads `text`; null when the window cannot be
// shown or no text reads so.
SmartText* shown_view(AppFixture& fx, const QString& category, const QString& text)
{
    if (!fx.show())
        return nullptr;
    fx.app->nb->setCurrentWidget(fx.app->tab_offices);
    QTest::mouseClick(category_button(fx.app, category), Qt::LeftButton);
    return view_with_text(fx.app->tab_offices, text);
}

class TestOffices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void names_become_link_spans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("spans");

        QTest::newRow("five LGAs") << u"LGAs: Apapa, Eti-Osa, Lagos Island, Lagos Mainland, Surulere"_s
                                   << QStringList{u"Apapa"_s, u"Eti-Osa"_s, u"Lagos Island"_s, u"Lagos Mainland"_s,
                                                  u"Surulere"_s};
        QTest::newRow("LGA and plain word") << u"Agege LGA"_s << QStringList{u"Agege"_s};
        QTest::newRow("wards inside wards") << u"Wards: Apapa I, Apapa II, Apapa III, Apapa IV"_s
                                            << QStringList{u"Apapa I"_s, u"Apapa II"_s, u"Apapa III"_s, u"Apapa IV"_s};
        QTest::newRow("unofficial ward stays plain")
            << u"Parent: Agege (Wards: Orile, Oko-Oba)"_s << QStringList{u"Agege"_s, u"Orile"_s};
        QTest::newRow("LGA inside Ojodu")
            << u"Parent: Ikeja (Wards: Ojodu, Agidingbi, Ogba)"_s << QStringList{u"Ikeja"_s, u"Ojo"_s};
        QTest::newRow("LGA inside Ojokoro")
            << u"Parent: Ifako-Ijaye (Wards: Ojokoro, Alakuko, Ijaiye)"_s << QStringList{u"Ifako-Ijaye"_s, u"Ojo"_s};
        QTest::newRow("Epe inside Epetedo")
            << u"Wards: Lafiaji/Ebute, Epetedo, Onikan, Sandgrouse"_s
            << QStringList{u"Lafiaji/Ebute"_s, u"Epetedo"_s, u"Onikan"_s, u"Sandgrouse"_s};
        QTest::newRow("Surulere as a ward")
            << u"Wards: Akinhanmi/Cole, Iponri, Surulere, Yaba/Ojuelegba"_s
            << QStringList{u"Akinhanmi/Cole"_s, u"Iponri"_s, u"Surulere"_s, u"Yaba/Ojuelegba"_s};
        QTest::newRow("Orile inside Orile-Oshodi") << u"Oshodi/Bolade, Orile-Oshodi, Mafoluku"_s
                                                   << QStringList{u"Oshodi/Bolade"_s, u"Orile-Oshodi"_s, u"Mafoluku"_s};
        QTest::newRow("case matters") << u"AGEGE, agege, Ageg"_s << QStringList{};
        QTest::newRow("no names") << u"Entire Lagos State"_s << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
    }

    void names_become_link_spans()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, spans);
        AppFixture fx;
        SmartText view(nullptr, text, fx.app);
        QCOMPARE(view.text(), text);

        // Where the expected spans lie, in order.
        QList<SmartText::LinkSpan> expected;
        qsizetype from = 0;
        for (const QString& span : spans) {
            const qsizetype at = text.indexOf(span, from);
            QVERIFY2(at >= 0, qPrintable(span));
            expected.append({int(at), int(at + span.size())});
            from = at + span.size();
        }
        QCOMPARE(view.link_spans(), expected);
        QStringList texts;
        for (const SmartText::LinkSpan& span : view.link_spans())
            texts << view.span_text(span);
        QCOMPARE(texts, spans);

        // Every character of a span, and nothing else, is blue and underlined.
        for (int i = 0; i < text.size(); ++i) {
            QTextCursor cursor(view.document());
            cursor.setPosition(i + 1);
            const QTextCharFormat format = cursor.charFormat();
            const bool linked = std::any_of(expected.begin(), expected.end(),
                                            [i](const SmartText::LinkSpan& s) { return s.start <= i && i < s.end; });
            QVERIFY2(format.fontUnderline() == linked, qPrintable(u"character %1"_s.arg(i)));
            if (linked)
                QCOMPARE(format.foreground().color(), QColor(Qt::blue));
        }
    }

    void span_bounds_are_half_open()
    {
        AppFixture fx;
        SmartText ikeja(nullptr, u"Parent: Ikeja (Wards: Ojodu, Agidingbi, Ogba)"_s, fx.app);
        QCOMPARE(ikeja.link_spans(), (QList<SmartText::LinkSpan>{{8, 13}, {22, 25}}));
        SmartText agege(nullptr, u"Agege LGA"_s, fx.app);
        QCOMPARE(agege.link_spans(), (QList<SmartText::LinkSpan>{{0, 5}}));
    }

    void view_is_read_only_and_keeps_its_look()
    {
        AppFixture fx;
        QWidget host;
        auto* view = new SmartText(&host, u"Wards: Apapa I, Apapa II"_s, fx.app);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
        QCOMPARE(view->frameWidth(), 0);
        QCOMPARE(view->viewport()->palette().color(QPalette::Base), QColor(Qt::white));
        QTest::keyClicks(view, u"typed"_s);
        QTest::keyClick(view, Qt::Key_Backspace);
        QCOMPARE(view->text(), u"Wards: Apapa I, Apapa II"_s);
        QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    // Lines break at spaces only; a name that does not fit on the rest of a line goes whole to the next, and one
    // too long for a whole line breaks at its own spaces. `fits` is the text a line has room for, no more.
    void lines_break_at_spaces_only_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fits");
        QTest::addColumn<QStringList>("lines");
        const QString zeros50(50, u'0');
        QTest::newRow("a word that does not fit goes whole to the next line")
            << zeros50 + u" "_s + QString(10, u'0') << QString(55, u'0') << QStringList{zeros50, QString(10, u'0')};
        QTest::newRow("no break after a slash or a hyphen")
            << u"Wards: Isale/Idimangoro, Iloro/Onipetesi, Oniwaya/Papa-Uku"_s
            << u"Wards: Isale/Idimangoro, Iloro/Onipetesi, Oniwaya/Papa-"_s
            << QStringList{u"Wards: Isale/Idimangoro, Iloro/Onipetesi,"_s, u"Oniwaya/Papa-Uku"_s};
        QTest::newRow("no break inside a word") << u"LGAs: Apapa, Eti-Osa, Surulere"_s << u"LGAs: Apapa, Eti-Osa, Sur"_s
                                                << QStringList{u"LGAs: Apapa, Eti-Osa,"_s, u"Surulere"_s};
        QTest::newRow("a name goes whole to the next line")
            << u"Wards: Apapa I, Lagos Island"_s << u"Wards: Apapa I, Lagos"_s
            << QStringList{u"Wards: Apapa I,"_s, u"Lagos Island"_s};
        QTest::newRow("a name longer than a line breaks at its spaces")
            << u"Wards: Tabon Tabon/Oko Oba"_s << u"Tabon Tabon/Oko"_s
            << QStringList{u"Wards:"_s, u"Tabon Tabon/Oko"_s, u"Oba"_s};
    }
    void lines_break_at_spaces_only()
    {
        QFETCH(QString, text);
        QFETCH(QString, fits);
        QFETCH(QStringList, lines);
        QWidget host;
        auto* view = new SmartText(&host, text, nullptr);
        view->set_view_width(int(std::ceil(QFontMetricsF(view->font()).horizontalAdvance(fits))) + 2);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(shown_lines(view), lines);
        QCOMPARE(view->line_count(), lines.size());
        // The text, its spans and a copy of it keep their spaces.
        QCOMPARE(view->text(), text);
        view->selectAll();
        view->copy();
        QCOMPARE(QApplication::clipboard()->text(), text);
        QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
    }

    // At least three lines high, and taller when the text has more: no line is ever out of sight. A word wider than
    // the view widens it.
    void the_view_is_as_large_as_its_text_needs()
    {
        QWidget host;
        const int line = QFontMetrics(arial(9)).lineSpacing();
        auto* one = new SmartText(&host, u"Agege"_s, nullptr);
        const QString word(20, u'0');
        auto* five = new SmartText(&host, QStringList(5, word).join(u' '), nullptr);
        five->set_view_width(five->minimum_width());
        auto* wide = new SmartText(&host, QString(80, u'0'), nullptr);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(one->line_count(), 1);
        QCOMPARE(one->height(), 3 * line + 2);
        QCOMPARE(five->line_count(), 5);
        QCOMPARE(five->height(), 5 * line + 2);
        QCOMPARE(five->verticalScrollBar()->maximum(), 0);
        QVERIFY(wide->width() >= char_width(wide, 80));
        QCOMPARE(wide->line_count(), 1);
        QCOMPARE(wide->horizontalScrollBar()->maximum(), 0);
    }

    // Every constituency text, in every language, at its width in the table and much narrower: no name is cut
    // across lines when it fits on one, and every line break stands where the text has a space.
    void no_name_breaks_across_lines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("share"); // of the natural width
        for (const QString& language : {u"en"_s, u"yo"_s, u"pcm"_s})
            for (const double share : {1.0, 0.6, 0.35})
                QTest::newRow(qPrintable(u"%1 at %2%"_s.arg(language).arg(int(share * 100)))) << language << share;
    }
    void no_name_breaks_across_lines()
    {
        QFETCH(QString, language);
        QFETCH(double, share);
        QVERIFY(use_language(language));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        for (const OfficeCategory& category : ELECTIVE_HIERARCHY) {
            for (const OfficeRole& role : category.roles) {
                SmartText view(nullptr, shown_delimitation(role.Delimitation), nullptr);
                view.set_view_width(int(view.width() * share));
                const qreal room = view.width() - 2;
                const QFontMetricsF metrics(view.font());
                const QStringList lines = shown_lines(&view);
                QCOMPARE(lines.join(u' '), view.text());
                for (const SmartText::LinkSpan& span : view.link_spans()) {
                    const QString name = view.span_text(span);
                    if (metrics.horizontalAdvance(name) > room)
                        continue;
                    QVERIFY2(
                        std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(name); }),
                        qPrintable(name + u" cut in: "_s + lines.join(u" | "_s)));
                }
            }
        }
    }

    void right_click_offers_copy_and_select_all()
    {
        AppFixture fx;
        QWidget host;
        auto* view = new SmartText(&host, u"Agege LGA"_s, fx.app);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, char_point(view, 7));
        auto* menu = view->findChild<QMenu*>();
        QVERIFY(menu);
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << (action->isSeparator() ? u"--"_s : action->text());
        QCOMPARE(entries, (QStringList{u"Copy"_s, u"--"_s, u"Select All"_s}));
        menu->close();
        QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, char_point(view, 7));
    }

    void hovering_a_span_shows_its_tooltip_once_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("tip");

        QTest::newRow("LGA") << u"LGAs: Apapa, Eti-Osa, Lagos Island, Lagos Mainland, Surulere"_s << u"Lagos Island"_s
                             << u"Lagos Island: 19 Wards\n(Click to view in Registry)"_s;
        QTest::newRow("ward") << u"Wards: Apapa I, Apapa II, Apapa III, Apapa IV"_s << u"Apapa II"_s
                              << u"Ward: Apapa II\n(Click to view PUs in Registry)"_s;
        QTest::newRow("LGA inside a word") << u"Parent: Ikeja (Wards: Ojodu, Agidingbi, Ogba)"_s << u"Ojo"_s
                                           << u"Ojo: 11 Wards\n(Click to view in Registry)"_s;
        QTest::newRow("ward named for its LGA")
            << u"Wards: Akinhanmi/Cole, Iponri, Surulere, Yaba/Ojuelegba"_s << u"Surulere"_s
            << u"Surulere: 12 Wards\n(Click to view in Registry)"_s;
        QTest::newRow("merged ward") << u"Wards: Lafiaji/Ebute, Epetedo, Onikan, Sandgrouse"_s << u"Epetedo"_s
                                     << u"Ward: Epetedo\n(Click to view PUs in Registry)"_s;
        QTest::newRow("Epe") << u"LGAs: Epe, Ibeju/Lekki, Ikorodu, Kosofe, Somolu"_s << u"Epe"_s
                             << u"Epe: 18 Wards\n(Click to view in Registry)"_s;
    }

    void hovering_a_span_shows_its_tooltip_once()
    {
        QFETCH(QString, text);
        QFETCH(QString, span);
        QFETCH(QString, tip);
        AppFixture fx;
        QWidget host;
        auto* view = new SmartText(&host, text, fx.app);
        auto* beside = new QLabel(u"elsewhere"_s, &host);
        beside->move(view->width() + 10, 0);
        host.resize(view->width() + 200, view->height() + 20);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWidget* viewport = view->viewport();
        ToolTip* tooltip = fx.app->tooltip;

        const int start = int(text.indexOf(span));
        const int last = start + int(span.size()) - 1;
        QVERIFY(move_pointer(viewport, char_point(view, 0))); // plain text
        QVERIFY(!tooltip->tipwindow);
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);

        const QPoint entry = char_point(view, start);
        QVERIFY(move_pointer(viewport, entry));
        QPointer<QWidget> shown = tooltip->tipwindow;
        QVERIFY(shown);
        QCOMPARE(tooltip->text, tip);
        QCOMPARE(tooltip->label->text(), tip);
        QCOMPARE(shown->pos(), viewport->mapToGlobal(entry) + QPoint(15, 15));
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);

        // Along the span the tip stays as it first appeared.
        QVERIFY(move_pointer(viewport, char_point(view, last)));
        QVERIFY(move_pointer(viewport, entry + QPoint(1, 0)));
        QVERIFY(shown);
        QCOMPARE(tooltip->tipwindow, shown);
        QCOMPARE(shown->pos(), viewport->mapToGlobal(entry) + QPoint(15, 15));

        // Off the span (the character after it is plain): gone, and the arrow is
        // back.
        QVERIFY(move_pointer(viewport, char_point(view, last + 1)));
        QVERIFY(!shown);
        QVERIFY(!tooltip->tipwindow);
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);

        // A new entry shows it again, at the new point; leaving the view removes
        // it.
        const QPoint again = char_point(view, last);
        QVERIFY(move_pointer(viewport, again));
        QVERIFY(tooltip->tipwindow);
        QCOMPARE(tooltip->tipwindow->pos(), viewport->mapToGlobal(again) + QPoint(15, 15));
        QVERIFY(move_pointer(beside, QPoint(5, 5)));
        QVERIFY(!tooltip->tipwindow);
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
    }

    void clicking_a_span_jumps_to_the_registry_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QStringList>("selected");

        QTest::newRow("Itire in Mushin II")
            << u"3. HOUSE OF REPS"_s << u"Wards: Ilupeju, Papa-Ajao, Itire, Idi-Araba"_s << u"Itire"_s
            << QStringList{u"📂 Mushin > 📍 ITIRE"_s, u"📂 Surulere > 📍 ITIRE"_s};
        QTest::newRow("Apapa II selects Apapa III too")
            << u"4. STATE ASSEMBLY"_s << u"Wards: Apapa I, Apapa II, Apapa III, Apapa IV"_s << u"Apapa II"_s
            << QStringList{u"📂 Apapa > 📍 APAPA II"_s, u"📂 Apapa > 📍 APAPA III"_s};
        QTest::newRow("LGA Apapa") << u"2. THE SENATE"_s
                                   << u"LGAs: Apapa, Eti-Osa, Lagos Island, Lagos Mainland, Surulere"_s << u"Apapa"_s
                                   << QStringList{u"📂 Apapa"_s, u"📂 Apapa > 📍 APAPA I"_s, u"📂 Apapa > 📍 APAPA II"_s,
                                                  u"📂 Apapa > 📍 APAPA III"_s};
    }

    void clicking_a_span_jumps_to_the_registry()
    {
        QFETCH(QString, category);
        QFETCH(QString, text);
        QFETCH(QString, span);
        QFETCH(QStringList, selected);
        AppFixture fx(DATABASE);
        SmartText* view = shown_view(fx, category, text);
        QVERIFY(view);
        fx.app->container_canvas->ensureWidgetVisible(view);
        QVERIFY(view->isVisible());

        const QPoint on_span = char_point(view, int(text.indexOf(span)) + 1);
        QVERIFY(move_pointer(view->viewport(), on_span));
        QVERIFY(fx.app->tooltip->tipwindow);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, on_span);
        QCOMPARE(fx.app->nb->currentWidget(), fx.app->tab_reg);
        QCOMPARE(selected_rows(fx.app), selected);
        QVERIFY(!fx.app->tooltip->tipwindow);
    }

    // The same places reached without a pointer: Tab into the text, arrow keys to the place, Enter.
    void following_a_span_by_keyboard_jumps_to_the_registry_data() { clicking_a_span_jumps_to_the_registry_data(); }
    void following_a_span_by_keyboard_jumps_to_the_registry()
    {
        QFETCH(QString, category);
        QFETCH(QString, text);
        QFETCH(QString, span);
        QFETCH(QStringList, selected);
        AppFixture fx(DATABASE);
        SmartText* view = shown_view(fx, category, text);
        QVERIFY(view);
        QCOMPARE(view->focusPolicy(), Qt::TabFocus);
        int target = -1;
        for (int i = 0; i < view->link_spans().size() && target < 0; ++i)
            if (view->span_text(view->link_spans()[i]) == span)
                target = i;
        QVERIFY(target >= 0);
        fx.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.window));
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        for (int i = 0; i < target; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(view->accessibleDescription().startsWith(span + u':'));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(fx.app->nb->currentWidget(), fx.app->tab_reg);
        QCOMPARE(selected_rows(fx.app), selected);
    }

    void clicking_plain_text_does_not_jump()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        QTest::mouseClick(category_button(fx.app, u"2. THE SENATE"_s), Qt::LeftButton);
        SmartText* view = view_with_text(fx.app->tab_offices, u"LGAs: Epe, Ibeju/Lekki, Ikorodu, Kosofe, Somolu"_s);
        QVERIFY(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, char_point(view, 2));
        QCOMPARE(fx.app->nb->currentWidget(), fx.app->tab_offices);
        QVERIFY(selected_rows(fx.app).isEmpty());
    }

    void tab_starts_with_the_bar_and_the_hint()
    {
        AppFixture fx;
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        QStringList labels;
        for (const QPushButton* button : fx.app->office_btns)
            labels << button->text();
        QCOMPARE(labels, BUTTON_LABELS);
        QVERIFY(fx.app->placeholder && fx.app->placeholder->isVisible());
        QCOMPARE(fx.app->placeholder->text(), u"Please select an Elective Office Category from the menu above."_s);
        QVERIFY(fx.app->placeholder->font().italic());
        QVERIFY(fx.app->office_frames.empty());
        QVERIFY(fx.app->tab_offices->findChildren<SmartText*>().isEmpty());

        // The buttons sit side by side from the bar's left edge.
        const QList<QPushButton*>& buttons = fx.app->office_btns;
        QVERIFY(buttons[0]->x() < 20);
        for (qsizetype i = 1; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->y(), buttons[0]->y());
            QVERIFY(buttons[i]->x() > buttons[i - 1]->geometry().right());
            QVERIFY(buttons[i]->x() - buttons[i - 1]->geometry().right() < 20);
        }
        // Not yet chosen: none carries the chosen colour.
        for (QPushButton* button : buttons) {
            const QImage image = button->grab().toImage();
            QVERIFY(image.pixelColor(6, image.height() / 2) != QColor(0x00, 0x64, 0x00));
        }
    }

    void house_of_reps_links_its_names()
    {
        AppFixture fx;
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        QTest::mouseClick(category_button(fx.app, u"3. HOUSE OF REPS"_s), Qt::LeftButton);
        QWidget* frame = fx.app->office_frames.at(2);
        QCOMPARE(frame->findChild<QLabel*>()->text(), u"3. HOUSE OF REPRESENTATIVES (24 FEDERAL CONSTITUENCIES)"_s);
        QCOMPARE(frame->findChildren<SmartText*>().size(), 24);
        SmartText* mushin = view_with_text(frame, u"Wards: Ilupeju, Papa-Ajao, Itire, Idi-Araba"_s);
        QVERIFY(mushin);
        QStringList spans;
        for (const SmartText::LinkSpan& span : mushin->link_spans())
            spans << mushin->span_text(span);
        QCOMPARE(spans, (QStringList{u"Ilupeju"_s, u"Papa-Ajao"_s, u"Itire"_s, u"Idi-Araba"_s}));
        SmartText* agege = view_with_text(frame, u"Agege LGA"_s);
        QVERIFY(agege);
        QCOMPARE(agege->link_spans(), (QList<SmartText::LinkSpan>{{0, 5}}));
    }

    void state_assembly_shows_38_rows_built_once()
    {
        AppFixture fx;
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        QPointer<QLabel> hint = fx.app->placeholder;
        QTest::mouseClick(category_button(fx.app, u"4. STATE ASSEMBLY"_s), Qt::LeftButton);
        QVERIFY(!hint && !fx.app->placeholder);
        QCOMPARE(fx.app->office_frames.size(), size_t(1));
        QWidget* frame = fx.app->office_frames.at(3);
        QVERIFY(frame->isVisible());

        const QList<QLabel*> labels = frame->findChildren<QLabel*>();
        QCOMPARE(labels.value(0)->text(), u"4. LAGOS STATE HOUSE OF ASSEMBLY (40 SEATS)"_s);
        // When the holders were known, said once above the table.
        QCOMPARE(labels.value(1)->objectName(), u"occupiers_as_of"_s);
        QCOMPARE(labels.value(2)->text(), u"Office"_s);
        QCOMPARE(labels.value(3)->text(), u"Occupier"_s);
        QCOMPARE(labels.value(4)->text(), u"Constituency Delimitation"_s);
        const QList<SmartText*> views = frame->findChildren<SmartText*>();
        QCOMPARE(views.size(), 38);
        QCOMPARE(views.first()->text(), u"Wards: Isale/Idimangoro, Iloro/Onipetesi, Oniwaya/Papa-Uku"_s);
        QCOMPARE(views.last()->text(), u"Wards: Coker, Aguda, Adeniran/Ogunsanya, Itire"_s);
        // Each row: office, occupier, delimitation, side by side at the top of the
        // row.
        QCOMPARE(labels.size(), 5 + 2 * 38);
        const QLabel* office = labels[5 + 2 * 29];
        const QLabel* occupier = labels[5 + 2 * 29 + 1];
        QCOMPARE(office->text(), u"Mushin II"_s);
        QCOMPARE(occupier->text(), ELECTIVE_HIERARCHY[3].roles[29].Occupier);
        QVERIFY(occupier->font().bold() && !office->font().bold());
        QCOMPARE(views[29]->text(), u"Wards: Ilupeju, Papa-Ajao, Itire, Idi-Araba"_s);
        QCOMPARE(office->parentWidget(), views[29]->parentWidget());
        QVERIFY(office->x() < occupier->x() && occupier->x() < views[29]->x());
        QCOMPARE(office->y(), occupier->y());
        QCOMPARE(office->y(), views[29]->y());
        // The columns line up from row to row.
        QCOMPARE(views[0]->mapTo(frame, QPoint()).x(), views[37]->mapTo(frame, QPoint()).x());

        const auto children = frame->findChildren<QWidget*>().size();
        const auto all_views = fx.app->root->findChildren<SmartText*>().size();
        QTest::mouseClick(category_button(fx.app, u"4. STATE ASSEMBLY"_s), Qt::LeftButton);
        QCOMPARE(fx.app->office_frames.size(), size_t(1));
        QCOMPARE(fx.app->office_frames.at(3), frame);
        QCOMPARE(frame->findChildren<QWidget*>().size(), children);
        QCOMPARE(fx.app->root->findChildren<SmartText*>().size(), all_views);
        QVERIFY(frame->isVisible());
    }

    void switching_shows_one_table_at_a_time()
    {
        AppFixture fx;
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        QScrollBar* bar = fx.app->container_canvas->verticalScrollBar();
        QWidget* inner = fx.app->scroll_container->scrollable_frame;

        QTest::mouseClick(category_button(fx.app, u"4. STATE ASSEMBLY"_s), Qt::LeftButton);
        QWidget* assembly = fx.app->office_frames.at(3);
        QCOMPARE(inner->height(), assembly->height());
        QVERIFY(bar->maximum() > 0); // 38 rows do not fit
        bar->setValue(bar->maximum());

        QTest::mouseClick(category_button(fx.app, u"1. STATE EXECUTIVE"_s), Qt::LeftButton);
        QWidget* executive = fx.app->office_frames.at(0);
        QVERIFY(executive->isVisible() && !assembly->isVisible());
        QCOMPARE(executive->findChildren<SmartText*>().size(), 2);
        QCOMPARE(bar->value(), 0);
        // The scroll region is the short table's, not the long one's.
        QCOMPARE(inner->height(), executive->height());
        QVERIFY(inner->height() < fx.app->container_canvas->viewport()->height());
        QCOMPARE(bar->maximum(), 0);

        QTest::mouseClick(category_button(fx.app, u"4. STATE ASSEMBLY"_s), Qt::LeftButton);
        QVERIFY(assembly->isVisible() && !executive->isVisible());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(inner->height(), assembly->height());
        QCOMPARE(bar->maximum(), inner->height() - fx.app->container_canvas->viewport()->height());
    }

    // At the window's minimum size the hint and every table can still be seen whole: the canvas scrolls sideways
    // where a table is wider than it. At 1366 x 768 with text at 200% (683 x 384 of the window's own pixels) no table
    // needs to: they wrap to the canvas's width.
    void nothing_is_cut_off_at_the_minimum_size_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("canvas"); // a width, or 0 for the canvas's own
        QTest::addColumn<bool>("wraps"); // every table fits the canvas's width
        QTest::newRow("1366 x 768 at 200%") << QSize(683, 384) << 0 << true;
        QTest::newRow("the window at its smallest") << QSize(1, 1) << 0 << false;
        QTest::newRow("a canvas narrower than the longest words") << QSize(1, 1) << 100 << false;
    }
    void nothing_is_cut_off_at_the_minimum_size()
    {
        QFETCH(QSize, window);
        QFETCH(int, canvas);
        QFETCH(bool, wraps);
        AppFixture fx;
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        fx.window.resize(window);
        if (canvas > 0)
            fx.app->scroll_container->setFixedWidth(canvas);
        QScrollArea* view = fx.app->container_canvas;
        QWidget* inner = fx.app->scroll_container->scrollable_frame;
        QScrollBar* across = view->horizontalScrollBar();
        const auto reachable = [&](QWidget* content) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            across->setValue(across->maximum());
            const int right = content->mapTo(view->viewport(), QPoint(content->width(), 0)).x();
            return right <= view->viewport()->width() && (across->maximum() == 0 || across->isVisible());
        };
        QVERIFY(reachable(fx.app->placeholder));
        for (QPushButton* button : fx.app->office_btns) {
            QTest::mouseClick(button, Qt::LeftButton);
            QWidget* table = fx.app->office_frames.at(int(fx.app->office_btns.indexOf(button)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (wraps) {
                QVERIFY2(table->width() <= view->viewport()->width(), qPrintable(button->text()));
                QCOMPARE(across->maximum(), 0);
            }
            if (canvas > 0)
                QVERIFY(table->width() > view->viewport()->width()); // a narrow canvas indeed
            QVERIFY2(reachable(table), qPrintable(button->text()));
            QCOMPARE(inner->width(), table->width());
        }
    }

    // Every word of the tab's own has a Yoruba and a Pidgin translation: a category added to the tables without
    // one, or a catalogue entry lost, shows here rather than as English on the voter's screen.
    void every_office_word_is_translated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Yoruba") << u"yo"_s;
        QTest::newRow("Pidgin") << u"pcm"_s;
    }
    void every_office_word_is_translated()
    {
        QFETCH(QString, language);
        QVERIFY(use_language(language));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QStringList english;
        for (const OfficeCategory& category : ELECTIVE_HIERARCHY) {
            if (shown_button_label(category) == category.btn_label)
                english << category.btn_label;
            if (shown_category_title(category) == category.category_title)
                english << category.category_title;
            QVERIFY2(!shown_button_label(category).contains(u'&'), qPrintable(shown_button_label(category)));
            for (const OfficeRole& role : category.roles) {
                if (occupier_is_unconfirmed(role.Occupier) && shown_occupier(role.Occupier) == role.Occupier)
                    english << role.Occupier;
                const QString shown = shown_delimitation(role.Delimitation);
                for (const QString& word : {u"Wards:"_s, u"Parent:"_s, u"LGAs:"_s, u"Entire Lagos State"_s})
                    if (shown.contains(word))
                        english << shown;
            }
        }
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    // Every word of the tables that is not a name goes through the catalogue: the offices named by words, an LGA's
    // or an LCDA's "LGA" and "LCDA", a Speaker's title, a constituency that is an LGA. What stays is a place's own
    // name ("Agege I", "Lagos Island II") or a person's.
    void every_office_text_goes_through_the_catalogue()
    {
        PseudoTranslator pseudo;
        use_translator(&pseudo);
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        const auto is_place = [](const QString& text) {
            for (const auto& entry : OFFICIAL_WARDS)
                if (text == entry.first || text.startsWith(entry.first + u' '))
                    return true;
            return false;
        };
        QStringList english;
        int speakers = 0, lga_constituencies = 0;
        for (const OfficeCategory& category : ELECTIVE_HIERARCHY) {
            for (const OfficeRole& role : category.roles) {
                const QString office = shown_office(role.Office);
                if (!office.contains(u"[!! "_s) && !is_place(role.Office))
                    english << office;
                if (role.Occupier.endsWith(u"(Speaker)"_s)) {
                    ++speakers;
                    if (shown_occupier(role.Occupier).contains(u"Speaker)"_s))
                        english << shown_occupier(role.Occupier);
                }
                if (role.Delimitation.endsWith(u" LGA"_s)) {
                    ++lga_constituencies;
                    if (!shown_delimitation(role.Delimitation).contains(u"[!! "_s))
                        english << role.Delimitation;
                }
            }
        }
        QCOMPARE(speakers, 1);
        QVERIFY(lga_constituencies > 10);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    // In Yoruba the words around the names are Yoruba and in its order, the names as they are.
    void offices_read_in_yoruba_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("yoruba");
        QTest::newRow("governor") << u"Governor of Lagos State"_s << u"Gómìnà Ìpínlẹ̀ Èkó"_s;
        QTest::newRow("senatorial district") << u"Lagos West Senatorial District"_s << u"Ẹkùn Ìdìbò Ìwọ̀-Oòrùn Èkó"_s;
        QTest::newRow("LGA") << u"Agege LGA"_s << u"Ìjọba Ìbílẹ̀ Agege"_s;
        QTest::newRow("LCDA") << u"Orile-Agege LCDA"_s << u"LCDA Orile-Agege"_s;
        QTest::newRow("a place's own name") << u"Agege I"_s << u"Agege I"_s;
    }
    void offices_read_in_yoruba()
    {
        QFETCH(QString, english);
        QFETCH(QString, yoruba);
        QVERIFY(use_language(u"yo"_s));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QCOMPARE(shown_office(english), yoruba);
    }

    // The tab shows those words: the chairmen's offices, a constituency that is an LGA (its name still a link),
    // the Speaker's title; and a screen reader hears each row as its office, holder and constituency.
    void the_tables_show_their_words_in_the_language()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        QVERIFY(use_language(u"yo"_s));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QApplication::processEvents();

        fx.app->load_office_view(4);
        QFrame* chairman = office_row_frame(fx.app->office_frames.at(4), u"Agege LGA"_s);
        QVERIFY(chairman);
        QCOMPARE(chairman->findChild<QLabel*>()->text(), u"Ìjọba Ìbílẹ̀ Agege"_s);

        fx.app->load_office_view(2);
        QFrame* reps = office_row_frame(fx.app->office_frames.at(2), u"Agege"_s);
        QVERIFY(reps);
        SmartText* constituency = reps->findChild<SmartText*>();
        QCOMPARE(constituency->text(), u"Ìjọba Ìbílẹ̀ Agege"_s);
        QCOMPARE(constituency->span_text(constituency->link_spans().value(0)), u"Agege"_s);

        fx.app->load_office_view(3);
        QFrame* speaker = office_row_frame(fx.app->office_frames.at(3), u"Agege I"_s);
        QVERIFY(speaker);
        const QList<QLabel*> cells = speaker->findChildren<QLabel*>();
        QCOMPARE(cells.value(1)->text(), u"Hon. Mudashiru Obasa (Olórí Ilé Aṣòfin)"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(speaker)->text(QAccessible::Name),
                 u"Ipò: Agege I. Ẹni tó wà nípò: Hon. Mudashiru Obasa (Olórí Ilé Aṣòfin). Ẹkùn ìdìbò: Àwọn wọ́ọ̀dù: "
                 u"Isale/Idimangoro, Iloro/Onipetesi, Oniwaya/Papa-Uku"_s);

        // Back in English, the same row says the same in English; its constituency's view is named for the office.
        QVERIFY(use_language(u"en"_s));
        QApplication::processEvents();
        QCOMPARE(QAccessible::queryAccessibleInterface(speaker)->text(QAccessible::Name),
                 u"Office: Agege I. Occupier: Hon. Mudashiru Obasa (Speaker). Constituency: Wards: Isale/Idimangoro, "
                 u"Iloro/Onipetesi, Oniwaya/Papa-Uku"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(speaker->findChild<SmartText*>())->text(QAccessible::Name),
                 u"Constituency of Agege I"_s);
        QCOMPARE(chairman->findChild<QLabel*>()->text(), u"Agege LGA"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(fx.app->office_frames.at(3))->text(QAccessible::Name),
                 ELECTIVE_HIERARCHY[3].category_title);
    }

    // The translated words leave the names alone: each text links the same places as in English, so a click
    // still lands on the official name in the registry.
    void translated_texts_link_the_same_places_data() { every_office_word_is_translated_data(); }
    void translated_texts_link_the_same_places()
    {
        QFETCH(QString, language);
        const auto spans = [](const QString& text) {
            SmartText view(nullptr, text, nullptr);
            QStringList out;
            for (const SmartText::LinkSpan& span : view.link_spans())
                out << view.span_text(span);
            return out;
        };
        QList<QStringList> english;
        for (const OfficeCategory& category : ELECTIVE_HIERARCHY)
            for (const OfficeRole& role : category.roles)
                english << spans(role.Delimitation);
        QVERIFY(use_language(language));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        qsizetype i = 0;
        for (const OfficeCategory& category : ELECTIVE_HIERARCHY)
            for (const OfficeRole& role : category.roles)
                QCOMPARE(spans(shown_delimitation(role.Delimitation)), english[i++]);
    }

    // In Yoruba the bar, the title, an unconfirmed seat and the prefixes are shown translated, a link still lands,
    // and a table built before the language changed follows it.
    void the_tab_speaks_the_voters_language()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        fx.app->load_office_view(3);
        QWidget* frame = fx.app->office_frames.at(3);
        QVERIFY(view_with_text(frame, u"Wards: Apapa I, Apapa II, Apapa III, Apapa IV"_s));

        QVERIFY(use_language(u"yo"_s));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QApplication::processEvents();
        const OfficeCategory& assembly = ELECTIVE_HIERARCHY[3];
        QCOMPARE(fx.app->office_btns[3]->text(), shown_button_label(assembly));
        QVERIFY(fx.app->office_btns[3]->text() != assembly.btn_label);
        QCOMPARE(fx.app->office_btns[3]->accessibleName(), shown_category_title(assembly));
        QCOMPARE(frame->findChild<QLabel*>()->text(), shown_category_title(assembly));
        QStringList occupiers;
        for (QLabel* label : frame->findChildren<QLabel*>())
            occupiers << label->text();
        QVERIFY(!occupiers.contains(u"To be confirmed"_s));
        QVERIFY(occupiers.contains(shown_occupier(u"To be confirmed"_s)));
        const QString apapa = shown_delimitation(u"Wards: Apapa I, Apapa II, Apapa III, Apapa IV"_s);
        QVERIFY(!apapa.startsWith(u"Wards:"_s));
        SmartText* view = view_with_text(frame, apapa);
        QVERIFY(view);
        fx.app->container_canvas->ensureWidgetVisible(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          char_point(view, int(apapa.indexOf(u"Apapa II,"_s)) + 1));
        QCOMPARE(fx.app->nb->currentWidget(), fx.app->tab_reg);
        QCOMPARE(selected_rows(fx.app), (QStringList{u"📂 Apapa > 📍 APAPA II"_s, u"📂 Apapa > 📍 APAPA III"_s}));

        // A category first built in Yoruba, then English again everywhere.
        fx.app->load_office_view(5);
        QCOMPARE(fx.app->office_frames.at(5)->findChild<QLabel*>()->text(),
                 shown_category_title(ELECTIVE_HIERARCHY[5]));
        QVERIFY(use_language(u"en"_s));
        QApplication::processEvents();
        QCOMPARE(fx.app->office_frames.at(5)->findChild<QLabel*>()->text(), ELECTIVE_HIERARCHY[5].category_title);
        QVERIFY(view_with_text(fx.app->office_frames.at(5), u"Parent: Agege (Wards: Orile, Oko-Oba)"_s));
        QVERIFY(view_with_text(frame, u"Wards: Apapa I, Apapa II, Apapa III, Apapa IV"_s));
        QCOMPARE(fx.app->office_btns[3]->text(), assembly.btn_label);
    }

    void exactly_one_button_is_sunken_data()
    {
        QTest::addColumn<QList<int>>("presses");
        QTest::newRow("one") << QList<int>{2};
        QTest::newRow("first and last") << QList<int>{0, 5};
        QTest::newRow("back and forth") << QList<int>{3, 1, 3, 3, 4};
    }

    void exactly_one_button_is_sunken()
    {
        QFETCH(QList<int>, presses);
        AppFixture fx;
        QVERIFY(fx.show());
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        const QColor chosen_bg(0x00, 0x64, 0x00); // BTN_ACTIVE_BG
        const QColor normal_bg(0xe0, 0xe0, 0xe0); // BTN_NORMAL_BG
        for (int pressed : presses) {
            QTest::mouseClick(fx.app->office_btns[pressed], Qt::LeftButton);
            int sunken = 0;
            for (qsizetype i = 0; i < fx.app->office_btns.size(); ++i) {
                const QImage image = fx.app->office_btns[i]->grab().toImage();
                const int mid = image.height() / 2;
                const QColor background = image.pixelColor(4, mid);
                // A sunken relief is dark on its left edge and light on its right; a
                // raised one the other way.
                const bool dark_left = lightness(image, 0, mid) < lightness(image, image.width() - 1, mid);
                if (i == pressed) {
                    QCOMPARE(background, chosen_bg);
                    QVERIFY(dark_left);
                    QCOMPARE(fx.app->office_btns[i]->palette().color(QPalette::ButtonText), QColor(Qt::white));
                } else {
                    QCOMPARE(background, normal_bg);
                    QVERIFY(!dark_left);
                    QCOMPARE(fx.app->office_btns[i]->palette().color(QPalette::ButtonText), QColor(Qt::black));
                }
                sunken += dark_left ? 1 : 0;
            }
            QCOMPARE(sunken, 1);
        }
    }
};

QTEST_MAIN(TestOffices)
#include "tst_offices.moc"
