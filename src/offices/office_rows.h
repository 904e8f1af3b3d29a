#pragma once

#include <QString>

class QWidget;
class VantrelApp;

// The property of an office's row frame that holds the role's `Office` text, set where the tab builds the row.
inline constexpr char OFFICE_ROW_PROPERTY[] = "office";

// Reaching one office's row of the offices tab from elsewhere (the representatives beside the registry tree).

// The row of an office in its category's table, built or not yet; nullptr when the table has no such office.
QWidget* office_row(VantrelApp& app, int category, const QString& office, bool build = false);

// Brings the offices tab forward on the category, scrolls the office's row into view and highlights it until the
// next one is. False when the category has no row of that office: the category is shown all the same.
bool show_office_row(VantrelApp& app, int category, const QString& office);

// The highlighted row, or nullptr.
QWidget* highlighted_office_row(const VantrelApp& app);
