#include "app/vantrel_app.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setDesktopFileName(QStringLiteral("vantrel"));
    QIcon icon;
    for (const char* size : {"32", "64", "256"})
        icon.addFile(QStringLiteral(":/icons/vantrel-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    QMainWindow window;
    VantrelApp vantrel(&window);
    window.show();
    return QApplication::exec();
}
