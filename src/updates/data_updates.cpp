#include "updates/data_updates.h"

#include "civic/occupiers_in_use.h"
#include "data/log.h"
#include "data/regular_file.h"
#include "data/update_summary.h"
#include "data/whole_file.h"
#include "updates/update_windows.h"
#include "widgets/dialogs.h"
#include "widgets/secondary_window.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString DATABASE = u"lagos_data.json"_s;
const QString CANDIDATES = u"candidates.tsv"_s;
// An update file is read whole to be kept; past this it is no update (the caps of its members add up to less).
constexpr qint64 MAX_UPDATE_FILE = qint64(300) * 1024 * 1024;

QString file_title(const QString& name)
{
    if (name == DATABASE)
        return DataUpdates::tr("Polling units (%1)").arg(name);
    if (name == u"wards.tsv"_s)
        return DataUpdates::tr("Wards and their seats (%1)").arg(name);
    if (name == u"elections.tsv"_s)
        return DataUpdates::tr("Election days (%1)").arg(name);
    if (name == u"occupiers.tsv"_s)
        return DataUpdates::tr("Office holders (%1)").arg(name);
    if (name == u"candidates.tsv"_s)
        return DataUpdates::tr("Candidates (%1)").arg(name);
    return name;
}

QString update_origin(const DataUpdate& update)
{
    return DataUpdates::tr("the update of %1 by %2, number %3, key %4, kept in %5")
        .arg(as_of_text(update.as_of), update.publisher)
        .arg(update.serial)
        .arg(update.key_id, QDir::toNativeSeparators(update.path));
}

QString shipped_origin()
{
    return DataUpdates::tr("shipped with Vantrel %1").arg(QStringLiteral(VANTREL_VERSION));
}

// An update the user chose that is not used, with the reason the box gives.
void log_not_used(const QString& path, const QString& reason)
{
    qCWarning(vantrel_data, "data update %s not used: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
              qUtf8Printable(reason));
}

bool is_inside(const QString& path, const QString& folder)
{
    return QFileInfo(path).absoluteDir() == QDir(folder);
}

} // namespace

DataUpdates::DataUpdates(DataSetInUse in_use, QStringList trusted_keys, const ElectionCalendar& elections,
                         const WardSeats& wards, const RegistryModel& raw_data, const CandidateList& candidates,
                         std::shared_ptr<Dialogs> dialogs, QWidget* window)
    : QObject(window), m_in_use(std::move(in_use)), m_trusted_keys(std::move(trusted_keys)), m_elections(elections),
      m_wards(wards), m_raw_data(raw_data), m_candidates(candidates), m_dialogs(std::move(dialogs)), m_window(window)
{
    m_database_read_from = m_in_use.from_update(DATABASE) ? update_origin(m_in_use.update->update) : shipped_origin();
}

void DataUpdates::open(const QString& chosen)
{
    const QString path =
        chosen.isEmpty() ? m_dialogs->open_file_name(m_window, tr("Vantrel data updates (*.vantrel)")) : chosen;
    if (path.isEmpty())
        return;
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid()) {
        const QString reason = tr("No temporary folder could be made to read the update.");
        log_not_used(path, reason);
        m_dialogs->error(m_window, tr("Data update"), reason);
        return;
    }
    const UpdateCheck check =
        unpack_data_update(path, m_trusted_keys, folder->path(), m_in_use.resources.path_of(u"elections.tsv"_s));
    if (!check.ok) {
        log_not_used(path, check.error);
        m_dialogs->error(m_window, tr("Data update"), check.error);
        return;
    }
    if (const QString reason = not_newer_reason(check.update, m_in_use.serial()); !reason.isEmpty()) {
        log_not_used(path, reason);
        m_dialogs->error(m_window, tr("Data update"), reason);
        return;
    }
    // Described again in a new language; what it describes, the unpacked files, lives as long as the window.
    auto* preview = new UpdatePreview(
        [self = QPointer<DataUpdates>(this), check, folder, lines = QStringList()]() mutable {
            if (self)
                lines = describe_update(check, folder->path(), self->m_elections, self->m_wards, self->m_raw_data);
            return lines;
        },
        m_window);
    connect(preview, &UpdatePreview::use_requested, this, [this, check, folder] { use(check, folder); });
    show_secondary_window(preview);
}

