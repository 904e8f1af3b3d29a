#include "updates/update_windows.h"

#include "access/language.h"
#include "widgets/secondary_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A secondary window's column: a heading, the lines in a read-only text the keyboard and a screen reader can walk,
// and a row for the buttons under it, right-aligned. The title, heading and lines are written now and again after
// each change of language. Esc closes the window, which is destroyed when closed.
QHBoxLayout* text_window(QWidget* window, std::function<QString()> title, std::function<QString()> heading,
                         std::function<QStringList()> lines, QPlainTextEdit** text)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(640, 480);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);

    auto* column = new QVBoxLayout(window);
    auto* label = new QLabel(window);
    label->setWordWrap(true);
    column->addWidget(label);
    auto* shown = new QPlainTextEdit(window);
    shown->setReadOnly(true);
    label->setBuddy(shown);
    column->addWidget(shown, 1);
    *text = shown;
    follow_language(window, [window, label, shown, title, heading, lines] {
        window->setWindowTitle(title());
        label->setText(heading());
        shown->setPlainText(lines().join(QLatin1Char('\n')));
        shown->setAccessibleName(label->text());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    column->addLayout(buttons);
    return buttons;
}

} // namespace

UpdatePreview::UpdatePreview(std::function<QStringList()> lines, QWidget* owner) : QWidget(owner, Qt::Window)
{
    QHBoxLayout* buttons = text_window(
        this, [] { return tr("Data update"); }, [] { return tr("This data update would change:"); }, std::move(lines),
        &m_text);
    auto* use = new QPushButton(this);
    auto* cancel = new QPushButton(this);
    follow_language(this, [use, cancel] {
        use->setText(tr("Use this update"));
        cancel->setText(tr("Cancel"));
    });
    buttons->addWidget(use);
    buttons->addWidget(cancel);
    connect(use, &QPushButton::clicked, this, [this] {
        emit use_requested();
        close();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // The safe choice is the one Enter takes first.
    cancel->setFocus();
}

DataWindow::DataWindow(std::function<QStringList()> lines, bool can_stop, QWidget* owner) : QWidget(owner, Qt::Window)
{
    QHBoxLayout* buttons = text_window(
        this, [] { return tr("Data in use"); }, [] { return tr("The data Vantrel uses, and where it comes from:"); },
        std::move(lines), &m_text);
    if (can_stop) {
        auto* stop = new QPushButton(this);
        follow_language(stop, [stop] { stop->setText(tr("Stop using this update")); });
        buttons->addWidget(stop);
        connect(stop, &QPushButton::clicked, this, [this] {
            emit stop_requested();
            close();
        });
    }
    auto* close_button = new QPushButton(this);
    follow_language(close_button, [close_button] { close_button->setText(tr("Close")); });
    buttons->addWidget(close_button);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    close_button->setFocus();
}
