#pragma once

#include "print/print_job.h"

#include <QString>

#include <memory>

// Loads the print module from `folder` (the library stays loaded): its entry point, or null with why in *error, in
// the interface's language and naming the file. A failure is logged under vantrel.print (data/log.h) with the
// system's own words, which the voter is not shown.
[[nodiscard]] MakePrintJob load_print_module(const QString& folder, QString* error = nullptr);

// The folder the program's print module is in: beside the program's folder, at the same relative path as in an
// installation (the build tree lays it out alike); VANTREL_PRINT_MODULE_DIR, when set, names another.
QString print_module_folder();

// A print job from the program's print module, which is loaded on the first call; null, with why in *error, when
// the module cannot be loaded (see load_print_module).
[[nodiscard]] std::unique_ptr<PrintJob> make_print_job(const QString& doc_name, const QString& file_if_no_printer,
                                                       QString* error = nullptr);
