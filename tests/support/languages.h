#pragma once

#include "access/language.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTest>

// An interface language's name in English, for a test row: "Yoruba", "Igbo".
inline QByteArray language_row_name(const QString& code)
{
    return QLocale::languageToString(QLocale(code).language()).toLatin1();
}

// A data table of the interface's languages: a column "language" with each one's code, a row each, named in English.
// English, the source of every text, is left out where a test looks for another language's words.
inline void add_language_rows(bool with_english = true)
{
    QTest::addColumn<QString>("language");
    for (const InterfaceLanguage& language : interface_languages())
        if (with_english || language.code != QLatin1String("en"))
            QTest::newRow(language_row_name(language.code).constData()) << language.code;
}
