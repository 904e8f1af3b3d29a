#include "app/vantrel_app.h"

#include "access/language.h"

#include "data/text_rules.h"
#include "notes/coloured_button.h"
#include "notes/notes_actions.h"
#include "notes/recovery.h"
#include "widgets/appearance.h"
#include "widgets/secondary_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>

void VantrelApp::open_settings()
{
    QWidget* window = make_secondary_window(root, tr("App Settings & Security"), 400, 380);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* heading = new QLabel(window);
    heading->setFont(arial(14, true));
    add_padded(column, heading, 0, 15, 15, 0, Qt::AlignHCenter);

    struct Action
    {
        const char* text;
        const char* name;   // for a screen reader: the words without the picture
        QString background; // empty: the toolkit's own look
        int pad_y;
        void (*run)(VantrelApp&, QWidget*);
    };
    const Action actions[] = {
        {QT_TR_NOOP("🔑 Set/Change Global Notes Password"),
         QT_TR_NOOP("Set or change the notes password"),
         {},
         5,
         &set_password_from},
        {QT_TR_NOOP("📄 Export All Notes"), QT_TR_NOOP("Export all notes"), QStringLiteral("#004d00"), 5,
         &export_notes_from},
        {QT_TR_NOOP("📥 Import Notes from File"), QT_TR_NOOP("Import notes from a file"), QStringLiteral("#004d00"), 5,
         &import_notes_from},
        {QT_TR_NOOP("🔓 Disable Forgotten Password (Recovery)"), QT_TR_NOOP("Remove a forgotten password (recovery)"),
         QStringLiteral("#8b0000"), 15, &recover_password_from},
    };
    QList<QPushButton*> buttons;
    for (const Action& action : actions) {
        QPushButton* button = nullptr;
        if (action.background.isEmpty()) {
            button = new QPushButton(window);
            button->setFixedHeight(button->sizeHint().height() + 2 * 5);
        } else {
            button = make_coloured_button(QString(), action.background, QStringLiteral("white"), 5, window);
        }
        // Their prompts and boxes stay in front of this window.
        connect(button, &QPushButton::clicked, this, [this, window, run = action.run] { run(*this, window); });
        add_padded(column, button, 0, action.pad_y, action.pad_y, 0, Qt::AlignHCenter);
        buttons << button;
    }

    // The interface language, applied at once; notes and everything typed stay as they are.
    auto* language_row = new QHBoxLayout;
    language_row->setContentsMargins(10, 5, 10, 10);
    auto* language_label = new QLabel(window);
    auto* language = new QComboBox(window);
    language->setObjectName(QStringLiteral("language_choice"));
    for (const InterfaceLanguage& entry : interface_languages())
        language->addItem(entry.name, entry.code);
    language->setCurrentIndex(std::max(0, int(language->findData(current_language()))));
    language_label->setBuddy(language);
    language_row->addStretch(1);
    language_row->addWidget(language_label);
    language_row->addWidget(language);
    language_row->addStretch(1);
    column->addStretch(1);
    column->addLayout(language_row);
    connect(language, &QComboBox::activated, this,
            [language](int index) { use_language(language->itemData(index).toString()); });

    follow_language(window, [window, heading, buttons, actions, language_label, language] {
        window->setWindowTitle(tr("App Settings & Security"));
        heading->setText(tr("Notes Security Hub"));
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            buttons[i]->setText(tr(actions[i].text));
            buttons[i]->setAccessibleName(tr(actions[i].name));
            // 35 characters wide; another language may need more room for its words.
            const int width = char_width(buttons[i], 35);
            buttons[i]->setFixedWidth(
                current_language() == QLatin1String("en") ? width : std::max(width, buttons[i]->sizeHint().width()));
        }
        language_label->setText(tr("&Language:"));
        language->setAccessibleName(tr("Interface language"));
    });
    show_secondary_window(window);
}

void VantrelApp::set_password()
{
    set_password_from(*this, root);
}

