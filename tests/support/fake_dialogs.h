#pragma once

#include "print/print_job.h"
#include "widgets/dialogs.h"

#include <QEventLoop>
#include <QList>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <optional>

// Answers the program's modal dialogs from queues and records every box shown. Like a real modal dialog, each
// answer comes out of a nested event loop: what is pending runs before it, the deferred deletions that Qt delivers in
// a nested loop included, so code that has an object deleted while its own handler is still on the stack (under the
// dialog) shows the fault here too.
class FakeDialogs : public Dialogs
{
public:
    struct Box
    {
        QString kind; // "info" or "error"
        QString title;
        QString message;
        QPointer<QWidget> parent = {};
    };
    struct Prompt
    {
        QString title;
        QString message;
        QPointer<QWidget> parent = {};
    };
    struct PrinterPrompt
    {
        QString doc_name;
        QString offered_file; // the file the job prints to before it is answered; empty for a printer
        QPointer<QWidget> parent = {};
    };
    struct Question
    {
        QString title;
        QString message;
        QStringList buttons;
        QPointer<QWidget> parent = {};
    };

    QList<Box> boxes;
    QList<Prompt> prompts;
    QList<Question> questions;
    QList<PrinterPrompt> printer_prompts;
    std::deque<std::optional<QString>> password_answers; // std::nullopt cancels
    std::deque<QString> file_answers;                    // empty cancels
    std::deque<int> file_type_answers;                   // the type picked with the next file; the first when none
    std::deque<int> choices;                             // a button's index; -1 (also when empty) closes the box
    std::deque<QString> print_files;                     // the PDF file to print to; empty (also when none) cancels
    std::deque<QPageSize::PageSizeId> print_papers;      // the paper chosen with the next file; the job's when none
    QList<QPointer<QWidget>> file_dialog_parents;

    void info(QWidget* parent, const QString& title, const QString& message) override
    {
        boxes.append({QStringLiteral("info"), title, message, parent});
        run_nested_loop();
    }
    void error(QWidget* parent, const QString& title, const QString& message) override
    {
        boxes.append({QStringLiteral("error"), title, message, parent});
        run_nested_loop();
    }
    std::optional<QString> ask_password(QWidget* parent, const QString& title, const QString& message) override
    {
        prompts.append({title, message, parent});
        run_nested_loop();
        if (password_answers.empty())
            return std::nullopt;
        auto answer = password_answers.front();
        password_answers.pop_front();
        return answer;
    }
    QString save_file_name(QWidget* parent, const QString& suffix, const QString& filters,
                           const QString& suggested_path = {}) override
    {
        file_dialog_parents.append(parent);
        last_suffix = suffix;
        last_filters = filters;
        last_suggested_path = suggested_path;
        run_nested_loop();
        return next_file();
    }
    SaveTarget save_file_of_type(QWidget* parent, const QString& suffix, const QStringList& types,
                                 const QString& suggested_path = {}) override
    {
        last_types = types;
        QString path = save_file_name(parent, suffix, types.join(u";;"), suggested_path);
        int type = 0;
        if (!file_type_answers.empty()) {
            type = file_type_answers.front();
            file_type_answers.pop_front();
        }
        if (path.isEmpty())
            return {};
        return {std::move(path), type};
    }
    QString open_file_name(QWidget* parent, const QString& filters) override
    {
        file_dialog_parents.append(parent);
        last_filters = filters;
        run_nested_loop();
        return next_file();
    }
    int choose(QWidget* parent, const QString& title, const QString& message, const QStringList& buttons) override
    {
        questions.append({title, message, buttons, parent});
        run_nested_loop();
        if (choices.empty())
            return -1;
        const int answer = choices.front();
        choices.pop_front();
        return answer;
    }
    bool ask_printer(QWidget* parent, PrintJob& job) override
    {
        printer_prompts.append({job.doc_name(), job.output_file(), parent});
        run_nested_loop();
        if (print_files.empty())
            return false;
        const QString file = print_files.front();
        print_files.pop_front();
        std::optional<QPageSize::PageSizeId> paper;
        if (!print_papers.empty()) {
            paper = print_papers.front();
            print_papers.pop_front();
        }
        if (file.isEmpty())
            return false;
        job.print_to_file(file);
        if (paper)
            job.device().setPageSize(QPageSize(*paper));
        return true;
    }

    QString last_suffix;
    QString last_filters;
    QStringList last_types; // the file types the last save_file_of_type offered
    QString last_suggested_path;

    // One pass of a nested event loop, as QDialog::exec() runs until it is answered.
    static void run_nested_loop()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit); // queued after everything already pending
        loop.exec();
    }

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
