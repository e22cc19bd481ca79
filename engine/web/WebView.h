#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

#include <string>

namespace engine {

class ScrollView;
class WebPage;

/// Shows a web page in the content of a scroll view, which is the one on its object or else one that it makes there.
/// It follows the links that stay on the page's site, and reports the others.
class WebView : public Component, public IPointerClickHandler {
public:
    /// Ends in `loaded` or `failed`, unless another load replaces it. The empty address only clears the view.
    void Load(std::string url);
    const std::string& Url() const { return m_Url; }

    void OnPointerClick(PointerEvent& event) override;

    /// These give the address.
    Event<std::string> loaded;
    Event<std::string> failed;
    Event<std::string> linkTapped;
    /// Empty for the HTTP client's own.
    std::string userAgent;
    /// Switched on while there is no page because it could not be fetched.
    Ref<Object> failureNote;
    /// Switched on while a page is on its way.
    Ref<Object> loadingNote;

private:
    Routine Fetch(std::string url);
    RoutineOf<std::optional<std::string>> Get(std::string url);
    ScrollView& Scroller();
    void Clear();
    void ShowNote(const Ref<Object>& note);
    void Show(std::shared_ptr<WebPage> page);

    std::string m_Url;
    std::shared_ptr<WebPage> m_Page;
};

} // namespace engine
