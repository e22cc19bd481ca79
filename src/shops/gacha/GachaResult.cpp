#include "shops/gacha/GachaResult.h"

#include "foundation/NotBuilt.h"

void GachaResult::DestroyResult() {
    NotBuilt("GachaResult::DestroyResult");
}
