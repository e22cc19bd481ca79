/*
 * Works out which part fills each slot and which part each body element shows. Dressed starts from
 * the defaults and puts the worn parts on top; With and Without return a changed copy of the
 * current look. They all rely on Restore to bring defaults back and, when a part is added, on
 * PutOn.
 */
#include "outfits/AvatarLook.h"

#include "data/master/records/MasterCordeData.h"
#include "data/user/FindMaster.h"

using AvatarDefs::Parts;
using MasterData::MasterCordeData;

namespace {

const MasterCordeData* FindPart(int partId) {
    return FindMaster(&MasterDataManager::GetMasterCordeData, partId);
}

bool IsSlot(Parts slot) {
    return slot >= Parts::Hair && slot < Parts::Num;
}

void PutOn(AvatarLook& look, const MasterCordeData& part) {
    for (const Parts slot : part.RejectCategoryId()) {
        look.parts[static_cast<int>(slot)] = 0;
    }
    // Set after the rejected slots are cleared, so a part that lists its own slot still ends up in
    // it.
    if (IsSlot(part.CategoryId)) look.parts[static_cast<int>(part.CategoryId)] = part.Id;
    for (int element = 0; element < AvatarDefs::PartsElementNum; ++element) {
        // A positive entry shows this part, a negative one blanks the element and 0 leaves it
        // alone: entries 1, -1, 0 of part 7 over 5, 5, 5 give 7, 0, 5.
        if (part.PartsElement[element] != 0) look.elements[element] = part.PartsElement[element] > 0 ? part.Id : 0;
    }
}

} // namespace

AvatarLook AvatarLook::Dressed(const OutfitParts& worn, const OutfitParts& defaults) {
    AvatarLook look;
    for (int slot = 0; slot < AvatarDefs::PartsNum; ++slot) {
        look.Restore(static_cast<Parts>(slot), defaults);
    }
    for (const int partId : worn) {
        if (const auto* part = FindPart(partId)) PutOn(look, *part);
    }
    return look;
}

AvatarLook AvatarLook::With(int partId, const OutfitParts& defaults) const {
    AvatarLook look = *this;
    const auto* part = FindPart(partId);
    if (!part) return look;

    for (const Parts slot : part->RejectCategoryId()) {
        look.Restore(slot, defaults);
        // Read from the current look, because the copy already holds the default in this slot.
        const auto* displaced = FindPart(parts[static_cast<int>(slot)]);
        if (!displaced) continue;
        for (const Parts uncovered : displaced->RejectCategoryId()) {
            look.Restore(uncovered, defaults);
        }
    }
    // Put on last, so that it covers the defaults restored above.
    PutOn(look, *part);
    return look;
}

AvatarLook AvatarLook::Without(int partId, const OutfitParts& defaults) const {
    AvatarLook look = *this;
    const auto* part = FindPart(partId);
    if (!part) return look;

    // The part's row decides which slots go back to default; its own slot is not added here.
    for (const Parts slot : part->RecoveryRejectCategoryId()) {
        look.Restore(slot, defaults);
    }
    return look;
}

void AvatarLook::Restore(Parts slot, const OutfitParts& defaults) {
    if (!IsSlot(slot)) return;
    parts[static_cast<int>(slot)] = defaults[static_cast<int>(slot)];
    PartsRemoveEmulate(slot, defaults[static_cast<int>(slot)], elements);
}

void AvatarLook::PartsRemoveEmulate(Parts slot, int defaultId, std::array<int, AvatarDefs::PartsElementNum>& elements) {
    if (!IsSlot(slot)) return;
    const auto* part = FindPart(defaultId);
    for (int element = 0; element < AvatarDefs::PartsElementNum; ++element) {
        if (MasterData::SlotOf(static_cast<AvatarDefs::PartsElement>(element)) != slot) continue;
        elements[element] = part && part->PartsElement[element] != 0 ? defaultId : 0;
    }
}