void DataUpdates::use(const UpdateCheck& check, const std::shared_ptr<QTemporaryDir>& folder)
{
    // Another update may have been accepted while this one was on screen.
    if (const QString reason = not_newer_reason(check.update, m_in_use.serial()); !reason.isEmpty()) {
        log_not_used(check.update.path, reason);
        m_dialogs->error(m_window, tr("Data update"), reason);
        return;
    }
    // The update is kept whole in the user's folder, where the next start finds it. What is written is checked
    // again, so the kept file is the update that was shown, even if the original changed meanwhile.
    const QString kept = QDir(user_update_folder()).filePath(QFileInfo(check.update.path).fileName());
    UpdateCheck kept_check = check;
    if (QFileInfo(check.update.path).absoluteFilePath() != QFileInfo(kept).absoluteFilePath()) {
        const RegularFile original = read_regular_file(check.update.path, MAX_UPDATE_FILE);
        QString failure = original.error;
        if (failure.isEmpty() && !QDir().mkpath(user_update_folder()))
            failure = tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(user_update_folder()));
        if (failure.isEmpty() && write_whole_file(kept, original.bytes, &failure)) {
            kept_check = check_data_update(kept, m_trusted_keys, m_in_use.resources.path_of(u"elections.tsv"_s));
            if (!kept_check.ok || kept_check.update.serial != check.update.serial ||
                kept_check.update.files != check.update.files) {
                QFile::remove(kept);
                failure = tr("The update changed while it was being kept.");
            }
        }
        if (!failure.isEmpty()) {
            log_not_used(check.update.path, failure);
            m_dialogs->error(m_window, tr("Data update"),
                             tr("The update could not be kept, so it was not used: %1").arg(failure));
            return;
        }
    }
    m_in_use.update = kept_check;
    m_in_use.update->manifest = check.manifest;
    m_in_use.unpacked = folder;
    m_in_use.unpacked_folder = folder->path();
    emit applied();
    QString message = tr("The update is in use.");
    if (check.update.files.contains(DATABASE))
        message += u' ' + tr("Its polling units are used from the next start of Vantrel.");
    m_dialogs->info(m_window, tr("Data update"), message);
}

void DataUpdates::show_data_in_use()
{
    const bool can_stop = m_in_use.update && is_inside(m_in_use.update->update.path, user_update_folder());
    auto* window = new DataWindow(
        [self = QPointer<DataUpdates>(this), lines = QStringList()]() mutable {
            if (self)
                lines = self->data_in_use_lines();
            return lines;
        },
        can_stop, m_window);
    connect(window, &DataWindow::stop_requested, this, &DataUpdates::stop_using);
    show_secondary_window(window);
}

QStringList DataUpdates::data_in_use_lines() const
{
    QStringList lines;
    if (!m_in_use.shipped)
        lines << tr("The shipped data set's description could not be read: %1").arg(m_in_use.shipped_error)
              << QString();
    for (const QString& name : DATA_FILE_NAMES) {
        if (name != DATA_FILE_NAMES.first())
            lines << QString();
        lines << file_title(name);
        const bool from_update = m_in_use.from_update(name);
        // No list of candidates is shipped: the publisher sends the commission's list as an update.
        if (name == CANDIDATES && !from_update && !QFileInfo::exists(m_in_use.path_of(name))) {
            lines << u"  "_s + tr("Not in this data: a data update can bring the commission's list.");
            continue;
        }
        if (name == CANDIDATES && !m_candidates.error.isEmpty())
            lines << u"  "_s + tr("Refused: %1").arg(m_candidates.error);
        const QString origin = from_update ? update_origin(m_in_use.update->update) : shipped_origin();
        if (name == DATABASE && origin != m_database_read_from) {
            lines << u"  "_s + tr("In use now: %1").arg(m_database_read_from);
            lines << u"  "_s + tr("From the next start: %1").arg(origin);
        } else {
            lines << u"  "_s + tr("From: %1").arg(origin);
        }
        if (const std::optional<FileSource> source = m_in_use.source_of(name))
            lines << u"  "_s +
                         tr("Source: %1 (as of %2)").arg(source->text, as_of_text(source->as_of, source->month_only));
    }
    if (m_in_use.update && !m_in_use.update->update.note.isEmpty())
        lines << QString() << tr("The update's note: %1").arg(m_in_use.update->update.note);
    if (!m_in_use.skipped.isEmpty()) {
        lines << QString() << tr("Update files not used:");
        for (const SkippedUpdate& skipped : m_in_use.skipped)
            lines << u"  "_s + QDir::toNativeSeparators(skipped.path) + u": "_s + skipped.reason;
    }
    QStringList folders;
    for (const QString& folder : update_folders(m_in_use.resources))
        folders << QDir::toNativeSeparators(folder);
    lines << QString() << tr("Searched for updates in: %1").arg(folders.join(u", "_s));
    return lines;
}

void DataUpdates::stop_using()
{
    if (!m_in_use.update)
        return;
    const QString path = m_in_use.update->update.path;
    const QString aside = QDir(user_update_folder()).filePath(u"not-used"_s);
    const QString target = QDir(aside).filePath(QFileInfo(path).fileName());
    QDir().mkpath(aside);
    QFile::remove(target);
    if (!QFile::rename(path, target)) {
        m_dialogs->error(m_window, tr("Data update"),
                         tr("The update %1 could not be set aside.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_dialogs->info(m_window, tr("Data update"),
                    tr("The update was set aside in %1. From the next start, Vantrel uses the data shipped with it "
                       "or another update installed.")
                        .arg(QDir::toNativeSeparators(aside)));
}
