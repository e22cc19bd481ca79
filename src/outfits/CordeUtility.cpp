/*
 * Works out what a part would push off the avatar, what a list of items costs in each currency,
 * and how a part's name reads. The functions keep no state and compute each answer from their
 * arguments and the master tables.
 */
#include "outfits/CordeUtility.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"
#include "outfits/CordeAvatarPreview.h"

namespace CordeUtility {
namespace {

// Items in the other currency are skipped, and an empty list costs 0. Gold 300, Diamond 20 and
// Gold 200 give 500 for Gold and 20 for Diamond.
int TotalPrice(std::span<const CordeItemData> items, MenuDefs::PaymentType currency) {
    int total = 0;
    for (const CordeItemData& item : items) {
        if (item.PriceType == currency) total += item.Price;
    }
    return total;
}

} // namespace

bool IsRemoveMultipleParts(const CordeAvatarPreview& preview, const MasterData::MasterCordeData& part,
                           AvatarDefs::Parts ownSlot) {
    const auto covered = part.RejectCategoryId();
    const auto pushesOff = [&](AvatarDefs::Parts slot) { return slot != ownSlot && preview.GetCordeId(slot) > 0; };
    // A part that covers Tops and Bottom, with Tops as its own slot, counts only while something
    // is worn in Bottom. A part that covers a single slot does not count at all.
    return covered.size() > 1 && std::ranges::any_of(covered, pushesOff);
}

bool IsRemoveMultipleParts(const CordeAvatarPreview& preview, const MasterData::MasterCordeData& part) {
    return IsRemoveMultipleParts(preview, part, part.CategoryId);
}

int GetTotalNeedCoin(std::span<const CordeItemData> items) {
    return TotalPrice(items, MenuDefs::PaymentType::Gold);
}

int GetTotalNeedGem(std::span<const CordeItemData> items) {
    return TotalPrice(items, MenuDefs::PaymentType::Diamond);
}

std::string OrNone(std::string text) {
    return text.empty() ? "なし" : text;
}

std::string PartName(int partId) {
    const auto* part = Master().GetMasterCordeData(partId);
    return part ? Master().GetText(TextCategory::CordeName, part->NameId) : std::string();
}

} // namespace CordeUtility
