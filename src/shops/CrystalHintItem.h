#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// A row of the crystal hint dialog: a crystal, and where it is found.
class CrystalHintItem : public Component {
public:
    void Name(const std::string& name);
    void Hint(const std::string& hint);

private:
    DESCRIBED;

    Ref<Text> m_NameText;
    Ref<Text> m_HintText;
};
