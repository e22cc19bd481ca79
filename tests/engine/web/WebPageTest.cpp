#include "engine/web/WebPage.h"

#include "engine/web/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebPage, JapaneseWrapsButNoLineStartsWithPunctuation) {
    const WebPage page("<body style='margin: 0; font-size: 20px'>あいうえお。かきく", {}, {100, 100});
    ASSERT_EQ(page.Runs().size(), 2u);
    EXPECT_EQ(page.Runs()[0].text, "あいうえ");
    EXPECT_EQ(page.Runs()[1].text, "お。かきく");
}

TEST(WebPage, AnythingIsAPage) {
    for (const char* html : {"", "<table><td><li>", "\xff\xfe<"}) {
        EXPECT_EQ(WebPage(html, {}, {100, 100}).LinkAt({5, 5}), "");
    }
}

// The layout throws on a style sheet's broken media query, in the page or in a sheet that it asks for: the page is
// none, with nothing to tap. The same page with a sheet that reads is laid out.
TEST(WebPage, APageThatCannotBeLaidOutIsNone) {
    const std::string brokenMedia = "@media ({}";
    const WebPage inPage("<style>" + brokenMedia + "</style><a href='x'>x</a>", {}, {100, 100});
    const std::string linking = "<link rel='stylesheet' href='a.css'><a href='x'>x</a>";
    const WebPage fromItsSheet(linking, {{"a.css", brokenMedia}}, {100, 100});
    for (const WebPage* page : {&inPage, &fromItsSheet}) {
        EXPECT_FALSE(page->IsLaidOut());
        EXPECT_EQ(page->Height(), 0);
        EXPECT_TRUE(page->Runs().empty());
        EXPECT_EQ(page->LinkAt({5, 5}), "");
    }
    EXPECT_TRUE(WebPage(linking, {}, {100, 100}).IsLaidOut());
}

TEST(WebPage, OnlyItsOwnSiteCountsAsTheSame) {
    const std::string page = "https://site:8443/news/list.html?x=1";
    EXPECT_EQ(ResolveUrl(page, "../help.html"), "https://site:8443/help.html");
    EXPECT_TRUE(IsSameSite(page, ResolveUrl(page, "/a")));
    for (const char* link : {"", "//other/a", "http://site:8443/", "https://site:8443@other/", "file:///etc/passwd"}) {
        EXPECT_FALSE(IsSameSite(page, ResolveUrl(page, link))) << link;
    }
}

} // namespace
} // namespace engine
