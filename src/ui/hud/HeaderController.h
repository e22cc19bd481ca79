#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/Engine.h"

class FullDialogHeader;

class MultiEventNotice;

class StatusBar;

/// The header that the screens of a scene share, with the global menu.
class HeaderController : public Component {
public:
    bool IsGlobalMenuOpened() const;
    void CloseGlobalMenu();
    void OnChangeToBoardButton();
    void Initialize();
    void CloseAdditionalLinks();
    void OpenAdditionalLinks();
    void OpenAdditionalLinksDelay();
    void OpenGlobalMenu();
    void BoardPhaseDisplay();
    void BuildPhaseDisplay();
    void SetInteractable(bool isActive);
    void UpdateUserDataDisplay(int targetAreaType);
    void SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType type, bool isVisible);
    void SetFullDialogHeaderReference(Ref<FullDialogHeader> header);
    Ref<StatusBar> UserStatus() const;
    Ref<MultiEventNotice> MultiEventNoticeCtrl() const;
};
