/*
 * Switches the image on and applies a picture by name, or switches it off when the name is empty.
 */
#include "missions/windows/MissionItemIcon.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(MissionItemIcon, QMLib::ImageSelector) {}

void MissionItemIcon::ChangeImageFormType(GameDefs::RewardItemType type, int id) {
    using enum GameDefs::RewardItemType;
    // The first test is a range, so a type put between Coin and CharaCorde in the enum gets a
    // picture too.
    const bool hasPicture = (type >= Coin && type <= CharaCorde) || type == GachaTicket;
    ChangeImageFromCommon(hasPicture ? MenuUtility::GetRewardItemImageName(type, id) : "");
}

void MissionItemIcon::ChangeImageFromCommon(const std::string& name) {
    const auto image = GetObject().Get<Image>();
    if (!image) return;
    image->SetEnabled(!name.empty());
    if (!name.empty()) Apply(name);
}
