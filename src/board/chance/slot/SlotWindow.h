#pragma once

#include "data/master/records/MasterRouletteData.h"
#include "ui/screens/MenuDialogBaseEx.h"

namespace engine {
class Image;
} // namespace engine
class InputReceiver;
class RouletteReelScroll;

struct SlotWindowParam {
    /// The master reel that spins when the server's cannot.
    int SlotId = 1;
    int HitKey = -1;
    MasterData::MasterRouletteData ReelInfo;
};

/// The slot of the blue and the red panels. The player stops the reel, and wins or loses the coins that it shows.
class SlotWindow : public MenuDialogBaseEx {
public:
    enum class SlotType { Blue, Red };

    /// The balloon that tells what the slot's item in force does.
    struct HaveItemDescription {
        Ref<Object> Root;
        Ref<Image> Frame;
        Ref<Text> Message;

        void SettingMessage(const std::string& text) const;
        FIELDS(Root, Frame, Message)
    };

    /// With its item in force the blue slot doubles, and the red one takes nothing.
    static int Payout(SlotType type, bool haveItem, int slotValue);

    void Open(const DialogValue& arg) override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { TouchUp(); }
    void LateUpdate() override;

private:
    DESCRIBED;

    const MasterData::MasterRouletteData* MasterReel(int slotId) const;
    bool IsInFront() const;
    /// A touch does nothing until it is lifted, so that a finger resting on the reel stops nothing.
    void TouchDown() {}
    void TouchUp();
    void BeginReelStop();
    void SkipResult() { m_IsSkipResult = true; }

    Routine Flow();
    Routine ResultFlow(int slotValue);
    /// The shower of coins over the reel.
    Routine PlayAddCoinEffect();
    Routine PlayPickCoinEffect();
    Routine PlayCoinEffect(Ref<Object> effect, float seconds);
    Routine WaitUnlessSkipped(float seconds);
    void Pay(int coins);

    SlotType m_SlotType = SlotType::Blue;
    Ref<Animator> m_EffectAnimator;
    Ref<RouletteReelScroll> m_ReelScroll;
    Ref<Object> m_StopButton_Before;
    Ref<Object> m_StopButton_After;
    Ref<InputReceiver> m_Receiver;
    Ref<Object> m_CoinEffectRoot;
    Ref<Object> m_ShowerEffect;
    Ref<Object> m_PickupEffect;
    HaveItemDescription m_ItemDescriptionParam;
    bool m_HaveItem = false;
    bool m_IsSkipResult = false;
};
