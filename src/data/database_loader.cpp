#include "data/database_loader.h"

#include "data/json_scanner.h"
#include "data/log.h"
#include "data/reference_tables.h"
#include "data/regular_file.h"
#include "data/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <sys/stat.h>
#endif

RegistryModel empty_registry()
{
    RegistryModel model;
    for (const auto& entry : OFFICIAL_LGA_STATS)
        model[entry.first];
    return model;
}

QString match_official_lga(const QString& raw_lga_name)
{
    const QString raw = raw_lga_name.toLower();
    for (const auto& entry : OFFICIAL_LGA_STATS) {
        const QString official = entry.first.toLower();
        if (official.contains(raw) || raw.contains(official))
            return entry.first;
    }
    return OTHER_LGAS;
}

namespace {

using namespace json_scan;

class RegistryBuilder
{
public:
    explicit RegistryBuilder(bool with_codes) : m_with_codes(with_codes)
    {
        if (m_with_codes)
            for (const auto& lga : model)
                m_codes[lga.first];
    }
    RegistryModel model = empty_registry();
    bool stopped = false;

    // Files one record; returns false when the record ends the load.
    bool add(const Member& lga, const Member& ward, const Member& pu, const Member& code)
    {
        if (lga.kind != Kind::Absent && lga.kind != Kind::String)
            return false;
        auto* wards = lga_wards(lga);
        if (ward.kind == Kind::Array || ward.kind == Kind::Object)
            return false;
        if (pu.kind == Kind::Array || pu.kind == Kind::Object)
            return true; // nothing to file under a ward, the load goes on
        QStringList* units = ward_units(*wards, ward);
        units->append(pu.kind == Kind::Absent || pu.kind == Kind::Null ? QStringLiteral("N/A") : member_text(pu));
        if (m_last_codes)
            m_last_codes->push_back(packed_code(code));
        return true;
    }

    // The units' codes in the model's order; the builder's own are spent.
    std::vector<PackedCode> take_codes()
    {
        std::vector<PackedCode> out;
        if (!m_with_codes)
            return out;
        qsizetype total = 0;
        for (const auto& lga : m_codes)
            for (const auto& ward : lga.second)
                total += qsizetype(ward.second.size());
        out.reserve(size_t(total));
        // The codes' map took its keys in the model's order, so it lists the units as the model does.
        for (const auto& lga : m_codes)
            for (const auto& ward : lga.second)
                out.insert(out.end(), ward.second.begin(), ward.second.end());
        m_codes.clear();
        return out;
    }

private:
    // Consecutive records mostly share LGA and ward, so the last lookups are remembered by their source bytes.
    Member m_last_lga{Kind::Null, {}, false};
    OrderedMap<QString, QStringList>* m_last_wards = nullptr;
    Member m_last_ward{Kind::Null, {}, false};
    QStringList* m_last_units = nullptr;
    QHash<QString, QString> m_matches;
    // When codes are wanted, each ward's units' codes as they come, in a map of the model's shape; and the current
    // ward's list.
    bool m_with_codes;
    OrderedMap<QString, OrderedMap<QString, std::vector<PackedCode>>> m_codes;
    OrderedMap<QString, std::vector<PackedCode>>* m_last_code_wards = nullptr;
    std::vector<PackedCode>* m_last_codes = nullptr;

    static bool same(const Member& a, const Member& b) { return a.kind == b.kind && a.raw == b.raw; }

    // A record's code, packed; the database's own writing is read from its bytes without decoding them.
    static PackedCode packed_code(const Member& code)
    {
        if (code.kind != Kind::String)
            return NO_CODE;
        if (!code.escaped)
            if (const auto packed = packed_database_code(code.raw))
                return *packed;
        return packed_unit_code(decode_string(code));
    }

    OrderedMap<QString, QStringList>* lga_wards(const Member& lga)
    {
        if (m_last_wards && same(lga, m_last_lga))
            return m_last_wards;
        const QString raw = lga.kind == Kind::Absent ? QStringLiteral("Unknown") : decode_string(lga);
        auto it = m_matches.constFind(raw);
        if (it == m_matches.cend())
            it = m_matches.insert(raw, match_official_lga(raw));
        // Adding "Other LGAs" may move the other LGA maps; the pointers kept below are taken afresh.
        auto* wards = &model[*it];
        m_last_lga = lga;
        m_last_wards = wards;
        m_last_units = nullptr;
        if (m_with_codes)
            m_last_code_wards = &m_codes[*it];
        return wards;
    }

    QStringList* ward_units(OrderedMap<QString, QStringList>& wards, const Member& ward)
    {
        if (m_last_units && same(ward, m_last_ward))
            return m_last_units;
        const QString name =
            ward.kind == Kind::Absent || ward.kind == Kind::Null ? QStringLiteral("Unknown") : member_text(ward);
        m_last_ward = ward;
        m_last_units = &wards[name];
        if (m_with_codes)
            m_last_codes = &(*m_last_code_wards)[name];
        return m_last_units;
    }
};

// The context of the reasons in the catalogues: the registry tab and a refused update show them to the voter.
struct DatabaseLoader
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseLoader)
};

