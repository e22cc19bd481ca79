#pragma once

#include <unordered_map>
#include <vector>

namespace MasterData {

/// The rows of a table by key, in the table's order.
template <class Row>
class MasterDictionary {
public:
    /// Refuses a key that is already there.
    bool Add(int key, Row row) {
        if (!m_Positions.emplace(key, m_Rows.size()).second) return false;
        m_Keys.push_back(key);
        m_Rows.push_back(std::move(row));
        return true;
    }

    const Row* Find(int key) const {
        const auto found = m_Positions.find(key);
        return found == m_Positions.end() ? nullptr : &m_Rows[found->second];
    }

    const std::vector<int>& Keys() const { return m_Keys; }
    const std::vector<Row>& Rows() const { return m_Rows; }

private:
    std::vector<int> m_Keys;
    std::vector<Row> m_Rows;
    std::unordered_map<int, size_t> m_Positions;
};

} // namespace MasterData
