#pragma once

#include "board/scene/GameSceneController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridRoutes.h"
#include "board/scene/map/MapPlane.h"
#include "data/master/map/MasterMapGridDataEntry.h"
#include "foundation/SingletonComponent.h"

#include <unordered_map>

class DecoBatchRender;
class DecoCursol;
class DecoInfo;
class GridPanelAd;
class GridPanelBlock;
class GridPanelDeco;
class UserDecopartsData;
namespace engine {
class SpriteCollection;
class SpriteRenderer;
} // namespace engine
class UserBoardData;
namespace MasterData {
struct MasterFieldDevelopmentData;
}

/// The map of the board scene: its panels and land, the route searches, and the symbols that stand on it. Panels live
/// as long as the map; a lookup that finds nothing gives null.
class FieldMapController : public App::SingletonComponent<FieldMapController> {
public:
    FieldMapController();
    ~FieldMapController() override;

    static constexpr int DecoMappingState_NotBuild = -1;
    static constexpr int DecoMappingState_Blocked = -2;
    static constexpr int DecoMappingState_Ad = -3;
    static constexpr int DecoMappingState_CanUse = 0;

    /// What one cell offers to decorations.
    struct DecoMappingInfo {
        int index = -1;                        ///< Of its record in FieldDatas.
        int state = DecoMappingState_NotBuild; ///< Above 0, the unique id of the decoration that covers it.
        int price = 0;                         ///< In apples.
        std::unique_ptr<GridPanel> grid;       ///< Its tile of the layout grid.
    };

    // The build

    /// Starts building over the next frames. An empty user id stands for the player's own map.
    void Initialize(MasterData::MasterMapGridDataEntry entry, std::string target_user_id);
    bool IsInitialized() const { return m_IsInitialize; }
    /// The share of the land and road records built so far, from 0 to 1.
    float BuildProgress() const;
    /// The record was unsound, and the build will never finish.
    bool IsRejected() const { return m_IsRejected; }
    /// The board that is shown; null while a visited player's data is not loaded.
    UserBoardData* Board() const;
    Ref<Object> FieldRoot() const { return m_Root; }
    Ref<MapDrawer> batchDrawer() const { return m_BatchDrawer; }
    /// Lays road on the cells strictly between two of one row or column.
    void CreateLinkRoute(const MasterData::MasterMapGridData& start, const MasterData::MasterMapGridData& end,
                         MasterData::LinkDirection directionType);

    // Lookups

    /// -1 for a cell outside the map.
    int GetDictonaryKey(int x, int y) const;
    /// -1 for a cell without a panel.
    int GetGridListIndex(int x, int y) const;
    GridPanel* GetGrid(int x, int y) const;
    GridPanel* GetGrid(App::Vector2i cell) const { return GetGrid(cell.x, cell.y); }
    GridPanel* GetStartGrid() const;
    GridPanel* GetNextGrid(const GridPanel* current, MasterData::LinkDirection direction) const;
    GridPanel* SearchStationGrid(int cityID) const;
    std::vector<GridPanel*> SearchAllStationGrids() const;
    GridPanel* SearchTargetRouteIDGrid(int routeID) const;
    /// 0 for a city without a station.
    std::vector<int> CityIDtoMapID(const std::vector<int>& cityIDs) const;
    AreaDefs::Region GetRegion(int x, int y) const;

    // Positions

    /// The centre of a cell. `offsetDir` 1 to 4 gives its corners, clockwise from the upper left, for pieces that
    /// share it.
    Vec2 GetWorldPosition(int x, int y, int offsetDir = 0) const;
    Vec2 GetRelativePosition(int x, int y) const;
    Vec3 GetWorldDirection(float direction_x, float direction_y) const;
    Vec2 FieldImageSize() const;
    App::Vector2i GetGridPosition(float x, float y) const;
    App::Vector2i GetGridPositionFromScreen(float x, float y) const;

