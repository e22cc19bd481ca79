#pragma once

#include "foundation/Engine.h"

/// The entry that a number or an enumerator selects from a list that a template filled; empty outside the list.
template <class T, class Index>
Ref<T> EntryOf(const std::vector<Ref<T>>& list, Index index) {
    const auto place = static_cast<size_t>(index);
    return place < list.size() ? list[place] : Ref<T>();
}
