#include "widgets/dialogs.h"

#include "print/print_job.h"
#include "widgets/window_placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Closing a question box "presses" this hidden button, so that closing it is told apart from every real button.
const char* const CLOSED_BUTTON = "vantrel_closed_without_answer";

// A box's text in a scroll area, asking for the room the box has for it on the screen.
class TextScroller : public QScrollArea
{
public:
    TextScroller(const QSize& size, QWidget* parent) : QScrollArea(parent), m_size(size) {}
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// A message box too large for the screen's available area (a long text in very large letters) scrolls its text.
class ScreenFittedMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // fixes the box's size from its text, then places it
        fit_to_screen();
    }

    bool event(QEvent* event) override
    {
        const bool done = QMessageBox::event(event); // a new layout: the box fixes its size again
        if (event->type() == QEvent::LayoutRequest && isVisible())
            fit_to_screen();
        return done;
    }

private:
    void fit_to_screen()
    {
        const QRect available = available_area(this);
        if (available.isEmpty())
            return;
        const QMargins frame = expected_frame(this);
        const QSize room = (available - frame).size();
        const QSize over(std::max(0, width() - room.width()), std::max(0, height() - room.height()));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (m_scrolled && text)
            text->setWordWrap(true); // the box unwraps its text to measure it again
        if (!m_scrolled && !over.isNull() && grid && text) {
            m_scrolled = true;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
            grid->removeWidget(text);
            auto* scroller = new TextScroller(text->size() - over, this);
            scroller->setFrameShape(QFrame::NoFrame);
            scroller->setWidgetResizable(true);
            scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            text->setWordWrap(true);
            scroller->setWidget(text);
            grid->addWidget(scroller, row, column, rows, columns);
            scroller->show();
        }
        if (width() > room.width() || height() > room.height())
            setFixedSize(size().boundedTo(room));
        if (const QRect fitted = fit_within(geometry(), available, frame); fitted != geometry())
            setGeometry(fitted);
    }

    bool m_scrolled = false;
};

} // namespace

int title_bar_width(const QString& title)
{
    // Window managers draw titles in a font of their own, often bold and a little larger than the application's;
    // the bold application font one point up stands in for it. Beside the title sit the window's icon and its
    // three buttons, about 32 pixels each, and the bar's margins.
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 32 + 2 * 16;
}

std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, BoxKind kind, const QString& title,
                                              const QString& message, const QStringList& buttons)
{
    const QMessageBox::Icon icon = kind == BoxKind::Error      ? QMessageBox::Critical
                                   : kind == BoxKind::Question ? QMessageBox::Question
                                                               : QMessageBox::Information;
    std::unique_ptr<QMessageBox> box =
        std::make_unique<ScreenFittedMessageBox>(icon, title, message, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    if (buttons.isEmpty()) {
        box->setStandardButtons(QMessageBox::Ok);
    } else {
        for (const QString& text : buttons)
            box->addButton(text, QMessageBox::ActionRole);
        QAbstractButton* closed = box->addButton(QMessageBox::Cancel);
        closed->setObjectName(QLatin1String(CLOSED_BUTTON));
        closed->hide();
        box->setEscapeButton(closed);
    }
    // A message box fixes its own size from its contents, ignoring a minimum width; a spacer across the bottom of
    // its grid widens the contents themselves.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(title_bar_width(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

int chosen_button(const QMessageBox& box)
{
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked || clicked->objectName() == QLatin1String(CLOSED_BUTTON))
        return -1;
    qsizetype index = 0;
    for (QAbstractButton* button : box.buttons()) {
        if (button->objectName() == QLatin1String(CLOSED_BUTTON))
            continue;
        if (button == clicked)
            return int(index);
        ++index;
    }
    return -1;
}

std::unique_ptr<QInputDialog> make_password_prompt(QWidget* parent, const QString& title, const QString& message)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(message);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextEchoMode(QLineEdit::Password);
    if (auto* field = dialog->findChild<QLineEdit*>()) {
        // Every typed character shows as "*", whatever the platform style's own mask character.
        field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        // The dialog's layout fixes the dialog's own minimum size from its contents, so the field carries the
        // width that the title needs.
        const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
        field->setMinimumWidth(title_bar_width(title) - margins.left() - margins.right());
    }
    keep_within_screen(dialog.get());
    return dialog;
}

std::unique_ptr<QFileDialog> make_file_dialog(QWidget* parent, bool save, const QString& default_suffix,
                                              const QString& filters)
{
    // Notes files are the user's documents, not the program's: start where those are kept.
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), documents_folder(), filters);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog->setDefaultSuffix(default_suffix);
    keep_within_screen(dialog.get());
    return dialog;
}

void QtDialogs::info(QWidget* parent, const QString& title, const QString& message)
{
    make_message_box(parent, BoxKind::Info, title, message)->exec();
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& message)
{
    make_message_box(parent, BoxKind::Error, title, message)->exec();
}

std::optional<QString> QtDialogs::ask_password(QWidget* parent, const QString& title, const QString& message)
{
    const auto dialog = make_password_prompt(parent, title, message);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

QString documents_folder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

QString suggested_file_path(const QString& title, const QString& suffix)
{
    QString name = title;
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
            c == u'|' || c.category() == QChar::Other_Control)
            c = u'-';
    return QDir(documents_folder()).filePath(name + u'.' + suffix);
}

Dialogs::SaveTarget Dialogs::save_file_of_type(QWidget* parent, const QString& default_suffix, const QStringList& types,
                                               const QString& suggested_path)
{
    QString path = save_file_name(parent, default_suffix, types.join(u";;"), suggested_path);
    const int type = path.isEmpty() ? -1 : 0;
    return {std::move(path), type};
}

namespace {

// The save dialog over `filters` ("A (*.x);;B (*.y)"); the path chosen, empty when cancelled, and the filter it was
// chosen under.
QString ask_save_path(QWidget* parent, const QString& default_suffix, const QString& filters,
                      const QString& suggested_path, QString* chosen_filter)
{
    const auto dialog = make_file_dialog(parent, true, default_suffix, filters);
    if (!suggested_path.isEmpty()) {
        const QFileInfo suggested(suggested_path);
        dialog->setDirectory(suggested.absolutePath());
        dialog->selectFile(suggested.fileName());
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    if (chosen_filter)
        *chosen_filter = dialog->selectedNameFilter();
    return dialog->selectedFiles().constFirst();
}

} // namespace

QString QtDialogs::save_file_name(QWidget* parent, const QString& default_suffix, const QString& filters,
                                  const QString& suggested_path)
{
    return ask_save_path(parent, default_suffix, filters, suggested_path, nullptr);
}

Dialogs::SaveTarget QtDialogs::save_file_of_type(QWidget* parent, const QString& default_suffix,
                                                 const QStringList& types, const QString& suggested_path)
{
    QString filter;
    QString path = ask_save_path(parent, default_suffix, types.join(u";;"), suggested_path, &filter);
    if (path.isEmpty())
        return {};
    return {std::move(path), int(std::max<qsizetype>(0, types.indexOf(filter)))};
}

QString QtDialogs::open_file_name(QWidget* parent, const QString& filters)
{
    const auto dialog = make_file_dialog(parent, false, QString(), filters);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

int QtDialogs::choose(QWidget* parent, const QString& title, const QString& message, const QStringList& buttons)
{
    const auto box = make_message_box(parent, BoxKind::Question, title, message, buttons);
    box->exec();
    return chosen_button(*box);
}

bool QtDialogs::ask_printer(QWidget* parent, PrintJob& job)
{
    // The print module's own dialog: Qt's print support is loaded with it.
    return job.ask(parent);
}
