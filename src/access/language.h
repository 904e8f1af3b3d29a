#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLocale;
class QTranslator;

// The interface's languages: English, the source of every text, and the catalogues built into the program.
// Only the program's own chrome is translated; data (places, offices, occupiers), the reports and the notes file
// format stay as they are.
struct InterfaceLanguage
{
    QString code; // "en", "yo", "pcm", "ig", "ha"
    QString name; // in the language itself, as a speaker looks for it
    // Its texts write tone marks as combining characters, which only shaping places over their letters (see
    // widgets/text_shaping.h). The others' texts are shown unshaped, which is faster and looks the same.
    bool combining_marks = false;
};
const QList<InterfaceLanguage>& interface_languages();

// The interface language for a locale: Yoruba, Nigerian Pidgin, Igbo and Hausa (in any region) have catalogues;
// everything else is English.
QString language_for(const QLocale& locale);

// Puts the language's catalogue, with Qt's own dialog texts in that language where the program has them, in place of
// the one in use ("en" removes it); every window then follows through QEvent::LanguageChange, and the interface's
// text is shaped as the language needs. False when the code is unknown or its catalogue cannot be read.
bool use_language(const QString& code);
// The code of the language in use.
QString current_language();

// Installs `translator` as the only catalogue (for tests: a pseudo-language), with the dates and numbers of the
// language `locale_of`, every text shaped while it is there; nullptr removes it.
void use_translator(QTranslator* translator, const QString& locale_of = QStringLiteral("en"));

// The text with each "&" doubled, so that a menu entry, button or tab shows it as a character, not a mnemonic.
inline QString literal_ampersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Runs `apply` now and again after every language change, for as long as `owner` lives. `owner` must be a widget
// or a child of one: widgets pass QEvent::LanguageChange on to their children.
void follow_language(QObject* owner, std::function<void()> apply);
