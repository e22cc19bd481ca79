#include "engine/scene/Template.h"
#include "engine/scene/Describe.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

enum class Tone { Low, High };

struct TestBell : Component {
    Event<> rung;
};

class TestDoor : public Component {
public:
    Ref<TestBell> m_Bell;
    Tone m_Tone = Tone::Low;
    int visitors = 0;

private:
    DESCRIBED;
    void OnRing(int count) { visitors += count; }
};

struct Templates : AssetSource {
    AssetPtr<Asset> FindAsset(std::string_view, std::string_view name) override {
        const auto entry = json.find(std::string(name));
        return entry == json.end() ? nullptr : std::make_shared<Template>(Value::Parse(entry->second).value());
    }

    std::map<std::string, std::string> json;
};

class TemplateTest : public testing::Test {
protected:
    TemplateTest() { world.Provide<AssetSource>(templates); }

    World world;
    std::shared_ptr<Templates> templates = std::make_shared<Templates>();
};

} // namespace

DESCRIBE(TestBell, Component) {
    FIELD(rung);
}

DESCRIBE(TestDoor, Component) {
    FIELD(m_Bell);
    FIELD(m_Tone);
    HANDLER(OnRing);
}

TEST_F(TemplateTest, ReferencesAndHandlersAimAtTheCopy) {
    templates->json["door"] = R"j({"components": [{"type": "TestDoor", "m_Bell": "$bell", "m_Tone": "High"}],
        "children": [{"id": "bell", "components": [{"type": "TestBell", "rung": "OnRing(3)"}]}]})j";
    const auto first = InstantiateTemplate("door")->Get<TestDoor>();
    const auto second = Instantiate(first);
    second->m_Bell->rung.Invoke();
    EXPECT_EQ(first->visitors, 0);
    EXPECT_EQ(second->visitors, 3);
    EXPECT_EQ(second->m_Tone, Tone::High);
}

// A Ref made from a raw pointer owns nothing, so it tells whether a tree is still there without keeping it.
TEST_F(TemplateTest, ATreeGoesOnlyWhenNothingPointsIntoIt) {
    templates->json["bell"] = R"j({"components": [{"type": "TestBell"}]})j";
    templates->json["door"] = R"j({"components": [{"type": "TestDoor", "m_Bell": "bell"}]})j";
    templates->json["ringer"] = R"j({"components": [{"type": "TestBell", "rung": "door.OnRing(2)"}]})j";
    const auto door = InstantiateTemplate("door")->Get<TestDoor>();
    const Ref<Object> bellTree(FindTemplate("bell").Get());
    const Ref<Object> doorTree(FindTemplate("door").Get());
    SetTemplateTreeBudget(0);

    // The live door refers to the bell's tree, and nothing to the door's own.
    EXPECT_TRUE(bellTree);
    EXPECT_FALSE(doorTree);
    EXPECT_EQ(&door->m_Bell->GetObject(), bellTree.Get());
    const auto again = InstantiateTemplate("door")->Get<TestDoor>();
    EXPECT_EQ(&again->m_Bell->GetObject(), bellTree.Get());

    // A handler aimed at another template's tree keeps that tree too.
    const auto ringer = InstantiateTemplate("ringer")->Get<TestBell>();
    const Ref<Object> heldDoorTree(FindTemplate("door").Get());
    ringer->rung.Invoke();
    EXPECT_TRUE(heldDoorTree);
    EXPECT_EQ(heldDoorTree->Get<TestDoor>()->visitors, 2);

    world.DestroyAllObjects();
    EXPECT_FALSE(bellTree);
    EXPECT_FALSE(heldDoorTree);
}

TEST_F(TemplateTest, TheTreesUsedLastAreKeptUpToTheBudget) {
    templates->json["bell"] = R"j({"components": [{"type": "TestBell"}]})j";
    templates->json["chime"] = R"j({"tag": "chime", "components": [{"type": "TestBell"}]})j";
    SetTemplateTreeBudget(std::string(templates->json["bell"]).size() + 8);
    const Ref<Object> bellTree(FindTemplate("bell").Get());
    EXPECT_EQ(FindTemplate("bell"), bellTree);
    FindTemplate("chime");
    EXPECT_FALSE(bellTree);
    EXPECT_TRUE(FindTemplate("bell"));
}

TEST_F(TemplateTest, AMistakeIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("type": "Nothing")", "unknown component 'Nothing'"},
        {R"("type": "TestDoor")", "TestDoor.m_Bell: must be bound"},
        {R"("type": "TestDoor", "m_Bell": "$other")", "unknown id '$other'"},
        {R"("type": "TestDoor", "m_Bell": "$self")", "has no"},
        {R"("type": "TestBell", "loud": true)", "TestBell.loud: unknown field"},
        {R"("type": "TestBell", "rung": "OnKnock")", "unknown handler 'OnKnock'"},
    };
    for (const auto& [component, problem] : cases) {
        templates->json["bad"] = std::string(R"({"source": "bad.yaml:4", "components": [{)") + component + "}]}";
        EXPECT_THAT([] { FindTemplate("bad"); },
                    testing::ThrowsMessage<TemplateError>(testing::AllOf(HasSubstr("bad.yaml:4"), HasSubstr(problem))));
    }
}

TEST_F(TemplateTest, ASceneWaitsUntilAllowedAndSparesKeptObjects) {
    templates->json["next"] = R"({"children": [{"name": "new"}]})";
    const auto passing = Object::Create("passing");
    const auto kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    const auto load = world.LoadScene("next");
    load->allowActivation = false;
    world.RunFrame(0);
    EXPECT_TRUE(passing && !FindObject("new"));

    load->allowActivation = true;
    world.RunFrame(0);
    EXPECT_TRUE(load->isDone && kept && !passing && FindObject("new"));
}
