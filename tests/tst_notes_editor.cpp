#include "app/vantrel_app.h"
#include "support/app_fixture.h"
#include "support/notes_fixture.h"
#include "support/windows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The note editor: the row it opens for, what it saves, and closing it with changes.

namespace {

// Types `keys` at the end of a text area; "\n" is the Return key.
void type_at_end(QPlainTextEdit* area, const QString& keys)
{
    area->moveCursor(QTextCursor::End);
    for (const QChar c : keys) {
        if (c == u'\n')
            QTest::keyClick(area, Qt::Key_Return);
        else
            QTest::keyClicks(area, QString(c));
    }
}

} // namespace

class TestNotesEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { start_notes_suite(); }
    void cleanup() { delete_closed_windows(); }

    void get_full_hierarchy_path()
    {
        AppFixture fx(DATABASE);
        QCOMPARE(fx.app->get_full_hierarchy_path(row_of(fx, {LGA})), LGA);
        QCOMPARE(fx.app->get_full_hierarchy_path(row_of(fx, {LGA, WARD})), KEY_WARD);
        QCOMPARE(fx.app->get_full_hierarchy_path(row_of(fx, {LGA, WARD, UNIT_A})),
                 u"\U0001F4C2 Ikeja > \U0001F4CD Alausa/Oregun > \U0001F5F3\uFE0F Unit A"_s);
    }

    void note_editor_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a new key goes last") << QStringList{LGA, u"l"_s} << u"Queue moved fast."_s
                                             << QStringList{LGA, u"l"_s, KEY_A, u"Queue moved fast."_s};
        QTest::newRow("a replaced note keeps its place")
            << QStringList{KEY_A, u"old"_s, LGA, u"l"_s} << u"new\n\nlines"_s
            << QStringList{KEY_A, u"new\n\nlines"_s, LGA, u"l"_s};
        QTest::newRow("trimmed with the full white-space set")
            << QStringList{} << u"\u3000\n  text \u001F\n\n"_s << QStringList{KEY_A, u"text"_s};
        QTest::newRow("white space alone deletes the note")
            << QStringList{LGA, u"l"_s, KEY_A, u"old"_s, KEY_WARD, u"w"_s} << u" \n\u00A0\n"_s
            << QStringList{LGA, u"l"_s, KEY_WARD, u"w"_s};
        QTest::newRow("empty text and no note change nothing")
            << QStringList{LGA, u"l"_s} << QString() << QStringList{LGA, u"l"_s};
    }
    void note_editor()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = make_store(before);

        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QCOMPARE(editor->size(), QSize(500, 400));
        QVERIFY(editor->findChild<QLabel*>());
        QCOMPARE(editor->findChild<QLabel*>()->text(), KEY_A);
        auto* text_area = editor->findChild<QPlainTextEdit*>();
        QVERIFY(text_area);
        const QString* current = fx.app->user_notes.find(KEY_A);
        QCOMPARE(text_area->toPlainText(), current ? *current : QString());

        text_area->selectAll();
        QTest::keyClick(text_area, Qt::Key_Delete);
        text_area->insertPlainText(typed);
        QPushButton* save = button_in(editor, u"\U0001F4BE Save Note"_s);
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);

        QCOMPARE(flat(fx.app->user_notes), after);
        QVERIFY(open_windows(u"Note Editor"_s).isEmpty());
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"info | Saved | Note saved successfully."_s});
        QVERIFY(fx.dialogs->prompts.isEmpty());
    }

    void note_editor_keeps_every_character_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("typed"); // at the end of the text; "\n" is Return
        QTest::addColumn<QString>("saved");
        const QString special = u"a\u00A0b\u2028c\u2029d\ne"_s;
        QTest::newRow("no-break space, unedited") << u"a\u00A0b"_s << QString() << u"a\u00A0b"_s;
        QTest::newRow("line separator, unedited") << u"a\u2028b"_s << QString() << u"a\u2028b"_s;
        QTest::newRow("paragraph separator beside a line break, unedited") << special << QString() << special;
        QTest::newRow("text typed after them") << special << u" more"_s << special + u" more"_s;
        QTest::newRow("a typed line break is a line feed") << special << u"\nnext"_s << special + u"\nnext"_s;
    }
    void note_editor_keeps_every_character()
    {
        QFETCH(QString, note);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = make_store({KEY_A, note});
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        type_at_end(editor->findChild<QPlainTextEdit*>(), typed);
        QTest::mouseClick(button_in(editor, u"\U0001F4BE Save Note"_s), Qt::LeftButton);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_A, saved}));
    }

    void closing_a_note_editor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // to the question, when there is one
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("unedited: no question") << QString() << -1 << false << true << u"old"_s;
        QTest::newRow("white space alone changes nothing: no question") << u"  \n"_s << -1 << false << true << u"old"_s;
        QTest::newRow("edited, Save") << u" new"_s << 0 << true << true << u"old new"_s;
        QTest::newRow("edited, Discard") << u" new"_s << 1 << true << true << u"old"_s;
        QTest::newRow("edited, Cancel") << u" new"_s << 2 << true << false << u"old"_s;
        QTest::newRow("edited, the box closed without an answer") << u" new"_s << -1 << true << false << u"old"_s;
    }
    void closing_a_note_editor()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = make_store({KEY_A, u"old"_s});
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        type_at_end(editor->findChild<QPlainTextEdit*>(), typed);

        fx.dialogs->choices = {answer};
        QCOMPARE(editor->close(), closed);
        QCOMPARE(question_texts(*fx.dialogs), asked ? QStringList{SAVE_QUESTION} : QStringList{});
        if (asked)
            QCOMPARE(fx.dialogs->questions[0].parent, editor); // in front of the editor
        QCOMPARE(editor->isVisible(), !closed);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_A, stored}));
        QCOMPARE(boxes(*fx.dialogs),
                 answer == 0 ? QStringList{u"info | Saved | Note saved successfully."_s} : QStringList{});
        if (!closed) {
            fx.dialogs->choices = {1};
            QVERIFY(editor->close());
        }
    }

    void note_editor_typed_text_and_a_later_password()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->open_note_editor(row_of(fx, {LGA, WARD}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QTest::keyClicks(editor->findChild<QPlainTextEdit*>(), u"  Ward office on the left "_s);

        // Set after the editor opened: the editor still saves without asking.
        fx.app->global_password = u"Ab3"_s;
        QTest::mouseClick(button_in(editor, u"\U0001F4BE Save Note"_s), Qt::LeftButton);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_WARD, u"Ward office on the left"_s}));
        QVERIFY(fx.dialogs->prompts.isEmpty());
    }
};

QTEST_MAIN(TestNotesEditor)
#include "tst_notes_editor.moc"
