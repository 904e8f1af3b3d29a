#include "civic/representatives.h"

#include "civic/occupiers_in_use.h"
#include "data/database_loader.h"
#include "data/reference_tables.h"
#include "data/table_file.h"
#include "data/text_rules.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString HEADER = u"ward_code\tlga_name\tward_name\tpu_count\tofficial_ward\tsenatorial_district\t"
                       "federal_constituency\tstate_constituency\tconfidence\tnote"_s;
constexpr qsizetype COLUMNS = 10;
// The shipped table is under 50 kB; a file far larger is no ward table, and reading it would only cost memory.
constexpr qint64 MAX_FILE_SIZE = 4 * 1024 * 1024;

const OfficeRole* role_of(int category, const QString& office)
{
    for (const OfficeRole& role : ELECTIVE_HIERARCHY[category].roles)
        if (role.Office == office)
            return &role;
    return nullptr;
}

// Position of an office in its category's table, for ordering; past every row when it has none.
int table_position(int category, const QString& office)
{
    const QList<OfficeRole>& roles = ELECTIVE_HIERARCHY[category].roles;
    for (qsizetype i = 0; i < roles.size(); ++i)
        if (roles[i].Office == office)
            return int(i);
    return INT_MAX;
}

Seat seat_of(int category, const QString& office, const QString& confidence)
{
    const OfficeRole* role = role_of(category, office);
    return {category, office, role ? occupier_in_use(category, *role) : NOT_IN_OFFICES_TABLE, confidence};
}

void append_executive(QList<Seat>& out)
{
    // The whole state elects them: they represent every ward for certain.
    for (const OfficeRole& role : ELECTIVE_HIERARCHY[CATEGORY_EXECUTIVE].roles)
        out.append({CATEGORY_EXECUTIVE, role.Office, occupier_in_use(CATEGORY_EXECUTIVE, role), SEAT_CONFIRMED});
}

// The LGA's chairman, then its LCDAs: those whose constituency text names the LGA as parent, "Parent: <LGA> (Wards:
// ...)". The ward code fixes the LGA, so its chairman is certain whatever the table infers about constituencies.
// Which LCDA holds a ward is in no table of the commission's; where the offices table's own text lists the ward
// under exactly one LCDA of the LGA, that one is shown, marked as the offices table's; else each LCDA "by LGA".
void append_councils(QList<Seat>& out, const QString& lga, const QString& lcda = {})
{
    out.append(seat_of(CATEGORY_LGA_CHAIRMAN, lga + u" LGA"_s, SEAT_CONFIRMED));
    if (!lcda.isEmpty()) {
        out.append(seat_of(CATEGORY_LCDA, lcda, SEAT_FROM_OFFICES_TABLE));
        return;
    }
    const QString parent = u"Parent: "_s + lga + u" ("_s;
    for (const OfficeRole& role : ELECTIVE_HIERARCHY[CATEGORY_LCDA].roles)
        if (role.Delimitation.startsWith(parent))
            out.append({CATEGORY_LCDA, role.Office, occupier_in_use(CATEGORY_LCDA, role), SEAT_BY_LGA});
}

// The wards a role's constituency text lists, read once for every role: each ward row of the ward table asks it of
// the roles of its LGA.
const QStringList& wards_listed_by(const OfficeRole& role)
{
    static const QHash<const OfficeRole*, QStringList> listed = [] {
        QHash<const OfficeRole*, QStringList> out;
        for (int category : {CATEGORY_FEDERAL, CATEGORY_STATE, CATEGORY_LCDA})
            for (const OfficeRole& each : ELECTIVE_HIERARCHY[category].roles)
                out.insert(&each, listed_wards(each.Delimitation));
        return out;
    }();
    static const QStringList none;
    const auto it = listed.constFind(&role);
    return it == listed.cend() ? none : *it;
}

