/*
 * Gathers harvest taps in a queue and sends them to the server in batches, each for one map.
 * Update decides when a batch leaves, and Sender waits for the answer and then either books the
 * harvests or takes them back. m_CountDict holds the amounts that are queued or flying, by item,
 * until their batch has landed. m_IsSending lets one batch fly at a time. The reap-all first
 * flushes the queue and waits for it to empty, and Update sends nothing while m_IsKaritoriSending
 * is set.
 */
#include "deco/DecoHarvestCastManager.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "deco/harvest/DecoHarvestCalls.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "missions/MissionManager.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(DecoHarvestCastManager, Component) {}

namespace {

constexpr int LastServerCode = 9999;
constexpr int OwnMapFatalCode = 2011;
constexpr int FriendHarvestMission = 7000508;

/// The map that the board shows: empty for the own one, and empty too while no board is loaded.
std::string ShownMapUserId() {
    const auto& scene = GameSceneController::Instance();
    return scene ? scene->NowLoadedUserId() : std::string();
}

// An empty map id means the player's own decorations. The result is null if the visited user or
// the decoration is not there.
std::shared_ptr<UserDecopartsData> DecorationOn(const std::string& mapUserId, int uniqueId) {
    if (mapUserId.empty()) return MyItems().GetDecopartsData(uniqueId);
    const auto& others = OtherUserDataManager::Instance();
    const auto visited = others ? others->GetUserData(mapUserId) : nullptr;
    return visited ? visited->GetDecopartsData(uniqueId) : nullptr;
}

// Null for the own map, so callers skip the visitor's bookkeeping there without a test of their
// own.
std::shared_ptr<OtherUserData> VisitedUser(const std::string& mapUserId) {
    const auto& others = OtherUserDataManager::Instance();
    return mapUserId.empty() || !others ? nullptr : others->GetUserData(mapUserId);
}

int HarvestItemOf(const UserDecopartsData& decoration) {
    const auto* master = decoration.MasterData();
    // Without master data the item is 0, and such harvests are tallied together under 0.
    return master ? master->HarvestItemId() : 0;
}

/// Adds what the device keeps itself, and counts it for the missions: the server's answer brings the currencies.
void BookHarvest(int itemId, int amount) {
    using MissionItem = MissionDefs::ItemType;
    const auto& missions = MissionManager::Instance();
    switch (MenuUtility::GetItemType(itemId)) {
    case MenuDefs::ItemType::Coin:
        if (missions) missions->AddCount_Get_Delay(MissionItem::Coin, 0, amount);
        break;
    case MenuDefs::ItemType::Apple:
        if (missions) missions->AddCount_Get_Delay(MissionItem::Apple, 0, amount);
        break;
    case MenuDefs::ItemType::Crystal:
        // Crystals and event points are added to the player's items here, unlike coins and apples,
        // which are merely counted for the missions.
        MyItems().AddCrystalData(itemId, amount);
        if (missions) missions->AddCount_Get_Delay(MissionItem::Crystal, itemId, amount);
        break;
    case MenuDefs::ItemType::EventPoint:
        MyItems().AddEventPointData(itemId, amount);
        if (missions) missions->AddCount_Get_Delay(MissionItem::EventPoint, itemId, amount);
        break;
    default: break;
    }
}

/// What the harvests of a batch bring, by harvest item.
std::map<int, int> TallyOf(const std::vector<DecoHarvestCastManager::SendingInfo>& sendList) {
    std::map<int, int> tally;
    for (const auto& entry : sendList) {
        // Taps on several decorations add up: 3 and 4 of the same item are sent as 7.
        tally[entry.HarvestItemID] += entry.NowResource;
    }
    return tally;
}

/// What the listed decorations have ready now, by harvest item.
std::map<int, int> ReadyTally(const std::vector<int>& uniqueIds, const std::string& mapUserId) {
    std::map<int, int> tally;
    for (const int uniqueId : uniqueIds) {
        const auto decoration = DecorationOn(mapUserId, uniqueId);
        const int ready = decoration ? decoration->NowResource() : 0;
        // A missing decoration has 0 ready, so this test also guards the dereference, and items
        // with nothing ready stay out of the tally.
        if (ready > 0) tally[HarvestItemOf(*decoration)] += ready;
    }
    return tally;
}

void RefreshHeader() {
    if (const auto& menu = GameMenuController::Instance()) menu->UpdateHappyPointDisplay(0);
}

} // namespace

// A batch already flying keeps m_IsSending and still lands later. Its amounts are gone from
// m_CountDict by then, which is why Release stops at 0.
void DecoHarvestCastManager::Initialize() {
    m_IdleTimer = 0;
    m_Busy = false;
    m_Flush = false;
    m_StockQueue.clear();
    m_CountDict.clear();
}

