#pragma once

#include "engine/device/Clipboard.h"
#include "foundation/Engine.h"

namespace QMLib::Clipboard {

inline void SetText(std::string text) {
    Service<engine::Clipboard>().SetText(std::move(text));
}

/// The text is empty when the clipboard holds none.
inline void GetText(const std::function<void(std::string)>& callback) {
    callback(Service<engine::Clipboard>().GetText());
}

} // namespace QMLib::Clipboard
