#include "print/print_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

PrintModule load_print_module(const QString& folder)
{
    QLibrary library(QDir(folder).filePath(QStringLiteral("vantrel_print")));
    if (!library.load())
        return {nullptr, library.errorString()};
    auto make = reinterpret_cast<MakePrintJob>(library.resolve(MAKE_PRINT_JOB));
    if (!make)
        return {nullptr, library.errorString()};
    return {make, {}};
}

QString print_module_folder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VANTREL_PRINT_MODULE_DIR));
}

std::unique_ptr<PrintJob> make_print_job(const QString& doc_name, const QString& file_if_no_printer, QString* error)
{
    // Only a module that loaded is kept: a failure is tried again on the next Print....
    static MakePrintJob make = nullptr;
    if (!make) {
        const PrintModule module = load_print_module(print_module_folder());
        if (!module.make) {
            if (error)
                *error = module.error;
            return nullptr;
        }
        make = module.make;
    }
    return std::unique_ptr<PrintJob>(make(doc_name, file_if_no_printer));
}
