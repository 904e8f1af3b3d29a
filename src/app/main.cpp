#include "access/language.h"
#include "app/startup_probe.h"
#include "app/startup_style.h"
#include "app/vantrel_app.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QThreadPool>

int main(int argc, char* argv[])
{
    startup_probe::start();
    QApplication app(argc, argv);
    // The raster painter shares large fills among the global thread pool's threads. This program repaints text in
    // areas where handing the work to other threads costs more than it saves (a new selection's panel takes about 7%
    // less time with one thread, on two cores), and it runs nothing else in that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    startup_probe::mark("application");
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setDesktopFileName(QStringLiteral("vantrel"));
    QApplication::setStyle(new StartupStyle);
    QApplication::setWindowIcon(deferred_program_icon());
    // The system's language from the first frame: LANG=yo_NG.UTF-8 gives Yoruba, pcm_NG.UTF-8 Nigerian Pidgin.
    use_language(language_for(QLocale::system()));
    QMainWindow window;
    VantrelApp vantrel(&window);
    vantrel.prepare_search_after_first_paint();
    startup_probe::mark("constructed");
    startup_probe::watch_first_paint(&window);
    window.show();
    startup_probe::mark("shown");
    return QApplication::exec();
}
