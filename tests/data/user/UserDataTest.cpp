/*
 * Sets up the world in which the user data tests run. The constructor provides the clock and the
 * settings store first, then adds the date and master data objects, runs one frame and creates the
 * user hub through Restart(). Tables given by a test collect in m_Rows and are loaded anew on each
 * SetRows call.
 */
#include "tests/data/user/UserDataTest.h"

#include "engine/assets/DataAsset.h"
#include "engine/io/SettingsStore.h"
#include "foundation/InGameDateTime.h"

namespace {

/// Has every table; those without given rows are empty.
class TableSource : public AssetSource {
public:
    explicit TableSource(const std::map<std::string, Value>& rows) : m_Rows(rows) {}

    AssetPtr<Asset> FindAsset(std::string_view, std::string_view name) override {
        const auto rows = m_Rows.find(std::string(name));
        Value table;
        // An unknown name yields an empty list instead of null, so a test need only supply the
        // tables it cares about.
        table.Set("DataList", rows == m_Rows.end() ? Value(Value::Array()) : rows->second);
        return std::make_shared<DataAsset>(table);
    }

private:
    const std::map<std::string, Value>& m_Rows;
};

} // namespace

UserDataTest::UserDataTest() {
    m_World.Provide<Clock>(m_Clock);
    m_World.Provide(std::make_shared<SettingsStore>());
    Object::Create("Clock")->Add<InGameDateTime>();
    Object::Create("Tables")->Add<MasterDataManager>();
    Pass(0);
    Restart();
}

void UserDataTest::Pass(int seconds) {
    m_Clock->Advance(TimeSpan::FromSeconds(seconds));
    // The frame lasts 1/30 s whatever the clock was moved by, so Pass(0) runs a frame without
    // changing the date.
    m_World.RunFrame(1.0f / 30);
}

void UserDataTest::Restart() {
    // The old hub must be gone before the new one is added, so it is destroyed at once.
    if (UserDataManager::isExist()) MyData().GetObject().DestroyNow();
    Object::Create("User")->Add<UserDataManager>()->Initialize();
}

void UserDataTest::SetRows(const std::string& name, Value rows) {
    m_Rows["master_" + name] = std::move(rows);
    TableSource source(m_Rows);
    // Both categories are reloaded because the name alone does not tell which of them holds the
    // table.
    ASSERT_TRUE(Master().LoadFrom(source, DataCategory::Preset));
    ASSERT_TRUE(Master().LoadFrom(source, DataCategory::Game));
}
