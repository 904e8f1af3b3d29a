#include "app/vantrel_app.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QMainWindow window;
    VantrelApp vantrel(&window);
    window.show();
    return QApplication::exec();
}
