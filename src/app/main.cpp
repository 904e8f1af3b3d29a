#include "access/language.h"
#include "app/startup_probe.h"
#include "app/startup_style.h"
#include "app/vantrel_app.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    startup_probe::start();
    QApplication app(argc, argv);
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
