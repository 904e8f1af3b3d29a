#pragma once

class QWidget;
class VantrelApp;

// The notes operations as started from a window of their own (the settings window): their prompts, boxes and file
// dialogs open in front of `owner`, so that this window stays above the main window while they are answered.
// VantrelApp's operations of the same names run these in front of the main window.
bool verify_password_from(VantrelApp& app, QWidget* owner);
void export_notes_from(VantrelApp& app, QWidget* owner);
void import_notes_from(VantrelApp& app, QWidget* owner);
void set_password_from(VantrelApp& app, QWidget* owner);
void recover_password_from(VantrelApp& app, QWidget* owner);
