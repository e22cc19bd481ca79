/*
 * Describes the scroll as a TableView, adding no fields or handlers of its own.
 */
#include "shops/money/GameMoneyShopScroll.h"

#include "engine/scene/Describe.h"

DESCRIBE(GameMoneyShopScroll, TableView) {}
