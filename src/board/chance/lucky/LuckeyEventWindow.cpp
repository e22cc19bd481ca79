#include "board/chance/lucky/LuckeyEventWindow.h"

#include "board/chance/lucky/LuckeyCard.h"
#include "board/chance/lucky/LuckeyCardResult.h"
#include "board/chance/lucky/LuckeyEventUtility.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/RandomValue.h"
#include "ui/hud/FirstInfo.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/touch/InputReceiver.h"

DESCRIBE(LuckeyEventWindow, MenuDialogBaseEx) {
    FIELD(m_CardList);
    FIELD(m_CardSelectText);
    FIELD(m_InputReceiver);
    FIELD(m_EventDescription);
}

namespace {

constexpr std::string_view DealState = "Deal";
constexpr float PresentedScale = 1.5f;
constexpr float PresentSeconds = 0.5f;
constexpr float PauseSeconds = 0.5f;

int DrawIndex(const std::vector<int>& list) {
    return App::RandomValue::Range(0, static_cast<int>(list.size()));
}

/// An amount of the event's range, both ends included.
int GetEventValue(const MasterData::MasterLuckeyEventData& event) {
    return App::RandomValue::Range(event.ValueMin, event.ValueMax + 1);
}

Routine BringToMiddle(Ref<Object> card) {
    const Vec3 position = card->LocalPosition();
    const Vec3 scale = card->LocalScale();
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + Time::Delta() / PresentSeconds, 1.0f);
        card->SetLocalPosition(position * (1 - progress));
        card->SetLocalScale(scale + (Vec3(PresentedScale, PresentedScale, 1) - scale) * progress);
        co_await NextFrame();
    }
}

} // namespace

void LuckeyEventWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    if (!given || given->HitKey < 0 || std::cmp_greater_equal(given->HitKey, given->CardList.size()))
        return DrawLocally();

    m_Winner = given->CardList[given->HitKey];
    m_PlayDate = given->PlayDate;
    TakeFaces(given->CardList);
}

// Where the server sent fewer cards than the window holds, the winner's face fills the rest: whichever is chosen turns
// up the winner all the same.
void LuckeyEventWindow::TakeFaces(const std::vector<NWLuckey::CardInfo>& cards) {
    for (size_t index = 0; index < m_CardList.size(); ++index) {
        m_LotteryIdList.push_back(index < cards.size() ? cards[index].effect_type : m_Winner.effect_type);
    }
}

void LuckeyEventWindow::DrawLocally() {
    const bool isRosamelOnBoard = RosamelController::Instance()->IsOnBoardRosamel();
    m_LotteryIdList = LuckeyEventUtility::DrawEventIds(static_cast<int>(m_CardList.size()), isRosamelOnBoard);
    m_Winner.effect_type = m_LotteryIdList[DrawIndex(m_LotteryIdList)];
    if (const auto* event = Master().GetMasterLuckeyEventData(m_Winner.effect_type)) {
        m_Winner.item_id = App::RandomValue::Range(event->RangeMin, event->RangeMax + 1);
        m_Winner.item_num = GetEventValue(*event);
    }
}

void LuckeyEventWindow::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    Hud().OpenBackground(false);
    Deal();
    StartRoutine(Flow());
}

void LuckeyEventWindow::OnAndroidBackButton() {
    CardClick(m_CardList.front());
    m_InputReceiver->ExecuteAndroidBackButton();
}

void LuckeyEventWindow::Deal() {
    for (const Ref<LuckeyCard>& card : m_CardList) {
        card->SetTouchEnable(false);
        card->ClickAction = {this, [this, card] { CardClick(card); }};
        if (m_LotteryIdList.empty()) continue;
        const auto dealt = m_LotteryIdList.begin() + DrawIndex(m_LotteryIdList);
        card->SetCardData(*dealt);
        m_LotteryIdList.erase(dealt);
    }
}

void LuckeyEventWindow::DispCardEventImage(bool isShown) {
    for (const Ref<LuckeyCard>& card : m_CardList) {
        card->DispEventImage(isShown);
    }
}

void LuckeyEventWindow::CardClick(Ref<LuckeyCard> card) {
    if (m_IsOpenEnd && !m_ChosenCard) m_ChosenCard = card;
}

// The deal is the window's opening. Its cards take touches from the very frame in which it lays them down, since a
// routine would only hear of its end in the next frame, after that frame's touches.
void LuckeyEventWindow::LateUpdate() {
    if (m_IsOpenEnd) return;
    const bool isDealt = m_DialogAnimator->StateName() == DealState && m_DialogAnimator->NormalizedTime() >= 1;
    if (isDealt) OfferCards();
}

Routine LuckeyEventWindow::Flow() {
    m_DialogAnimator->Play(DealState);
    co_await WaitForChoice();
    m_ChosenCard->SetCardData(m_Winner.effect_type);
    co_await CardSelectEffect(m_ChosenCard);

    co_await Hud().WaitCloseBackground();
    co_await Seconds(PauseSeconds);
    co_await ResultEffect(m_Winner, m_PlayDate);
    CloseSelf();
}

void LuckeyEventWindow::OfferCards() {
    m_CardSelectText->SetActive(true);
    for (const Ref<LuckeyCard>& card : m_CardList) {
        card->SetTouchEnable(true);
        StartRoutine(card->PlayAnimation("HIlight_LP"));
    }
    PlayFirstInfo(MenuDefs::FirstInfoType::LuckyPanel);
    m_IsOpenEnd = true;
}

Routine LuckeyEventWindow::WaitForChoice() {
    co_await Until([this] { return static_cast<bool>(m_ChosenCard); });
    m_CardSelectText->SetActive(false);
}

Routine LuckeyEventWindow::CardSelectEffect(Ref<LuckeyCard> card) {
    PlaySeSwitch();
    m_DialogAnimator->SetEnabled(false);
    card->GetObject().SetAsLastSibling();
    co_await card->PlayAnimation("SelectEffect");

    for (const Ref<LuckeyCard>& other : m_CardList) {
        other->SetTouchEnable(false);
        if (other != card) StartRoutine(other->PlayAnimation("LC_Close"));
    }
    co_await BringToMiddle(card->GetObject());

    PlaySE("SE_happy");
    co_await card->PlayAnimation("LC_Open");
    co_await EventDetailDisplay();
    co_await card->PlayAnimation("LC_Close");
}

// The winner's own event says what it does. A card that the device does not know keeps the face that it was dealt,
// whose words would tell of another event, and an empty panel would wait for a tap on nothing: it shows none.
Routine LuckeyEventWindow::EventDetailDisplay() {
    const auto* event = Master().GetMasterLuckeyEventData(m_Winner.effect_type);
    if (!event) co_return;
    m_EventDescription.Message->SetText(Master().GetText(TextCategory::BoarditemDescription, event->BoardItemNo));
    m_EventDescription.Root->SetActive(true);
    m_InputReceiver->EndTouchAction = {this, [this] { m_EventDescription.Root->SetActive(false); }};
    co_await While([this] { return m_EventDescription.Root->IsActiveSelf(); });
}