// The seat of a tier (federal or state) of the LGA whose text lists the official ward, when it is not `seat`
// itself and `seat`'s own text does not list it too; else empty.
QString listed_under_other(int category, const QString& seat, const QString& lga, const QString& official_ward)
{
    if (official_ward.isEmpty())
        return {};
    // Made once, not for each of the category's roles: every ward row asks this of both tiers.
    const QString first = lga + u" I"_s, second = lga + u" II"_s;
    QString other;
    for (const OfficeRole& role : ELECTIVE_HIERARCHY[category].roles) {
        if (role.Office != lga && role.Office != first && role.Office != second)
            continue;
        if (!wards_listed_by(role).contains(official_ward, Qt::CaseInsensitive))
            continue;
        if (role.Office == seat)
            return {};
        if (other.isEmpty())
            other = role.Office;
    }
    return other;
}

// The one LCDA of the LGA whose text lists the official ward, or empty.
QString lcda_listing(const QString& lga, const QString& official_ward)
{
    if (official_ward.isEmpty())
        return {};
    const QString parent = u"Parent: "_s + lga + u" ("_s;
    QString found;
    for (const OfficeRole& role : ELECTIVE_HIERARCHY[CATEGORY_LCDA].roles) {
        if (!role.Delimitation.startsWith(parent) ||
            !wards_listed_by(role).contains(official_ward, Qt::CaseInsensitive))
            continue;
        if (!found.isEmpty())
            return {}; // two LCDAs claim it: the table does not decide
        found = role.Office;
    }
    return found;
}

bool is_ascii_digits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "24/LL/WW": two ASCII digits each, neither part 00.
bool is_ward_code(const QString& code)
{
    return code.size() == 8 && code.startsWith(u"24/"_s) && code[5] == u'/' &&
           is_ascii_digits(QStringView(code).mid(3, 2)) && is_ascii_digits(QStringView(code).mid(6, 2)) &&
           QStringView(code).mid(3, 2) != u"00" && QStringView(code).mid(6, 2) != u"00";
}

// The code that follows a ward code in the commission's numbering: the next ward of the LGA or the first of the
// next LGA.
bool follows(const QString& code, const QString& previous)
{
    const int lga = code.mid(3, 2).toInt(), ward = code.mid(6, 2).toInt();
    if (previous.isEmpty())
        return lga == 1 && ward == 1;
    const int previous_lga = previous.mid(3, 2).toInt(), previous_ward = previous.mid(6, 2).toInt();
    return (lga == previous_lga && ward == previous_ward + 1) || (lga == previous_lga + 1 && ward == 1);
}

// The checks that tie rows together: codes in sequence, one LGA for each LGA number, each ward once.
struct RowChecker
{
    QString previous_code;
    QHash<QString, QString> lga_of_number;   // "LL" -> official LGA
    QHash<QString, QString> number_of_lga;   // official LGA -> "LL"
    QHash<QString, QString> spelling_of_lga; // official LGA -> the database's spelling
    QSet<QString> wards;                     // lga + '\t' + ward name
    QString last_spelling, last_lga;

    // Fills the row from its fields; what is wrong with it, or an empty text.
    QString check(const QStringList& fields, WardRow& row);
};

