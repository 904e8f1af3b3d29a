#include "data/data_update.h"

#include "civic/candidates.h"
#include "civic/elections.h"
#include "civic/occupiers_file.h"
#include "civic/representatives.h"
#include "data/archive_library.h"
#include "data/database_loader.h"
#include "data/minisign.h"
#include "data/regular_file.h"
#include "data/resource_path.h"
#include "data/table_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString MANIFEST_NAME = u"MANIFEST"_s;
const QString SIGNATURE_NAME = u"MANIFEST.minisig"_s;

// What a member may weigh. The database's cap is the loader's; the shipped tables are under 50 kB.
constexpr qint64 MAX_TABLE_SIZE = qint64(4) * 1024 * 1024;
constexpr qint64 MAX_SIGNATURE_SIZE = 4 * 1024;
constexpr qint64 MAX_UNPACKED_SIZE = MAX_DATABASE_SIZE + 4 * MAX_TABLE_SIZE + MAX_MANIFEST_SIZE + MAX_SIGNATURE_SIZE;
// A gzip'd update inflates a few times, its JSON perhaps twenty; past this many times the file's size, once past
// MIN_INFLATED_CHECK, it is made to fill memory or disk, and the reading stops there.
constexpr qint64 MAX_INFLATION = 200;
constexpr qint64 MIN_INFLATED_CHECK = qint64(1024) * 1024;

qint64 member_cap(const QString& name)
{
    if (name == MANIFEST_NAME)
        return MAX_MANIFEST_SIZE;
    if (name == SIGNATURE_NAME)
        return MAX_SIGNATURE_SIZE;
    return name == u"lagos_data.json"_s ? MAX_DATABASE_SIZE : MAX_TABLE_SIZE;
}

// A name from the archive as the voter reads it: quoted, one line, cut when long.
QString shown_name(const QString& name)
{
    return quoted_field(name);
}

