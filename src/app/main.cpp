#include "access/language.h"
#include "app/startup_probe.h"
#include "app/startup_style.h"
#include "app/vantrel_app.h"
#include "data/update_summary.h"
#include "updates/data_updates.h"
#include "widgets/font_configuration.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QTextStream>
#include <QThreadPool>

namespace {

// `vantrel --check-update FILE`: what the update would change, on standard output, for a publisher checking a file
// before sending it. No window: 0 when the update is valid and newer than the data in use, 1 otherwise.
int check_update(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    use_language(language_for(QLocale::system()));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: vantrel --check-update FILE.vantrel\n";
        return 2;
    }
    bool ok = false;
    QTextStream(stdout) << check_update_report(arguments[2], &ok);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--check-update") == 0)
        return check_update(argc, argv);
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
    // The system's language from the first frame: LANG=yo_NG.UTF-8 gives Yoruba, pcm_NG.UTF-8 Nigerian Pidgin,
    // ig_NG.UTF-8 Igbo, ha_NG.UTF-8 Hausa.
    use_language(language_for(QLocale::system()));
    QMainWindow window;
    VantrelApp::before_first_text = [] { configure_fonts(); };
    VantrelApp vantrel(&window);
    vantrel.prepare_search_after_first_paint();
    // `vantrel FILE.vantrel` (a double click on an update) offers the update once the window is up.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() == 2)
        QMetaObject::invokeMethod(
            &vantrel, [&vantrel, path = arguments[1]] { vantrel.data_updates->open(path); }, Qt::QueuedConnection);
    startup_probe::mark("constructed");
    startup_probe::watch_first_paint(&window);
    window.show();
    startup_probe::mark("shown");
    return QApplication::exec();
}
