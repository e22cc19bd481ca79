#pragma once

#include <algorithm>
#include <functional>

template <class Range, class Element>
bool Contains(const Range& range, const Element& element) {
    return std::ranges::find(range, element) != std::ranges::end(range);
}

/// The first record whose field has the value, or null.
template <class Range, class Field, class Key>
auto* FindBy(Range& records, Field field, const Key& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == std::ranges::end(records) ? nullptr : &*found;
}

/// The same among shared records, of which some may be null.
template <class Range, class Field, class Key>
typename Range::value_type FindSharedBy(const Range& records, Field field, const Key& value) {
    for (const auto& record : records) {
        if (record && std::invoke(field, *record) == value) return record;
    }
    return nullptr;
}
