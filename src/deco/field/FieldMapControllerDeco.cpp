// The decorations on the map: the record of what covers each cell, the footprint rule, and their drawing.

#include "board/scene/map/FieldMapController.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "deco/DecoInfo.h"
#include "deco/field/GridPanelDeco.h"
#include "deco/harvest/DecoBatchRender.h"
#include "engine/core/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace {

constexpr const char* DecorationCollection = "Decoparts";
constexpr const char* IconCollection = "MapCrystal";
constexpr int CoinItem = 100001;
constexpr int AppleItem = 100002;

// The second picture of decoration 12 is named DCP12S.
std::string SubPictureName(int masterId) {
    return "DCP" + std::to_string(masterId) + "S";
}

} // namespace

FieldMapController::FieldMapController() = default;
FieldMapController::~FieldMapController() = default;

// The collection is fetched on each call, even when no cursor can be made, because MakeSubLayer
// draws from it too. The cursor itself is made once and stays hidden until it is activated.
void FieldMapController::SetUpDecoCursol() {
    m_DecoCollection = FindAsset<SpriteCollection>(DecorationCollection);
    if (m_DecoCursol || !m_DecoPanelTemplate) return;
    const Ref<Object> cursor = Instantiate(m_DecoPanelTemplate, m_Root);
    cursor->SetLayer(m_Root->Layer());
    m_DecoCursol = cursor->Get<DecoCursol>();
    if (const auto picture = cursor->Get<SpriteRenderer>()) picture->collection = m_DecoCollection;
    if (m_SubPanelTemplate) m_DecoCursol->AttachSubPanel(Instantiate(m_SubPanelTemplate), m_DecoCollection);
    cursor->SetActive(false);
}

// An id without a master record gives no value. Drawing then falls back on a size of 1 by 1, while
// DecoMapWrite writes nothing.
std::optional<FieldMapController::DecoPartsParam> FieldMapController::GetDecoPartsParam(int decoId) {
    const auto* master = Master().GetMasterDecopartsData(decoId);
    if (!master) return std::nullopt;
    return DecoPartsParam{master->Id, {master->SizeX, master->SizeY}};
}

// Moves a picture from its anchor cell to the middle of its footprint. A size of 3 by 1 gives half
// an image width to the left and half an image height up the y axis; flipped, the x part changes
// sign. A size of 1 by 1 gives no offset.
Vec2 FieldMapController::CalcDecoOffset(int size_x, int size_y, bool flip) {
    const float x = static_cast<float>(size_y - size_x) * 0.25f * MapPlane::ImageWidth;
    const float y = static_cast<float>(size_x + size_y - 2) * 0.25f * MapPlane::ImageHeight;
    return {flip ? -x : x, y};
}

// On a friend's map the id is looked up among that player's decorations, and the result is null
// when their data is not at hand.
std::shared_ptr<UserDecopartsData> FieldMapController::ShownDecoration(int uniqueId) const {
    if (!m_IsFriendMap) return MyItems().GetDecopartsData(uniqueId);
    const auto visited = OtherUserDataManager::Instance()->GetUserData(m_TargetUserId);
    return visited ? visited->GetDecopartsData(uniqueId) : nullptr;
}

