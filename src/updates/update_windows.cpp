#include "updates/update_windows.h"

#include "widgets/secondary_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A secondary window's column: a heading, the lines in a read-only text the keyboard and a screen reader can walk,
// and a row for the buttons under it, right-aligned.
QHBoxLayout* text_window(QWidget* window, const QString& heading, const QStringList& lines, QPlainTextEdit** text)
{
    auto* column = new QVBoxLayout(window);
    auto* title = new QLabel(heading, window);
    title->setWordWrap(true);
    column->addWidget(title);
    *text = new QPlainTextEdit(window);
    (*text)->setReadOnly(true);
    (*text)->setPlainText(lines.join(QLatin1Char('\n')));
    (*text)->setAccessibleName(heading);
    title->setBuddy(*text);
    column->addWidget(*text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    column->addLayout(buttons);
    return buttons;
}

void make_window(QWidget* window, const QString& title)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->resize(640, 480);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace

UpdatePreview::UpdatePreview(const QStringList& lines, QWidget* owner) : QWidget(owner, Qt::Window)
{
    make_window(this, tr("Data update"));
    QHBoxLayout* buttons = text_window(this, tr("This data update would change:"), lines, &m_text);
    auto* use = new QPushButton(tr("Use this update"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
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

DataWindow::DataWindow(const QStringList& lines, bool can_stop, QWidget* owner) : QWidget(owner, Qt::Window)
{
    make_window(this, tr("Data in use"));
    QHBoxLayout* buttons = text_window(this, tr("The data Vantrel uses, and where it comes from:"), lines, &m_text);
    if (can_stop) {
        auto* stop = new QPushButton(tr("Stop using this update"), this);
        buttons->addWidget(stop);
        connect(stop, &QPushButton::clicked, this, [this] {
            emit stop_requested();
            close();
        });
    }
    auto* close_button = new QPushButton(tr("Close"), this);
    buttons->addWidget(close_button);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    close_button->setFocus();
}
