#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

/// Shows a web page in its object's rectangle.
class WebView : public Component {
public:
    /// Ends in one of the two events.
    void Load(std::string url);

    /// These give the page's address.
    Event<std::string> loaded;
    Event<std::string> failed;
};

} // namespace engine
