/*
 * Carries a successful strengthening into the local data: first the apples, then the level of the
 * base copy.
 */
#include "deco/menus/DecoLevelUpCalls.h"

#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"

void NetworkRequestDecoLevelUp::Perther(const Response& answer) {
    MyProfile().SetApple(answer.User_info.apples_num);
    const NWDecoLevelUp::Deco grown = answer.Deco.value_or(NWDecoLevelUp::Deco{m_Param.base_id, m_GrownLevel});
    // A base no longer held is skipped.
    if (const auto base = MyItems().GetDecopartsData(grown.id)) base->Level = grown.level;
}
