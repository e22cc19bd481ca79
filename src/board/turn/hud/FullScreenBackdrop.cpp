/*
 * Fades a picture in and out over the board, one fade at a time. Each request starts a routine
 * that waits for the one before it, so fades run in the order of the calls. A fade-in applies its
 * look and hides the dice; a fade-out removes the cover only if no later fade was requested.
 */
#include "board/turn/hud/FullScreenBackdrop.h"

#include "board/items/BoardItemManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/hud/HeaderController.h"
#include "ui/widgets/UIGradientEffect.h"

DESCRIBE(FullScreenBackdrop, Component) {
    FIELD(m_Image);
    FIELD(m_UIGradientEffect);
}

void FullScreenBackdrop::OnCreated() {
    // Read before the first fade overwrites the picture's own look.
    m_DefaultLook = {m_Image->sprite, m_Image->color, m_UIGradientEffect->primaryColor(),
                     m_UIGradientEffect->secondaryColor()};
    m_Image->SetEnabled(false);
}

void FullScreenBackdrop::Fade(bool fadein, Look look, float time) {
    m_LastFade = StartRoutine(FullScreenFade(m_LastFade, ++m_FadesAskedFor, fadein, std::move(look), time));
}

Routine FullScreenBackdrop::FullScreenFade(RoutineHandle earlier, int number, bool fadein, Look look, float time) {
    co_await earlier;
    // Held only after the wait, so the flags tell of the running fade, not of queued ones.
    const Guard fading = Hold(fadein ? m_IsFadeIn : m_IsFadeOut);
    if (fadein) Cover(look);
    // A time of 0 skips the loop, and with it the division. With 0.5 seconds, 0.1 elapsed gives an
    // alpha of 0.2 fading in and 0.8 fading out.
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        m_Image->SetAlpha(fadein ? elapsed / time : 1 - elapsed / time);
        co_await NextFrame();
    }
    m_Image->SetAlpha(fadein ? 1 : 0);
    // A window that replaces another has asked for the backdrop again: it keeps the board covered, and its header.
    const bool isLast = number == m_FadesAskedFor;
    if (!fadein && isLast) Uncover();
}

void FullScreenBackdrop::Cover(const Look& look) {
    m_Image->SetEnabled(true);
    m_Image->sprite = look.pattern ? look.pattern : m_DefaultLook.pattern;
    m_Image->color = look.tint;
    m_UIGradientEffect->ApplyColor(look.primary, look.secondary);
    if (const auto& items = BoardItemManager::Instance()) items->HideDice();
}

void FullScreenBackdrop::Uncover() {
    m_Image->SetEnabled(false);
    const bool isDecorating = GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Deco;
    // In the decoration phase the dice stay hidden.
    if (const auto& items = BoardItemManager::Instance(); items && !isDecorating) items->ShowDice();
    if (const auto header = GameMenuController::Instance()->Header()) header->SetFullDialogHeaderReference({});
}
