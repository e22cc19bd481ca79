#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// A badge that shows a count or an exclamation mark.
class MenuBadge : public Component {
public:
    static constexpr int BadgeCountMax = 99;
    enum class BadgeTypes { None, Exclamation, Number };

    /// Does nothing until the scene's screens are set up.
    void Show(BadgeTypes badgeType, int number);
    void Hide() { GetObject().SetActive(false); }

private:
    DESCRIBED;

    Ref<Text> m_TextNumber;
    Ref<Text> m_TextExclamation;
};
