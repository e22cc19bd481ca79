#pragma once

#include "ui/widgets/UIViewController.h"

namespace engine {
class Image;
class SpriteCollection;
class Text;
} // namespace engine

/// The tip that a character gives while a scene loads.
class MenuTipsView : public UIViewController {
public:
    /// A random tip from a random character. The tip changes on a timer and on a tap. Without tips nothing shows.
    void Show();
    /// This text, which the timer leaves alone.
    void Show(const std::string& message);
    void Hide();
    void UpdateContent(const std::string& message);
    /// A new tip, and a full period before the next.
    void ChangeTipsByTap();
    /// Shows how far what the player waits for has come, from 0 to 1. The gauge hides again with the view.
    void SetProgress(float share);

private:
    DESCRIBED;

    bool ShowRandomTip();
    void ChooseCharacter();
    /// Changes the tip once a period, for as long as the view shows.
    Routine ChangeTipsAutomatically();

    Ref<Text> m_MessageText;
    Ref<Image> m_charaImage;
    Ref<Object> m_ProgressGauge;
    Ref<Image> m_ProgressFill;
    /// The characters are its sprites with "NPC" in their names.
    AssetPtr<SpriteCollection> m_Characters;
    float m_ChangePeriod = 15;
    float m_timer = 0;
    bool m_isAutomaticUpdate = false;
    RoutineHandle m_AutomaticChange;
};
