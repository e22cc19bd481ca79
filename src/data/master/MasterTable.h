#pragma once

#include "data/master/MasterDictionary.h"

#include <forward_list>

namespace MasterData {

/// The place of one master table, which reads as empty until it is loaded. The rows of earlier loads are kept, because
/// the player's data and open windows may still point at them; a table is loaded again only a few times in a run.
template <class Row>
class MasterTable {
public:
    void Replace(MasterDictionary<Row> dictionary) { m_Loads.push_front(std::move(dictionary)); }
    void Clear() { Replace({}); }

    const Row* Find(int key) const { return Current().Find(key); }
    const std::vector<int>& Keys() const { return Current().Keys(); }
    const std::vector<Row>& Rows() const { return Current().Rows(); }

    template <class Test>
    std::vector<const Row*> Where(const Test& test) const {
        std::vector<const Row*> found;
        for (const Row& row : Rows()) {
            if (test(row)) found.push_back(&row);
        }
        return found;
    }

    std::vector<const Row*> All() const {
        return Where([](const Row&) { return true; });
    }

private:
    const MasterDictionary<Row>& Current() const { return m_Loads.front(); }

    std::forward_list<MasterDictionary<Row>> m_Loads{MasterDictionary<Row>()}; ///< The newest first.
};

} // namespace MasterData
