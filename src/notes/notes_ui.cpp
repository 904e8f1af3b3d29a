#include "app/vantrel_app.h"

#include "access/language.h"
#include "data/text_rules.h"
#include "notes/coloured_button.h"
#include "notes/notes_actions.h"
#include "notes/notes_format.h"
#include "widgets/appearance.h"
#include "widgets/secondary_window.h"
#include "widgets/stepped_work.h"
#include "widgets/text_shaping.h"

#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

// Asked for each dialog, so it is in the language of the moment.
QString notes_file_types()
{
    return VantrelApp::tr("Text Documents (*.txt);;All Files (*.*)");
}

#ifdef Q_OS_WIN
const QString NATIVE_LINE_END = QStringLiteral("\r\n");
#else
const QString NATIVE_LINE_END = QStringLiteral("\n");
#endif

// Writes `text` as UTF-8 with native line endings. The file only replaces an earlier one once it has been written
// completely. False when it could not, with the reason in *error.
[[nodiscard]] bool write_export_file(const QString& file_name, const QString& text, QString* error)
{
    QString native = text;
    if (NATIVE_LINE_END != QLatin1String("\n"))
        native.replace(u'\n', NATIVE_LINE_END);
    return write_whole_file(file_name, native.toUtf8(), error);
}

// The box that names the notes an export leaves out: their rows, one a line, each line break in a name shown as a
// symbol and white space at its end as the name runs out.
QString notes_left_out_text(const QStringList& keys)
{
    constexpr qsizetype shown = 20; // a box taller than a screen helps no one
    QStringList rows;
    for (qsizetype i = 0; i < keys.size() && i < shown; ++i) {
        QString row = keys[i];
        row.replace(QStringLiteral("\r\n"), QStringLiteral(" \u23CE "));
        row.replace(u'\n', QStringLiteral(" \u23CE "));
        row.replace(u'\r', QStringLiteral(" \u23CE "));
        rows << row;
    }
    if (keys.size() > shown)
        rows << VantrelApp::tr("and %1 more").arg(keys.size() - shown);
    const QString lead =
        keys.size() == 1
            ? VantrelApp::tr("1 note cannot be written in this format, because the name of its row holds a line "
                             "break or ends in white space; it is left out of the file:")
            : VantrelApp::tr("%1 notes cannot be written in this format, because the names of their rows hold line "
                             "breaks or end in white space; they are left out of the file:")
                  .arg(keys.size());
    return lead + QStringLiteral("\n\n") + rows.join(u'\n');
}

// Larger files are refused: no notes collection comes near it, and reading one would take all memory.
constexpr qint64 IMPORT_SIZE_LIMIT = 64 * 1024 * 1024;

