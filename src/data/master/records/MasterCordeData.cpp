/*
 * Works out which avatar slots an outfit piece pushes off, from the elements it fills. Elements
 * are grouped into slots by their order in the enum.
 */
#include "data/master/records/MasterCordeData.h"

namespace MasterData {
namespace {

using AvatarDefs::Parts;

// Hair elements come first, so the last one's number plus one is their count.
constexpr int HairElementNum = static_cast<int>(AvatarDefs::PartsElement::HairTTR) + 1;

} // namespace

Parts SlotOf(AvatarDefs::PartsElement element) {
    using enum AvatarDefs::PartsElement;
    // Each test relies on the ones before it, so their order must follow the enum's.
    if (element <= HairTTR) return Parts::Hair;
    if (element <= HeadB) return Parts::Head;
    if (element == Face) return Parts::Face;
    if (element <= Eyeware) return Parts::Eyeware;
    if (element <= ArmR) return Parts::Tops;
    if (element <= ArmAcceR) return Parts::Accessary;
    if (element <= HandR) return Parts::Hand;
    if (element <= ShoesR) return Parts::Bottom;
    // Accessories fill two separate ranges, here and after the arms.
    if (element <= BodyAcce) return Parts::Accessary;
    return Parts::Hand;
}

std::vector<Parts> MasterCordeData::RejectCategoryId() const {
    // A hat that hides some of the hair does not push the hair off.
    const bool coversAllHair = std::count(PartsElement.begin(), PartsElement.begin() + HairElementNum, 0) == 0;
    // Hair is dropped from the full list unless every hair element is filled; a single 0 keeps the
    // hair on.
    std::vector<Parts> slots = RecoveryRejectCategoryId();
    if (!coversAllHair) std::erase(slots, Parts::Hair);
    return slots;
}

std::vector<Parts> MasterCordeData::RecoveryRejectCategoryId() const {
    std::vector<Parts> slots;
    for (int element = 0; element < AvatarDefs::PartsElementNum; ++element) {
        const Parts slot = SlotOf(static_cast<AvatarDefs::PartsElement>(element));
        // Several elements share a slot, so each slot is added once.
        if (PartsElement[element] != 0 && std::ranges::count(slots, slot) == 0) slots.push_back(slot);
    }
    return slots;
}

} // namespace MasterData