QString RowChecker::check(const QStringList& fields, WardRow& row)
{
    row.ward_code = fields[0];
    row.lga_name = fields[1];
    row.ward_name = fields[2];
    row.official_ward = fields[4];
    row.senatorial_district = fields[5];
    row.federal_constituency = fields[6];
    row.state_constituency = fields[7];
    row.confidence = fields[8];
    row.note = fields[9];

    if (!is_ward_code(row.ward_code))
        return u"ward code %1 is not of the form 24/LL/WW"_s.arg(quoted_field(row.ward_code));
    if (!follows(row.ward_code, previous_code))
        return previous_code.isEmpty() ? u"the first ward code is %1, not 24/01/01"_s.arg(row.ward_code)
                                       : u"ward code %1 after %2: a ward is missing, repeated or out of order"_s.arg(
                                             row.ward_code, previous_code);
    previous_code = row.ward_code;

    // Rows of one LGA follow each other, so the last match mostly serves again.
    row.lga = row.lga_name == last_spelling ? last_lga : match_official_lga(row.lga_name);
    last_spelling = row.lga_name;
    last_lga = row.lga;
    if (trim_white_space(row.lga_name).isEmpty() || row.lga == OTHER_LGAS)
        return u"LGA %1 is none of the 20 LGAs"_s.arg(quoted_field(row.lga_name));
    const QString number = row.ward_code.mid(3, 2);
    if (const auto known = lga_of_number.constFind(number); known != lga_of_number.cend()) {
        if (*known != row.lga || spelling_of_lga.value(row.lga) != row.lga_name)
            return u"LGA %1 under 24/%2, which is %3"_s.arg(quoted_field(row.lga_name), number,
                                                            spelling_of_lga.value(*known));
    } else if (number_of_lga.contains(row.lga)) {
        return u"LGA %1 again under 24/%2, after 24/%3"_s.arg(quoted_field(row.lga_name), number,
                                                              number_of_lga.value(row.lga));
    } else {
        lga_of_number.insert(number, row.lga);
        number_of_lga.insert(row.lga, number);
        spelling_of_lga.insert(row.lga, row.lga_name);
    }

    if (trim_white_space(row.ward_name).isEmpty())
        return u"no ward name"_s;
    const QString key = row.lga + u'\t' + row.ward_name;
    if (wards.contains(key))
        return u"ward %1 of %2 a second time"_s.arg(quoted_field(row.ward_name), row.lga);
    wards.insert(key);

    const QString& count = fields[3];
    if (!is_ascii_digits(count) || count.size() > 6 || count.toInt() <= 0)
        return u"unit count %1 is not a positive whole number"_s.arg(quoted_field(count));
    row.pu_count = count.toInt();

    if (!row.official_ward.isEmpty() && !OFFICIAL_WARDS.find(row.lga)->contains(row.official_ward))
        return u"official ward %1 is not a ward of %2"_s.arg(quoted_field(row.official_ward), row.lga);

    // Seat names are spelled as the offices tables spell their `Office` texts. The three senatorial districts and
    // the federal constituencies all have rows there; a state constituency may not (the tables hold 38 of the 40),
    // so for it only the form "<LGA> I" or "<LGA> II" is required.
    if (!role_of(CATEGORY_SENATE, row.senatorial_district))
        return u"senatorial district %1 is not in the offices tables"_s.arg(quoted_field(row.senatorial_district));
    const QString& federal = row.federal_constituency;
    if (!role_of(CATEGORY_FEDERAL, federal))
        return u"federal constituency %1 is not in the offices tables"_s.arg(quoted_field(federal));
    if (federal != row.lga && federal != row.lga + u" I"_s && federal != row.lga + u" II"_s)
        return u"federal constituency %1 is not a seat of %2"_s.arg(quoted_field(federal), row.lga);
    const QString& state = row.state_constituency;
    if (state != row.lga + u" I"_s && state != row.lga + u" II"_s)
        return u"state constituency %1 is neither %2 I nor %2 II"_s.arg(quoted_field(state), row.lga);

    if (row.confidence != SEAT_CONFIRMED && row.confidence != SEAT_INFERRED && row.confidence != SEAT_UNKNOWN)
        return u"confidence %1 is not confirmed, inferred or unknown"_s.arg(quoted_field(row.confidence));
    return {};
}

// Reads and checks the file and every row of it: the rows, or why the file is not a whole ward table.
QString read_ward_rows(const QString& path, QList<WardRow>& rows)
{
    RowChecker checker;
    qsizetype lines = 0;
    QString problem = read_table_file(
        path, MAX_FILE_SIZE, HEADER, COLUMNS, u"a ward table"_s,
        [&](const QStringList& fields) {
            WardRow row;
            const QString wrong = checker.check(fields, row);
            if (wrong.isEmpty())
                rows.append(std::move(row));
            return wrong;
        },
        &lines);
    if (problem.isEmpty() && rows.isEmpty())
        problem = table_line_error(path, lines + 1, u"no ward rows after the header"_s);
    for (auto it = OFFICIAL_LGA_STATS.begin(); problem.isEmpty() && it != OFFICIAL_LGA_STATS.end(); ++it)
        if (!checker.number_of_lga.contains(it->first))
            problem = table_line_error(path, lines + 1, u"no ward of %1, so the table is incomplete"_s.arg(it->first));
    return problem;
}

