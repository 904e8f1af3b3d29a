#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;
class PrintJob;

// Every modal box, prompt and file dialog of the program goes through this seam, so tests can answer them.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void info(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& message) = 0;
    // Masked text prompt; std::nullopt when cancelled.
    virtual std::optional<QString> ask_password(QWidget* parent, const QString& title, const QString& message) = 0;
    // Empty when cancelled. `suggested_path`, when given, is the folder the dialog opens in and the name it offers.
    virtual QString save_file_name(QWidget* parent, const QString& default_suffix, const QString& filters,
                                   const QString& suggested_path = {}) = 0;
    // Where to save, and which of several file types of one suffix the user picked (the card's paper sizes).
    struct SaveTarget
    {
        QString path;  // empty when cancelled
        int type = -1; // the index in `types` of the one picked; -1 when cancelled
    };
    // Like save_file_name with `types` as its filters, each a filter of its own. A Dialogs that cannot tell which
    // was picked answers with the first.
    virtual SaveTarget save_file_of_type(QWidget* parent, const QString& default_suffix, const QStringList& types,
                                         const QString& suggested_path = {});
    virtual QString open_file_name(QWidget* parent, const QString& filters) = 0;
    // A question with buttons: the index of the pressed one, -1 when the box was closed without one.
    virtual int choose(QWidget* parent, const QString& title, const QString& message, const QStringList& buttons) = 0;
    // Where and how to print `job`: the print dialog sets its printer. False cancels.
    virtual bool ask_printer(QWidget* parent, PrintJob& job) = 0;
};

// The real, modal Qt dialogs.
class QtDialogs : public Dialogs
{
public:
    void info(QWidget* parent, const QString& title, const QString& message) override;
    void error(QWidget* parent, const QString& title, const QString& message) override;
    std::optional<QString> ask_password(QWidget* parent, const QString& title, const QString& message) override;
    QString save_file_name(QWidget* parent, const QString& default_suffix, const QString& filters,
                           const QString& suggested_path = {}) override;
    SaveTarget save_file_of_type(QWidget* parent, const QString& default_suffix, const QStringList& types,
                                 const QString& suggested_path = {}) override;
    QString open_file_name(QWidget* parent, const QString& filters) override;
    int choose(QWidget* parent, const QString& title, const QString& message, const QStringList& buttons) override;
    bool ask_printer(QWidget* parent, PrintJob& job) override;
};

// The dialogs QtDialogs runs, built but not yet shown.

// A message box wide enough for its whole title. With `buttons` empty it has the single button OK; otherwise one
// button per text, in order, and closing it presses none (see chosen_button).
enum class BoxKind { Info, Error, Question };
std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, BoxKind kind, const QString& title,
                                              const QString& message, const QStringList& buttons = {});
// Index into the box's `buttons` of the one pressed, or -1 when the box was closed without one.
int chosen_button(const QMessageBox& box);
// The masked password prompt, wide enough for its whole title.
std::unique_ptr<QInputDialog> make_password_prompt(QWidget* parent, const QString& title, const QString& message);
// A file dialog for saving (with `default_suffix`) or opening, starting in the user's documents folder.
std::unique_ptr<QFileDialog> make_file_dialog(QWidget* parent, bool save, const QString& default_suffix,
                                              const QString& filters);
// The user's documents folder, where their files are opened and saved first; the home folder when it has none.
QString documents_folder();
// The path offered for saving a document titled `title`: in the documents folder, named after the title with '.'
// and `suffix` added, each character a file name cannot hold ("/" of a unit's code among them) made "-".
QString suggested_file_path(const QString& title, const QString& suffix);

// The width a window needs to show `title` whole in its title bar, with the bar's icon and buttons beside it.
int title_bar_width(const QString& title);