// Why a scan that stopped at `stop` could not read the bytes, for the user: what is most likely wrong with the file.
QString why_not_read(const char* begin, const char* end, const char* stop)
{
    if (begin == end)
        return DatabaseLoader::tr("the file is empty");
    if (end - begin >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0)
        return DatabaseLoader::tr("it starts with a byte-order mark, which a database in UTF-8 must not have");
    if (stop >= end)
        return DatabaseLoader::tr("it ends in the middle of a record after %1 bytes, so it is cut short")
            .arg(end - begin);
    if (stop == begin)
        return DatabaseLoader::tr("it is not a JSON list of polling units");
    return DatabaseLoader::tr("it is not valid JSON in UTF-8 at byte %1").arg(stop - begin);
}

} // namespace

namespace {

// How far the scan moves between releases of what it has passed, and how much one read takes: a multiple of every
// page size, so that each part released starts on a page boundary of a buffer that does.
constexpr qsizetype RELEASE_STEP = qsizetype(4) << 20;

// The bytes of a database file, read into memory rather than mapped: a mapped file that shrinks under the scan kills
// the program (SIGBUS), where a read only comes up short. On Unix a large one is read into a mapping of its own, so
// that the scan can give back what it has passed: it would otherwise stay resident as a whole beside the model made
// of it.
class ReadBuffer
{
public:
    explicit ReadBuffer(qint64 size)
    {
        if (size <= 0)
            return;
#ifdef Q_OS_UNIX
        // A database of a few steps is read onto the heap: its pages are few, and the scan would give back none.
        if (size > 2 * RELEASE_STEP) {
            // Huge pages where the system gives them on request: a page fault costs about the same whatever the
            // page's size, and a large database fills tens of thousands of small pages. A huge page needs its own
            // alignment, so the mapping is that much larger and used from the first boundary in it.
            m_mapped = size_t(size) + HUGE_PAGE;
            void* memory = ::mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory == MAP_FAILED) {
                m_failed = true;
                return;
            }
            m_base = static_cast<char*>(memory);
            m_data = m_base + (HUGE_PAGE - reinterpret_cast<quintptr>(m_base) % HUGE_PAGE) % HUGE_PAGE;
#ifdef MADV_HUGEPAGE
            ::madvise(m_data, size_t(size), MADV_HUGEPAGE);
#endif
            return;
        }
#endif
        m_heap.reset(new (std::nothrow) char[size_t(size)]);
        m_data = m_heap.get();
        m_failed = !m_data;
    }
    ~ReadBuffer()
    {
#ifdef Q_OS_UNIX
        if (m_base)
            ::munmap(m_base, m_mapped);
#endif
    }
    Q_DISABLE_COPY_MOVE(ReadBuffer)

    char* data() const
    {
        return m_data;
    }
    bool ok() const
    {
        return !m_failed;
    }

    // What gives back the pages of a stretch the scan has passed, when the buffer can; else nullptr.
    auto releaser() const -> void (*)(const char*, const char*)
    {
#ifdef Q_OS_UNIX
        if (m_base)
            return [](const char* from, const char* to) {
                ::madvise(const_cast<char*>(from), size_t(to - from), MADV_DONTNEED);
            };
#endif
        return nullptr;
    }

private:
    static constexpr size_t HUGE_PAGE = size_t(2) << 20;
    char* m_data = nullptr;
    std::unique_ptr<char[]> m_heap;
    bool m_failed = false;
#ifdef Q_OS_UNIX
    char* m_base = nullptr;
    size_t m_mapped = 0;
#endif
};

// What tells one state of an open file from another: a file cut, grown or written between two looks differs in
// its size or its times of change.
struct FileState
{
    qint64 size = -1;
    qint64 modified_ns = 0;
    qint64 changed_ns = 0;
    bool operator==(const FileState&) const = default;
};

FileState state_of(QFile& file)
{
    FileState state;
#ifdef Q_OS_UNIX
    struct stat status;
    if (::fstat(file.handle(), &status) == 0) {
        state.size = status.st_size;
        state.modified_ns = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        state.changed_ns = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    }
#else
    state.size = file.size();
    state.modified_ns = file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() * 1000000;
#endif
    return state;
}