// The refusals, one sentence each, distinct per cause.
QString not_opened(const QString& why)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "The update file could not be opened (%1). Check that it is still there and that you may read it.")
        .arg(why);
}
QString not_a_file()
{
    return QCoreApplication::translate(
        "DataUpdate",
        "This is not a file but a folder, pipe or device, so it was not used. Choose the update file itself.");
}
QString empty_file()
{
    return QCoreApplication::translate(
        "DataUpdate", "This file is empty, so it is not a Vantrel data update. Download the update again.");
}
QString not_an_update()
{
    return QCoreApplication::translate(
        "DataUpdate",
        "This is not a Vantrel data update, so it was not used. Choose the .vantrel file you received from the "
        "publisher.");
}
QString damaged(const QString& why)
{
    return QCoreApplication::translate(
               "DataUpdate", "This update file is damaged or incomplete (%1), so it was not used. Download it again.")
        .arg(why);
}
QString foreign_member(const QString& what)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "This update file holds %1, which no update holds, so it was not used. Ask for an update from the "
               "official publisher.")
        .arg(what);
}
QString member_twice(const QString& name)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "This update file holds %1 twice, so it was not used. Ask for an update from the official publisher.")
        .arg(shown_name(name));
}
QString unknown_member(const QString& name)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "This update holds a file this version of Vantrel does not know (%1), so it was not used. It may be "
               "meant for a newer version of Vantrel.")
        .arg(shown_name(name));
}
QString member_too_large(const QString& name)
{
    return QCoreApplication::translate("DataUpdate",
                                       "This update file holds a %1 far larger than any real one, so it was not used.")
        .arg(name);
}
QString inflates_too_far()
{
    return QCoreApplication::translate(
        "DataUpdate",
        "This update file unpacks to far more than any real update (it may be made to fill the disk), so it was "
        "not used.");
}
QString no_manifest()
{
    return QCoreApplication::translate(
        "DataUpdate", "This archive holds no MANIFEST, so it is not a Vantrel data update and was not used.");
}
QString no_signature()
{
    return QCoreApplication::translate(
        "DataUpdate",
        "This update carries no signature, so it was not used. Ask for an update from the official publisher.");
}
QString bad_signature_file()
{
    return QCoreApplication::translate(
        "DataUpdate",
        "The signature of this update (MANIFEST.minisig) is damaged, so it was not used. Download the update "
        "again.");
}
QString no_trusted_key()
{
    return QCoreApplication::translate(
        "DataUpdate",
        "This installation trusts no update publisher, so no data update can be used. Its settings must name "
        "the publisher's key.");
}
QString untrusted()
{
    return QCoreApplication::translate(
        "DataUpdate",
        "This file is not signed by a publisher this installation trusts, so it was not used. Ask for an update "
        "from the official publisher.");
}
QString changed(const QString& what)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "This update has been changed since it was signed (%1 does not match its signature), so it was not "
               "used.")
        .arg(what);
}
QString bad_manifest(const QString& why)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "This update's MANIFEST cannot be read (%1), so it was not used. Ask the publisher for a corrected "
               "update.")
        .arg(why);
}
QString not_listed(const QString& name)
{
    return QCoreApplication::translate("DataUpdate",
                                       "This update holds %1, which its MANIFEST does not list, so it was not used.")
        .arg(name);
}
QString not_held(const QString& name)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "This update is incomplete: its MANIFEST lists %1, which the file does not hold, so it was not used. "
               "Download it again.")
        .arg(name);
}
QString unusable(const QString& name, const QString& why)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "The %1 in this update cannot be used (%2), so the update was not used. Ask the publisher for a "
               "corrected update.")
        .arg(name, why);
}
QString disagree(const QString& first, const QString& second, const QString& why)
{
    return QCoreApplication::translate("DataUpdate",
                                       "The %1 and %2 in this update do not agree (%3), so it was not used.")
        .arg(first, second, why);
}
QString cannot_read_updates(const QString& why)
{
    return QCoreApplication::translate(
               "DataUpdate",
               "This computer lacks a part of Vantrel that reads update files (%1), so no update can be used. "
               "Reinstall Vantrel.")
        .arg(why);
}
QString not_unpacked(const QString& why)
{
    return QCoreApplication::translate("DataUpdate",
                                       "The update could not be unpacked (%1). Make room on the disk and try again.")
        .arg(why);
}

// Why the MANIFEST's signature does not hold, or an empty text; *key_id gets the signing key's id.
QString check_signature(const QByteArray& manifest, const QByteArray& signature_file, const QStringList& trusted_keys,
                        QString* key_id)
{
    const SignatureResult result = check_minisign(manifest, signature_file, trusted_keys);
    switch (result.check) {
    case SignatureCheck::Valid:
        *key_id = result.key_id;
        return {};
    case SignatureCheck::NoTrustedKey:
        return no_trusted_key();
    case SignatureCheck::BadSignatureFile:
        return bad_signature_file();
    case SignatureCheck::Untrusted:
        return untrusted();
    case SignatureCheck::MessageChanged:
        return changed(MANIFEST_NAME);
    case SignatureCheck::CommentChanged:
        return changed(QCoreApplication::translate("DataUpdate", "its trusted comment"));
    }
    return untrusted();
}

struct ArchiveFree
{
    const ArchiveLibrary* library;
    void operator()(archive* a) const { library->read_free(a); }
};

// The update file as libarchive reads it: never past the size it had when opened, so a file that grows meanwhile
// cannot make the reading last longer.
struct Source
{
    const ArchiveLibrary* library;
    QFile* file;
    qint64 left;
    QByteArray buffer = QByteArray(64 * 1024, Qt::Uninitialized);
};

la_ssize_t read_source(archive* a, void* data, const void** block)
{
    Source* source = static_cast<Source*>(data);
    const qint64 got = source->file->read(source->buffer.data(), std::min<qint64>(source->buffer.size(), source->left));
    if (got < 0) {
        source->library->set_error(a, EIO, "the file cannot be read");
        return -1;
    }
    source->left -= got;
    *block = source->buffer.constData();
    return la_ssize_t(got);
}