// Where the offices table's texts place the row's ward otherwise, worked out once: the panel and the card say so
// beside the seat.
void add_offices_listings(WardRow& row)
{
    row.federal_listed_under =
        listed_under_other(CATEGORY_FEDERAL, row.federal_constituency, row.lga, row.official_ward);
    row.state_listed_under = listed_under_other(CATEGORY_STATE, row.state_constituency, row.lga, row.official_ward);
    row.lcda = lcda_listing(row.lga, row.official_ward);
}

} // namespace

QString seat_tier(int category)
{
    switch (category) {
    case CATEGORY_EXECUTIVE:
        return QCoreApplication::translate("UnitCard", "State executive");
    case CATEGORY_SENATE:
        return QCoreApplication::translate("UnitCard", "Senate");
    case CATEGORY_FEDERAL:
        return QCoreApplication::translate("UnitCard", "House of Representatives");
    case CATEGORY_STATE:
        return QCoreApplication::translate("UnitCard", "House of Assembly");
    case CATEGORY_LGA_CHAIRMAN:
        return QCoreApplication::translate("UnitCard", "LGA chairman");
    case CATEGORY_LCDA:
        return QCoreApplication::translate("UnitCard", "LCDA chairmen");
    default:
        return {};
    }
}

QString confidence_mark(const QString& confidence)
{
    if (is_doubtful(confidence))
        return QCoreApplication::translate("UnitCard", " (uncertain)");
    if (confidence == SEAT_BY_LGA)
        return QCoreApplication::translate("UnitCard", " (by LGA)");
    if (confidence == SEAT_FROM_OFFICES_TABLE)
        return QCoreApplication::translate("UnitCard", " (from the offices table)");
    return {};
}

bool has_office_row(int category, const QString& office)
{
    return category >= 0 && category < ELECTIVE_HIERARCHY.size() && role_of(category, office);
}

bool is_doubtful(const QString& confidence)
{
    return confidence == SEAT_INFERRED || confidence == SEAT_UNKNOWN;
}

QString seat_choice(const QString& office, const QStringList& alternatives)
{
    // In their own order (I before II), whichever is shown.
    QStringList seats = alternatives;
    seats << office;
    std::sort(seats.begin(), seats.end());
    QString out = seats.first();
    for (qsizetype i = 1; i < seats.size(); ++i)
        out = QCoreApplication::translate("UnitCard", "%1 or %2").arg(out, seats[i]);
    return out;
}

QString seat_doubt(const QString& confidence, const QString& ward, const QString& office, const QString& listed_under)
{
    if (confidence == SEAT_UNKNOWN)
        return QCoreApplication::translate("UnitCard",
                                           "Neither the commission's records nor the offices table decides which "
                                           "seat covers %1.")
            .arg(ward);
    if (confidence != SEAT_INFERRED)
        return {};
    if (!listed_under.isEmpty())
        return QCoreApplication::translate("UnitCard",
                                           "The commission's records place %1 in %2; the offices table lists it "
                                           "under %3.")
            .arg(ward, office, listed_under);
    return QCoreApplication::translate("UnitCard",
                                       "The commission's records place %1 in %2; the offices table does not "
                                       "confirm it.")
        .arg(ward, office);
}

QString seat_doubt_sentence(const Seat& seat)
{
    const QString doubt = seat_doubt(seat.confidence, seat.ward, seat.office, seat.listed_under);
    if (doubt.isEmpty())
        return {};
    return seat_tier(seat.category) + u": "_s + seat_choice(seat.office, seat.alternatives) + u". "_s + doubt;
}

QString listed_elsewhere_note(const Seat& seat)
{
    return listed_elsewhere_note(seat.listed_ward, seat.listed_under);
}

QString listed_elsewhere_note(const QString& listed_ward, const QString& listed_under)
{
    if (listed_under.isEmpty())
        return {};
    return QCoreApplication::translate("UnitCard", "the offices table lists %1 under %2")
        .arg(listed_ward, listed_under);
}

QString constituency_data_problem(const QString& reason)
{
    return QCoreApplication::translate("UnitCard", "Constituency data is missing or damaged: %1").arg(reason);
}

