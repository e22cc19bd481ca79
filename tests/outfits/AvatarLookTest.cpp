/*
 * Checks which outfit elements PartsRemoveEmulate overwrites when a slot falls back to its
 * default, using one hair record that marks some of its elements as drawn.
 */
#include "outfits/AvatarLook.h"

#include "data/master/records/MasterCordeData.h"
#include "tests/data/user/UserDataTest.h"

namespace {

using AvatarDefs::Parts;
using AvatarDefs::PartsElement;
using AvatarLookTest = UserDataTest;
using Elements = std::array<int, AvatarDefs::PartsElementNum>;

constexpr int Bob = 6000005;
// Neither 0 nor the id in use, so an element that was not written stands out.
constexpr int Untouched = 99;

int At(const Elements& elements, PartsElement element) {
    return elements[static_cast<size_t>(element)];
}

TEST_F(AvatarLookTest, ADefaultFillsOnlyTheElementsOfItsSlotThatItDraws) {
    MasterData::MasterCordeData bob;
    bob.Id = Bob;
    bob.CategoryId = Parts::Hair;
    bob.PartsElement[static_cast<size_t>(PartsElement::HairF)] = 1;
    // A negative value counts as drawn too: HairF at 1 and HairB at -1 both get the id, while
    // HairPT, left unset, becomes 0.
    bob.PartsElement[static_cast<size_t>(PartsElement::HairB)] = -1;
    SetTable<MasterData::MasterCordeData>("corde", {bob});

    Elements elements;
    elements.fill(Untouched);
    AvatarLook::PartsRemoveEmulate(Parts::Hair, Bob, elements);
    EXPECT_EQ(At(elements, PartsElement::HairF), Bob);
    EXPECT_EQ(At(elements, PartsElement::HairB), Bob);
    EXPECT_EQ(At(elements, PartsElement::HairPT), 0);
    EXPECT_EQ(At(elements, PartsElement::HairAcce), Untouched) << "an element of the head";

    AvatarLook::PartsRemoveEmulate(Parts::Hair, 0, elements);
    EXPECT_EQ(At(elements, PartsElement::HairF), 0) << "a slot without a default is bare";

    elements.fill(Untouched);
    // No element belongs to this slot, so all of them keep 99.
    AvatarLook::PartsRemoveEmulate(Parts::Reserve1, Bob, elements);
    EXPECT_EQ(std::ranges::count(elements, Untouched), AvatarDefs::PartsElementNum);
}

} // namespace
