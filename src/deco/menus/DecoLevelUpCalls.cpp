#include "deco/menus/DecoLevelUpCalls.h"

#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"

void NetworkRequestDecoLevelUp::Perther(const Response& answer) {
    MyProfile().SetApple(answer.User_info.apples_num);
    if (const auto base = MyItems().GetDecopartsData(answer.Deco.id)) base->Level = answer.Deco.level;
}