// The whole file decoded as UTF-8 into `text`, without the byte-order mark some editors put at the start of UTF-8
// text: left in, it would join the first title and hide that note. Only a regular file of at most IMPORT_SIZE_LIMIT
// bytes is read; its type is checked before it is opened, since opening a pipe would wait for a writer. False when
// it could not be read, with the reason in *error.
[[nodiscard]] bool read_import_file(const QString& file_name, QString* text, QString* error)
{
    const auto fail = [error](const QString& reason) {
        *error = reason;
        return false;
    };
    const QFileInfo info(file_name);
    if (info.exists()) { // a missing file is reported by the opening below
        if (info.isDir())
            return fail(VantrelApp::tr("This is a folder, not a file."));
        if (!info.isFile())
            return fail(VantrelApp::tr("This is not a regular file (it is a device, a pipe or a socket)."));
        if (info.size() > IMPORT_SIZE_LIMIT)
            return fail(VantrelApp::tr("The file is larger than 64 MB."));
    }
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Read one byte past the limit: a file that grew since it was looked at is refused all the same.
    const QByteArray bytes = file.read(IMPORT_SIZE_LIMIT + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (bytes.size() > IMPORT_SIZE_LIMIT)
        return fail(VantrelApp::tr("The file is larger than 64 MB."));
    // Without ConvertInitialBom the decoder drops a leading byte-order mark; one further on stays a character.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return fail(VantrelApp::tr("The file is not UTF-8 text."));
    *text = std::move(decoded);
    return true;
}

// The text of a note editor character for character: the note it opened with, with the user's edits applied. The
// widget's own plain text would turn no-break spaces into spaces and line and paragraph separators into line
// breaks; its raw text keeps them but shows every line break as a paragraph separator, whether it was one in the
// note or not. So the note is kept here and each change of the document is replayed on it, a typed or pasted line
// break read as "\n".
class EditorText : public QObject
{
public:
    EditorText(QPlainTextEdit* area, const QString& note)
        : QObject(area), m_document(area->document()), m_text(note + u'\n') // the document's final separator
    {
        connect(m_document, &QTextDocument::contentsChange, this, &EditorText::replay);
    }
    Q_DISABLE_COPY_MOVE(EditorText)

    QString text() const
    {
        if (m_text.size() == m_document->characterCount())
            return m_text.chopped(1);
        // Out of step (the widget split the note differently than expected): the raw text, breaks as "\n".
        QString raw = m_document->toRawText();
        raw.replace(QChar::ParagraphSeparator, u'\n');
        return raw;
    }

private:
    static QChar as_raw(QChar c) { return c == u'\n' ? QChar(QChar::ParagraphSeparator) : c; }

    void replay(int position, int removed, int added)
    {
        if (position < 0 || removed < 0 || added < 0 || position + removed > m_text.size()) {
            m_text.clear(); // out of step for good
            return;
        }
        QString inserted;
        inserted.reserve(added);
        bool same = removed == added;
        for (int i = 0; i < added; ++i) {
            const QChar c = m_document->characterAt(position + i);
            same = same && as_raw(m_text[position + i]) == c;
            inserted += c == QChar::ParagraphSeparator ? QChar(u'\n') : c;
        }
        if (same) // a change of format alone: the note's own characters stay
            return;
        m_text.replace(position, removed, inserted);
    }

    const QTextDocument* m_document;
    QString m_text;
};

} // namespace

bool verify_password_from(VantrelApp& app, QWidget* owner)
{
    if (app.global_password.isEmpty())
        return true;
    const std::optional<QString> answer = app.dialogs->ask_password(owner, VantrelApp::tr("Password Required"),
                                                                    VantrelApp::tr("Enter global notes password:"));
    if (!answer)
        return false;
    if (*answer == app.global_password)
        return true;
    app.dialogs->error(owner, VantrelApp::tr("Access Denied"), VantrelApp::tr("Incorrect password."));
    return false;
}

bool VantrelApp::verify_password()
{
    return verify_password_from(*this, root);
}

void VantrelApp::trigger_note_menu(const QModelIndex& item_id, int x, int y)
{
    if (!item_id.isValid() || !tree)
        return;
    const QPersistentModelIndex row(item_id);
    tree->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    // A fresh menu for each press; popup() returns at once and the menu releases its pointer grab when it closes.
    auto* menu = new QMenu(root);
    menu->setTearOffEnabled(false);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // The entry runs once the menu's own key or mouse handler has returned: it may ask for the password, and the
    // prompt's event loop delivers the menu's deletion, which the handler still running under it would not survive.
    connect(
        menu->addAction(VantrelApp::tr("📝 Add/Edit Note")), &QAction::triggered, this,
        [this, row] { open_note_editor(row); }, Qt::QueuedConnection);
    menu->popup(QPoint(x, y));
}

QString VantrelApp::get_full_hierarchy_path(const QModelIndex& item_id) const
{
    QStringList parts;
    for (QModelIndex row = item_id; row.isValid(); row = row.parent())
        parts.prepend(row.siblingAtColumn(0).data(Qt::DisplayRole).toString());
    return parts.join(QStringLiteral(" > "));
}

