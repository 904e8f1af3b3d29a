#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;

// The two windows of the Data menu. Each takes how to write the lines it shows, asked again when the interface's
// language changes, and says what the user asked for by a signal; what the lines say is worked out in the data
// folder (update_summary.h, data_set.h).

// Offers a checked data update: what it would change, then "Use this update" or Cancel.
class UpdatePreview : public QWidget
{
    Q_OBJECT

public:
    UpdatePreview(std::function<QStringList()> lines, QWidget* owner);
    Q_DISABLE_COPY_MOVE(UpdatePreview)

    QPlainTextEdit* text() const { return m_text; }

signals:
    // "Use this update" was pressed; the window closes after.
    void use_requested();

private:
    QPlainTextEdit* m_text;
};

// "Data in use": each data file and where it comes from, the update files not used and why, and the way back to
// the shipped data.
class DataWindow : public QWidget
{
    Q_OBJECT

public:
    // `can_stop`: an update kept in the user's folder is in use, so "Stop using this update" can set it aside.
    DataWindow(std::function<QStringList()> lines, bool can_stop, QWidget* owner);
    Q_DISABLE_COPY_MOVE(DataWindow)

    QPlainTextEdit* text() const { return m_text; }

signals:
    void stop_requested();

private:
    QPlainTextEdit* m_text;
};