QStringList seat_legend(const QList<Seat>& seats)
{
    const auto any = [&seats](auto test) { return std::any_of(seats.begin(), seats.end(), test); };
    QStringList out;
    for (const Seat& seat : seats)
        if (const QString sentence = seat_doubt_sentence(seat); !sentence.isEmpty())
            out << sentence;
    if (any([](const Seat& s) { return s.confidence == SEAT_FROM_OFFICES_TABLE; }))
        out << QCoreApplication::translate(
            "UnitCard", "(from the offices table): the offices table lists the ward under this LCDA.");
    if (any([](const Seat& s) { return s.confidence == SEAT_BY_LGA; }))
        out << QCoreApplication::translate(
            "UnitCard", "(by LGA): every LCDA of the LGA; which of them holds the ward is not known.");
    out << QCoreApplication::translate("UnitCard", "Seats: the ward table, from the commission's 2023 polling-unit "
                                                   "records.") +
               u' ' + occupiers_as_of_line();
    return out;
}

QStringList listed_wards(const QString& delimitation)
{
    qsizetype start = delimitation.indexOf(u"Wards: "_s);
    if (start < 0)
        return {};
    start += 7;
    qsizetype end = delimitation.size();
    if (delimitation.startsWith(u"Parent: "_s) && delimitation.endsWith(u')'))
        --end;
    QStringList out;
    for (const QString& name : delimitation.mid(start, end - start).split(u','))
        if (const QString trimmed = trim_white_space(name); !trimmed.isEmpty())
            out << trimmed;
    return out;
}

QList<const WardRow*> wards_listed_elsewhere(const WardSeats& seats, int category)
{
    QList<const WardRow*> out;
    for (const WardRow& row : seats.rows())
        if (!(category == CATEGORY_FEDERAL ? row.federal_listed_under : row.state_listed_under).isEmpty())
            out << &row;
    return out;
}

QString WardSeats::error() const
{
    if (!m_error.isEmpty())
        return m_error;
    return m_rows.isEmpty() ? u"no ward table has been loaded"_s : QString();
}

WardSeats load_ward_seats(const QString& path)
{
    WardSeats result;
    QList<WardRow> rows;
    if (QString problem = read_ward_rows(path, rows); !problem.isEmpty()) {
        result.m_error = std::move(problem);
        return result;
    }
    for (WardRow& row : rows)
        add_offices_listings(row);
    result.m_rows = std::move(rows);
    result.index_rows();
    return result;
}

void WardSeats::index_rows()
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const WardRow& row = m_rows[i];
        m_by_code.insert(row.ward_code, i);
        m_by_lga_ward.insert(row.lga + u'\t' + row.ward_name, i);
        for (const auto& [category, office] :
             {std::pair{CATEGORY_FEDERAL, &row.federal_constituency}, {CATEGORY_STATE, &row.state_constituency}}) {
            QStringList& tier = m_tier_seats[row.lga + u'\t' + QString::number(category)];
            if (!tier.contains(*office))
                tier << *office;
        }
        if (row.official_ward.isEmpty())
            continue;
        // An official name given to two database wards of different names could mean either: it mends nothing.
        const QString key = row.official_ward.toLower();
        if (const auto known = m_counterparts.constFind(key); known == m_counterparts.cend())
            m_counterparts.insert(key, row.ward_name);
        else if (*known != row.ward_name)
            m_counterparts.insert(key, QString());
    }
}

const WardRow* ward_row(const WardSeats& seats, const QString& ward_code)
{
    const auto it = seats.m_by_code.constFind(ward_code);
    return it == seats.m_by_code.cend() ? nullptr : &seats.m_rows[*it];
}

QString ward_code_of(const WardSeats& seats, const QString& lga, const QString& ward_name)
{
    const auto it = seats.m_by_lga_ward.constFind(lga + u'\t' + ward_name);
    return it == seats.m_by_lga_ward.cend() ? QString() : seats.m_rows[*it].ward_code;
}

