#pragma once

#include "app/vantrel_app.h"
#include "data/resource_path.h"
#include "support/fake_dialogs.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A file of the build tree's resource folder, as shipped, for a test to name in ResourcePaths.
inline QString shipped_path(const QString& name)
{
    return QStringLiteral(VANTREL_RESOURCES "/") + name;
}

// A VantrelApp on a database of the test's choosing, with scripted dialogs. Its resource folder is a temporary
// directory that holds `database_json` as lagos_data.json (no file when it is null) and the given vantrel.ini, and
// nothing else; `paths` names other files to read instead (the shipped wards.tsv, say).
struct AppFixture
{
    QTemporaryDir dir;
    QMainWindow window;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    VantrelApp* app = nullptr;

    explicit AppFixture(const QByteArray& database_json = {},
                        const QByteArray& ini = "[recovery]\ncipher_key=TEST_KEY_0123456789_ABCDEF\n",
                        ResourcePaths paths = {})
    {
        write(QStringLiteral("lagos_data.json"), database_json);
        write(QStringLiteral("vantrel.ini"), ini);
        paths.folder = dir.path();
        app = new VantrelApp(&window, dialogs, paths); // owned by the window
    }

    // Shows the main window and waits until it is on screen.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        if (bytes.isNull())
            return;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write test resource %s", qPrintable(name));
    }
};
