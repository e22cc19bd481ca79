#pragma once

#include "foundation/Engine.h"

namespace engine {
class TextField;
} // namespace engine

/// The search tab: a field for another player's display id and the button that looks it up.
class FriendSearchTabParts : public Component {
public:
    /// `onSearched` runs when a found player's profile has closed.
    void Setup(Callback<void()> onSearched);
    void OnSendButton();

private:
    DESCRIBED;

    Routine Search(std::string displayId);

    Ref<engine::TextField> m_UserIdText;
    Callback<void()> m_SuccessCallback;
    bool m_IsPlaying = false;
};
