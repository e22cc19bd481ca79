/*
 * Checks the links that the sharing classes hand to the device. Each sharer is a component on an
 * object of its own, and the Links service keeps the opened links in order, so a test shares and
 * then reads the last one.
 */
#include "engine/device/Links.h"
#include "social/share/ShareBase.h"
#include "tests/support/HostTest.h"

namespace {

class ShareLinks : public HostTest {
protected:
    template <class Sharer>
    Ref<Sharer> Make() {
        return Object::Create("share")->Add<Sharer>();
    }

    // Needs at least one opened link, since back() on an empty list is undefined.
    static std::string LastLink() { return engine::Service<Links>().Opened().back(); }
};

TEST_F(ShareLinks, EachServiceBuildsItsOwnLinkWithTheTextEscaped) {
    struct Case {
        std::function<void()> share;
        std::string link;
    };
    const auto twitter = Make<ShareTwitter>();
    const auto line = Make<ShareLine>();
    const auto facebook = Make<ShareFacebook>();
    const auto google = Make<ShareGooglePlus>();
    // Text is escaped as UTF-8 bytes, so the one character 旅 becomes %E6%97%85, and a space
    // becomes %20. Twitter's Share joins its three texts with spaces.
    const std::vector<Case> cases = {
        {[&] { line->ShareURL("旅", "https://a.b/?x=1&y"); },
         "http://line.me/R/msg/text/?%E6%97%85%20https%3A%2F%2Fa.b%2F%3Fx%3D1%26y"},
        {[&] { twitter->Share("a", "b", "c"); },
         "http://twitter.com/intent/tweet?text=a%20b%20c&hashtags=Q7&url=http%3A%2F%2F"},
        {[&] { twitter->ShareURL("t", "u"); }, "https://twitter.com/intent/tweet?url=u&text=t"},
        {[&] { facebook->ShareURL("t", "u"); }, "http://www.facebook.com/sharer.php?u=u&t=t"},
        {[&] { google->ShareURL("t", "u"); }, "https://plus.google.com/share?url=u&title=t"},
    };
    for (const Case& example : cases) {
        example.share();
        EXPECT_EQ(LastLink(), example.link);
    }
    // Facebook's Share with three texts reports success without opening a link, so the count must
    // stay as it was. The caption holds none of the texts passed in.
    const size_t opened = engine::Service<Links>().Opened().size();
    EXPECT_TRUE(facebook->Share("a", "b", "c"));
    EXPECT_EQ(engine::Service<Links>().Opened().size(), opened);
    EXPECT_EQ(facebook->GetCaption(), "みんなも一緒に遊ぼう！");
}

} // namespace
