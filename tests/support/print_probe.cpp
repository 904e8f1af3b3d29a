// Loads the print module as the program installed beside this probe does on its first Print...: prints "loaded",
// or why not and ends with status 1.
#include "print/print_loader.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString error;
    const bool loaded = load_print_module(print_module_folder(), &error);
    QTextStream(stdout) << (loaded ? QStringLiteral("loaded") : error) << '\n';
    return loaded ? 0 : 1;
}
