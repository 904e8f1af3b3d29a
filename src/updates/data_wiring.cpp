#include "app/vantrel_app.h"

#include "find/representatives_panel.h"
#include "updates/data_updates.h"

#include <QMainWindow>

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
    DataTables tables = read_tables(data_set);
    elections = std::move(tables.elections);
    ward_seats = std::move(tables.ward_seats);
    candidates = std::move(tables.candidates);
    use_occupiers_of(data_set, tables.occupiers);
    representatives_panel->data_changed();
    rebuild_office_tables();
}