    // Route searches. A walk never turns back, and plain road costs no step.

    /// Every walk of exactly `depth` steps, by the panel it ends on. Null when the cell has no panel.
    std::shared_ptr<Grid::GridRouteDataList> CheckRouteData(int x, int y, int depth,
                                                            GridPanel::ReserveTypes reserve) const;
    /// The cells of the shortest walk from `route` to `target`, the target first and without the start.
    std::optional<std::vector<App::Vector2i>> SearchTargetRouteData(GridPanel* target, GridPanel* route,
                                                                    int depthLimit) const;
    GridPanel* FindNearPanel(int x, int y, MasterData::GridType type, bool noRosamel) const;
    /// Up to `count` panels that are fewer than `depth` steps away, or anywhere when `depth` is below 1.
    std::vector<GridPanel*> GetRandomGrid(MasterData::GridType type, int count, int depth, int x, int y) const;

    // Symbols

    void SetDistination(int cityID, bool multi);
    void InitializeDistination();
    bool IsDistination(int cityID) const;
    bool IsIdleDistination(int cityID) const;
    void RemoveDistination(int cityID);
    void DistinationsVisible(bool sw);
    void SetRoadClosedGrid(int x, int y, int count);
    void RecoveryRoadClosedGrid();
    void ResetRoadClosedGrid();
    /// Puts clouds where roads enter a closed region, and blows the others away.
    void BorderLineUpdate();
    std::vector<GridPanel*> SearchAllBorderGrids() const;

    // Panels that show another type for a while

    void ChangeGrid(int x, int y, MasterData::GridType type);
    void SetManyPetitGrid(MasterData::GridType type);
    void ResetPetitGrid();
    void ResetAllGrid();

    // The display

    void ModeChange(GameSceneController::GamePhase phase);
    /// 0: all is shown, 1: no name plates, 2: no decorations.
    int FlipDispState() const { return m_FlipState; }
    /// Goes to the next of those, and tells whether the harvest balloons are shown.
    bool FlipDecoDisp();
    bool IsDecoDisp() const;
    /// Brings the panels in front of the decorations while the player chooses one.
    void ActiveRouteSelect();
    void DeactiveRouteSelect();

    // The land. Taps are screen points.

    const DecoMappingInfo* GetDecoMapping(int x, int y) const;
    DecoMappingInfo* GetDecoMapping(int x, int y);
    void DecoGridRedraw();
    /// A unique id, or 0.
    int GetDeco(float x, float y) const;
    /// A map id, or -1.
    int GetBlock(float x, float y) const;
    int GetAd(float x, float y) const;
    const MasterData::MasterFieldDevelopmentData* GetBlockInfo(int mapId) const;
    void ChangeAd(int mapId, bool enable);
    bool RemoveBlock(int mapId);

    // Decorations

    /// A decoration's table id and footprint, unmirrored.
    struct DecoPartsParam {
        int id = 0;
        App::Vector2i size;
    };
    static std::optional<DecoPartsParam> GetDecoPartsParam(int decoId);
    /// Where a footprint's picture is drawn from its anchor cell's centre.
    static Vec2 CalcDecoOffset(int size_x, int size_y, bool flip);
    /// Writes `val` into every cell of a footprint, which grows from its anchor toward smaller x and larger y, and
    /// gives their map ids, 0 for cells outside the map. A decoration's unique id also takes the cells into ownership.
    std::vector<int> DecoMapWrite(int decoId, int pos_x, int pos_y, bool invert, int val);
    void DecoPannelsSetup();
    /// The cursor footprint's cells at that anchor: -1 unusable, 1 another decoration's, 0 free.
    std::vector<int> GetIsBuiltDeco(int x, int y) const;
    /// The apples that the cursor's footprint costs at that anchor; -1 where it cannot stand.
    int GetBuiltCost(int x, int y) const;
    /// Null on a visited map.
    GridPanelDeco* GetGridPanelDeco(int uniqueId) const;
    /// The total, then each region's.
    std::vector<int> CalculateHappypoint();

