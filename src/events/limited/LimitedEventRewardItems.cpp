/*
 * Shows the items of point and ranking rewards and opens their details on a tap. Both kinds fill
 * their icon and count through ShowIcon, which also keeps the item id that OnClickItem needs.
 * Setup therefore comes before a tap can open anything; without data it hides the item.
 */
#include "events/limited/LimitedEventRewardItems.h"

#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "deco/DecoPartsDetailWindow.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "outfits/CordeDetailWindow.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(LimitedEventRewardItemBase, Component) {
    FIELD(m_ItemIconSelector);
    FIELD(m_ItemCountText);
    HANDLER(OnClickItem);
}

DESCRIBE(LimitedEventPointRewardItem, LimitedEventRewardItemBase) {
    FIELD(m_EventPointText);
    FIELD(m_CompleteDisplay);
}

DESCRIBE(LimitedEventRankingRewardItem, LimitedEventRewardItemBase) {}

void LimitedEventRewardItemBase::ShowIcon(int category, int itemId, int count) {
    const auto type = static_cast<GameDefs::RewardItemType>(category);
    // Outfits have their pictures in a set of their own; the other reward types share one.
    const auto picture = type == GameDefs::RewardItemType::CharaCorde ? MultiImageSelector::DataType::AvatarParts
                                                                      : MultiImageSelector::DataType::DecoAndItem;
    m_ItemIconSelector->Apply(picture, MenuUtility::GetRewardItemImageName(type, itemId));
    m_ItemCountText->SetText(std::to_string(count));
    m_ItemID = itemId;
}

void LimitedEventRewardItemBase::OnClickItem() {
    // The id is 0 until ShowIcon has run, and such an item ignores the tap.
    if (m_ItemID < 1 || !GameSceneController::AcceptTouch()) return;
    const auto& stack = MenuDialogManager::Instance();
    // The kind is worked out from the id, not from the category given to ShowIcon. Kinds without a
    // detail dialog do nothing.
    switch (MenuUtility::GetItemType(m_ItemID)) {
    case MenuDefs::ItemType::Corde:
        stack->OpenDialog(MenuDialogId::CordeDetail, {},
                          DialogParameter::With(CordeDetailWindow::OpenParameter{m_ItemID}), true);
        break;
    case MenuDefs::ItemType::Building: {
        const DecoPartsDetailWindow::OpenParameter detail{.Id = m_ItemID, .Level = 1};
        stack->OpenDialog(MenuDialogId::DecoPartsDetial, {}, DialogParameter::With(detail), true);
        break;
    }
    default: break;
    }
}

void LimitedEventPointRewardItem::Setup(const LimitedEventPointRewardData* data) {
    GetObject().SetActive(data != nullptr);
    if (!data) return;
    const std::string format = HomeText(MasterTextHomeDefine::LIMITED_EVENT_REWARD_NEED_POINT);
    m_EventPointText->SetText(Format(format, data->NeedPoint));
    ShowIcon(data->Category, data->ItemID, data->ItemNum);
    // Reaching the number exactly counts: with 500 needed, 500 points show the mark and 499 do
    // not.
    const bool isComplete = data->NowPoint >= data->NeedPoint;
    m_CompleteDisplay.m_CompleteMark->SetActive(isComplete);
    m_CompleteDisplay.m_CompleteMask->SetActive(isComplete);
}

bool LimitedEventPointRewardItem::IsComplete() const {
    // Reads the state that Setup gave the mark, so it holds for the last data shown; a Setup
    // without data leaves the mark as it was.
    return m_CompleteDisplay.m_CompleteMark->IsActiveSelf();
}

void LimitedEventRankingRewardItem::Setup(const LimitedEventRankingRewardData* data) {
    GetObject().SetActive(data != nullptr);
    if (data) ShowIcon(data->Category, data->Item_id, data->Count);
}
