#pragma once

#include <QHash>

#include <initializer_list>
#include <utility>
#include <vector>

// An insertion-ordered map: iteration follows the order in which keys were first inserted, lookups are hashed.
// Replacing a value keeps the key's place; removal shifts later entries forward.
template <class K, class V> class OrderedMap
{
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& e : entries)
            (*this)[e.first] = e.second;
    }

    V& operator[](const K& key)
    {
        if (auto it = m_index.constFind(key); it != m_index.cend())
            return m_entries[static_cast<size_t>(*it)].second;
        m_index.insert(key, static_cast<qsizetype>(m_entries.size()));
        m_entries.emplace_back(key, V{});
        return m_entries.back().second;
    }

    const V* find(const K& key) const
    {
        auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_entries[static_cast<size_t>(*it)].second;
    }
    V* find(const K& key)
    {
        auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_entries[static_cast<size_t>(*it)].second;
    }

    bool contains(const K& key) const { return m_index.contains(key); }

    bool remove(const K& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        const qsizetype pos = *it;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + pos);
        for (auto i = static_cast<size_t>(pos); i < m_entries.size(); ++i)
            m_index[m_entries[i].first] = static_cast<qsizetype>(i);
        return true;
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }

    // Entry by position in insertion order.
    const value_type& at(qsizetype pos) const { return m_entries[static_cast<size_t>(pos)]; }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.m_entries == b.m_entries; }

private:
    std::vector<value_type> m_entries;
    QHash<K, qsizetype> m_index;
};
