#pragma once

#include "data/registry_model.h"
#include "notes/recovery.h"
#include "support/app_fixture.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTreeView>

// What the notes suites share: a small database, the texts of its rows, and readers of the notes and of what the
// scripted dialogs were asked.

// Row texts of the small database below, as the registry shows them.
inline const QString LGA = QStringLiteral("\U0001F4C2 Ikeja");
inline const QString WARD = QStringLiteral("\U0001F4CD Alausa/Oregun");
inline const QString UNIT_A = QStringLiteral("\U0001F5F3\uFE0F Unit A");
inline const QString UNIT_B = QStringLiteral("\U0001F5F3\uFE0F Unit B");
inline const QString KEY_A = LGA + QStringLiteral(" > ") + WARD + QStringLiteral(" > ") + UNIT_A;
inline const QString KEY_B = LGA + QStringLiteral(" > ") + WARD + QStringLiteral(" > ") + UNIT_B;
inline const QString KEY_WARD = LGA + QStringLiteral(" > ") + WARD;

inline const QByteArray DATABASE =
    "[{\"lga_name\": \"Ikeja\", \"ward_name\": \"Alausa/Oregun\", \"pu_name\": \"Unit A\"},"
    " {\"lga_name\": \"Ikeja\", \"ward_name\": \"Alausa/Oregun\", \"pu_name\": \"Unit B\"}]";

inline const QString SAVE_QUESTION = QStringLiteral("Note Editor | Save changes to this note? | Save, Discard, Cancel");

// Each notes suite starts so: private standard folders, and a run that goes on when a test closes the main window.
inline void start_notes_suite()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

// Windows closed during a test are deleted on the next turn of the event loop: at the latest here.
inline void delete_closed_windows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A store written flat as key, note, key, note, ...
inline NotesStore make_store(const QStringList& flat)
{
    NotesStore store;
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
        store[flat[i]] = flat[i + 1];
    return store;
}

inline QStringList flat(const NotesStore& store)
{
    QStringList out;
    for (const auto& [key, note] : store)
        out << key << note;
    return out;
}

inline QString box_text(const FakeDialogs::Box& box)
{
    return box.kind + QStringLiteral(" | ") + box.title + QStringLiteral(" | ") + box.message;
}

inline QStringList boxes(const FakeDialogs& dialogs)
{
    QStringList out;
    for (const auto& box : dialogs.boxes)
        out << box_text(box);
    return out;
}

inline QStringList prompt_titles(const FakeDialogs& dialogs)
{
    QStringList out;
    for (const auto& prompt : dialogs.prompts)
        out << prompt.title;
    return out;
}

inline QStringList question_texts(const FakeDialogs& dialogs)
{
    QStringList out;
    for (const auto& q : dialogs.questions)
        out << q.title + QStringLiteral(" | ") + q.message + QStringLiteral(" | ") +
                   q.buttons.join(QStringLiteral(", "));
    return out;
}

inline QModelIndex find_row(const QAbstractItemModel* model, const QStringList& texts)
{
    QModelIndex parent;
    for (const QString& text : texts) {
        QModelIndex match;
        for (int r = 0; r < model->rowCount(parent) && !match.isValid(); ++r)
            if (model->index(r, 0, parent).data(Qt::DisplayRole).toString() == text)
                match = model->index(r, 0, parent);
        if (!match.isValid())
            return {};
        parent = match;
    }
    return parent;
}

// The registry tree with every row expanded, so that every row has a place on screen.
inline QTreeView* registry_tree(AppFixture& fx)
{
    fx.app->tree->expandAll();
    return fx.app->tree;
}

inline QModelIndex row_of(AppFixture& fx, const QStringList& texts)
{
    return find_row(registry_tree(fx)->model(), texts);
}

inline bool write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