bool DecoHarvestCastManager::AddQueue(int uniqueId) {
    // The map is noted at the tap, because the board may show another one by the time the batch
    // leaves or lands.
    const std::string mapUserId = ShownMapUserId();
    const auto decoration = DecorationOn(mapUserId, uniqueId);
    const int ready = decoration ? decoration->NowResource() : 0;
    if (ready <= 0) return false;
    // Marks the decoration as harvested before the server has agreed; RollBack takes the mark away
    // again.
    if (const auto visited = VisitedUser(mapUserId)) visited->AddHarvestedDecoID({uniqueId});

    const int itemId = HarvestItemOf(*decoration);
    m_CountDict[itemId] += ready;
    // The amount and BeforeHarvest are kept as they were before the harvest, so the caller must
    // restart the decoration's clock after this call and not before it. RollBack needs the old
    // value.
    m_StockQueue.push_back({uniqueId, itemId, ready, decoration->BeforeHarvest, mapUserId});
    // Makes the next Update start the idle time again, so a run of quick taps gathers into one
    // batch.
    m_Busy = true;
    return true;
}

int DecoHarvestCastManager::GetQueueingItemCount(int itemId) const {
    const auto found = m_CountDict.find(itemId);
    // Includes what is flying as well as what is queued.
    return found == m_CountDict.end() ? 0 : found->second;
}

void DecoHarvestCastManager::FlushQueue() {
    if (!m_StockQueue.empty()) m_Flush = true;
}

void DecoHarvestCastManager::AddQueuesAutoHarvest(const std::vector<int>& uniqueIds) {
    // Both flags are set before the routine starts, so a caller that looks at once sees a reap-all
    // under way without a success left from the last one.
    m_IsKaritoriSuccess = false;
    m_IsKaritoriWaiting = true;
    FlushQueue();
    StartRoutine(AutoHarvestSender(uniqueIds, ShownMapUserId()));
}

void DecoHarvestCastManager::Update() {
    // Taps made during the reap-all stay queued, and the idle time stands still.
    if (m_IsKaritoriSending) return;
    bool isDue = false;
    // The idle time grows only in frames with something queued and no new tap.
    if (m_Busy || m_StockQueue.empty()) {
        m_IdleTimer = 0;
    } else {
        m_IdleTimer += Time::Delta();
        isDue = m_IdleTimer >= CastInterval;
    }
    m_Busy = false;
    // A batch leaves after a quiet interval, on a flush, or once the queue is full.
    if (!isDue && !m_Flush && std::ssize(m_StockQueue) < MaxQueueingSize) return;
    // A flush asked for while a batch flies waits for it: the harvests leave with the first update after it lands.
    if (m_IsSending) return;
    std::vector<SendingInfo> batch = TakeBatch();
    // The flush stays on while harvests of another map remain, so they follow in the next batch
    // and not after a fresh wait.
    if (m_StockQueue.empty()) m_Flush = false;
    if (batch.empty()) return;
    m_IsSending = true;
    // Harvests left in the queue wait a full interval again unless a flush or a full queue sends
    // them.
    m_IdleTimer = 0;
    StartRoutine(Sender(std::move(batch)));
}

std::vector<DecoHarvestCastManager::SendingInfo> DecoHarvestCastManager::TakeBatch() {
    std::vector<SendingInfo> batch;
    if (m_StockQueue.empty()) return batch;
    const std::string mapUserId = m_StockQueue.front().MapUserId;
    // Takes the leading entries of one map and keeps the order of the taps. A queue of maps A, A,
    // B, A leaves as three batches: A A, then B, then A.
    while (!m_StockQueue.empty() && m_StockQueue.front().MapUserId == mapUserId) {
        batch.push_back(std::move(m_StockQueue.front()));
        m_StockQueue.pop_front();
    }
    m_SendingCount = static_cast<int>(batch.size());
    return batch;
}

Routine DecoHarvestCastManager::Sender(std::vector<SendingInfo> sendList) {
    const auto sending = Hold(m_IsSending);
    std::vector<int> ids;
    for (const SendingInfo& entry : sendList) {
        ids.push_back(entry.UniqueID);
    }
    // Update starts no Sender with an empty batch, and TakeBatch puts one map in each, so the
    // first entry speaks for all.
    const std::string mapUserId = sendList.front().MapUserId;
    bool isSuccess = false;
    bool isFatal = false;
    std::string harvestDate;
    if (mapUserId.empty()) {
        // The own map also reports the amounts by item, and its answer may carry the time of the
        // harvest. A friend's map sends the ids alone, so harvestDate stays empty there.
        const auto answer = co_await Call<NetworkRequestDecoHarvest>(ids, false, TallyOf(sendList));
        const int code = static_cast<int>(answer.result_code);
        isSuccess = code == 0;
        // Code 2011 is fatal on the own map but an ordinary failure on a friend's.
        isFatal = code > LastServerCode || code == OwnMapFatalCode;
        harvestDate = answer.harvest_date;
    } else {
        const auto answer = co_await Call<NetworkRequestFriendDecoHarvest>(mapUserId, ids);
        const int code = static_cast<int>(answer.result_code);
        isSuccess = code == 0;
        isFatal = code > LastServerCode;
        if (isSuccess && VisitedUser(mapUserId)) {
            if (const auto& menu = GameMenuController::Instance()) menu->UpdateDataDisplay();
            // The count is set to 1, not raised, so further batches do not add to it.
            if (const auto& missions = MissionManager::Instance()) missions->SetCount_Custom(FriendHarvestMission, 1);
        }
    }
    if (isSuccess) {
        Settle(sendList);
        FollowServerClock(sendList, harvestDate);
    } else {
        // Any code but 0 gives the whole batch back; there is no partial success.
        RollBack(sendList);
    }
    m_IsSending = false;
    RefreshHeader();
    // A fatal code is never 0, so the batch has been rolled back before the jump to the title.
    if (isFatal) {
        if (const auto& scene = GameSceneController::Instance()) scene->TitleJump();
    }
}

