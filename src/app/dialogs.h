#pragma once

#include <QString>

#include <optional>

class QWidget;

// Every modal box, prompt and file dialog of the program goes through this seam, so tests can answer them.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void info(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& message) = 0;
    // Masked text prompt; std::nullopt when cancelled.
    virtual std::optional<QString> ask_password(QWidget* parent, const QString& title, const QString& message) = 0;
    // Empty when cancelled.
    virtual QString save_file_name(QWidget* parent, const QString& default_suffix, const QString& filters) = 0;
    virtual QString open_file_name(QWidget* parent, const QString& filters) = 0;
};

// The real, modal Qt dialogs.
class QtDialogs : public Dialogs
{
public:
    void info(QWidget* parent, const QString& title, const QString& message) override;
    void error(QWidget* parent, const QString& title, const QString& message) override;
    std::optional<QString> ask_password(QWidget* parent, const QString& title, const QString& message) override;
    QString save_file_name(QWidget* parent, const QString& default_suffix, const QString& filters) override;
    QString open_file_name(QWidget* parent, const QString& filters) override;
};
