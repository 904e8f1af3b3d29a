#pragma once

#include "civic/candidates.h"
#include "civic/elections.h"
#include "civic/representatives.h"
#include "data/data_set.h"
#include "data/registry_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class Dialogs;
class QWidget;

// The Data menu's work: offering a data update the user opens, keeping and using the one they accept, listing the
// data in use, and setting an update aside. Takes the data set chosen at start and the data in use to compare an
// update with; tells the window what to use now by a signal.
class DataUpdates : public QObject
{
    Q_OBJECT

public:
    DataUpdates(DataSetInUse in_use, QStringList trusted_keys, const ElectionCalendar& elections,
                const WardSeats& wards, const RegistryModel& raw_data, const CandidateList& candidates,
                std::shared_ptr<Dialogs> dialogs, QWidget* window);
    Q_DISABLE_COPY_MOVE(DataUpdates)

    // Checks the update at `path` (asks for a file when empty) and offers it with what it would change; an invalid
    // or old update is refused with the reason, and nothing changes.
    void open(const QString& path = {});
    // The "Data in use" window.
    void show_data_in_use();

    const DataSetInUse& in_use() const { return m_in_use; }
    // What the "Data in use" window lists, one line a line.
    QStringList data_in_use_lines() const;

signals:
    // An update was accepted: the data set in use is now `in_use()`, whose files the window reads again (the
    // database at the next start).
    void applied();

private:
    void use(const UpdateCheck& check, const std::shared_ptr<QTemporaryDir>& folder);
    void stop_using();

    DataSetInUse m_in_use;
    QStringList m_trusted_keys;
    const ElectionCalendar& m_elections;
    const WardSeats& m_wards;
    const RegistryModel& m_raw_data;
    const CandidateList& m_candidates;
    std::shared_ptr<Dialogs> m_dialogs;
    QWidget* m_window;
    // The database read at start stays in use until the next start, whatever update is accepted since.
    QString m_database_read_from;
};
