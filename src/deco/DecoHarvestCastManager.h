#pragma once

#include "foundation/SingletonComponent.h"

#include <deque>
#include <map>

/// Reports harvests to the server in batches: a batch leaves after half a second without a new harvest, at 30
/// waiting harvests, or when a flush is asked for. A refused batch is rolled back on the map it came from. It also
/// sends the reap-all item's harvest, apart from the queue. It lives for the whole run, so its queue outlives scenes.
class DecoHarvestCastManager : public App::SingletonComponent<DecoHarvestCastManager> {
public:
    static constexpr float CastInterval = 0.5f;
    static constexpr int MaxQueueingSize = 30;

    /// One waiting harvest. It remembers its map, so that it is sent and rolled back there.
    struct SendingInfo {
        int UniqueID = 0;
        int HarvestItemID = 0;
        int NowResource = 0;
        std::int64_t BeforeHarvest = 0; ///< The decoration's clock before the harvest.
        std::string MapUserId;          ///< Empty for the own map.
    };

    void Initialize();
    /// Queues the harvest of one decoration of the shown map, before its clock restarts. False when nothing is ripe.
    bool AddQueue(int uniqueId);
    /// What of an item is queued or in flight and not yet settled.
    int GetQueueingItemCount(int itemId) const;
    void FlushQueue();
    /// Sends the reap-all of these decorations once the queue is empty and no batch flies.
    void AddQueuesAutoHarvest(const std::vector<int>& uniqueIds);
    bool IsFlushing() const { return m_IsKaritoriWaiting || m_IsKaritoriSending || m_Flush; }
    bool IsKaritoriSuccess() const { return m_IsKaritoriSuccess; }
    bool IsSending() const { return m_IsSending; }
    int QueueingCount() const { return static_cast<int>(m_StockQueue.size()); }

protected:
    void OnAwake() override { Initialize(); }
    void Update() override;

private:
    DESCRIBED;

    /// Takes the waiting harvests of one map, in queue order.
    std::vector<SendingInfo> TakeBatch();
    Routine Sender(std::vector<SendingInfo> sendList);
    Routine AutoHarvestSender(std::vector<int> sendList, std::string mapUserId);
    void Settle(const std::vector<SendingInfo>& sendList);
    static void FollowServerClock(const std::vector<SendingInfo>& sendList, const std::string& harvestDate);
    void RollBack(const std::vector<SendingInfo>& sendList);
    void Release(const SendingInfo& entry);

    float m_IdleTimer = 0;
    bool m_Busy = false;
    bool m_Flush = false;
    std::deque<SendingInfo> m_StockQueue;
    bool m_IsSending = false;
    int m_SendingCount = 0;
    bool m_IsKaritoriSending = false;
    bool m_IsKaritoriSuccess = false;
    /// From AddQueuesAutoHarvest until the reap-all routine ends.
    bool m_IsKaritoriWaiting = false;
    std::map<int, int> m_CountDict;
};
