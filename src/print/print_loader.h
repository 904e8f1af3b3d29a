#pragma once

#include "print/print_job.h"

#include <QString>

#include <memory>

// The print module as loaded: its entry point, or why it could not be loaded.
struct PrintModule
{
    MakePrintJob make = nullptr;
    QString error; // the path tried and the loader's reason, when `make` is null
};

// Loads the print module from `folder`; the library stays loaded.
PrintModule load_print_module(const QString& folder);

// The folder the program's print module is in: beside the program's folder, at the same relative path as in an
// installation (the build tree lays it out alike); VANTREL_PRINT_MODULE_DIR, when set, names another.
QString print_module_folder();

// A print job from the program's print module, which is loaded on the first call; null, with `error` set to why,
// when the module cannot be loaded.
std::unique_ptr<PrintJob> make_print_job(const QString& doc_name, const QString& file_if_no_printer, QString* error);
