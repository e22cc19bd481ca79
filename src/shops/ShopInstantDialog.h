#pragma once

#include "shops/ShopTopWindow.h"

/// The messages and questions that all shops share. A callback runs when the dialog has closed.
namespace ShopInstantDialog {

void OpenRecycleShopClosed(Callback<void()> callback = {});
void OpenExcessDialog(int itemId, Callback<void()> callback = {});
void OpenShotageDialog(Callback<void()> callback = {});

// On Yes these two close every dialog, and lead to the shop that sells what is lacking.
void OpenShortageGemDialog(Callback<void()> callback = {});
void OpenShortageCoinDialog(Callback<void()> callback = {});

/// Does nothing outside the board.
void OpenGlobalShopDialog(ShopTopWindow::ShopSelect openTab);

} // namespace ShopInstantDialog
