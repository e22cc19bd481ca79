#pragma once

#include <vector>

namespace SortDefs {

enum class ListType { None, Sylph, Spirit, WeaponBox, WeaponBook, Rival };

} // namespace SortDefs

struct SortTypeData {
    int SortType = 0;
    int TextId = 0;
};

/// The orders that a list offers, and the order and filter in force.
class SortData {
public:
    enum class MaskFlagBase { Red = 32, Blue = 64, Yellow = 128, AllColor = 224 };

    SortData(int type, int mask) : sortType(type), maskFlag(mask) {}
    virtual ~SortData() = default;

    virtual const std::vector<SortTypeData>& GetSortTypeDataList() const { return m_SortTypeDataList; }
    virtual SortTypeData GetSortTypeData(int type) const { return m_SortTypeDataList.at(type); }

    int sortType;
    int maskFlag;

protected:
    std::vector<SortTypeData> m_SortTypeDataList;
};