    // The placement cursor

    void ActivateDecoCursol(int decoId, int uniqueId, Vec3 position);
    bool IsActivateDecoCursol() const;
    void DeactivateDecoCursol();
    /// Moves the cursor to the cell under a field point.
    void DecoCursolPosSet(Vec3 position, bool append);
    /// Drags the cursor from where the drag started.
    void MoveDecoCursol(Vec3 delta, bool append);
    void CenteringDecoCursol();
    void FlipDeco();
    /// Screen point of the cursor; zero while it is hidden.
    Vec3 DecoCursolPosition() const;
    AreaDefs::Region DecoCursolRegion() const;
    /// Where the drag started, or the field point at the screen's middle while the cursor is hidden.
    Vec3 DecoCursolWorldPosition() const;
    /// The footprint is free, and the player has the apples for it.
    bool IsDecoBuilt() const;
    /// -1 without a cursor.
    int DecoBuiltCost() const;
    /// The cell nearest to the cursor's, at most `reach` cells away, where its decoration could stand and the player
    /// could pay for the land; none without a cursor or such a cell.
    std::optional<App::Vector2i> NearestCellForCursol(int reach) const;
    /// Where a cell's centre shows on the screen.
    Vec2 CellScreenPosition(App::Vector2i cell) const;
    Ref<DecoCursol> Cursol() const { return m_DecoCursol; }

    // Placement operations. Each sends one call; only one runs at a time, and BuiltWait is true while it does.

    /// Builds, moves or flips the cursor's decoration where the cursor stands. False when refused at once.
    bool BuiltDeco();
    /// Puts the cursor's decoration back in stock.
    bool RemoveDeco();
    /// Puts a region's decorations back in stock. False when that is refused.
    bool RemoveAreaDeco(AreaDefs::Region region);
    bool BuiltWait() const { return m_SendingRequest; }
    /// Whether the server took the last operation that ended.
    bool IsLastRequestSucceeded() const { return m_LastRequestSucceeded; }

    // Harvest balloons

    void AddDecoHarvestBatchObject(DecoInfo* info);
    void SubDecoHarvestBatchObject(DecoInfo* info);
    void DeleteDecoHarvestBatchObject(DecoInfo* info);
    bool CheckHitHarvestBatchObject(Vec3 screenPoint);
    /// Empties every placed decoration's harvest, as the rival does, at now + offset.
    void AllResetHarvestBatchObject(std::int64_t offset = 0);
    /// Shows a decoration's balloon being picked, without sending the harvest.
    void ShowHarvested(int uniqueId);

private:
    DESCRIBED;

    MapPlane Plane() const { return {m_Entry.Width, m_Entry.Height}; }
    bool IsRegionShownOpen(AreaDefs::Region region) const;
    std::vector<GridPanel*> PanelsWhere(const std::function<bool(const GridPanel&)>& isWanted) const;
    std::vector<GridPanel*> PanelsOfType(MasterData::GridType type) const;

