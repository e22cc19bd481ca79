/*
 * Passes calls on to the header, the footer and the phases, and measures where their parts stand
 * on the screen. The bars are looked up anew at each call instead of being stored, so a bar that
 * comes or goes is noticed at once. Phases builds on Footer and DecoList on Phases, which lets a
 * null early in the chain travel to its end, where the relays skip the call and the measuring
 * methods return nothing. The measuring methods differ in what they list: whole parts, single
 * pictures, or pictures without those nested in others.
 */
#include "board/turn/hud/DecoPhaseParts.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/PhaseController.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoPartsListController.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "events/LimitedEventNotice.h"
#include "ui/hud/FooterController.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/header/MenuGlobal.h"
#include "ui/screens/MenuManager.h"

#include <ranges>

Ref<HeaderController> GameMenuController::Header() const {
    // Existence is checked before Instance() is used, so the lookup is also valid while there is
    // no menu manager.
    return MenuManager::isExist() ? MenuManager::Instance()->GetHeader<HeaderController>() : nullptr;
}

Ref<FooterController> GameMenuController::Footer() const {
    return MenuManager::isExist() ? MenuManager::Instance()->GetFooter<FooterController>() : nullptr;
}

Ref<PhaseController> GameMenuController::Phases() const {
    const auto footer = Footer();
    return footer ? footer->GamePhaseCtrl() : nullptr;
}

Ref<DecoPartsListController> GameMenuController::DecoList() const {
    const auto phases = Phases();
    // The list counts only while the phase's object is active. Outside the decoration phase the
    // result is null, which is what keeps opening, closing and measuring the list from doing
    // anything then.
    return phases && phases->DecoPhase()->GetObject().IsActive() ? phases->DecoPhase()->DecoPartsList() : nullptr;
}

void GameMenuController::SetInteractable(bool isActive) {
    if (const auto header = Header()) header->SetInteractable(isActive);
    if (const auto footer = Footer()) footer->SetInteractable(isActive);
}

void GameMenuController::SetGlobalMenuNoticeMarkUpdate() {
    using enum MenuDefs::GlobalMenuType;
    // Only these six types are refreshed from the profile; the mark of any other type stays as it
    // was last set.
    for (const auto type : {Shop, Corde, Gacha, Friend, News, MailBox}) {
        SetGlobalMenuNoticeMark(type, MyProfile().IsNotificationStatus(type));
    }
}

void GameMenuController::SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType type, bool isVisible) {
    if (const auto header = Header()) header->SetGlobalMenuNoticeMark(type, isVisible);
}

void GameMenuController::UpdateHappyPointDisplay(int targetAreaType) {
    // The number must be the value of an AreaDefs::Region, as Update passes it; it is cast without
    // a range check.
    if (const auto header = Header()) header->UpdateUserDataDisplay(static_cast<AreaDefs::Region>(targetAreaType));
}

void GameMenuController::CloseMenuAdditionalLink() {
    if (const auto header = Header()) header->CloseAdditionalLinks();
}

void GameMenuController::OpenMenuAdditionalLink() {
    if (const auto header = Header()) header->OpenAdditionalLinks();
}

void GameMenuController::OpenMenuAdditionalLinkDelay() {
    if (const auto header = Header()) header->OpenAdditionalLinksDelay();
}

void GameMenuController::OpenGlobalMenu() {
    if (const auto header = Header()) header->OpenGlobalMenu();
}

void GameMenuController::CloseGlobalMenu() {
    if (const auto header = Header()) header->CloseGlobalMenu();
}

void GameMenuController::BoardPhaseDisplay() {
    if (const auto header = Header()) header->BoardPhaseDisplay();
}

void GameMenuController::BuildPhaseDisplay() {
    if (const auto header = Header()) header->BuildPhaseDisplay();
}

void GameMenuController::UpdateItemIcon() {
    if (const auto phases = Phases()) phases->UpdateItemIcon();
}

void GameMenuController::UpdateDecoListDisplay() {
    if (const auto phases = Phases()) phases->UpdateDecoListDisplayImmediately();
}

void GameMenuController::CloseRotationBanner() {
    if (const auto footer = Footer()) footer->CloseRotationBanner();
}

void GameMenuController::OpenRotationBanner() {
    if (const auto footer = Footer()) footer->OpenRotationBanner();
}

void GameMenuController::OpenRotationBannerFromTutorial() {
    if (const auto footer = Footer()) footer->OpenRotationBannerFromTutorial();
}

void GameMenuController::OpenLimitedEventNoticeFromTutorial() {
    const auto header = Header();
    // The notice can be missing even when the header is there, so both are checked.
    if (header && header->LimitedEventNoticeCtrl()) header->LimitedEventNoticeCtrl()->OpenBannerFromTutorial();
}

