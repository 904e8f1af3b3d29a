#include "app/vantrel_app.h"

#include "app/appearance.h"
#include "data/text_rules.h"
#include "notes/notes_format.h"
#include "notes/notes_windows.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

namespace {

const QString NOTES_FILE_TYPES = QStringLiteral("Text Documents (*.txt);;All Files (*.*)");

#ifdef Q_OS_WIN
const QString NATIVE_LINE_END = QStringLiteral("\r\n");
#else
const QString NATIVE_LINE_END = QStringLiteral("\n");
#endif

// Writes `text` as UTF-8 with native line endings. The file only replaces an earlier one once it has been written
// completely. Returns the reason for a failure, or an empty text.
QString write_export_file(const QString& file_name, const QString& text)
{
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString native = text;
    if (NATIVE_LINE_END != QLatin1String("\n"))
        native.replace(u'\n', NATIVE_LINE_END);
    const QByteArray bytes = native.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

// The whole file decoded as UTF-8 into `text`; a byte-order mark is kept as a character. Returns the reason for a
// failure, or an empty text.
QString read_import_file(const QString& file_name, QString* text)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return QStringLiteral("The file is not UTF-8 text.");
    *text = std::move(decoded);
    return {};
}

} // namespace

bool VantrelApp::verify_password()
{
    if (global_password.isEmpty())
        return true;
    const std::optional<QString> answer = dialogs->ask_password(root, QStringLiteral("Password Required"),
                                                                QStringLiteral("Enter global notes password:"));
    if (!answer)
        return false;
    if (*answer == global_password)
        return true;
    dialogs->error(root, QStringLiteral("Access Denied"), QStringLiteral("Incorrect password."));
    return false;
}

void VantrelApp::on_mouse_down(QMouseEvent* event)
{
    if (!tree)
        return;
    const QModelIndex index = tree->indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // A stored timer that has already fired is no longer needed; one still running is left to fire on schedule
    // and removes itself then.
    if (_long_press_timer && !_long_press_timer->isActive())
        _long_press_timer->deleteLater();

    const QPersistentModelIndex row(index.siblingAtColumn(0));
    const QPoint press = event->globalPosition().toPoint();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(600);
    connect(timer, &QTimer::timeout, this, [this, timer, row, press] {
        trigger_note_menu(row, press.x(), press.y());
        if (_long_press_timer != timer)
            timer->deleteLater();
    });
    _long_press_timer = timer;
    timer->start();
}

void VantrelApp::on_mouse_up(QMouseEvent*)
{
    if (!_long_press_timer)
        return;
    _long_press_timer->stop();
    _long_press_timer->deleteLater();
    _long_press_timer = nullptr;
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
    connect(menu->addAction(QStringLiteral("📝 Add/Edit Note")), &QAction::triggered, this,
            [this, row] { open_note_editor(row); });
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

    QWidget* window = make_secondary_window(root, QStringLiteral("Note Editor"), 500, 400);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* path_label = new QLabel(key, window);
    path_label->setFont(app_font(QStringLiteral("Arial"), 10, true));
    path_label->setStyleSheet(QStringLiteral("QLabel { color: #004d00; }"));
    path_label->setTextFormat(Qt::PlainText);
    path_label->setWordWrap(true);
    path_label->setAlignment(Qt::AlignHCenter);
    add_padded(column, path_label, 0, 10, 10);

    auto* text_area = new QPlainTextEdit(window);
    text_area->setFont(app_font(QStringLiteral("Arial"), 11));
    text_area->setWordWrapMode(QTextOption::WordWrap);
    text_area->setPlainText(note ? *note : QString());
    text_area->setMinimumHeight(text_area->fontMetrics().lineSpacing() * 4);
    // Tab leaves the text for the button, so the keyboard is never caught in it.
    text_area->setTabChangesFocus(true);
    add_padded(column, text_area, 10, 5, 5, 1);

    auto* save = make_coloured_button(QStringLiteral("💾 Save Note"), QStringLiteral("#004d00"), QStringLiteral("white"),
                                      1, window);
    save->setFont(app_font(QStringLiteral("Arial"), 10, true));
    save->setShortcut(QKeySequence::Save);
    save->setToolTip(QStringLiteral("Ctrl+S"));
    add_padded(column, save, 0, 10, 10, 0, Qt::AlignHCenter);

    connect(save, &QPushButton::clicked, window, [this, window, text_area, key] {
        const QString text = trim_white_space(text_area->toPlainText());
        if (!text.isEmpty())
            user_notes[key] = text;
        else
            user_notes.remove(key);
        window->close();
        dialogs->info(root, QStringLiteral("Saved"), QStringLiteral("Note saved successfully."));
    });
    show_secondary_window(window);
    text_area->setFocus(); // ready for typing
}

