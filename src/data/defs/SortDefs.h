#pragma once

/// The kinds of list that a sort window can serve.
namespace SortDefs {

enum class ListType { None, Sylph, Spirit, WeaponBox, WeaponBook, Rival };

} // namespace SortDefs