// libarchive's last error, for a voter's parenthesis.
QString archive_error(const ArchiveLibrary& library, archive* a)
{
    const char* text = library.error_string(a);
    return text ? QString::fromUtf8(text) : QCoreApplication::translate("DataUpdate", "the archive ends early");
}

// One reading of an update file into `folder`: the archive's members checked and written out, then the signature,
// the MANIFEST, the hashes and the contents.
class UpdateReader
{
public:
    UpdateReader(const QString& path, const QString& folder, const QString& installed_calendar)
        : m_path(path), m_folder(folder), m_installed_calendar(installed_calendar)
    {
    }

    // The refusal, or an empty text with manifest() and key_id() filled.
    QString read(const QStringList& trusted_keys)
    {
        QFile file;
        QString problem;
        if (!open_regular_file(file, m_path, &problem))
            return is_regular_file(m_path) || !QFileInfo::exists(m_path) ? not_opened(problem) : not_a_file();
        m_file_size = file.size();
        if (m_file_size == 0)
            return empty_file();
        if (QString wrong = read_members(file); !wrong.isEmpty())
            return wrong;
        if (!m_bytes.contains(MANIFEST_NAME))
            return no_manifest();
        if (!m_bytes.contains(SIGNATURE_NAME))
            return no_signature();
        if (QString wrong = check_signature(m_bytes[MANIFEST_NAME], m_bytes[SIGNATURE_NAME], trusted_keys, &m_key_id);
            !wrong.isEmpty())
            return wrong;
        QString why;
        std::optional<DataManifest> manifest = parse_manifest(m_bytes[MANIFEST_NAME], &why);
        if (!manifest)
            return bad_manifest(why);
        m_manifest = std::move(*manifest);
        for (const QString& name : std::as_const(m_order))
            if (std::none_of(m_manifest.files.begin(), m_manifest.files.end(),
                             [&name](const ManifestFile& entry) { return entry.name == name; }))
                return not_listed(name);
        for (const ManifestFile& listed : std::as_const(m_manifest.files)) {
            if (!m_hashes.contains(listed.name))
                return not_held(listed.name);
            if (m_hashes[listed.name] != listed.sha256)
                return changed(listed.name);
        }
        if (QString wrong = check_contents(); !wrong.isEmpty())
            return wrong;
        for (const QString& name : {MANIFEST_NAME, SIGNATURE_NAME})
            if (QString wrong = write_file(name, m_bytes[name]); !wrong.isEmpty())
                return wrong;
        return {};
    }

    const DataManifest& manifest() const { return m_manifest; }
    const QString& key_id() const { return m_key_id; }

private:
    QString read_members(QFile& file)
    {
        QString why;
        m_library = archive_library(&why);
        if (!m_library)
            return cannot_read_updates(why);
        std::unique_ptr<archive, ArchiveFree> reader(m_library->read_new(), ArchiveFree{m_library});
        if (!reader)
            return not_unpacked(QCoreApplication::translate("DataUpdate", "out of memory"));
        archive* a = reader.get();
        // Tar alone, plain or gzip'd: every other format and filter is code an update never needs.
        m_library->read_support_format_tar(a);
        m_library->read_support_filter_gzip(a);
        Source source{m_library, &file, m_file_size};
        if (m_library->read_open(a, &source, nullptr, read_source, nullptr) != ARCHIVE_OK)
            return not_an_update();
        for (bool first = true;; first = false) {
            archive_entry* entry = nullptr;
            const int status = m_library->read_next_header(a, &entry);
            if (status == ARCHIVE_EOF)
                break;
            if (status != ARCHIVE_OK)
                return first ? not_an_update() : damaged(archive_error(*m_library, a));
            if (QString wrong = read_member(a, entry); !wrong.isEmpty())
                return wrong;
        }
        return {};
    }

