#pragma once

// The interface languages in tests: a row for each, and a pseudo-language over each.

#include "access/language.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTest>
#include <QTranslator>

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

// Wraps every text asked of it, as a language whose every word shows whether it went through the catalogue. Over
// another language, what it wraps is that language's translation, or the English where the catalogue has none yet.
class PseudoTranslator : public QTranslator
{
public:
    explicit PseudoTranslator(const QString& language = QStringLiteral("en"))
    {
        if (language != QStringLiteral("en") && !m_catalogue.load(QStringLiteral(":/i18n/vantrel_%1.qm").arg(language)))
            qFatal("no catalogue for %s", qPrintable(language));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QString translated = m_catalogue.translate(context, source, disambiguation, n);
        return QStringLiteral("[!! ") + (translated.isEmpty() ? QString::fromUtf8(source) : translated) +
               QStringLiteral(" !!]");
    }

private:
    QTranslator m_catalogue;
};
