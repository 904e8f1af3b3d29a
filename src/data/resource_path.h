#pragma once

#include <QString>

// Full path of a file in the resource folder: <prefix>/share/vantrel beside an installed executable (the bundle's
// Resources on macOS), otherwise the current working directory. On Unix systems other than macOS a program installed
// under <prefix> reads a file from its configuration folder first when it is there: /etc/vantrel for the prefix /usr,
// otherwise <prefix>/etc/vantrel.
QString resource_path(const QString& relative_path);

// The files the program starts with. The program names none of them and reads each where resource_path finds it; a
// test names its own, so that it needs no working directory and no copy of a file it does not change.
struct ResourcePaths
{
    // The resource folder: each file below that is not named is there, under its usual name, and so is any other
    // file of the data set. Empty: resource_path's.
    QString folder;
    QString database;   // lagos_data.json
    QString wards;      // wards.tsv
    QString elections;  // elections.tsv
    QString candidates; // candidates.tsv
    QString manifest;   // MANIFEST, the shipped data set's description
    QString ini;        // vantrel.ini, the installation's settings
    QString updates;    // updates/, the updates shipped beside the data (the user's own folder is searched as well)

    // Where the file of this name is read from: the path named for it, else the folder's, else resource_path's.
    QString path_of(const QString& name) const;
    // These paths with every one left empty filled in as path_of finds it, so that no later look-up asks the
    // application where it is installed: call it on the interface's thread.
    ResourcePaths resolved() const;
};