// Writes VAL into each cell of the footprint and returns the map ids of those cells. The footprint
// runs from the anchor towards smaller x and larger y, so 2 by 1 at (5,3) covers (5,3) and (4,3),
// and inverted it covers (5,3) and (5,4). Cells off the map are logged and skipped; the list keeps
// the footprint's full length, with zeros at its end in their place.
std::vector<int> FieldMapController::DecoMapWrite(int decoId, int pos_x, int pos_y, bool invert, int val) {
    const auto param = GetDecoPartsParam(decoId);
    if (!param) return {};
    const int width = invert ? param->size.y : param->size.x;
    const int height = invert ? param->size.x : param->size.y;
    std::vector<int> cells(static_cast<size_t>(std::max(width * height, 0)), 0);
    UserBoardData* board = Board();
    size_t written = 0;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int x = pos_x - i;
            const int y = pos_y + j;
            DecoMappingInfo* land = GetDecoMapping(x, y);
            if (!land) {
                Log(LogLevel::Warning,
                    fmt::format("DecoMapWrite Out of Range: Pos:{},{} scan:{},{}", pos_x, pos_y, i, j));
                continue;
            }
            // A decoration on a visited map shows that its land was developed, so a block still
            // recorded there is cleared first. DevelopCell sets the state to usable, so it has to
            // run before VAL is written.
            if (m_IsFriendMap && land->state == DecoMappingState_Blocked) DevelopCell(App::ToMapId({x, y}));
            // Values above CanUse are the unique ids of decorations, so putting one down also
            // makes the land the player's, and GetBuiltCost no longer charges for it. Writing
            // CanUse itself frees the cell without touching ownership.
            if (val > DecoMappingState_CanUse && board && !board->IsHaveFieldOwnership(x, y)) {
                board->AddFieldOwnership(x, y);
                if (land->grid) land->grid->UpdateLayout(*m_GridDrawer);
            }
            land->state = val;
            cells[written++] = App::ToMapId({x, y});
        }
    }
    return cells;
}

// The own map always shows balloons. On a visit the player must be a friend and still have
// harvests left, so a list that has reached MaxHarvestCount hides them all.
bool FieldMapController::IsBalloonAllowed() const {
    if (!m_IsFriendMap) return true;
    const auto visited = OtherUserDataManager::Instance()->GetUserData(m_TargetUserId);
    return visited && visited->IsFriend() && std::ssize(visited->HarvestedDecoID()) < OtherUserData::MaxHarvestCount;
}

// Gives nothing for a decoration without a harvest. Away from the own map, only those that yield
// coins or apples and are not yet in the harvested list get a balloon.
Ref<Object> FieldMapController::MakeBalloon(const UserDecopartsData& decoration, bool isOwnMap) {
    const auto* master = decoration.MasterData();
    if (!master || master->HarvestItemId() == 0 || !m_BalloonTemplate) return {};
    if (!isOwnMap) {
        const int harvest = master->HarvestItemId();
        const auto visited = OtherUserDataManager::Instance()->GetUserData(m_TargetUserId);
        const bool isHarvested = visited && std::ranges::count(visited->HarvestedDecoID(), decoration.UniqueId) > 0;
        if ((harvest != CoinItem && harvest != AppleItem) || isHarvested) return {};
    }
    const Ref<Object> balloon = Instantiate(m_BalloonTemplate, m_DecoRoot);
    balloon->SetLayer(m_DecoRoot->Layer());
    balloon->SetLocalScale(Vec3(1));
    if (const auto icon = balloon->Get<DecoInfo>()->IconSprite())
        icon->collection = FindAsset<SpriteCollection>(IconCollection);
    return balloon;
}

// Many decorations may have no second picture, so an empty result is normal. The layer hangs under
// the batch drawer's object and takes its layer and tag. SetUpDecoCursol has to run first, as it
// loads the collection searched here.
Ref<SpriteRenderer> FieldMapController::MakeSubLayer(int masterId) {
    if (!m_SubPanelTemplate || !m_DecoCollection || !m_DecoCollection->Find(SubPictureName(masterId))) return {};
    Object& layer = m_FieldBatchDrawer->GetObject();
    const Ref<Object> sub = Instantiate(m_SubPanelTemplate, &layer);
    sub->SetLayer(layer.Layer());
    sub->SetTag(layer.Tag());
    const auto sprite = sub->GetInChildren<SpriteRenderer>();
    if (sprite) sprite->collection = m_DecoCollection;
    return sprite;
}

