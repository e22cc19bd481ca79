/*
 * Tells how a gained or lost item looks and sounds, and enters it in the player's records. The
 * type picks the picture, the sound and the booking; the sign of the value picks the effect and
 * the animation. Book applies the value as a difference, so calling it twice counts the item
 * twice.
 */
#include "ui/hud/items/ItemGain.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"
#include "ui/screens/MenuUtility.h"

#include <fmt/format.h>

using MenuDefs::ItemType;

std::string ItemGain::PictureName() const {
    switch (type) {
    case ItemType::Coin: return MenuDefs::NameCoin;
    case ItemType::Apple: return MenuDefs::NameApple;
    case ItemType::Stamina: return MenuDefs::NameStamina;
    case ItemType::BoardItem: return MenuUtility::GetBoardItemImageName(id);
    case ItemType::Crystal: return MenuUtility::GetCrystalImageName(id);
    case ItemType::EventPoint: return MenuUtility::GetEventPointImageName(id);
    // Gems land here, as does a type without a case of its own.
    default: return MenuDefs::NameGem;
    }
}

const char* ItemGain::SoundName() const {
    switch (type) {
    case ItemType::Coin: return "SE_get_coin";
    case ItemType::Apple: return "SE_get_apple";
    case ItemType::Gem: return "SE_get_diamond";
    default: return "SE_get_other";
    }
}

std::string ItemGain::ValueText() const {
    // The sign is always written: 5 gives +5 and -3 gives -3.
    return fmt::format("{:+}", value);
}

const char* ItemGain::ImpactTemplateName() const {
    // Zero counts as a gain.
    return value < 0 ? "EF_mas_Impact_down" : "EF_mas_Impact_UP";
}

const char* ItemGain::AnimationName() const {
    return value < 0 ? "EF_charaheadUP_info_down" : "EF_charaheadUP_info";
}

void ItemGain::Book() const {
    const auto report = [this](MissionDefs::ItemType kind, int masterId) {
        if (const auto& missions = MissionManager::Instance()) missions->AddCount_Get_Delay(kind, masterId, value);
    };
    switch (type) {
    // Coins and apples are reported to the missions but not added to the profile here.
    case ItemType::Coin: report(MissionDefs::ItemType::Coin, 0); break;
    case ItemType::Apple: report(MissionDefs::ItemType::Apple, 0); break;
    case ItemType::Stamina: MyProfile().AddMoveNum(value); break;
    case ItemType::BoardItem:
        MyItems().AddBoardItem(id, value);
        report(MissionDefs::ItemType::Board, id);
        break;
    case ItemType::Crystal:
        MyItems().AddCrystalData(id, value);
        report(MissionDefs::ItemType::Crystal, id);
        break;
    case ItemType::EventPoint:
        MyItems().AddEventPointData(id, value);
        report(MissionDefs::ItemType::EventPoint, id);
        break;
    default: break;
    }
    // Comes after the booking, so that the display is updated with the new numbers in place.
    if (const auto& hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
}
