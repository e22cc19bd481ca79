#pragma once

#include "foundation/Engine.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

/// Gives the MultiButton on its object a grey look for as long as that component is switched off.
class ButtonStateDisplay : public Component {
public:
    /// In the two colours, "#808080FF" leaves the picture as it is drawn.
    struct SetupParameter {
        /// The look of the buy and shuffle buttons of the shops, which grey when the player cannot pay.
        static SetupParameter ForShortage() {
            return {.DisableButtonName = "Button_grayL", .DisableButtonColor16 = "#606060FF"};
        }

        std::string DisableButtonName = "Button_off";
        std::string EnableButtonColor16 = "#808080FF";
        std::string DisableButtonColor16 = "#808080FF";
    };

    /// Takes effect at the next switch.
    void Setup(SetupParameter parameter) { m_SetupParam = std::move(parameter); }
    void EnableDisplay();
    void DisableDisplay();

    void OnCreated() override;

    Color EnableTextColor = Color::White();
    Color DisableTextColor{0.816f, 0.816f, 0.816f, 1};
    Color EnableImageColor = Color::White();
    Color DisableImageColor{0.753f, 0.753f, 0.753f, 1};

private:
    DESCRIBED;

    void Tint(std::string_view faceColor, Color textColor, Color imageColor);
    /// A button that moves while it may be pressed stands still while it may not.
    void SwitchAnimator(bool isOn);

    std::vector<Ref<Text>> m_TargetTextList;
    std::vector<Ref<Image>> m_TargetImageList;
    Ref<Image> m_ButtonImage;
    Ref<Text> m_Text;
    AssetPtr<Sprite> m_DefaultSprite;
    Color m_DefaultOutlineColor;
    SetupParameter m_SetupParam;
};
