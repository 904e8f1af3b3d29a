/*
 * Opens the print library at run time, looks up its factory function by name, keeps the pointer
 * for later calls and wraps each job it makes in a unique_ptr.
 */
#include "print/print_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

PrintModule load_print_module(const QString& folder)
{
    // Destroying this local QLibrary does not unload the library, so the resolved pointer stays
    // valid after the return.
    QLibrary library(QDir(folder).filePath(QStringLiteral("vantrel_print")));
    if (!library.load())
        return {nullptr, library.errorString()};
    // The cast is unchecked: MakePrintJob must match the signature the module exports.
    auto make = reinterpret_cast<MakePrintJob>(library.resolve(MAKE_PRINT_JOB));
    if (!make)
        return {nullptr, library.errorString()};
    return {make, {}};
}

QString print_module_folder()
{
    const QString chosen = qEnvironmentVariable("VANTREL_PRINT_MODULE_DIR");
    if (!chosen.isEmpty())
        return chosen;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VANTREL_PRINT_MODULE_RELATIVE_DIR));
}

std::unique_ptr<PrintJob> make_print_job(const QString& doc_name, const QString& file_if_no_printer, QString* error)
{
    // Only a module that loaded is kept, with its folder: a failure is tried again on the next Print....
    static QString loaded_from;
    static MakePrintJob make = nullptr;
    const QString folder = print_module_folder();
    // A folder that differs from the last one loaded forces a fresh load.
    if (!make || folder != loaded_from) {
        const PrintModule module = load_print_module(folder);
        if (!module.make) {
            if (error)
                *error = module.error;
            return nullptr;
        }
        make = module.make;
        loaded_from = folder;
    }
    return std::unique_ptr<PrintJob>(make(doc_name, file_if_no_printer));
}
