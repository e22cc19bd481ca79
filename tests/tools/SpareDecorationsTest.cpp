#include "tests/server/ServerTest.h"
#include "tools/crawl/prepare/Menus.h"

namespace server {
namespace {

constexpr int Lantern = 57000001;

class SpareDecorationsTest : public ServerTest {
protected:
    SpareDecorationsTest() { LogIn(); }

    std::vector<Decoration> Owned() {
        std::vector<Decoration> owned;
        Edit([&](Player& player) { owned = player.State<Decorations>().owned; });
        return owned;
    }

    void Prepare() { SpareDecorations().apply(m_Server, Device); }
};

/// Whether a copy of the same kind and level as the placed one lies in storage.
bool HasSpareOf(const std::vector<Decoration>& owned, const Decoration& placed) {
    return std::ranges::any_of(owned, [&](const Decoration& copy) {
        return !copy.IsPlaced() && copy.masterId == placed.masterId && copy.level == placed.level;
    });
}

// Only a decoration on the land opens the strengthening: with all of them put away, one is planted, and it has its
// spare.
TEST_F(SpareDecorationsTest, LeavesADecorationOnTheLandWithASpareInStorage) {
    for (const bool isOnePlaced : {false, true}) {
        SCOPED_TRACE(isOnePlaced ? "one placed" : "all put away");
        Edit([&](Player& player) {
            auto& decorations = player.State<Decorations>();
            decorations.owned.clear();
            Decoration& lantern = decorations.Add(Lantern, Start);
            lantern.level = 3;
            if (isOnePlaced) {
                lantern.world = player.State<Profile>().world;
                lantern.region = 1;
                lantern.x = 107;
                lantern.y = 127;
            }
        });
        Prepare();
        const std::vector<Decoration> owned = Owned();
        std::vector<Decoration> placed;
        std::ranges::copy_if(owned, std::back_inserter(placed), &Decoration::IsPlaced);
        ASSERT_EQ(placed.size(), 1U);
        EXPECT_EQ(placed.front().masterId == Lantern, isOnePlaced);
        EXPECT_TRUE(HasSpareOf(owned, placed.front()));
    }
}

} // namespace
} // namespace server
