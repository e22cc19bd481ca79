#pragma once

/// The ids of the decoration menu's messages.
namespace MasterTextMenuDecopartsDefine {

enum ID : int { SellMessageN0P1 = 1, SellResultMessageN0P1, PutMessageP0, RemoveMessage, LayoutCancelMessage };

} // namespace MasterTextMenuDecopartsDefine
