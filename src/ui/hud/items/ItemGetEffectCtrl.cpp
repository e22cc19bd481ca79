/*
 * Turns a card into either the rival's exit or a gift shown over the player. For a gift, Setup
 * draws type and amount into m_Gain and fills the picture and text from it, then the animation
 * runs, and SetItemValue books the same m_Gain. Booking comes last, so a routine stopped during
 * the animation adds nothing to the player's data.
 */
#include "ui/hud/items/ItemGetEffectCtrl.h"

#include "board/pieces/rival/RosamelController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "data/master/records/MasterLuckeyEventData.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/RandomValue.h"
#include "foundation/effects/EffectManager.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/ImageSelector.h"

using MenuDefs::ItemType;

namespace {

constexpr int RivalLeavesEventId = 8;

// The event id is the index into the list: 4 gives a crystal, while 6 or -1 lies outside it and
// gives None.
ItemType GiftOf(int eventId) {
    constexpr std::array Gifts{ItemType::None,  ItemType::BoardItem, ItemType::Coin,
                               ItemType::Apple, ItemType::Crystal,   ItemType::Stamina};
    return eventId >= 0 && eventId < std::ssize(Gifts) ? Gifts[static_cast<size_t>(eventId)] : ItemType::None;
}

} // namespace

DESCRIBE(ItemGetEffectCtrl, Component) {
    FIELD(m_Root);
    FIELD(m_Animator);
    FIELD(m_IconSelecter);
    FIELD(m_ValueText);
}

void ItemGetEffectCtrl::Initialize() {
    m_Root->SetActive(false);
    m_Gain = {};
}

Routine ItemGetEffectCtrl::Play(const Card* data) {
    if (!data) co_return;
    co_await (data->EventId == RivalLeavesEventId ? MoveEffect() : GetEffect(data));
}

Routine ItemGetEffectCtrl::MoveEffect() {
    const auto rival = RosamelController::Instance();
    co_await rival->ForceExit(false);
    // ForceExit may return before the rival is gone, so the routine goes on waiting until
    // ForceExitWait is false.
    co_await Until([rival] { return !rival->ForceExitWait(); });
}

Routine ItemGetEffectCtrl::GetEffect(const Card* data) {
    co_await NextFrame();
    m_Root->SetActive(true);
    Setup(*data);
    const auto camera = MenuManager::Instance()->GetCamera(MenuManager::CanvasType::HeaderAndFooter);
    const Vec2 place = camera->ScreenToWorldPoint(GameCameraControllerUtil::GetPlayerScreenPosition());
    // Only x and y follow the player; the object keeps its own z and so its depth.
    GetObject().SetWorldPosition({place, GetObject().WorldPosition().z});
    EffectManager::Instance()->Create(FindTemplate("EF_mas_Impact_UP"), true);
    co_await MenuUtility::PlayAnimation(m_Animator, "EF_charaheadUP_info");

    m_Root->SetActive(false);
    SetItemValue();
}

void ItemGetEffectCtrl::Setup(const Card& data) {
    m_Gain.type = GiftOf(data.EventId);
    if (m_Gain.type == ItemType::BoardItem || m_Gain.type == ItemType::Crystal)
        m_Gain.id = App::RandomValue::Range(data.RangeMin, data.RangeMax + 1);
    m_Gain.value = App::RandomValue::Range(data.ValueMin, data.ValueMax + 1);
    // Picture and text are derived from m_Gain, so type, id and value must be set by now.
    m_IconSelecter->Apply(m_Gain.PictureName());
    m_ValueText->SetText(m_Gain.ValueText());
}

void ItemGetEffectCtrl::SetItemValue() {
    // Book leaves out coins and apples, so they are added here. Diamonds, which it also leaves
    // out, are not among the gifts of GiftOf.
    if (m_Gain.type == ItemType::Coin) MyProfile().AddCoin(m_Gain.value);
    if (m_Gain.type == ItemType::Apple) MyProfile().AddApple(m_Gain.value);
    m_Gain.Book();
}
