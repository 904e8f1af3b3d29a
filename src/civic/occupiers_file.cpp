#include "civic/occupiers_file.h"

#include "data/reference_tables.h"
#include "data/table_file.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString HEADER = u"category\toffice\toccupier"_s;
constexpr qsizetype COLUMNS = 3;
// The shipped table is under 10 kB; a file far larger is no occupiers table.
constexpr qint64 MAX_FILE_SIZE = 1024 * 1024;

bool has_role(int category, const QString& office)
{
    const QList<OfficeRole>& roles = ELECTIVE_HIERARCHY[category].roles;
    return std::any_of(roles.begin(), roles.end(), [&office](const OfficeRole& role) { return role.Office == office; });
}

} // namespace

OccupierTable load_occupiers(const QString& path)
{
    OccupierTable table;
    QSet<QString> seen; // category + tab + office
    qsizetype lines = 0;
    QString problem = read_table_file(
        path, MAX_FILE_SIZE, HEADER, COLUMNS, u"an occupiers table"_s,
        [&](const QStringList& fields) {
            const QString& category = fields[0];
            const int digit =
                category.size() == 1 && category[0] >= u'0' && category[0] <= u'9' ? category[0].unicode() - u'0' : -1;
            if (digit < 0 || digit >= ELECTIVE_HIERARCHY.size())
                return u"category %1 is not a digit 0 to %2"_s.arg(quoted_field(category))
                    .arg(ELECTIVE_HIERARCHY.size() - 1);
            OccupierRow row{digit, fields[1], fields[2]};
            if (!has_role(row.category, row.office))
                return u"%1 is no office of category %2"_s.arg(quoted_field(row.office)).arg(row.category);
            const QString key = category + u'\t' + row.office;
            if (seen.contains(key))
                return u"%1 a second time in category %2"_s.arg(quoted_field(row.office)).arg(row.category);
            if (row.occupier.trimmed().isEmpty())
                return u"no occupier for %1"_s.arg(quoted_field(row.office));
            seen.insert(key);
            table.rows.append(std::move(row));
            return QString();
        },
        &lines);
    // Every role once: the first missing one, in the offices tables' order, names what the file lacks.
    for (qsizetype category = 0; problem.isEmpty() && category < ELECTIVE_HIERARCHY.size(); ++category)
        for (const OfficeRole& role : ELECTIVE_HIERARCHY[category].roles)
            if (!seen.contains(QString::number(category) + u'\t' + role.Office)) {
                problem = table_line_error(
                    path, lines + 1, u"no row for %1 of category %2"_s.arg(quoted_field(role.Office)).arg(category));
                break;
            }
    if (!problem.isEmpty()) {
        table.rows.clear();
        table.error = std::move(problem);
    }
    return table;
}
