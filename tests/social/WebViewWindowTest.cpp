/*
 * Checks which links tapped in a web window are passed on to the browser. The test calls the web
 * view's linkTapped itself, as a tap on the page would, and counts what the Links service has
 * opened.
 */
#include "social/web/WebViewWindow.h"
#include "engine/device/Links.h"
#include "engine/web/WebView.h"
#include "tests/support/HostTest.h"

namespace {

using WebViewLinks = HostTest;

TEST_F(WebViewLinks, OnlyWebAddressesLeaveForTheBrowser) {
    struct Case {
        std::string address;
        bool isOpened;
    };
    const std::vector<Case> cases = {
        {"https://example.com/page", true},
        {"HTTP://example.com", true},
        {"mailto:a@example.com", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"page.html?to=http://x", false},
        {"", false},
    };
    const Ref<WebViewWindow> window = Object::Create("web")->Add<WebViewWindow>();
    const auto views = window->GetObject().GetAllInChildren<WebView>(Search::IncludeInactive);
    ASSERT_EQ(views.size(), 1u);
    for (const Case& example : cases) {
        // Counted anew for each address, because the service keeps the links of the earlier cases.
        const size_t before = engine::Service<Links>().Opened().size();
        views[0]->linkTapped(example.address);
        EXPECT_EQ(engine::Service<Links>().Opened().size() - before, example.isOpened ? 1u : 0u) << example.address;
    }
}

} // namespace
