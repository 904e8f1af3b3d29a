#pragma once

#include "app/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

// Answers the program's modal dialogs from queues and records every box shown.
class FakeDialogs : public Dialogs
{
public:
    struct Box
    {
        QString kind; // "info" or "error"
        QString title;
        QString message;
    };
    struct Prompt
    {
        QString title;
        QString message;
    };

    QList<Box> boxes;
    QList<Prompt> prompts;
    std::deque<std::optional<QString>> password_answers; // std::nullopt cancels
    std::deque<QString> file_answers;                    // empty cancels

    void info(QWidget*, const QString& title, const QString& message) override
    {
        boxes.append({QStringLiteral("info"), title, message});
    }
    void error(QWidget*, const QString& title, const QString& message) override
    {
        boxes.append({QStringLiteral("error"), title, message});
    }
    std::optional<QString> ask_password(QWidget*, const QString& title, const QString& message) override
    {
        prompts.append({title, message});
        if (password_answers.empty())
            return std::nullopt;
        auto answer = password_answers.front();
        password_answers.pop_front();
        return answer;
    }
    QString save_file_name(QWidget*, const QString& suffix, const QString& filters) override
    {
        last_suffix = suffix;
        last_filters = filters;
        return next_file();
    }
    QString open_file_name(QWidget*, const QString& filters) override
    {
        last_filters = filters;
        return next_file();
    }

    QString last_suffix;
    QString last_filters;

private:
    QString next_file()
    {
        if (file_answers.empty())
            return {};
        QString answer = file_answers.front();
        file_answers.pop_front();
        return answer;
    }
};
