#include "lookup/unit_index.h"

#include "data/database_loader.h"
#include "data/run_then.h"
#include "data/unit_code.h"
#include "lookup/search_tables.h"

#include <algorithm>
#include <atomic>
#include <future>

struct UnitIndex::Source
{
    RegistryModel data;
    std::vector<PackedCode> codes;
};

// Tables being made on a thread of their own. The thread owns the source; once `made` is set, `tables` is its
// result and the thread touches nothing more of this.
struct UnitIndex::Background
{
    std::unique_ptr<SearchTables> tables;
    std::atomic<bool> made{false};
    std::future<void> thread; // joined by its destructor
};

UnitIndex::UnitIndex() = default;
UnitIndex::UnitIndex(RegistryModel data, std::vector<PackedCode> codes)
    : m_source(std::make_unique<Source>(Source{std::move(data), std::move(codes)}))
{
}
UnitIndex::~UnitIndex() = default;
UnitIndex::UnitIndex(UnitIndex&&) noexcept = default;
UnitIndex& UnitIndex::operator=(UnitIndex&&) noexcept = default;

bool UnitIndex::is_empty() const
{
    return !m_source && !m_background && !m_tables;
}

const SearchTables& UnitIndex::tables() const
{
    if (m_background) {
        // Waits for the thread when it is not done yet, and takes its tables (or its exception) once it is.
        const std::unique_ptr<Background> background = std::move(m_background);
        background->thread.get();
        m_tables = std::move(background->tables);
    }
    if (!m_tables) {
        m_tables = std::make_unique<SearchTables>();
        if (m_source) {
            m_tables->build(m_source->data, m_source->codes);
            // The tables hold what they need (names are shared with the registry model's lists).
            m_source.reset();
        }
    }
    return *m_tables;
}

void UnitIndex::prepare() const
{
    tables();
}

void UnitIndex::prepare_in_background(std::function<void()> made)
{
    if (m_tables || m_background || !m_source)
        return;
    m_background = std::make_unique<Background>();
    Background* background = m_background.get();
    background->thread =
        std::async(std::launch::async, [background, source = std::move(m_source), made = std::move(made)] {
            leave_the_starting_core();
            auto tables = std::make_unique<SearchTables>();
            tables->build(source->data, source->codes);
            background->tables = std::move(tables);
            background->made.store(true, std::memory_order_release);
            if (made)
                made();
        });
}

bool UnitIndex::preparing() const
{
    return m_background && !m_background->made.load(std::memory_order_acquire);
}

qsizetype UnitIndex::unit_count() const
{
    return qsizetype(tables().units.size());
}

std::optional<UnitPlace> UnitIndex::unit_of_code(const QString& code) const
{
    if (is_empty())
        return std::nullopt;
    const auto parts = parse_code(code);
    if (!parts || parts->parts != 4)
        return std::nullopt;
    const SearchTables& t = tables();
    const quint32 packed = parts->packed();
    const auto it = std::lower_bound(t.by_code.begin(), t.by_code.end(), packed,
                                     [&](quint32 u, quint32 c) { return t.units[u].code < c; });
    if (it == t.by_code.end() || t.units[*it].code != packed)
        return std::nullopt;
    const auto& u = t.units[*it];
    const auto& w = t.wards[u.ward];
    return UnitPlace{t.lgas[w.lga].name, w.name, w.units[u.position], u.position, code_text(packed, 4)};
}

QString UnitIndex::code_of_place(const QString& lga, const QString& ward, qsizetype unit_position) const
{
    if (is_empty())
        return {};
    const SearchTables& t = tables();
    const auto l = t.lga_ids.constFind(lga);
    if (l == t.lga_ids.cend())
        return {};
    if (ward.isNull() && unit_position < 0)
        return SearchTables::known(t.lgas[*l].code) ? code_text(t.lgas[*l].code, 2) : QString();
    const auto w = t.lgas[*l].wards.constFind(ward);
    if (w == t.lgas[*l].wards.cend())
        return {};
    const auto& wr = t.wards[*w];
    if (unit_position < 0)
        return SearchTables::known(wr.code) ? code_text(wr.code, 3) : QString();
    if (unit_position >= wr.units.size())
        return {};
    const quint32 code = t.units[wr.first_unit + quint32(unit_position)].code;
    return code != NO_CODE ? code_text(code, 4) : QString();
}

UnitIndex build_unit_index(const QString& database_path)
{
    std::vector<PackedCode> codes;
    RegistryModel data = load_registry_file(database_path, &codes);
    return UnitIndex(std::move(data), std::move(codes));
}

QString canonical_pu_code(const QString& text)
{
    const auto parts = parse_labelled_code(text);
    if (!parts || parts->parts != 4)
        return {};
    return code_text(parts->packed(), 4);
}

QString canonical_code_prefix(const QString& text)
{
    const auto parts = parse_labelled_code(text);
    return parts ? code_text(parts->packed(), parts->parts) : QString();
}
