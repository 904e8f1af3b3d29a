#pragma once

#include <QString>

struct OfficeCategory;

// The offices tab's words in the interface's language. The reference tables keep their English texts (other tabs,
// the unit card and the links into the registry rely on them); only what the tab shows is translated, and the
// place names inside a constituency stay as they are, so every ward and LGA link still lands.

QString shown_button_label(const OfficeCategory& category);
QString shown_category_title(const OfficeCategory& category);
// The office as the tab shows it: the Governor's, the Deputy Governor's and the senatorial districts' names
// translated, "<place> LGA" and "<place> LCDA" in the language's words and order; an office named by its place
// alone ("Agege I") stays.
QString shown_office(const QString& office);
// True for the words the tables hold in place of an occupier not yet known.
bool occupier_is_unconfirmed(const QString& occupier);
// "To be confirmed" translated, and a Speaker's "(Speaker)"; the rest of an occupier is a name, with its titles and
// party, and stays.
QString shown_occupier(const QString& occupier);
// The "Wards:", "Parent:" and "LGAs:" prefixes, "Entire Lagos State" and a whole "<LGA> LGA" translated; the names
// left as they are.
QString shown_delimitation(const QString& delimitation);