void VantrelApp::open_note_editor(const QModelIndex& item_id)
{
    if (!item_id.isValid()) // the row has gone since the menu opened
        return;
    if (!verify_password())
        return;
    const QString key = get_full_hierarchy_path(item_id);
    const QString* note = user_notes.find(key);

    QWidget* window = make_secondary_window(root, QString(), 500, 400);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* path_label = new QLabel(key, window);
    path_label->setFont(arial(10, true));
    path_label->setStyleSheet(QStringLiteral("QLabel { color: #004d00; }"));
    path_label->setTextFormat(Qt::PlainText);
    path_label->setWordWrap(true);
    path_label->setAlignment(Qt::AlignHCenter);
    add_padded(column, path_label, 0, 10, 10);

    auto* text_area = new QPlainTextEdit(window);
    text_area->setFont(typed_text_face(arial(11)));
    text_area->setWordWrapMode(QTextOption::WordWrap);
    text_area->setPlainText(note ? *note : QString());
    text_area->setMinimumHeight(text_area->fontMetrics().lineSpacing() * 4);
    // Tab leaves the text for the button, so the keyboard is never caught in it.
    text_area->setTabChangesFocus(true);
    add_padded(column, text_area, 10, 5, 5, 1);
    const auto* text = new EditorText(text_area, note ? *note : QString());

    auto* save = make_coloured_button(QString(), QStringLiteral("#004d00"), QStringLiteral("white"), 1, window);
    save->setFont(arial(10, true));
    add_padded(column, save, 0, 10, 10, 0, Qt::AlignHCenter);
    // An open editor speaks the interface's language too, as a new one would.
    follow_language(window, [window, text_area, save, key] {
        window->setWindowTitle(tr("Note Editor"));
        text_area->setAccessibleName(tr("Note for %1").arg(key));
        save->setText(tr("💾 Save Note"));
        save->setShortcut(QKeySequence::Save); // after the text, whose mnemonic would replace it
        save->setToolTip(tr("Ctrl+S"));
    });

    // What Save stores: the text without white space at either end; an empty text removes the note.
    const auto saved_text = [text] { return trim_white_space(text->text()); };
    const auto store = [this, key, saved_text] {
        const QString note_text = saved_text();
        if (!note_text.isEmpty())
            user_notes[key] = note_text;
        else
            user_notes.remove(key);
    };
    const auto unsaved = [this, key, saved_text] {
        const QString* stored = user_notes.find(key);
        return saved_text() != (stored ? *stored : QString());
    };

    connect(save, &QPushButton::clicked, this, [this, window = QPointer<QWidget>(window), store] {
        store();
        // Hidden before the box and closed (so destroyed) only after it: the button's handler is still running, and
        // the box's event loop would deliver the closed window's deletion under it.
        window->hide();
        dialogs->info(root, VantrelApp::tr("Saved"), VantrelApp::tr("Note saved successfully."));
        if (window)
            window->close();
    });
    // Closed any other way, an editor whose text differs from the stored note asks first.
    new CloseGuard(window, window, [app = QPointer<VantrelApp>(this), window, store, unsaved] {
        if (!app || !unsaved())
            return true;
        switch (app->dialogs->choose(window, VantrelApp::tr("Note Editor"),
                                     VantrelApp::tr("Save changes to this note?"),
                                     {VantrelApp::tr("Save"), VantrelApp::tr("Discard"), VantrelApp::tr("Cancel")})) {
        case 0:
            store();
            app->dialogs->info(app->root, VantrelApp::tr("Saved"), VantrelApp::tr("Note saved successfully."));
            return true;
        case 1:
            return true;
        default: // Cancel, or the box closed without an answer
            return false;
        }
    });
    window->setObjectName(QStringLiteral("note_editor"));
    show_secondary_window(window);
    text_area->setFocus(); // ready for typing
}

void VantrelApp::export_notes()
{
    export_notes_from(*this, root);
}

