// Prints where the program, installed beside this probe, finds each file named on the command line.
#include "data/resource_path.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    for (const QString& name : QCoreApplication::arguments().mid(1))
        out << resource_path(name) << '\n';
    return 0;
}