    // Whether the bytes inflated so far are past any real update's, by the whole or against the file's size.
    bool inflated_too_far(archive* a) const
    {
        const qint64 inflated = std::max<qint64>(m_library->filter_bytes(a, 0), m_unpacked);
        return inflated > MAX_UNPACKED_SIZE ||
               (inflated > MIN_INFLATED_CHECK && inflated > MAX_INFLATION * m_file_size);
    }

    QString read_member(archive* a, archive_entry* entry)
    {
        if (inflated_too_far(a))
            return inflates_too_far();
        const char* raw = m_library->entry_pathname(entry);
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = raw ? decode(QByteArray(raw)) : QString();
        const bool name_is_text = raw && !decode.hasError();
        // Whatever could be written anywhere but into the folder, or be anything but a plain file, refuses the whole
        // update, as libarchive's secure extraction would refuse it.
        const auto type = m_library->entry_filetype(entry);
        if (m_library->entry_hardlink(entry) || type == AE_IFLNK)
            return foreign_member(QCoreApplication::translate("DataUpdate", "a link named %1").arg(shown_name(name)));
        if (type == AE_IFDIR)
            return foreign_member(QCoreApplication::translate("DataUpdate", "a folder named %1").arg(shown_name(name)));
        if (type != AE_IFREG)
            return foreign_member(
                QCoreApplication::translate("DataUpdate", "a device or pipe named %1").arg(shown_name(name)));
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"."_s || name == u".."_s)
            return foreign_member(
                QCoreApplication::translate("DataUpdate", "the path %1 in place of a file name").arg(shown_name(name)));
        if (!name_is_text || (name != MANIFEST_NAME && name != SIGNATURE_NAME && !DATA_FILE_NAMES.contains(name)))
            return unknown_member(name);
        if (m_bytes.contains(name) || m_hashes.contains(name))
            return member_twice(name);
        const qint64 cap = member_cap(name);
        if (m_library->entry_size_is_set(entry) && m_library->entry_size(entry) > cap)
            return member_too_large(name);

        const bool data_file = DATA_FILE_NAMES.contains(name);
        QFile out;
        if (data_file) {
            out.setFileName(QDir(m_folder).filePath(name));
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return not_unpacked(out.errorString());
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray kept;
        QByteArray block(64 * 1024, Qt::Uninitialized);
        qint64 size = 0;
        for (;;) {
            const la_ssize_t got = m_library->read_data(a, block.data(), size_t(block.size()));
            if (got == 0)
                break;
            if (got < 0)
                return damaged(archive_error(*m_library, a));
            size += got;
            m_unpacked += got;
            // The header's size is checked above; this holds whatever the archive's own encoding says.
            if (size > cap)
                return member_too_large(name);
            if (inflated_too_far(a))
                return inflates_too_far();
            const QByteArrayView bytes(block.constData(), got);
            if (data_file) {
                hash.addData(bytes);
                if (out.write(bytes.data(), bytes.size()) != bytes.size())
                    return not_unpacked(out.errorString());
            } else {
                kept.append(bytes);
            }
        }
        if (data_file) {
            if (!out.flush())
                return not_unpacked(out.errorString());
            out.close();
            m_hashes.insert(name, QString::fromLatin1(hash.result().toHex()));
            m_order.append(name);
        } else {
            m_bytes.insert(name, kept);
        }
        return {};
    }

    // A reader's error without the folder the file was checked in: "elections.tsv, line 3: ...".
    QString without_folder(QString error) const
    {
        return error.replace(QDir::toNativeSeparators(QDir(m_folder).absolutePath() + u'/'), QString());
    }

