/*
 * Looks up a colour record by id and hands it back through the reference argument.
 */
#include "events/login/LoginBonusUtility.h"

#include "data/master/MasterDataManager.h"

void LoginBonusUtility::CreateColoringData(int colorId, const MasterData::MasterLoginBonusColorData*& data) {
    data = Master().GetMasterLoginBonusColorData(colorId);
}