void export_notes_from(VantrelApp& app, QWidget* owner)
{
    if (app.user_notes.empty()) {
        app.dialogs->info(owner, VantrelApp::tr("Export"), VantrelApp::tr("You have no notes to export."));
        return;
    }
    if (!verify_password_from(app, owner))
        return;

    QWidget* window = make_secondary_window(app.root, QString(), 700, 600);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 10, 0, 10);
    bar->setSpacing(0);
    auto* hint = new QLabel(window);
    hint->setFont(arial(10, false, true));
    // Padding through the layout: a label's own contents margins do not survive its polishing.
    bar->addSpacing(10);
    bar->addWidget(hint);
    bar->addSpacing(10);
    bar->addStretch(1);
    auto* save = make_coloured_button(QString(), QStringLiteral("#004d00"), QStringLiteral("white"), 1, window);
    save->setFont(arial(10, true));
    bar->addWidget(save);
    bar->addSpacing(10);
    column->addLayout(bar);

    // A plain text view: it lays out only the lines on screen, where a rich one lays out the whole text, which for a
    // million notes blocks the window for minutes.
    auto* view = new QPlainTextEdit(window);
    view->setFont(typed_text_face(arial(11)));
    view->setWordWrapMode(QTextOption::WordWrap);
    view->setTabChangesFocus(true);
    add_padded(column, view, 10, 5, 5, 1);
    follow_language(window, [window, hint, save, view] {
        window->setWindowTitle(VantrelApp::tr("Exported Notes Collection"));
        hint->setText(VantrelApp::tr("Highlight and copy text below, or save to file."));
        save->setText(VantrelApp::tr("💾 Save to .txt File"));
        save->setShortcut(QKeySequence::Save); // after the text, whose mnemonic would replace it
        save->setToolTip(VantrelApp::tr("Ctrl+S"));
        view->setAccessibleName(VantrelApp::tr("Exported notes"));
    });

    QTextCharFormat normal;
    normal.setFont(arial(11));
    QTextCharFormat bold_title;
    bold_title.setFont(arial(11, true));

    // The file gets the notes as they are now, whatever is later typed into the view or changed in the store; the
    // notes whose rows' names the format cannot carry are left out, and named when the file is saved.
    const auto exported = std::make_shared<NotesExport>(app.user_notes);

    // The view is filled a slice at a time, and the export text with it: a million notes take many seconds, and the
    // window answers meanwhile. Until it is full the view takes no typing, filling it is no edit to undo, and it
    // centres on scrolling: a view that does not measures its last screen of text after every slice to size its
    // scroll bar, a tenth of the filling time.
    view->setReadOnly(true);
    view->document()->setUndoRedoEnabled(false);
    view->setCenterOnScroll(true);
    const auto fill = [view, exported, normal, bold_title](qsizetype next, const QDeadlineTimer& deadline) {
        QTextCursor cursor(view->document());
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock(); // the view lays out what a slice added once, not piece by piece
        do {
            const auto& [key, note] = exported->notes().at(next);
            cursor.insertText(export_title_line(++next, key), bold_title);
            cursor.insertText(export_note_body(note), normal);
            exported->add_next();
        } while (next < exported->notes().size() && !deadline.hasExpired());
        cursor.endEditBlock();
        return next;
    };
    const auto filled = [view] {
        view->setCenterOnScroll(false);
        view->document()->setUndoRedoEnabled(true);
        view->setReadOnly(false);
    };
    const auto make_bar = [window, bar, save] {
        auto* progress = new QProgressBar(window);
        progress->setFont(arial(10));
        progress->setFormat(VantrelApp::tr("Adding notes: %p%"));
        progress->setAccessibleName(VantrelApp::tr("Adding notes to the view"));
        // Wide enough for its text on one line, and no taller than the button, so that the view does not move.
        const QString widest = progress->format().replace(QStringLiteral("%p"), QStringLiteral("100"));
        progress->setMinimumWidth(progress->fontMetrics().horizontalAdvance(widest) +
                                  4 * progress->fontMetrics().averageCharWidth());
        progress->setMaximumHeight(save->sizeHint().height());
        auto* cell = new QHBoxLayout; // its padding goes with the bar
        cell->setContentsMargins(0, 0, 10, 0);
        cell->addWidget(progress);
        bar->insertLayout(bar->indexOf(save), cell);
        return progress;
    };
    (new SteppedWork(view, exported->notes().size(), fill, filled, make_bar))->start();
    view->moveCursor(QTextCursor::Start);

    QObject::connect(save, &QPushButton::clicked, &app, [&app, window, exported] {
        exported->add_all(); // saved before the view is full, the file still gets every note
        if (!exported->left_out().isEmpty()) {
            app.dialogs->info(window, VantrelApp::tr("Export"), notes_left_out_text(exported->left_out()));
            if (exported->left_out().size() == exported->notes().size()) // nothing to write
                return;
        }
        const QString file_name = app.dialogs->save_file_name(window, QStringLiteral("txt"), notes_file_types());
        if (file_name.isEmpty())
            return;
        QString failure;
        if (!write_export_file(file_name, exported->text(), &failure)) {
            app.dialogs->error(window, VantrelApp::tr("Export Error"),
                               VantrelApp::tr("The notes could not be saved to the file:\n") + failure);
            return;
        }
        app.last_exported_notes = exported->carried(); // these are safe now; later changes are not
        app.dialogs->info(window, VantrelApp::tr("Success"), VantrelApp::tr("Notes successfully exported to file."));
    });
    show_secondary_window(window);
}

