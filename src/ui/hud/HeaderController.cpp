#include "ui/hud/HeaderController.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(HeaderController, Component) {}

bool HeaderController::IsGlobalMenuOpened() const {
    NotBuilt("HeaderController::IsGlobalMenuOpened");
    return false;
}

void HeaderController::CloseGlobalMenu() {
    NotBuilt("HeaderController::CloseGlobalMenu");
}

void HeaderController::OnChangeToBoardButton() {
    NotBuilt("HeaderController::OnChangeToBoardButton");
}

void HeaderController::Initialize() {
    NotBuilt("HeaderController::Initialize");
}

void HeaderController::CloseAdditionalLinks() {
    NotBuilt("HeaderController::CloseAdditionalLinks");
}

void HeaderController::OpenAdditionalLinks() {
    NotBuilt("HeaderController::OpenAdditionalLinks");
}

void HeaderController::OpenAdditionalLinksDelay() {
    NotBuilt("HeaderController::OpenAdditionalLinksDelay");
}

void HeaderController::OpenGlobalMenu() {
    NotBuilt("HeaderController::OpenGlobalMenu");
}

void HeaderController::BoardPhaseDisplay() {
    NotBuilt("HeaderController::BoardPhaseDisplay");
}

void HeaderController::BuildPhaseDisplay() {
    NotBuilt("HeaderController::BuildPhaseDisplay");
}

void HeaderController::SetInteractable(bool) {
    NotBuilt("HeaderController::SetInteractable");
}

void HeaderController::UpdateUserDataDisplay(int) {
    NotBuilt("HeaderController::UpdateUserDataDisplay");
}

void HeaderController::SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType, bool) {
    NotBuilt("HeaderController::SetGlobalMenuNoticeMark");
}

void HeaderController::SetFullDialogHeaderReference(Ref<FullDialogHeader>) {
    NotBuilt("HeaderController::SetFullDialogHeaderReference");
}

Ref<StatusBar> HeaderController::UserStatus() const {
    NotBuilt("HeaderController::UserStatus");
    return {};
}

Ref<MultiEventNotice> HeaderController::MultiEventNoticeCtrl() const {
    NotBuilt("HeaderController::MultiEventNoticeCtrl");
    return {};
}
