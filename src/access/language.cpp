#include "access/language.h"

#include "widgets/text_shaping.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

struct State
{
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> own; // a catalogue this module loaded
    QPointer<QTranslator> installed;  // whatever is installed now
};

State& state()
{
    static State s;
    return s;
}

// Dates and numbers are written as the interface's language writes them; English as Nigeria writes it.
// Qt 6.4's data for Igbo and Hausa in Nigeria has each language's own month and day names (Igbo "Satọdee 16 Jenụwarị
// 2027", Hausa "Asabar 16 Janairu 2027"), puts the day before the month as the program's patterns do, and has Latin
// digits: their dates go through QLocale like the others'. Hausa in its Latin script (Boko), the catalogue's, not
// in Ajami.
void use_locale_of(const QString& code)
{
    QLocale::setDefault(code == QLatin1String("yo")    ? QLocale(QLocale::Yoruba, QLocale::Nigeria)
                        : code == QLatin1String("pcm") ? QLocale(QLocale::NigerianPidgin, QLocale::Nigeria)
                        : code == QLatin1String("ig")  ? QLocale(QLocale::Igbo, QLocale::Nigeria)
                        : code == QLatin1String("ha")  ? QLocale(QLocale::Hausa, QLocale::LatinScript, QLocale::Nigeria)
                                                       : QLocale(QLocale::English, QLocale::Nigeria));
}

void replace_translator(QTranslator* translator)
{
    State& s = state();
    if (s.installed)
        QCoreApplication::removeTranslator(s.installed);
    s.installed = translator;
    // Installing sends a language change, but not for a catalogue with no entries yet, whose language still brings
    // its dates; removing alone sends one too, but only when something was installed.
    if (!translator || !QCoreApplication::installTranslator(translator))
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
}

// A language's catalogue and, beside it, Qt's own texts in that language (the file and print dialogs, the standard
// buttons), installed as one translator so that a language switch re-translates every window once.
class Catalogues : public QTranslator
{
public:
    bool load_language(const QString& code)
    {
        // The catalogues are built into the program, so no installation path can be wrong.
        if (!m_own.load(QStringLiteral(":/i18n/vantrel_%1.qm").arg(code)))
            return false;
        // Qt's texts are not there for every language: without them its dialogs stay in Qt's English.
        [[maybe_unused]] const bool has_qt_texts = m_qt.load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(code));
        return true;
    }

    bool isEmpty() const override { return m_own.isEmpty() && m_qt.isEmpty(); }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QString text = m_own.translate(context, source, disambiguation, n);
        return text.isNull() ? m_qt.translate(context, source, disambiguation, n) : text;
    }

private:
    QTranslator m_own;
    QTranslator m_qt;
};

class LanguageHook : public QObject
{
public:
    LanguageHook(QObject* owner, std::function<void()> apply) : QObject(owner), m_apply(std::move(apply)) {}

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_apply();
        return QObject::event(event);
    }

private:
    std::function<void()> m_apply;
};

} // namespace

const QList<InterfaceLanguage>& interface_languages()
{
    static const QList<InterfaceLanguage> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("yo"), QStringLiteral("Yorùbá"), true},
        {QStringLiteral("pcm"), QStringLiteral("Naijá (Nigerian Pidgin)")},
        {QStringLiteral("ig"), QStringLiteral("Asụsụ Igbo")},
        {QStringLiteral("ha"), QStringLiteral("Harshen Hausa")},
    };
    return languages;
}

QString language_for(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Yoruba:
        return QStringLiteral("yo");
    case QLocale::NigerianPidgin:
        return QStringLiteral("pcm");
    case QLocale::Igbo:
        return QStringLiteral("ig");
    case QLocale::Hausa:
        return QStringLiteral("ha");
    default:
        return QStringLiteral("en");
    }
}

bool use_language(const QString& code)
{
    State& s = state();
    if (code == QLatin1String("en")) {
        use_locale_of(code);
        shape_interface_text(false);
        replace_translator(nullptr);
        s.own.reset();
        s.code = code;
        return true;
    }
    const auto& languages = interface_languages();
    const auto language = std::find_if(languages.begin(), languages.end(),
                                       [&code](const InterfaceLanguage& known) { return known.code == code; });
    if (language == languages.end())
        return false;
    auto translator = std::make_unique<Catalogues>();
    if (!translator->load_language(code))
        return false;
    use_locale_of(code);
    shape_interface_text(language->combining_marks);
    replace_translator(translator.get());
    s.own = std::move(translator);
    s.code = code;
    return true;
}

QString current_language()
{
    return state().code;
}

void use_translator(QTranslator* translator, const QString& locale_of)
{
    State& s = state();
    use_locale_of(locale_of);
    shape_interface_text(translator != nullptr);
    replace_translator(translator);
    s.own.reset();
    s.code = translator ? QStringLiteral("custom") : QStringLiteral("en");
}

void follow_language(QObject* owner, std::function<void()> apply)
{
    apply();
    new LanguageHook(owner, std::move(apply));
}
