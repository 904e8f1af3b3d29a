#include "app/vantrel_app.h"

#include "civic/occupiers_in_use.h"
#include "find/representatives_panel.h"
#include "updates/data_updates.h"

#include <QMainWindow>

using namespace Qt::Literals::StringLiterals;

void VantrelApp::build_data_updates()
{
    data_updates = new DataUpdates(std::move(m_start_data_set), m_trusted_keys, elections, ward_seats, raw_data,
                                   candidates, dialogs, root);
    connect(data_updates, &DataUpdates::applied, this, [this] { use_data_set(data_updates->in_use()); });
}

void VantrelApp::use_data_set(const DataSetInUse& data_set)
{
    data_update = data_set.update ? std::optional(data_set.update->update) : std::nullopt;
    // Files the update does not carry are the shipped ones again, as at a start with it. The database waits for
    // the next start.
    elections = load_elections(data_set.path_of(u"elections.tsv"_s));
    ward_seats = load_ward_seats(data_set.path_of(u"wards.tsv"_s));
    candidates = load_candidates(data_set.path_of(u"candidates.tsv"_s), elections);
    use_occupiers_of(data_set, data_set.from_update(u"occupiers.tsv"_s)
                                   ? load_occupiers(data_set.path_of(u"occupiers.tsv"_s))
                                   : OccupierTable());
    representatives_panel->data_changed();
    rebuild_office_tables();
}