QList<Seat> representatives_for(const WardSeats& seats, const QString& ward_code)
{
    const WardRow* row = ward_row(seats, ward_code);
    if (!row)
        return {};
    QList<Seat> out;
    append_executive(out);
    // The row's confidence says the table is unsure of some seat, not which; only what cannot be in doubt is raised
    // above it. Each senatorial district is a set of whole LGAs that matches the commission's grouping of the units
    // exactly, and the ward code fixes the LGA. A federal seat named after the LGA itself is its only one (only
    // Lagos Island, Mushin, Oshodi/Isolo and Surulere are split into I and II), so it covers every ward there.
    // Which state seat, I or II, is the row's own doubt.
    out.append(seat_of(CATEGORY_SENATE, row->senatorial_district, SEAT_CONFIRMED));
    Seat federal = seat_of(CATEGORY_FEDERAL, row->federal_constituency,
                           row->federal_constituency == row->lga ? SEAT_CONFIRMED : row->confidence);
    Seat state = seat_of(CATEGORY_STATE, row->state_constituency, row->confidence);
    for (auto [seat, listed_under] :
         {std::pair{&federal, &row->federal_listed_under}, {&state, &row->state_listed_under}}) {
        if (seat->confidence != SEAT_CONFIRMED)
            seat->why = row->note;
        if (is_doubtful(seat->confidence)) {
            seat->ward = row->official_ward.isEmpty() ? row->ward_name : row->official_ward;
            seat->alternatives = seats.tier_seats(row->lga, seat->category);
            seat->alternatives.removeAll(seat->office);
        }
        if (!listed_under->isEmpty()) {
            seat->listed_ward = row->official_ward;
            seat->listed_under = *listed_under;
        }
    }
    out.append(federal);
    out.append(state);
    append_councils(out, row->lga, row->lcda);
    return out;
}

QList<Seat> representatives_for_lga(const WardSeats& seats, const QString& lga)
{
    if (!seats.ok() || !OFFICIAL_LGA_STATS.contains(lga))
        return {};
    QList<Seat> out;
    append_executive(out);
    for (const int category : {CATEGORY_SENATE, CATEGORY_FEDERAL, CATEGORY_STATE}) {
        QStringList offices;
        for (const WardRow& row : seats.rows()) {
            if (row.lga != lga)
                continue;
            const QString& office = category == CATEGORY_SENATE    ? row.senatorial_district
                                    : category == CATEGORY_FEDERAL ? row.federal_constituency
                                                                   : row.state_constituency;
            if (!offices.contains(office))
                offices << office;
        }
        std::sort(offices.begin(), offices.end(), [category](const QString& a, const QString& b) {
            const int pa = table_position(category, a), pb = table_position(category, b);
            return pa != pb ? pa < pb : a < b;
        });
        // That these seats cover the LGA is certain even where the table infers which of them a ward lies in: the
        // federal and state seats bear the LGA's name, and the senatorial LGA lists agree with the commission's
        // grouping of its units.
        for (const QString& office : std::as_const(offices))
            out.append(seat_of(category, office, SEAT_CONFIRMED));
    }
    append_councils(out, lga);
    return out;
}

QString official_ward_counterpart(const WardSeats& seats, const QString& official_ward)
{
    // The registry jump matches the link's text with its white space trimmed and case ignored; the same text keys
    // this lookup, whole, so only an official name (not a part of one) finds its ward.
    return seats.m_counterparts.value(trim_white_space(official_ward).toLower());
}

QString check_against_registry(const WardSeats& seats, const RegistryModel& raw_data)
{
    if (!seats.ok())
        return seats.error();
    for (const WardRow& row : seats.rows()) {
        const auto* wards = raw_data.find(row.lga);
        const QStringList* units = wards ? wards->find(row.ward_name) : nullptr;
        if (!units)
            return u"%1 %2 of %3 is not in the database"_s.arg(row.ward_code, quoted_field(row.ward_name), row.lga);
        if (units->size() != row.pu_count)
            return u"%1 %2 has %3 units in the database, not %4"_s.arg(row.ward_code, quoted_field(row.ward_name))
                .arg(units->size())
                .arg(row.pu_count);
    }
    for (const auto& [lga, wards] : raw_data)
        for (const auto& entry : wards)
            if (ward_code_of(seats, lga, entry.first).isEmpty())
                return u"the database ward %1 of %2 has no row in the ward table"_s.arg(quoted_field(entry.first), lga);
    return {};
}