void GameMenuController::OpenDecoPartsList() {
    // Opening is a routine that runs on this component. The call returns without waiting for it,
    // and so does the one that closes the list.
    if (const auto list = DecoList()) StartRoutine(list->Open());
}

void GameMenuController::CloseDecoPartsList() {
    if (const auto list = DecoList()) StartRoutine(list->Close());
}

std::optional<float> GameMenuController::DecoPartsListTop() const {
    const auto list = DecoList();
    // An empty optional keeps "no list" apart from a list whose top edge is at height 0.
    if (!list) return std::nullopt;
    return list->ShownTop();
}

std::vector<Rect> GameMenuController::HeaderTopRow() const {
    const auto header = Header();
    if (!header) return {};
    std::vector<Rect> shown;
    for (const Ref<Object>& part : header->TopRow()) {
        if (part->IsActive()) shown.push_back(ScreenRect(*part));
    }
    return shown;
}

std::vector<Rect> GameMenuController::HeaderPictures(const Rect& within) const {
    // Pixels by which a part's pictures may reach beyond its own rectangle, as a plate's shadow does.
    constexpr float PictureReach = 8;
    const auto header = Header();
    if (!header) return {};
    // A copy of the row, since the side buttons are appended to it.
    std::vector<Ref<Object>> parts = header->TopRow();
    std::ranges::copy(header->ViewButtons(), std::back_inserter(parts));
    if (const auto menu = header->GlobalMenu())
        std::ranges::copy(menu->ButtonsOverTheBoard(), std::back_inserter(parts));
    std::vector<Rect> drawn;
    for (const Ref<Object>& part : parts) {
        const Rect own = ScreenRect(*part);
        // A part from 100 to 200 is tested as 92 to 208, so an area that starts at 205 still gets
        // its pictures examined. The wider rectangle only selects parts; each picture must then
        // overlap the area itself.
        const Rect reach = Rect::FromCorners(own.Min() - PictureReach, own.Max() + PictureReach);
        if (!part->IsActive() || !reach.Overlaps(within)) continue;
        for (const Ref<Image>& picture : part->GetAllInChildren<Image>()) {
            const Rect shown = ScreenRect(picture->GetObject());
            // Pictures are listed one by one, even when one lies inside another; HudParts is the
            // method that drops nested ones.
            if (shown.Overlaps(within)) drawn.push_back(shown);
        }
    }
    return drawn;
}

namespace {

// Two opposite corners are enough, because the sides of these rectangles run along the axes.
bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

/// The shown pictures of a part of the HUD that reach into `within`, without a dimmer over the whole screen.
void AddShownPictures(Object& hud, const Rect& within, std::vector<Rect>& shown) {
    const Rect screen = Rect::FromCorners(Vec2(0), Service<Screen>().Size());
    for (const Ref<Image>& picture : hud.GetAllInChildren<Image>()) {
        // Pictures that are switched off or fully transparent cover nothing of the board, so they
        // are left out.
        if (!picture->IsActiveAndEnabled() || picture->color.a <= 0) continue;
        const Rect drawn = ScreenRect(picture->GetObject());
        // A picture as large as the screen must not get in: HudParts drops whatever lies inside
        // another picture, so a dimmer would swallow all the real parts.
        if (!drawn.IsEmpty() && drawn.Overlaps(within) && !Encloses(drawn, screen)) shown.push_back(drawn);
    }
}

} // namespace

std::vector<Rect> GameMenuController::HudParts(const Rect& within) const {
    std::vector<Rect> pictures;
    if (const auto header = Header()) AddShownPictures(header->GetObject(), within, pictures);
    if (const auto footer = Footer()) AddShownPictures(footer->GetObject(), within, pictures);
    std::vector<Rect> parts;
    // Each picture is held against all the others, so the work grows with the square of their
    // number. An icon from 10 to 30 on a plate from 0 to 100 is dropped, and the plate stands for
    // both.
    for (size_t index = 0; index < pictures.size(); ++index) {
        const auto isInside = [&](size_t other) {
            // Of two alike, the first stands for both.
            const bool isAlike = pictures[other] == pictures[index];
            // The index breaks the tie between equal rectangles. With equals at 2 and 5, the one
            // at 5 finds 2 before it and is dropped, while 2 ignores 5 and stays. Without this
            // rule each would remove the other.
            return other != index && Encloses(pictures[other], pictures[index]) && (!isAlike || other < index);
        };
        const auto others = std::views::iota(size_t{0}, pictures.size());
        if (std::ranges::none_of(others, isInside)) parts.push_back(pictures[index]);
    }
    return parts;
}

void GameMenuController::UpdateDecoPartsListDisplay(const MasterData::MasterDecopartsData* decoData, int level,
                                                    bool isRemove, bool isClose) {
    // Goes to the callback last stored by SetUpdateDecoPartsList, not to a bar, so the list and
    // the layout menu need not know each other.
    m_UpdateDeocpartsList(decoData, level, isRemove, isClose);
}