void VantrelApp::export_notes()
{
    if (user_notes.empty()) {
        dialogs->info(root, QStringLiteral("Export"), QStringLiteral("You have no notes to export."));
        return;
    }
    if (!verify_password())
        return;

    QWidget* window = make_secondary_window(root, QStringLiteral("Exported Notes Collection"), 700, 600);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 10, 0, 10);
    bar->setSpacing(0);
    auto* hint = new QLabel(QStringLiteral("Highlight and copy text below, or save to file."), window);
    hint->setFont(app_font(QStringLiteral("Arial"), 10, false, true));
    // Padding through the layout: a label's own contents margins do not survive its polishing.
    bar->addSpacing(10);
    bar->addWidget(hint);
    bar->addSpacing(10);
    bar->addStretch(1);
    auto* save = make_coloured_button(QStringLiteral("💾 Save to .txt File"), QStringLiteral("#004d00"),
                                      QStringLiteral("white"), 1, window);
    save->setFont(app_font(QStringLiteral("Arial"), 10, true));
    save->setShortcut(QKeySequence::Save);
    save->setToolTip(QStringLiteral("Ctrl+S"));
    bar->addWidget(save);
    bar->addSpacing(10);
    column->addLayout(bar);

    auto* view = new QTextEdit(window);
    view->setFont(app_font(QStringLiteral("Arial"), 11));
    view->setWordWrapMode(QTextOption::WordWrap);
    view->setAcceptRichText(false);
    view->setTabChangesFocus(true);
    add_padded(column, view, 10, 5, 5, 1);

    QTextCharFormat normal;
    normal.setFont(app_font(QStringLiteral("Arial"), 11));
    QTextCharFormat bold_title;
    bold_title.setFont(app_font(QStringLiteral("Arial"), 11, true));

    QTextCursor cursor(view->document());
    int number = 0;
    for (const auto& [key, note] : user_notes) {
        cursor.insertText(QString::number(++number) + QStringLiteral(". ") + key + u'\n', bold_title);
        cursor.insertText(note + QStringLiteral("\n\n"), normal);
    }
    view->moveCursor(QTextCursor::Start);

    // The file gets the notes as they are now, whatever is later typed into the view or changed in the store.
    const QString export_text = format_notes_export(user_notes);
    connect(save, &QPushButton::clicked, window, [this, window, export_text] {
        const QString file_name = dialogs->save_file_name(window, QStringLiteral("txt"), NOTES_FILE_TYPES);
        if (file_name.isEmpty())
            return;
        const QString failure = write_export_file(file_name, export_text);
        if (!failure.isEmpty()) {
            dialogs->error(window, QStringLiteral("Export Error"),
                           QStringLiteral("The notes could not be saved to the file:\n") + failure);
            return;
        }
        dialogs->info(window, QStringLiteral("Success"), QStringLiteral("Notes successfully exported to file."));
    });
    show_secondary_window(window);
}

void VantrelApp::import_notes()
{
    if (!verify_password())
        return;
    const QString file_name = dialogs->open_file_name(root, NOTES_FILE_TYPES);
    if (file_name.isEmpty())
        return;
    QString text;
    const QString failure = read_import_file(file_name, &text);
    if (!failure.isEmpty()) {
        dialogs->error(root, QStringLiteral("Import Error"),
                       QStringLiteral("An error occurred while importing notes:\n") + failure);
        return;
    }
    merge_notes_import(user_notes, text);
    dialogs->info(root, QStringLiteral("Import Success"),
                  QStringLiteral("Your notes have been successfully imported and mapped back to the Registry."));
}