// The panel is made even when the balloon or the second picture is empty. The batch is not
// recalculated here, which leaves the caller to do it after the last decoration.
void FieldMapController::DrawDecoration(const std::shared_ptr<UserDecopartsData>& decoration, int size_x, int size_y,
                                        bool isOwnMap) {
    const Ref<Object> balloon = IsBalloonAllowed() ? MakeBalloon(*decoration, isOwnMap) : Ref<Object>();
    auto& panel = m_DecoPannels.emplace_back(std::make_unique<GridPanelDeco>());
    panel->Initialize(decoration, *m_FieldBatchDrawer, size_x, size_y, balloon, MakeSubLayer(decoration->MasterId));
}

// Draws the decorations of the played world and records their cells, so that the placement checks
// see them. The unique id is what is written into each cell; that is how the cursor later tells
// its own decoration from another.
void FieldMapController::DecoPannelsSetup() {
    const int world = MyProfile().m_PlayWorld;
    const auto& scene = GameSceneController::Instance();
    const bool isOwnMap = !scene || scene->IsNowMyMap();
    const auto visited = m_IsFriendMap ? OtherUserDataManager::Instance()->GetUserData(m_TargetUserId) : nullptr;
    const DecopartsList decorations = m_IsFriendMap ? (visited ? visited->GetDecopartsDataAllList() : DecopartsList())
                                                    : MyItems().GetDecopartsDataAllList();
    for (const auto& decoration : decorations) {
        if (decoration->World != world) continue;
        const auto param = GetDecoPartsParam(decoration->MasterId);
        const App::Vector2i size = param ? param->size : App::Vector2i{1, 1};
        DrawDecoration(decoration, size.x, size.y, isOwnMap);
        DecoMapWrite(decoration->MasterId, decoration->Position.x, decoration->Position.y, decoration->Invert,
                     decoration->UniqueId);
    }
    // Both batches are recalculated once after the loop: the field for the new panels, the grid
    // for cells whose layout changed with their ownership.
    m_FieldBatchDrawer->CalculateBatch();
    m_GridDrawer->CalculateBatch();
}

void FieldMapController::DropPanel(int uniqueId) {
    const auto found =
        std::ranges::find_if(m_DecoPannels, [uniqueId](const auto& panel) { return panel->uniqueId() == uniqueId; });
    if (found == m_DecoPannels.end()) return;
    (*found)->Remove(*m_FieldBatchDrawer);
    // Erasing destroys the panel, so it has to be taken out of the drawer before this.
    m_DecoPannels.erase(found);
}

// Gives one entry for each cell of the cursor's footprint, row by row: 0 for free, 1 for taken by
// another decoration, -1 for land that cannot be used. The footprint runs the same way as in
// DecoMapWrite, and the two must stay alike or the check would look at other cells than the write
// fills.
std::vector<int> FieldMapController::GetIsBuiltDeco(int x0, int y0) const {
    std::vector<int> occupancy;
    if (!m_DecoCursol) return occupancy;
    const bool flip = m_DecoCursol->GetFlip();
    const int width = flip ? m_DecoCursol->size.y : m_DecoCursol->size.x;
    const int height = flip ? m_DecoCursol->size.x : m_DecoCursol->size.y;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int x = x0 - i;
            const int y = y0 + j;
            const DecoMappingInfo* land = GetDecoMapping(x, y);
            // The region is looked up only for an index of 0 or more, since the index goes
            // straight into FieldDatas.
            const bool isClosed =
                land && land->index >= 0 && !IsRegionShownOpen(m_Entry.FieldDatas[land->index].Region);
            if (!land || isClosed || land->state < DecoMappingState_CanUse) {
                // Cells held by the cursor's own decoration count as free, so it can shift onto
                // part of its old place. A 2 by 1 piece moved from (5,3) to (6,3) still overlaps
                // itself at (5,3).
                occupancy.push_back(-1);
            } else if (land->state == DecoMappingState_CanUse || land->state == m_DecoCursol->uniqueId) {
                occupancy.push_back(0);
            } else {
                occupancy.push_back(1);
            }
        }
    }
    return occupancy;
}