    QString check_contents()
    {
        std::optional<RegistryModel> database;
        WardSeats seats;
        const QDir folder(m_folder);
        for (const ManifestFile& listed : std::as_const(m_manifest.files)) {
            const QString& name = listed.name;
            const QString path = folder.absoluteFilePath(name);
            QString why;
            if (name == u"lagos_data.json"_s) {
                database = load_registry_file(path, nullptr, &why);
                qsizetype units = 0;
                for (const auto& lga : *database)
                    for (const auto& ward : lga.second)
                        units += ward.second.size();
                if (why.isEmpty() && units == 0)
                    why = QCoreApplication::translate("DataUpdate", "it lists no polling unit");
            } else if (name == u"wards.tsv"_s) {
                seats = load_ward_seats(path);
                why = seats.error();
            } else if (name == u"elections.tsv"_s) {
                why = load_elections(path).error();
            } else if (name == u"occupiers.tsv"_s) {
                why = load_occupiers(path).error;
            } else if (name == u"candidates.tsv"_s) {
                // Against the update's own calendar when it carries one, else the installed one.
                const QString calendar = folder.absoluteFilePath(u"elections.tsv"_s);
                const bool carried = std::any_of(m_manifest.files.begin(), m_manifest.files.end(),
                                                 [](const ManifestFile& f) { return f.name == u"elections.tsv"_s; });
                const QString installed =
                    m_installed_calendar.isEmpty() ? resource_path(u"elections.tsv"_s) : m_installed_calendar;
                why = load_candidates(path, load_elections(carried ? calendar : installed)).error;
            }
            if (!why.isEmpty())
                return unusable(name, without_folder(why));
        }
        // Carried together, the ward table must describe the database's wards; either alone is checked against the
        // installed other by whoever installs it.
        if (database && seats.ok())
            if (const QString why = check_against_registry(seats, *database); !why.isEmpty())
                return disagree(u"wards.tsv"_s, u"lagos_data.json"_s, without_folder(why));
        return {};
    }

    QString write_file(const QString& name, const QByteArray& bytes) const
    {
        QFile out(QDir(m_folder).filePath(name));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
            return not_unpacked(out.errorString());
        return {};
    }

    QString m_path;
    QString m_folder;
    QString m_installed_calendar;
    DataManifest m_manifest;
    QString m_key_id;
    qint64 m_file_size = 0;
    qint64 m_unpacked = 0;
    const ArchiveLibrary* m_library = nullptr; // while the members are read
    QHash<QString, QByteArray> m_bytes;        // MANIFEST and its signature
    QHash<QString, QString> m_hashes;          // each data file's SHA-256, lower-case hex
    QStringList m_order;                       // the data files in archive order
};

UpdateCheck run_check(const QString& path, const QStringList& trusted_keys, const QString& folder,
                      const QString& installed_calendar)
{
    UpdateCheck check;
    check.update.path = path;
    UpdateReader reader(path, folder, installed_calendar);
    check.error = reader.read(trusted_keys);
    if (!check.error.isEmpty())
        return check;
    const DataManifest& manifest = reader.manifest();
    check.ok = true;
    check.update.publisher = manifest.publisher;
    check.update.as_of = manifest.as_of;
    check.update.serial = manifest.serial;
    check.update.key_id = reader.key_id();
    check.update.note = manifest.note;
    for (const ManifestFile& file : manifest.files)
        check.update.files.append(file.name);
    check.manifest = manifest;
    return check;
}

} // namespace

UpdateCheck check_data_update(const QString& path, const QStringList& trusted_keys, const QString& installed_calendar)
{
    // The files are checked by the readers that will read them, which read files: they go into a folder of their own
    // that goes with the check.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        UpdateCheck check;
        check.update.path = path;
        check.error = not_unpacked(folder.errorString());
        return check;
    }
    return run_check(path, trusted_keys, folder.path(), installed_calendar);
}

UpdateCheck unpack_data_update(const QString& path, const QStringList& trusted_keys, const QString& folder,
                               const QString& installed_calendar)
{
    if (!QFileInfo(folder).isDir()) {
        UpdateCheck check;
        check.update.path = path;
        check.error = not_unpacked(QCoreApplication::translate("DataUpdate", "the folder %1 does not exist")
                                       .arg(QDir::toNativeSeparators(folder)));
        return check;
    }
    return run_check(path, trusted_keys, folder, installed_calendar);
}
