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
