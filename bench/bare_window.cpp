// The peer of the start-up benchmark: a bare main window of Vantrel's size with a three-tab notebook, started and
// timed as a whole process exactly like the program (see app/startup_probe.h and bench/startup_ratio).
#include "app/startup_probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    startup_probe::start();
    QApplication app(argc, argv);
    startup_probe::mark("application");
    QMainWindow window;
    window.resize(1100, 850);
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, QStringLiteral(" A "));
    tabs->addTab(new QWidget, QStringLiteral(" B "));
    tabs->addTab(new QWidget, QStringLiteral(" C "));
    window.setCentralWidget(tabs);
    startup_probe::mark("constructed");
    startup_probe::watch_first_paint(&window);
    window.show();
    startup_probe::mark("shown");
    return QApplication::exec();
}
