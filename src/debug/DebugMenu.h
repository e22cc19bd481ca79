#pragma once

#include "debug/DebugMenuBase.h"
#include "foundation/Vector2i.h"

/// The debug menu of development builds: pages that show and change the client's own copy of the user's data, with
/// no server call. F12 shows and hides it; a release build removes it at start.
class DebugMenu : public DebugMenuBase {
public:
    static constexpr int FirstDebugMission = 7110000;

    int DebugRosamelForceEventId() const { return m_RosamelEventId; }
    void DebugRosamelForceEventId(int id) { m_RosamelEventId = id; }
    int DebugLuckCardForceEventId() const { return m_LuckyCardEventId; }
    void DebugLuckCardForceEventId(int id) { m_LuckyCardEventId = id; }
    int DebugLuckCardOnRosamelEventId() const { return m_LuckyCardInRosamelEventId; }
    void DebugLuckCardOnRosamelEventId(int id) { m_LuckyCardInRosamelEventId = id; }

    void TopMenuSetting();
    void ProfileMenuSetting();
    void DecoMenuSetting();
    void DecoMenuListContentInitializer(int index, const Ref<Object>& row);
    void ItemsMenuSetting();
    void ItemsMenuListContentInitializer(int index, const Ref<Object>& row);
    void CrystalMenuSetting();
    void CrystalMenuListContentInitializer(int index, const Ref<Object>& row);
    void ForceSelectSetting();
    void ForcePlayerMove();
    void MissionMenuSetting();
    void MissionMenuListContentInitializer(int index, const Ref<Object>& row);
    /// A mission of the debug range that is not `limited` also clears the debug missions below it.
    static void MissionFollowAdd(int missionId, int missionValue, bool limited);
    void TextCheck();
    Routine TextPlay(int textID);
    Routine AllHarvestUpdate();

protected:
    void OnStarted() override;
    void Update() override;

private:
    DESCRIBED;

    /// Starts a page: everything of the last one goes.
    void NewPage(const std::string& title, int x = 1);
    void BackLink(int x, int y);
    /// A value with a field and ▲ ▼ links. `floor` stops ▼ at 0.
    void NumberRow(int y, int fieldX, int fieldWidth, int upX, int downX, int& value, bool floor,
                   const Ref<Object>& parent = {});

    int m_RosamelEventId = 0;
    int m_LuckyCardEventId = 0;
    int m_LuckyCardInRosamelEventId = 0;

    // What the fields of the page shown hold.
    int m_TypedId = 0;
    int m_TypedCount = 1;
    App::Vector2i m_MoveTarget{};
};
