#pragma once

#include "foundation/Engine.h"

namespace engine {
class TextField;
} // namespace engine

/// Probes the input field on its own object: it listens to its changes and to the end of each edit.
class InputFieldTest : public Component {
public:
    enum class ValidateTypes { ALL };

    std::string GetText() const;
    ValidateTypes ValidateType() const { return m_ValidateType; }
    void ValidateType(ValidateTypes type) { m_ValidateType = type; }

protected:
    void OnStarted() override;

private:
    DESCRIBED;

    void OnValueChanged(const std::string& /*text*/) {}
    void OnSubmit(const std::string& /*text*/) {}

    Ref<TextField> m_InputField;
    ValidateTypes m_ValidateType = ValidateTypes::ALL;
};
