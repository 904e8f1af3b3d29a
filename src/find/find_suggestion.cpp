#include "find/find_suggestion.h"

#include "access/language.h"

FindSuggestion::FindSuggestion(const UnitIndex& index, QWidget* parent) : QLabel(parent), m_index(index)
{
    setObjectName(QStringLiteral("find_suggestion"));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hide();
    connect(this, &QLabel::linkActivated, this, [this] { emit hit_chosen(m_hit); });
    // An offer on screen is said again in a new language.
    follow_language(this, [this] { offer_for(m_query); });
}

void FindSuggestion::offer_for(const QString& query)
{
    m_query = query;
    m_hit = {};
    const QStringList words = query_words(query);
    const QList<UnitHit> hits = words.isEmpty() ? QList<UnitHit>() : find_units(m_index, query, words, 1, nullptr);
    if (hits.isEmpty() || hits[0].kind == KIND_LGA) {
        hide();
        return;
    }
    // Only a place that the query names word for word: a word that merely begins one is no reason to interrupt.
    const UnitHit& hit = hits[0];
    const QStringList names = search_words(hit.unit + QLatin1Char(' ') + hit.ward + QLatin1Char(' ') + hit.lga);
    for (const QString& word : words) {
        if (!names.contains(word)) {
            hide();
            return;
        }
    }
    m_hit = hit;
    const QString place = hit.kind == KIND_WARD
                              ? tr("the ward %1 (%2)").arg(hit.ward.toHtmlEscaped(), hit.lga.toHtmlEscaped())
                              : tr("the polling unit %1 (%2, %3)")
                                    .arg(hit.unit.toHtmlEscaped(), hit.ward.toHtmlEscaped(), hit.lga.toHtmlEscaped());
    setText(tr("Looking for %1? <a href=\"open\">Open it in the registry</a>").arg(place));
    setAccessibleName(tr("Looking for %1? Open it in the registry").arg(place));
    show();
}
