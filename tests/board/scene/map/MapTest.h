#pragma once

#include "board/scene/map/FieldMapController.h"
#include "engine/host/HeadlessHost.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A map alone under a camera, with the real tables and a new player's board.
class MapTest : public testing::Test {
protected:
    MapTest();

    /// One region that is drawn in the signs of the map's source, the last row at y = 0. `A` is Sapporo.
    static MasterData::MasterMapGridDataEntry Drawn(const std::vector<std::string>& rows);
    static MasterData::MasterMapGridDataEntry Japan();

    void Build(MasterData::MasterMapGridDataEntry entry);
    void Wait(float seconds);
    /// With PURREL_SHOTS=DIR, saves the view around a cell as DIR/`name`.png.
    void Look(const std::string& name, App::Vector2i cell, float viewSize);

    TemporaryFolder folder;
    HeadlessHost host{{.folders = Folders::Below(folder.Path())}};
    Ref<Object> stage;
    Ref<FieldMapController> map;
};
