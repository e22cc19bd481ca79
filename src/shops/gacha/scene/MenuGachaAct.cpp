/*
 * Runs one gacha play from the request to the return. Open builds the machine, takes over the
 * chosen gacha and starts PlayGacha, which sends the request and raises m_GachaPlayDone. OnUpdate
 * waits for that flag and for the loaded resources, then StartGacha hands the prizes to the
 * machine. Once the machine has called OnGachaPhaseDone, OnUpdate leaves for the board with the
 * same prizes.
 */
#include "shops/gacha/scene/MenuGachaAct.h"

#include "app/tutorial/TutorialTapMaskManager.h"
#include "engine/scene/Describe.h"
#include "shops/gacha/GachaActData.h"
#include "shops/gacha/GachaCalls.h"
#include "shops/gacha/scene/GachaMain.h"
#include "shops/gacha/scene/GachaPhaseParts.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(MenuGachaAct, MenuBehaviour) {
    FIELD(m_GachaMachineTemplate);
}

namespace {

constexpr float MachineStartSeconds = 0.5f;
constexpr float FadeInSeconds = 0.5f;

} // namespace

void MenuGachaAct::Open() {
    MenuBehaviour::Open();
    m_GachaPhaseParts =
        MenuUtility::CreateObject(m_GachaMachineTemplate, Ref<Object>(&GetObject()))->Get<GachaPhaseParts>();
    // The values are copied out before DestroyActData ends the hand-over. Without a hand-over the
    // fields keep what they held.
    if (const auto& handOver = GachaActData::Instance()) {
        m_gachaId = handOver->GachaId;
        m_gachaType = handOver->GachaType;
        m_gachaPlayType = handOver->GachaPlayType;
        m_gachaButtonNum = handOver->GachaButtonNum;
        m_paymentType = handOver->PaymentType;
        m_price = handOver->Price;
        handOver->DestroyActData();
    }
    if (const auto& system = MenuSysManager::Instance()) {
        if (const auto mask = system->GetTutorialTapMask(); mask && !mask->IsDead()) mask->SetActive(false);
    }
    m_GachaPlayDone = false;
    StartRoutine(PlayGacha());
}

Routine MenuGachaAct::PlayGacha() {
    const auto answer = co_await Call<NetworkRequestGachaPlay>(
        m_gachaId, m_gachaButtonNum, static_cast<int>(m_gachaPlayType), static_cast<int>(m_paymentType), m_price);
    if (answer) {
        // The list exists from here on even if the answer holds no prizes; after a failed play
        // m_resultData stays none.
        auto& prizes = m_resultData.emplace();
        for (const NWGachaPlay::GachaAllInfo& prize : answer.gacha_all_info) {
            prizes.emplace_back(prize.item_id, static_cast<MenuDefs::ItemType>(prize.category), prize.count,
                                prize.is_new);
        }
    }
    // Raised after a failure too, so that the screen moves on instead of waiting forever.
    m_GachaPlayDone = true;
}

void MenuGachaAct::OnUpdate() {
    const auto& driver = GachaMain::Instance();
    if (m_GachaPlayDone && driver && driver->IsLoadedGachaMainResourses()) {
        // Cleared at once, or the next update would start the machine again.
        m_GachaPlayDone = false;
        StartRoutine(StartGacha());
    }
    if (std::exchange(m_GachaPhaseDone, false)) ReturnToBoard();
}

Routine MenuGachaAct::StartGacha() {
    // The machine is set up while the loading indicator is still showing; half a second later the
    // indicator goes and the scene fades in from black.
    if (m_GachaPhaseParts) m_GachaPhaseParts->InitializeState(m_gachaType, m_gachaPlayType, m_resultData);
    co_await Seconds(MachineStartSeconds);
    MenuSysManager::Instance()->GetIndicator()->Hide(MenuIndicator::Types::Loading);
    SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    SystemFade().FadeIn(FadeInSeconds);
}

void MenuGachaAct::ReturnToBoard() {
    // A play that failed, or gave nothing, goes back to the gacha list with no prizes to show.
    GachaResult::Create();
    GachaResult::Instance()->ItemGetList = m_resultData.value_or(std::vector<GachaResult::GetGachaData>{});
    MenuManager::Instance()->NextMenu(MenuId::GameScene);
}