    Routine Build();
    void SetUpDecoCursol();
    /// The shown player's decorations.
    std::shared_ptr<UserDecopartsData> ShownDecoration(int uniqueId) const;
    bool IsBalloonAllowed() const;
    Ref<Object> MakeBalloon(const UserDecopartsData& decoration, bool isOwnMap);
    Ref<SpriteRenderer> MakeSubLayer(int masterId);
    void DrawDecoration(const std::shared_ptr<UserDecopartsData>& decoration, int size_x, int size_y, bool isOwnMap);
    void DropPanel(int uniqueId);
    void PlayPlacementEffect(Vec3 position);
    /// Keeps the cursor's cell, cost and occupancy up to date.
    void UpdateCursolCell(App::Vector2i cell);
    /// The cursor's decoration could stand there, and the player could pay for the land.
    bool CanCursolStandAt(App::Vector2i cell) const;
    enum class PlacementKind { Build, Move, Flip };
    /// A decoration's cell and the owned land before a placement, so that a refusal can put them back.
    struct PlacementBefore {
        App::Vector2i cell;
        bool invert = false;
        bool isPlaced = false;
        std::vector<int> ownedLand;
    };
    /// The result code of a placement call and, after a build or a move, the server's time of the clock's restart.
    struct PlacementAnswer {
        int resultCode = 0;
        std::string harvestRestart;
    };
    Routine ScrapAndBuild(std::shared_ptr<UserDecopartsData> decoration);
    RoutineOf<PlacementAnswer> SendPlacement(PlacementKind kind, int uniqueId, std::vector<int> site);
    void UndoPlacement(const std::shared_ptr<UserDecopartsData>& decoration, const PlacementBefore& before);
    void ShowPlacement(const std::shared_ptr<UserDecopartsData>& decoration, bool changesCell,
                       const std::string& harvestRestart);
    Routine Scrap(std::shared_ptr<UserDecopartsData> decoration);
    Routine Premises(AreaDefs::Region region, std::vector<std::shared_ptr<UserDecopartsData>> decorations);
    Routine BlockBroken(int mapId);
    /// Ends an operation; for the fatal codes it goes back to the title.
    void EndOperation(int resultCode, int fatalCode);
    void DevelopCell(int mapId);
    Routine BuildLand();
    void BuildLandCell(int index);
    void BuildAdSpot(App::Vector2i cell);
    void BuildLayoutTile(const MasterData::MasterMapGridData& cell);
    Routine BuildRoads();
    void BuildPanel(const MasterData::MasterMapGridData& cell);
    void CreateRouteInternal(int x, int y, MasterData::CrossType crossType);
    void ApplyItemEffects();

    void PlaceSymbol(GridPanel& panel, GridPanelSymbol::SymbolType type);
    bool IsBorder(const GridPanel& panel) const;

    void ShowLand(bool isShown);
    void SetRouteSelect(bool isSelecting);

    Ref<MapDrawer> m_BatchDrawer;
    Ref<MapDrawer> m_LineBatchDrawer;
    Ref<MapDrawer> m_ButtonBatchDrawer;
    Ref<MapDrawer> m_GridDrawer;
    Ref<MapDrawer> m_FieldBatchDrawer;
    Ref<DecoBatchRender> m_HarvestBatchDrawer;
    Ref<Object> m_DecoPanelTemplate;
    Ref<Object> m_SubPanelTemplate;
    Ref<Object> m_BalloonTemplate;
    Ref<Object> m_EffectTemplate;
    Ref<DecoCursol> m_DecoCursol;
    AssetPtr<SpriteCollection> m_DecoCollection;
    Ref<Object> m_ButtonTemplate;
    Ref<Object> m_SymbolTemplate;
    Ref<Object> m_AdTemplate;
    Ref<Object> m_Root;
    Ref<Object> m_RouteRoot;
    Ref<Object> m_DecoRoot;

    MasterData::MasterMapGridDataEntry m_Entry;
    std::unordered_map<int, int> m_GridIndex;
    std::vector<std::unique_ptr<GridPanel>> m_GridPannels; ///< In the order of RouteDatas.
    std::vector<std::unique_ptr<GridPanelDeco>> m_DecoPannels;
    std::vector<std::shared_ptr<GridPanelBlock>> m_BlockPannels;
    std::vector<Ref<GridPanelAd>> m_AdPannels;
    std::vector<DecoMappingInfo> m_DecoMapping; ///< By cell key.
    std::string m_TargetUserId;
    int m_FlipState = 0;
    bool m_IsFriendMap = false;
    bool m_IsInitialize = false;
    int m_BuiltRecords = 0;
    bool m_IsRejected = false;
    bool m_IsSelectingRoute = false;
    bool m_SendingRequest = false;
    bool m_LastRequestSucceeded = false;
};
