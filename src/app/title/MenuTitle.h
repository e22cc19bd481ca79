#pragma once

#include "net/content/AssetLoadingController.h"
#include "ui/screens/MenuBehaviour.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// The title screen. Its start button leads through the server's checks, the content update, a new player's
/// registration and the login to the movie or the board. After any failure it can simply be pressed again.
class MenuTitle : public MenuBehaviour {
public:
    bool IsOpenStart() override;
    void Open() override;
    void OnUpdate() override;

    void OnPushStart();
    void OnPushDownStartGame();
    void OnPushGoogleButton();

private:
    DESCRIBED;

    void DispInfo();
    Routine GameStartFlow();
    Routine UpdateContent();

    Ref<Text> m_bundleVersion;
    Ref<Text> m_userID;
    Ref<Button> m_PushStartButton;
    /// Kept once it has finished, so that a second press does not download again.
    std::optional<AssetLoadingController> m_Loader;
};