void set_password_from(VantrelApp& app, QWidget* owner)
{
    // Without the installation's key no recovery sequence can be made, and a password without one could never be
    // removed once forgotten.
    if (app.SECRET_CIPHER_KEY.isEmpty()) {
        app.dialogs->error(owner, VantrelApp::tr("Security"),
                           VantrelApp::tr("No recovery key is configured for this installation, so a notes password "
                                          "cannot be set."));
        return;
    }
    if (!app.global_password.isEmpty() && !verify_password_from(app, owner))
        return;
    const std::optional<QString> answer =
        app.dialogs->ask_password(owner, VantrelApp::tr("Set Password"),
                                  VantrelApp::tr("Enter new global password:\n\nRULES:\n- Maximum 6 characters\n"
                                                 "- Only numbers and letters (no symbols or spaces)"));
    if (!answer)
        return;
    if (answer->isEmpty()) {
        app.global_password.clear();
        app.locker_encrypted_sequence.clear();
        app.dialogs->info(owner, VantrelApp::tr("Security"), VantrelApp::tr("Global password removed."));
        return;
    }
    if (!is_valid_password(*answer)) {
        app.dialogs->error(
            owner, VantrelApp::tr("Invalid Password"),
            VantrelApp::tr("Password MUST be 1 to 6 characters long and contain ONLY letters and numbers."));
        return;
    }
    app.global_password = *answer;
    app.locker_encrypted_sequence =
        make_recovery_sequence(app.global_password, generate_device_id(), app.SECRET_CIPHER_KEY);
    app.dialogs->info(owner, VantrelApp::tr("Security"),
                      VantrelApp::tr("Password successfully updated and securely locked to this device's hardware "
                                     "signature."));
}

void VantrelApp::recover_password()
{
    recover_password_from(*this, root);
}

void recover_password_from(VantrelApp& app, QWidget* owner)
{
    if (app.locker_encrypted_sequence.isEmpty()) {
        app.dialogs->info(owner, VantrelApp::tr("Recovery"),
                          VantrelApp::tr("There is no password currently active on this device."));
        return;
    }
    QWidget* window = make_secondary_window(app.root, QString(), 500, 350);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* step_one = new QLabel(window);
    step_one->setFont(arial(10, true));
    add_padded(column, step_one, 0, 15, 5, 0, Qt::AlignHCenter);

    auto* sequence_view = new QPlainTextEdit(window);
    sequence_view->setFont(app_font(QStringLiteral("Courier"), 10));
    sequence_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    sequence_view->setWordWrapMode(QTextOption::WrapAnywhere);
    sequence_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sequence_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sequence_view->setPlainText(app.locker_encrypted_sequence);
    sequence_view->setReadOnly(true);
    sequence_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const int frame = 2 * (sequence_view->frameWidth() + int(sequence_view->document()->documentMargin()));
    sequence_view->setFixedSize(char_width(sequence_view, 50) + frame,
                                sequence_view->fontMetrics().lineSpacing() * 4 + frame);
    add_padded(column, sequence_view, 0, 5, 5, 0, Qt::AlignHCenter);

    auto* step_two = new QLabel(window);
    step_two->setFont(arial(10, true));
    add_padded(column, step_two, 0, 20, 5, 0, Qt::AlignHCenter);

    auto* unlock_entry = new QLineEdit(window);
    unlock_entry->setFont(arial(12));
    unlock_entry->setAlignment(Qt::AlignCenter);
    unlock_entry->setFixedWidth(char_width(unlock_entry, 30));
    add_padded(column, unlock_entry, 0, 5, 5, 0, Qt::AlignHCenter);

    auto* remover = make_coloured_button(QString(), QStringLiteral("#8b0000"), QStringLiteral("white"), 1, window);
    remover->setFont(arial(10, true));
    add_padded(column, remover, 0, 20, 20, 0, Qt::AlignHCenter);
    follow_language(window, [window, step_one, sequence_view, step_two, unlock_entry, remover] {
        window->setWindowTitle(VantrelApp::tr("Password Recovery Center"));
        step_one->setText(VantrelApp::tr("1. Copy and send this Encrypted Sequence to the Publishers:"));
        sequence_view->setAccessibleName(VantrelApp::tr("Encrypted sequence"));
        step_two->setText(VantrelApp::tr("2. Enter the Decrypted Global Unlock Code received from Publishers:"));
        unlock_entry->setAccessibleName(VantrelApp::tr("Unlock code"));
        remover->setText(VantrelApp::tr("Execute Universal Password Remover"));
    });
    column->addStretch(1);
    unlock_entry->setFocus(); // the one thing to type here

    // The code is checked against the password current at the press, not the one the window was opened for.
    QObject::connect(remover, &QPushButton::clicked, &app, [&app, window, unlock_entry] {
        if (trim_white_space(unlock_entry->text()) != QStringLiteral("UNLOCK-") + app.global_password) {
            app.dialogs->error(window, VantrelApp::tr("Access Denied"), VantrelApp::tr("Invalid Global Unlock Code."));
            return;
        }
        app.global_password.clear();
        app.locker_encrypted_sequence.clear();
        app.dialogs->info(
            window, VantrelApp::tr("Global Unlock Success"),
            VantrelApp::tr("Security Override Accepted. The Notes Password has been universally disabled."));
        window->close();
    });
    show_secondary_window(window);
}
