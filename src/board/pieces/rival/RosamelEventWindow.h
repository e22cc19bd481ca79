#pragma once

#include "board/pieces/rival/RosamelCalls.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Animator;
class Button;
class Image;
} // namespace engine
namespace MasterData {
struct MasterBoardItemData;
} // namespace MasterData

/// The rival's roulette. The player stops it, but where it lands was decided before it opened. It has no cancel.
class RosamelEventWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        /// An index into the cards. With any other number the window draws the hit itself.
        int HitKey = -1;
        /// Without cards the reel is that of the player's level.
        std::vector<NWRosamelPlay::CardInfo> CardList;
    };

    struct CloseParameter {
        /// The board item that is the penalty; 0 for none.
        int EventId = 0;
    };

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    void TouchUp();
    Routine Flow();
    Routine SpinUntil(std::function<bool()> isThere, float slowingPerEntry);
    Routine Announce();
    void PlayStopButtonEffect();
    const MasterData::MasterBoardItemData* PenaltyOf(int reelId) const;
    /// The board item of the penalty on that reel entry, or 0.
    int GetReelIdToBoardId(int reelId) const;
    void SetEventData(int reelId);

    Ref<Animator> m_DialogAnimator;
    Ref<Text> m_EventNameText;
    Ref<Image> m_IconSelecter;
    Ref<Button> m_StopButton;
    Ref<Object> m_TouchPleaseText;
    /// Rows of the rival's roulette, in the reel's order.
    std::vector<int> m_EventDataList;
    int m_Index = 0;
    int m_HitKey = 0;
    bool m_IsStop = false;
};
