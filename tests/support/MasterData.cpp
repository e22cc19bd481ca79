/*
 * Makes the built content the current world's asset source, adds a master data manager if there is
 * none, and loads its groups in order. A group that fails ends this function, though not the
 * calling test.
 */
#include "tests/support/MasterData.h"

#include "data/master/MasterDataManager.h"
#include "tests/support/BuiltContent.h"

#include <gtest/gtest.h>

void LoadBuiltMasterData() {
    AssetSource& content = World::Current().Provide<AssetSource>(OpenBuiltContent());
    if (!MasterDataManager::Instance()) Object::Create("MasterDataManager")->Add<MasterDataManager>();
    for (const DataCategory group : {DataCategory::Preset, DataCategory::Common, DataCategory::Game})
        ASSERT_TRUE(Master().LoadFrom(content, group));
}