// Adds up the apples for the cells that the player does not own yet. One cell off the map or in
// use makes the whole answer -1, so callers must test for that before they compare it. Three cells
// at 10 each, one of them owned, cost 20.
int FieldMapController::GetBuiltCost(int x0, int y0) const {
    if (m_IsFriendMap || !m_DecoCursol) return 0;
    const bool flip = m_DecoCursol->GetFlip();
    const int width = flip ? m_DecoCursol->size.y : m_DecoCursol->size.x;
    const int height = flip ? m_DecoCursol->size.x : m_DecoCursol->size.y;
    const UserBoardData* board = Board();
    int cost = 0;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int x = x0 - i;
            const int y = y0 + j;
            const DecoMappingInfo* land = GetDecoMapping(x, y);
            if (!land) return -1;
            // This has to come before the state check: the decoration's own cells hold its id
            // instead of CanUse and would otherwise give -1.
            if (land->state == m_DecoCursol->uniqueId) continue;
            if (land->state != DecoMappingState_CanUse) return -1;
            // Without board data no cell counts as owned, so each is charged.
            if (!board || !board->IsHaveFieldOwnership(x, y)) cost += land->price;
        }
    }
    return cost;
}

// The pointer belongs to m_DecoPannels and is dead once DropPanel has removed that panel. A
// friend's map always gives null.
GridPanelDeco* FieldMapController::GetGridPanelDeco(int uniqueId) const {
    if (m_IsFriendMap) return nullptr;
    for (const auto& panel : m_DecoPannels) {
        if (panel->uniqueId() == uniqueId) return panel.get();
    }
    return nullptr;
}

void FieldMapController::AddDecoHarvestBatchObject(DecoInfo* info) {
    if (m_HarvestBatchDrawer) m_HarvestBatchDrawer->AddBatchObject(info);
}

void FieldMapController::SubDecoHarvestBatchObject(DecoInfo* info) {
    if (m_HarvestBatchDrawer) m_HarvestBatchDrawer->SubBatchObject(info);
}

void FieldMapController::DeleteDecoHarvestBatchObject(DecoInfo* info) {
    if (m_HarvestBatchDrawer) m_HarvestBatchDrawer->RemoveBatchObject(info);
}

// Without a harvest drawer there is nothing to hit, and the answer is false.
bool FieldMapController::CheckHitHarvestBatchObject(Vec3 screenPoint) {
    return m_HarvestBatchDrawer && m_HarvestBatchDrawer->CheckHitBatchObject(screenPoint);
}

// Takes the decorations of all worlds, unlike DecoPannelsSetup, but resets only those that are
// placed and have a harvest. The data is reset before the drawer is told.
void FieldMapController::AllResetHarvestBatchObject(std::int64_t offset) {
    const auto visited = m_IsFriendMap ? OtherUserDataManager::Instance()->GetUserData(m_TargetUserId) : nullptr;
    const DecopartsList decorations = m_IsFriendMap ? (visited ? visited->GetDecopartsDataAllList() : DecopartsList())
                                                    : MyItems().GetDecopartsDataAllList();
    for (const auto& decoration : decorations) {
        const auto* master = decoration->MasterData();
        if (decoration->IsPlaced() && master && master->HarvestItemId() != 0) decoration->ResetResource(offset);
    }
    if (m_HarvestBatchDrawer) m_HarvestBatchDrawer->AllResetBatchObject();
}

void FieldMapController::ShowHarvested(int uniqueId) {
    // GetGridPanelDeco gives null on a friend's map, so this does nothing during a visit.
    if (const GridPanelDeco* panel = GetGridPanelDeco(uniqueId)) panel->Harvest(false, false, false);
}
