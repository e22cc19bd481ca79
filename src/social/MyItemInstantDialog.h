#pragma once

/// The notices about the player's tickets. Nobody waits for them.
namespace MyItemInstantDialog {

void OpenSelectExchangeItemResult(int useItemId, int getItemId);
void OpenRemoveDecoAreaFalse(int useItemId);
void OpenRemoveDecoResult(int areaId);

} // namespace MyItemInstantDialog
