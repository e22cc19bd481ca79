#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

/// Shared records by id, listed in the order of their slots. A new record takes the slot that was freed last, or else
/// a new one at the end; the windows show that order.
template <class Record>
class SlotTable {
public:
    using Pointer = std::shared_ptr<Record>;
    using List = std::vector<Pointer>;

    int Count() const { return static_cast<int>(m_SlotOfId.size()); }
    bool Contains(int id) const { return m_SlotOfId.contains(id); }

    Pointer Find(int id) const {
        const auto found = m_SlotOfId.find(id);
        return found == m_SlotOfId.end() ? nullptr : m_Slots[found->second];
    }

    /// Adds the record. One that the id already has is replaced in its slot.
    Pointer Put(int id, Record record) {
        if (!Contains(id)) m_SlotOfId[id] = TakeSlot();
        return m_Slots[m_SlotOfId[id]] = std::make_shared<Record>(std::move(record));
    }

    void Remove(int id) {
        const auto entry = m_SlotOfId.extract(id);
        if (entry.empty()) return;
        m_Slots[entry.mapped()] = nullptr;
        m_FreeSlots.push_back(entry.mapped());
    }

    void Clear() { *this = {}; }

    template <class Test>
    List Where(Test passes) const {
        List records;
        for (const Pointer& record : m_Slots) {
            if (record && passes(*record)) records.push_back(record);
        }
        return records;
    }

    template <class Test>
    int CountWhere(Test passes) const {
        return static_cast<int>(Where(passes).size());
    }

    List Values() const {
        return Where([](const Record&) { return true; });
    }

    std::vector<Record> Copies() const {
        std::vector<Record> records;
        for (const Pointer& record : Values()) {
            records.push_back(*record);
        }
        return records;
    }

private:
    std::size_t TakeSlot() {
        if (m_FreeSlots.empty()) {
            m_Slots.emplace_back();
            return m_Slots.size() - 1;
        }
        const std::size_t slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
        return slot;
    }

    List m_Slots;
    std::vector<std::size_t> m_FreeSlots;
    std::unordered_map<int, std::size_t> m_SlotOfId;
};
