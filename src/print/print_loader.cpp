#include "print/print_loader.h"

#include "data/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The context of the reasons in the catalogues: the Print... box says them.
struct PrintModule
{
    Q_DECLARE_TR_FUNCTIONS(PrintModule)
};

} // namespace

MakePrintJob load_print_module(const QString& folder, QString* error)
{
    // The module's own file name, as the build made it, so that a missing file is told from one that cannot be
    // loaded.
    const QString path = QDir(folder).filePath(QStringLiteral(VANTREL_PRINT_MODULE_FILE));
    const QString where = QDir::toNativeSeparators(path);
    QLibrary library(path);
    // The log has the loader's own words too, which name what is missing (a library the module needs, a symbol).
    const auto fail = [error](const QString& reason, const QString& detail = {}) -> MakePrintJob {
        if (detail.isEmpty())
            qCWarning(vantrel_print, "the print module could not be loaded: %s", qUtf8Printable(reason));
        else
            qCWarning(vantrel_print, "the print module could not be loaded: %s (%s)", qUtf8Printable(reason),
                      qUtf8Printable(detail));
        if (error)
            *error = reason;
        return nullptr;
    };
    if (!QFileInfo::exists(path))
        return fail(PrintModule::tr("%1 is missing").arg(where));
    if (!library.load())
        return fail(PrintModule::tr("%1, or a library it needs, cannot be opened").arg(where), library.errorString());
    auto make = reinterpret_cast<MakePrintJob>(library.resolve(MAKE_PRINT_JOB));
    if (!make)
        return fail(PrintModule::tr("%1 is not the print module of this version of Vantrel").arg(where),
                    library.errorString());
    return make;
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
    if (!make || folder != loaded_from) {
        const MakePrintJob loaded = load_print_module(folder, error);
        if (!loaded)
            return nullptr;
        make = loaded;
        loaded_from = folder;
    }
    return std::unique_ptr<PrintJob>(make(doc_name, file_if_no_printer));
}
