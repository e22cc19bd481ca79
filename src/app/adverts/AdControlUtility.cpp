#include "app/adverts/AdControlUtility.h"

#include "foundation/NotBuilt.h"

void AdControlUtility::PlayAdsense(int) {
    NotBuilt("AdControlUtility::PlayAdsense");
}

bool AdControlUtility::IsPlayable(int) {
    NotBuilt("AdControlUtility::IsPlayable");
    return false;
}