// The records of a database's bytes; `release`, when given, is called with each stretch of RELEASE_STEP bytes from
// the start that the scan has passed.
RegistryModel read_records(const char* begin, const char* end, std::vector<PackedCode>* unit_codes, QString* error,
                           void (*release)(const char* from, const char* to))
{
    // Strings are checked for UTF-8 as they are scanned; any other non-ASCII byte, a byte-order mark among them,
    // is a syntax error.
    Scanner s(begin, end);
    RegistryBuilder builder(unit_codes != nullptr);
    if (error)
        error->clear();
    // A file that cannot be read leaves no codes either.
    const auto fail = [&s, begin, end, unit_codes, error] {
        if (unit_codes)
            unit_codes->clear();
        if (error)
            *error = why_not_read(begin, end, s.p);
        return empty_registry();
    };
    if (!s.consume('['))
        return fail();
    const char* released = begin;
    if (!s.consume(']')) {
        for (;;) {
            if (builder.stopped) {
                if (!s.skip_value())
                    return fail();
            } else if (s.peek('{')) {
                ++s.p;
                Member lga, ward, pu, code;
                if (!s.consume('}')) {
                    for (;;) {
                        std::string_view key;
                        bool escaped = false;
                        if (!s.scan_key(&key, &escaped))
                            return fail();
                        Member* target = key_is(key, escaped, "lga_name")    ? &lga
                                         : key_is(key, escaped, "ward_name") ? &ward
                                         : key_is(key, escaped, "pu_name")   ? &pu
                                         : key_is(key, escaped, "pu_code")   ? &code
                                                                             : nullptr;
                        if (!(target ? s.scan_member_value(target) : s.skip_value()))
                            return fail();
                        if (s.consume('}'))
                            break;
                        if (!s.consume(','))
                            return fail();
                    }
                }
                if (!builder.add(lga, ward, pu, code))
                    builder.stopped = true;
            } else {
                if (!s.skip_value())
                    return fail();
                builder.stopped = true;
            }
            if (s.consume(']'))
                break;
            if (!s.consume(','))
                return fail();
            if (release && s.p - released >= RELEASE_STEP) {
                const char* upto = released + (s.p - released) / RELEASE_STEP * RELEASE_STEP;
                release(released, upto);
                released = upto;
            }
        }
    }
    s.skip_ws();
    if (s.p != s.end)
        return fail();
    if (unit_codes)
        *unit_codes = builder.take_codes();
    return std::move(builder.model);
}

} // namespace

RegistryModel load_registry_bytes(const char* begin, const char* end, std::vector<PackedCode>* unit_codes,
                                  QString* error)
{
    return read_records(begin, end, unit_codes, error, nullptr);
}

RegistryModel load_registry_file(const QString& file_path, std::vector<PackedCode>* unit_codes, QString* error)
{
    const QString where = QDir::toNativeSeparators(file_path);
    const auto fail = [unit_codes, error](const QString& why) {
        qCWarning(vantrel_data, "the polling-unit database could not be read: %s", qUtf8Printable(why));
        if (error)
            *error = why;
        if (unit_codes)
            unit_codes->clear();
        return empty_registry();
    };
    // A pipe or a device in place of the file would block the open or never end; only a regular file is read.
    QFile file;
    QString problem;
    if (!open_regular_file(file, file_path, &problem))
        return fail(problem);
    const FileState before = state_of(file);
    if (before.size > MAX_DATABASE_SIZE)
        return fail(DatabaseLoader::tr("%1: larger than %2 MiB, far more than a polling-unit database holds (a "
                                       "million units take about 151 MB)")
                        .arg(where)
                        .arg(MAX_DATABASE_SIZE / (1024 * 1024)));
    const auto changed = [&where] {
        return DatabaseLoader::tr("%1: the file changed while it was read (it was cut, written or replaced); start "
                                  "the program again once it is complete")
            .arg(where);
    };
    const auto unreadable = [&where, &file] {
        return DatabaseLoader::tr("%1: cannot be read (%2)").arg(where, file.errorString());
    };
    ReadBuffer buffer(before.size);
    if (!buffer.ok())
        return fail(
            DatabaseLoader::tr("%1: cannot be read (not enough memory for %2 bytes)").arg(where).arg(before.size));
    // Read in steps up to the size found at the open; a read that comes up short, or finds more, or a file whose
    // size or times differ afterwards, was changed meanwhile, and what was read is no whole database.
    qint64 have = 0;
    while (have < before.size) {
        const qint64 count = file.read(buffer.data() + have, std::min<qint64>(RELEASE_STEP, before.size - have));
        if (count < 0)
            return fail(unreadable());
        if (count == 0)
            return fail(changed());
        have += count;
    }
    char more;
    const qint64 beyond = file.read(&more, 1);
    if (beyond < 0)
        return fail(unreadable());
    if (beyond > 0 || state_of(file) != before)
        return fail(changed());
#ifdef Q_OS_UNIX
    // Renamed over while it was read: the bytes are the older file's, whole, but no longer what the path names.
    struct stat opened, named;
    if (::fstat(file.handle(), &opened) != 0 || ::stat(QFile::encodeName(file_path).constData(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return fail(changed());
#endif
    file.close();
    QString why;
    RegistryModel model = read_records(buffer.data(), buffer.data() + have, unit_codes, &why, buffer.releaser());
    if (!why.isEmpty())
        return fail(where + QStringLiteral(": ") + why);
    if (error)
        error->clear();
    return model;
}

RegistryModel sanitize_lagos_data()
{
    return sanitize_lagos_data(nullptr);
}

RegistryModel sanitize_lagos_data(std::vector<PackedCode>* unit_codes)
{
    return load_registry_file(resource_path(QStringLiteral("lagos_data.json")), unit_codes);
}
