#include "app/adverts/AdControlUtility.h"

#include "foundation/NotBuilt.h"

void AdControlUtility::PlayAdsense(int) {
    NotBuilt("AdControlUtility::PlayAdsense");
}
