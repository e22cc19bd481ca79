#include "engine/web/WebView.h"

#include "engine/scene/Describe.h"

DESCRIBE(engine::WebView, engine::Component) {}

namespace engine {

void WebView::Load(std::string url) {
    Log(LogLevel::Warning, "Not built: WebView::Load");
    failed(url);
}

} // namespace engine
