#pragma once

#include "app/vantrel_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>

// Writes (once per run) a synthetic database of `units` polling units: 20 LGAs, about 250 wards, names of
// realistic length. Returns its path.
QString synthetic_database(int units);

// Peak resident memory of this process so far, in MB (Linux; 0 elsewhere).
double peak_memory_mb();

// The main window built on `database` (the shipped one when empty), shown and painted once; with
// `search_after_first_paint`, its search tables are made after that paint, as the program has them made.
struct ShownApp
{
    QTemporaryDir dir;
    QMainWindow window;
    VantrelApp* app = nullptr;

    explicit ShownApp(const QString& database = {}, bool search_after_first_paint = false)
    {
        const QString here = QDir::currentPath();
        if (!database.isEmpty()) {
            if (!QFile::link(database, dir.filePath(QStringLiteral("lagos_data.json"))))
                qFatal("cannot link %s", qPrintable(database));
            QDir::setCurrent(dir.path());
        }
        app = new VantrelApp(&window);
        QDir::setCurrent(here);
        if (search_after_first_paint)
            app->prepare_search_after_first_paint();
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
};
