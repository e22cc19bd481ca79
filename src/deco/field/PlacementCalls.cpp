/*
 * Carries the effects of placement, area removal and land development calls over to the player's
 * data and the usage log. Each Perther works on its call's answer: placement only logs, area
 * removal takes one item, and development overwrites the profile with the server's values.
 */
#include "deco/field/PlacementCalls.h"

#include "app/platform/Analytics.h"
#include "board/scene/map/FieldMapController.h"
#include "data/defs/MenuDefs.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/core/Log.h"

// Nothing is logged when the record is gone, and the region is 0 when there is no field map to
// ask.
template <class Transport>
void NetworkRequestDecoPlacement<Transport>::Perther(const typename Transport::Response&) {
    const auto decoration = MyItems().GetDecopartsData(this->m_Param.id);
    if (!decoration) return;
    const auto& map = FieldMapController::Instance();
    const auto region = map ? static_cast<int>(map->GetRegion(m_Cell.x, m_Cell.y)) : 0;
    Analytics::CustomEvent("BuildDeco",
                           Analytics::WithHappyPoints({{"DecoMasterID", decoration->MasterId}, {"Region", region}}));
}

// The template's body is visible only in this source file, so each transport needs an
// instantiation here; a new one without it would fail to link.
template struct NetworkRequestDecoPlacement<NWDecoBuild>;
template struct NetworkRequestDecoPlacement<NWDecoMove>;

void NetworkRequestDecoRemoveArea::Perther(const Response&) {
    MyItems().AddBoardItem(MasterBoarditemsDefine::BOARDITEM_DECO_REMOVE_AREA, -1);
}

NetworkRequestFieldDevelopment::NetworkRequestFieldDevelopment(int mapId, int price) : NetworkRequest(mapId) {
    SetPrice(PriceIn(MenuDefs::PaymentType::Gold, price));
}

void NetworkRequestFieldDevelopment::Perther(const Response& answer) {
    const NWFieldDevelopment::UserInfo& info = answer.User_info;
    UserProfileData& profile = MyProfile();
    // Has to be read before m_Coin is overwritten below, or the logged difference would be 0.
    const int coinsBefore = profile.m_Coin;
    profile.m_UserName = info.user_name;
    profile.m_UserLevel = info.user_level;
    profile.m_NowExp = info.exp_point;
    profile.m_HappyPoint[0] = info.happy_point;
    profile.m_MaxMove = info.movable_count_max;
    profile.InitialMoveNum(info.movable_count_remain);
    profile.TakeMoveClock(info.last_movable_count_update);
    profile.m_RecoveryTicket = info.dice_ticket_num;
    profile.m_Coin = info.purrel_coins_num;
    profile.m_Apple = info.apples_num;
    profile.m_Gem = info.purrel_gems_num;
    if (info.current_coordi_no) profile.m_SelectedWear = *info.current_coordi_no;
    Analytics::CustomEvent("BreakStone",
                           {{"UserLevel", profile.m_UserLevel}, {"UseCoinNum", profile.m_Coin - coinsBefore}});
}