void VantrelApp::import_notes()
{
    import_notes_from(*this, root);
}

void import_notes_from(VantrelApp& app, QWidget* owner)
{
    if (!verify_password_from(app, owner))
        return;
    const QString file_name = app.dialogs->open_file_name(owner, notes_file_types());
    if (file_name.isEmpty())
        return;
    QString text, failure;
    if (!read_import_file(file_name, &text, &failure)) {
        app.dialogs->error(owner, VantrelApp::tr("Import Error"),
                           VantrelApp::tr("An error occurred while importing notes:\n") + failure);
        return;
    }
    const NotesStore found = read_notes_import(text);
    if (found.empty()) { // nothing was imported, which is no success
        app.dialogs->error(owner, VantrelApp::tr("Import Error"), VantrelApp::tr("No notes were found in this file."));
        return;
    }
    for (const auto& [key, note] : found) {
        app.user_notes[key] = note;
        app.last_imported_notes[key] = note; // in a file already
    }
    app.dialogs->info(owner, VantrelApp::tr("Import Success"),
                      VantrelApp::tr("Your notes have been successfully imported and mapped back to the Registry."));
}

bool VantrelApp::confirm_quit()
{
    // Open editors first: a change saved there counts among the notes asked about next. One editor's question
    // runs an event loop that may delete another editor closed earlier, so each is looked at through a guard.
    QList<QPointer<QWidget>> editors;
    for (QWidget* editor : root->findChildren<QWidget*>(QStringLiteral("note_editor"), Qt::FindDirectChildrenOnly))
        editors.append(editor);
    for (const QPointer<QWidget>& editor : std::as_const(editors))
        if (editor && editor->isVisible() && !editor->close())
            return false;

    const qsizetype unexported = count_unexported_notes(user_notes, last_exported_notes, last_imported_notes);
    if (unexported == 0)
        return true;
    const QString message =
        unexported == 1
            ? VantrelApp::tr("1 note is not exported and will be lost when Vantrel closes.")
            : VantrelApp::tr("%1 notes are not exported and will be lost when Vantrel closes.").arg(unexported);
    switch (dialogs->choose(root, VantrelApp::tr("Notes Not Exported"), message,
                            {VantrelApp::tr("Export..."), VantrelApp::tr("Quit Anyway"), VantrelApp::tr("Cancel")})) {
    case 0:
        export_notes(); // the program stays open for the export
        return false;
    case 1:
        return true;
    default: // Cancel, or the box closed without an answer
        return false;
    }
}
