#include "app/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

void QtDialogs::info(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox::information(parent, title, message);
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox::critical(parent, title, message);
}

std::optional<QString> QtDialogs::ask_password(QWidget* parent, const QString& title, const QString& message)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(message);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    // Every typed character shows as "*", whatever the platform style's own mask character.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtDialogs::save_file_name(QWidget* parent, const QString& default_suffix, const QString& filters)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filters);
    dialog.setDefaultSuffix(default_suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::open_file_name(QWidget* parent, const QString& filters)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filters);
}