void DecoHarvestCastManager::Release(const SendingInfo& entry) {
    int& count = m_CountDict[entry.HarvestItemID];
    // With 12 counted and 5 in the entry, 7 remain. After an Initialize in between the count is 0
    // and stays there.
    count = std::max(count - entry.NowResource, 0);
}

void DecoHarvestCastManager::Settle(const std::vector<SendingInfo>& sendList) {
    const auto& missions = MissionManager::Instance();
    std::vector<int> ids;
    for (const SendingInfo& entry : sendList) {
        // A decoration tapped twice within the batch is listed twice, so the missions count both
        // harvests.
        ids.push_back(entry.UniqueID);
    }
    if (missions) missions->AddCount_HarvestFromDeco(ids);
    for (const SendingInfo& entry : sendList) {
        Release(entry);
        // Books the amount noted at the tap; the decoration itself may have moved on since.
        BookHarvest(entry.HarvestItemID, entry.NowResource);
    }
    if (missions) missions->AddCount_HarvestResource(TallyOf(sendList));
}

// The taps restarted the clocks here, and the server restarted its own when the batch arrived, half a second or more
// later. Taking its second keeps a lot from ripening here before the server counts it; a clock that has moved on
// since, with a later harvest or the rival's snack, stays. An answer without the time leaves the taps' seconds.
void DecoHarvestCastManager::FollowServerClock(const std::vector<SendingInfo>& sendList,
                                               const std::string& harvestDate) {
    if (harvestDate.empty()) return;
    const std::int64_t offset = UserDecopartsData::OffsetTo(harvestDate);
    for (const SendingInfo& entry : sendList) {
        const auto decoration = DecorationOn(entry.MapUserId, entry.UniqueID);
        if (!decoration) continue;
        // Saved before ResetResource, so that the later of the two times can win. If the server
        // says 103, a clock at 100 moves to 103, while one at 110 keeps its time.
        const std::int64_t restartedHere = decoration->BeforeHarvest;
        decoration->ResetResource(offset);
        decoration->BeforeHarvest = std::max(decoration->BeforeHarvest, restartedHere);
    }
}

void DecoHarvestCastManager::RollBack(const std::vector<SendingInfo>& sendList) {
    for (const SendingInfo& entry : sendList) {
        Release(entry);
        const auto decoration = DecorationOn(entry.MapUserId, entry.UniqueID);
        // Moves the clock back, not forward, which matters when a decoration is in the batch
        // twice. With entries holding 50 and 100 and a clock at 150, the first sets it to 50 and
        // the second leaves it there, so both harvests are ready again.
        if (decoration && decoration->BeforeHarvest > entry.BeforeHarvest)
            decoration->BeforeHarvest = entry.BeforeHarvest;
        if (const auto visited = VisitedUser(entry.MapUserId)) visited->RemoveHarvestedDecoID(entry.UniqueID);
    }
}

// Takes the list and the map id by value, because the routine outlives the call that started it.
Routine DecoHarvestCastManager::AutoHarvestSender(std::vector<int> sendList, std::string mapUserId) {
    const auto waiting = Hold(m_IsKaritoriWaiting);
    // The reap-all goes out only once no batch of the queue is waiting or flying.
    co_await While([this] { return m_Flush || m_IsSending || !m_StockQueue.empty(); });
    const auto sending = Hold(m_IsKaritoriSending);
    const auto answer = co_await Call<NetworkRequestDecoHarvest>(sendList, true, ReadyTally(sendList, mapUserId));
    // Nothing was changed beforehand, so a failure needs no rollback; m_IsKaritoriSuccess just
    // stays false.
    if (!answer) co_return;

    const auto& missions = MissionManager::Instance();
    if (missions) missions->AddCount_HarvestFromDeco(sendList);
    // Read again after the answer. This routine does not restart the clocks, and a restart before
    // this line would leave nothing to book.
    const std::map<int, int> tally = ReadyTally(sendList, mapUserId);
    if (missions) missions->AddCount_HarvestResource(tally);
    for (const auto& [itemId, amount] : tally) {
        BookHarvest(itemId, amount);
    }
    RefreshHeader();
    // Set last, after the booking, so a success means that the items and missions are already up
    // to date.
    m_IsKaritoriSuccess = true;
}
