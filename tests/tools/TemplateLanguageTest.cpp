/*
 * Packs templates written in YAML, loads them into a `World` and inspects the objects that come
 * out. `PackProbe` has fields of several kinds, so that a test can read what a reference,
 * parameter or override became. `Build` takes a text through packing and loading to the tree of
 * "Main", while the test of mistakes stops at the packer's errors. The last test needs no pack and
 * checks only the arithmetic of rectangles.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/tools/PackTest.h"
#include "tools/pack/templates/Rectangle.h"

using namespace engine;
using testing::HasSubstr;

struct PackProbe : Component {
    void OnPoke() {}

    Ref<Object> target;
    std::vector<Ref<Object>> targets;
    AssetPtr<Sprite> picture;
    std::string word;
    std::string textId;
    Color color;
    Event<> poked;
};

// Its one reference is not described as optional, so a template that leaves it out is refused with
// "must be bound".
struct NeedyPackProbe : Component {
    Ref<Object> needed;
};

// The description is what lets a template name these fields and the handler. `target` and
// `picture` are optional because many templates here leave them out, which a plain reference would
// not allow.
DESCRIBE(PackProbe, Component) {
    OPTIONAL_FIELD(target);
    OPTIONAL_FIELD(picture);
    FIELD(targets);
    FIELD(word);
    FIELD(textId);
    FIELD(color);
    FIELD(poked);
    HANDLER(OnPoke);
}

DESCRIBE(NeedyPackProbe, Component) {
    FIELD(needed);
}

namespace {

class TemplateLanguage : public PackTest {
protected:
    /// The tree of the template "Main" in `text`.
    Ref<Object> Build(std::string_view text) {
        Write("templates/main.yaml", text);
        EXPECT_EQ(Pack(), "");
        // A new world replaces that of an earlier call, and the library is provided before "Main"
        // is looked up. The output must be packed by then.
        world.emplace().Provide<AssetSource>(std::make_shared<AssetLibrary>(output));
        return FindTemplate("Main");
    }

    std::optional<World> world;
};

TEST_F(TemplateLanguage, IdsStayInTheTemplateThatWroteThem) {
    const Ref<Object> root = Build(R"(
test/box:
  params: {friend: ~}
  component: {type: PackProbe, targets: [$inner], target: $(friend)}
  children: [{id: inner}]
Main:
  use: test/box
  component: {type: PackProbe, targets: [$inner, $a.inner, $b.inner]}
  children:
    - {id: a, use: test/box}
    - {id: b, use: test/box, friend: $a}
    - {id: c, use: test/box, friend: $inner}
)");
    const auto probe = [&](int child) { return root->Child(child)->Get<PackProbe>(); };
    const std::vector expected{root->Child(0), root->Child(1)->Child(0), root->Child(2)->Child(0)};
    // Main writes its own `targets` over those from test/box, and reaches into a and b by path:
    // `$a.inner` is the child of a, not the one at the root.
    EXPECT_TRUE(root->Get<PackProbe>()->targets == expected);
    EXPECT_FALSE(probe(1)->target);
    EXPECT_TRUE(probe(2)->targets == std::vector{expected[2]});
    EXPECT_TRUE(probe(2)->target == root->Child(1));
    // An argument is resolved where it is written. `$inner` passed to c means the inner of Main,
    // although c has an object of that id too.
    EXPECT_TRUE(probe(3)->target == root->Child(0));
}

TEST_F(TemplateLanguage, ArgumentsStylesSlotsAndOverridesCombine) {
    Write("palette.yaml", "ink: '#000000'");
    const Ref<Object> root = Build(R"(
test/base:
  params: {style: plain, one: a, two: b, extra: ~}
  styles: {plain: {}, fancy: {one: A, two: B}}
  component: {type: PackProbe, word: $(one)-$(two)}
  children:
    - {id: extra, when: $(extra)}
    - {id: body, slot: true, component: {type: PackProbe, word: kept}}
test/fancy: {use: test/base, style: fancy}
Main:
  use: test/fancy
  two: given
  set: {body: {component: {type: PackProbe, color: ink 0%}}}
  children: [{id: guest}, {id: outsider, into: root}]
)");
    // A value given by the user beats the style, and the style beats the default: `one` goes from
    // a to A, `two` from b over B to given.
    EXPECT_EQ(root->Get<PackProbe>()->word, "A-given");
    // The two are body and outsider. `extra` is null, so its `when` drops that child, and guest
    // goes into the slot.
    ASSERT_EQ(root->ChildCount(), 2);
    const Ref<Object> body = root->Child(0);
    // The override sets the colour alone, so the word that the base template wrote has to survive
    // it.
    EXPECT_EQ(body->Get<PackProbe>()->word, "kept");
    EXPECT_EQ(body->Get<PackProbe>()->color.a, 0);
    EXPECT_EQ(body->Child(0)->Name(), "guest");
    EXPECT_EQ(root->Child(1)->Name(), "outsider");
}

TEST_F(TemplateLanguage, ARepeatedIdIsOneObjectInsideAndAListOutside) {
    const Ref<Object> root = Build(R"(
Main:
  component: {type: PackProbe, targets: $mark}
  children:
    - repeat: [{what: x}, {what: y}]
      component: {type: PackProbe, word: $(what)$(n), target: $mark, poked: $root.OnPoke}
      children: [{id: mark}]
)");
    const Ref<PackProbe> second = root->Child(1)->Get<PackProbe>();
    // `$(n)` counts the copies from 1, so the second one joins y and 2.
    EXPECT_EQ(second->word, "y2");
    EXPECT_TRUE(second->target == root->Child(1)->Child(0));
    // Within a copy `$mark` is that copy's own child; from outside it stands for the marks of all
    // copies, in their order.
    EXPECT_TRUE(root->Get<PackProbe>()->targets == (std::vector{root->Child(0)->Child(0), second->target}));
}

TEST_F(TemplateLanguage, MistakesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"component: Nonsense", "unknown component 'Nonsense'"},
        {"component: {type: PackProbe, wrod: 1}", "PackProbe.wrod: unknown field"},
        {"component: {type: PackProbe, poked: OnNothing}", "unknown handler 'OnNothing'"},
        {"component: {type: PackProbe, picture: Nope}", "unknown sprite 'Nope'"},
        {"component: {type: PackProbe, textId: Global/1}", "unknown text id 'Global/1'"},
        {"component: {type: PackProbe, target: $nobody}", "unknown id '$nobody'"},
        {"component: {type: PackProbe, word: $(nothing)}", "unknown parameter 'nothing'"},
        {"component: NeedyPackProbe", "needed: must be bound"},
        {"use: test/none", "unknown template 'test/none'"},
        {"use: Main", "uses itself"},
        {"colour: ink", "unknown key or parameter 'colour'"},
        {"children: [{id: a}, {id: a}]", "used twice"},
        {"name: Other", "given twice"},
    };
    for (const auto& [line, message] : cases) {
        Write("templates/main.yaml", fmt::format("Main:\n  name: Main\n  {}\n", line));
        EXPECT_THAT(Pack(), testing::AllOf(HasSubstr("templates/main.yaml:3: "), HasSubstr(message))) << line;
    }
    // A build with errors writes nothing, not even the output folder.
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(TemplateRectangles, ShortFormsGiveAnchorsPivotPositionAndSize) {
    // The numbers are the two anchors, pivot, position and size, with y upwards. A stretch lists
    // left, top, right and bottom: [10, 20, 30, 60] shrinks the size by 40 and 80 and moves the
    // middle by (10 - 30) / 2 = -10 and (60 - 20) / 2 = 20. With the bottom open, the rectangle
    // hangs from the top edge: 5 down and half of the height 40 give -25.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"{}", {0, 0, 1, 1, 0.5, 0.5, 0, 0, 0, 0}},
        {"{size: 10, anchor: top_right, at: [-1, -2]}", {1, 1, 1, 1, 1, 1, -1, -2, 10, 10}},
        {"{stretch: [10, 20, 30, 60]}", {0, 0, 1, 1, 0.5, 0.5, -10, 20, -40, -80}},
        {"{stretch: [0, 5, 0, ~], height: 40, pivot: center}", {0, 1, 1, 1, 0.5, 0.5, 0, -25, 0, 40}},
    };
    for (const auto& [written, expected] : cases) {
        const Value fields = pack::RectangleFields(pack::Yaml::Parse(written, "test"), std::nullopt);
        std::vector<float> numbers;
        for (const auto& [name, pair] : fields.Entries()) {
            for (const Value& number : pair.Items())
                numbers.push_back(number.AsFloat());
        }
        EXPECT_EQ(numbers, expected) << written;
    }
}

} // namespace
