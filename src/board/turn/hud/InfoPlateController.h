#pragma once

#include "foundation/SingletonComponent.h"

class GridPanelButton;

/// Keeps a name plate under every station that is on the screen. The plates keep their size at every zoom, and those
/// that leave the screen serve the next stations. A plate over a panel that the player may choose lets it show through.
class InfoPlateController : public App::SingletonComponent<InfoPlateController> {
public:
    struct NamePlateInfo {
        Ref<GridPanelButton> m_CityData;
        Ref<Object> m_PlateObj; ///< Empty while the station is off the screen.
    };

    void AddNamePlate(const Ref<GridPanelButton>& cityData);
    void DelNamePlate(const Ref<GridPanelButton>& cityData);
    NamePlateInfo* GetNamePlate(const Ref<GridPanelButton>& cityData);

    void LateUpdate() override;

    /// The plates show while the map's display mode wants them, and they are allowed at all.
    bool visible = true;
    bool active = true;

private:
    DESCRIBED;

    void PlateAllocate(NamePlateInfo& info, Vec2 screenPoint);
    static void FadeOverLitPanels(const Object& plate, const std::vector<Rect>& litPanels);
    void PlateFree(NamePlateInfo& info);
    Ref<Object> TakePlate();

    Ref<Object> m_NamePlateTemplate;
    Ref<Object> m_Root;
    std::vector<NamePlateInfo> m_CityList;
    std::vector<Ref<Object>> m_NamePlates; ///< Those not in use.
};
