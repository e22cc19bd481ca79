/*
 * A balloon's life runs on two values: `m_Disp`, whether it should be up, and the object's scale,
 * how far it has come. Update reads the decoration's record, flips `m_Disp` and moves the scale
 * through Grow or Shrink, and SetScale switches drawing and touches along with it. Grow enters the
 * full-grown balloon in the map's batch. Harvest looks the record up afresh, tests the stock,
 * queues the harvest and only then restarts the clock.
 */
#include "deco/DecoInfo.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoHarvestCastManager.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "foundation/batch/BatchObject.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/ItemGetDialog.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(DecoInfo, Component) {
    FIELD(m_Icon);
}

namespace {

constexpr float ColliderGrowth = 1.5f;
constexpr float IconShrink = 0.9f;
/// The widest share of its balloon that an icon takes, that of the coin and the apple (64 of the balloon's 96 pixels).
/// A bigger picture, such as a festival's point drawn from its emoji, is shrunk to it.
constexpr float IconShareOfBalloon = 64.0f / 96.0f;
constexpr float IconSetForward = 0.5f;
/// How often a hidden balloon asks whether its decoration has ripened: a quarter of a second at 30 frames a second,
/// well inside the half second that it then takes to grow.
constexpr std::uint64_t HiddenLookFrames = 8;

/// The stock limits of the harvest items, by class.
constexpr std::int64_t CurrencyLimit = 10'000'000;
constexpr std::int64_t CrystalLimit = 1000;
constexpr std::int64_t BoardItemLimit = 100;
constexpr std::int64_t DecorationLimit = 1000;

constexpr int CoinItem = 100001;
constexpr int AppleItem = 100002;
constexpr int DiamondItem = 100003;

bool IsBetween(int id, int first, int last) {
    return id >= first && id <= last;
}

/// Whether that much more of an item fits, and the name that a refusal shows.
struct StockTest {
    bool passes = true;
    std::string name;
};

// The tests differ at the edge: coins, gems, crystals, board items and decorations must stay below
// their limit, while apples may reach `m_MaxApple`. With 9,999,990 coins, 9 more pass and 10 more
// fail. A crystal, board item or decoration not held yet passes whatever the amount, and an id
// outside the ranges passes with an empty name.
StockTest TestStock(int itemId, std::int64_t more) {
    UserItemData& items = MyItems();
    const UserProfileData& profile = MyProfile();
    const auto global = [](int id) { return Master().GetText(TextCategory::Global, id); };
    if (itemId == CoinItem) return {profile.m_Coin + more < CurrencyLimit, global(CoinItem)};
    if (itemId == DiamondItem) return {profile.m_Gem + more < CurrencyLimit, global(DiamondItem)};
    if (itemId == AppleItem) return {profile.m_Apple + more <= profile.m_MaxApple, global(AppleItem)};
    const std::string name = MenuUtility::GetItemName(itemId);
    if (IsBetween(itemId, 400001, 499999)) {
        const UserCrystalData* crystal = items.GetCrystalData(itemId);
        return {!crystal || crystal->Num() + more < CrystalLimit, name};
    }
    if (IsBetween(itemId, 100011, 199999)) {
        const UserBoardItemData* item = items.GetBoardItem(itemId);
        return {!item || item->Num + more < BoardItemLimit, name};
    }
    if (IsBetween(itemId, 50000001, 79999999)) {
        const int owned = items.NumDataDecopartsEqualsMasterID(itemId);
        return {owned == 0 || owned + more < DecorationLimit, name};
    }
    return {true, {}};
}

} // namespace

std::string DecoInfo::IconName(int itemId) {
    // `CoinItem` takes Icon_gold, while the picture called Icon_coin belongs to `DiamondItem`.
    if (itemId == CoinItem) return "Icon_gold";
    if (itemId == AppleItem) return "Icon_apple";
    if (itemId == DiamondItem) return "Icon_coin";
    if (IsBetween(itemId, 400001, 499999)) return "Crystal_" + std::to_string(itemId);
    if (IsBetween(itemId, 800001, 899999)) return "Event_" + std::to_string(itemId);
    return {};
}

void DecoInfo::OnCreated() {
    SetScale(0);
    // Enlarged here and not in Initialize, which Update may run again: a second multiplication
    // would make it 2.25 times the size.
    if (const auto collider = GetObject().Get<BoxCollider2D>()) collider->size *= ColliderGrowth;
}

void DecoInfo::Initialize(const std::shared_ptr<UserDecopartsData>& data) {
    if (!data) return;
    m_UniqueId = data->UniqueId;
    const auto* master = data->MasterData();
    m_ItemId = master ? master->HarvestItemId() : 0;
    const std::string icon = IconName(m_ItemId);
    if (m_Icon && !icon.empty() && !m_Icon->SetSprite(icon)) m_Icon->sprite = FindAsset<Sprite>(icon);
    // Measures the sprite, so it has to follow the change of picture.
    FitIcon();
    m_Disp = false;
    m_Timer = 0;
    SetScale(0);
    GetObject().SetActive(true);
}

void DecoInfo::FitIcon() {
    const auto balloon = GetObject().Get<SpriteRenderer>();
    if (!m_Icon || !m_Icon->sprite || !balloon || !balloon->sprite) return;
    const Vec2 icon = m_Icon->sprite->WorldSize();
    // The longer side of the icon is held against the balloon's width. For a balloon 96 wide the
    // room is 64, so an icon of 128 gets the factor 0.5, and one of 48 keeps 1, since nothing is
    // enlarged.
    const float largest = std::max(icon.x, icon.y);
    const float room = IconShareOfBalloon * balloon->sprite->WorldSize().x;
    const float fit = largest > room ? room / largest : 1.0f;
    m_Icon->GetObject().SetLocalScale(Vec3(fit, fit, 1));
}

// Looked up by id at each call. Without a scene the player's own items answer; on a visit without
// user data the result is null, which callers must test.
std::shared_ptr<UserDecopartsData> DecoInfo::Record() const {
    const auto& scene = GameSceneController::Instance();
    if (!scene || scene->IsNowMyMap()) return MyItems().GetDecopartsData(m_UniqueId);
    const auto visited = scene->GetNowUserData();
    return visited ? visited->GetDecopartsData(m_UniqueId) : nullptr;
}

namespace {

/// On a visited map the record gives the visitor's share.
int ReadyOf(const UserDecopartsData& record) {
    return record.NowResource();
}

int ItemOf(const UserDecopartsData& record) {
    const auto* master = record.MasterData();
    return master ? master->HarvestItemId() : 0;
}

} // namespace

float DecoInfo::Scale() const {
    return GetObject().LocalScale().x;
}

void DecoInfo::SetScale(float scale) {
    GetObject().SetLocalScale({scale, scale, 1});
    SetDrawn(scale > 0);
}

// Switches the components and leaves the object active, since this component's own Update has to
// notice the next ripe harvest.
void DecoInfo::SetDrawn(bool isDrawn) {
    Object& balloon = GetObject();
    if (const auto sprite = balloon.Get<SpriteRenderer>(); sprite && sprite->IsEnabled() != isDrawn)
        sprite->SetEnabled(isDrawn);
    if (m_Icon && m_Icon->IsEnabled() != isDrawn) m_Icon->SetEnabled(isDrawn);
    if (const auto collider = balloon.Get<BoxCollider2D>(); collider && collider->IsEnabled() != isDrawn)
        collider->SetEnabled(isDrawn);
}

bool DecoInfo::IsLookingWhileHidden() const {
    // The id shifts the frame on which a balloon looks: id 3 looks on frames 5, 13 and 21, id 4 on
    // frames 4, 12 and 20.
    return (Time::FrameCount() + static_cast<std::uint64_t>(m_UniqueId)) % HiddenLookFrames == 0;
}

void DecoInfo::Update() {
    const float scale = Scale();
    if (!m_Disp && scale <= 0 && !IsLookingWhileHidden()) return;
    const auto record = Record();
    if (!record) return;
    const float seconds = Time::Delta();
    // A balloon comes up only from size zero: one that ripens again while shrinking first shrinks
    // away.
    if (!m_Disp && scale <= 0 && ReadyOf(*record) > 0) {
        m_Disp = true;
        // Initialize also clears `m_Disp`, so with a changed item the balloon stays hidden now and
        // comes up at its next look, with the new icon.
        if (ItemOf(*record) != m_ItemId) Initialize(record);
    }
    if (m_Disp && scale >= 1) {
        // Shrinking begins on the next frame, both when the stock has gone and when the decoration
        // yields another item, whose icon is set once the balloon is hidden.
        if (ReadyOf(*record) <= 0 || ItemOf(*record) != m_ItemId) m_Disp = false;
        return;
    }
    if (m_Disp) {
        Grow(seconds);
    } else if (scale > 0) {
        Shrink(seconds);
    }
}

void DecoInfo::Grow(float seconds) {
    m_Timer = std::clamp(m_Timer + seconds, 0.0f, PopSeconds);
    // The factor 2 is one over `PopSeconds`, so the two must change together: after 0.25 seconds
    // the scale is 0.5, after 0.5 seconds it is 1.
    SetScale(2 * m_Timer);
    if (2 * m_Timer < 1) return;
    // Full grown; shrinking later starts from the whole time.
    m_Timer = PopSeconds;
    SetScale(1);
    // Reached once per rise, because Update returns before Grow when the scale is 1.
    SetBatchObjectActive(true);
}

void DecoInfo::Shrink(float seconds) {
    m_Timer = std::clamp(m_Timer - seconds, 0.0f, PopSeconds);
    SetScale(2 * m_Timer);
    if (m_Timer <= 0) m_Timer = 0;
}

bool DecoInfo::UpdateCheck() const {
    if (!m_Disp || Scale() < 1) return false;
    const auto record = Record();
    return record && (ReadyOf(*record) <= 0 || ItemOf(*record) != m_ItemId);
}

void DecoInfo::SetBatchObjectActive(bool isActive) {
    const auto& map = FieldMapController::Instance();
    if (!map) return;
    if (isActive) {
        map->AddDecoHarvestBatchObject(this);
    } else {
        map->SubDecoHarvestBatchObject(this);
    }
}

void DecoInfo::Remove() {
    if (const auto& map = FieldMapController::Instance()) map->DeleteDecoHarvestBatchObject(this);
}

std::shared_ptr<BatchManager::BatchObject> DecoInfo::CreateBalloonObject() const {
    const auto balloon = GetObject().Get<SpriteRenderer>();
    if (!balloon || !balloon->sprite) return nullptr;
    return std::make_shared<BatchManager::BatchObject>(balloon->sprite, GetObject().LocalPosition(),
                                                       GetObject().LocalScale());
}

std::shared_ptr<BatchManager::BatchObject> DecoInfo::CreateIconObject() const {
    if (!m_Icon || !m_Icon->sprite) return nullptr;
    const Vec3 balloon = GetObject().LocalPosition();
    const Vec3 scale = GetObject().LocalScale();
    const Vec3 fit = m_Icon->GetObject().LocalScale();
    // The icon's own height is added to the balloon's position, and both scales are multiplied in
    // below: a fit of 0.5 on a full-grown balloon gives 0.9 * 0.5 * 1 = 0.45.
    const Vec3 position(balloon.x, balloon.y + m_Icon->GetObject().LocalPosition().y, balloon.z - IconSetForward);
    return std::make_shared<BatchManager::BatchObject>(
        m_Icon->sprite, position, Vec3(IconShrink * fit.x * scale.x, IconShrink * fit.y * scale.y, scale.z));
}

namespace {

/// The screen point of a balloon that stands at `local` on the field, as the field lies now; none without a camera.
std::optional<Vec2> ScreenPointOnTheField(Vec3 local) {
    const auto& camera = GameCameraController::Instance();
    const auto& map = FieldMapController::Instance();
    if (!camera || !map) return std::nullopt;
    const Vec3 world = local + map->GetObject().WorldPosition();
    return camera->GetWorld2Screen(world.x, world.y);
}

} // namespace

Vec2 DecoInfo::GetScreenPos() const {
    return ScreenPointOnTheField(GetObject().LocalPosition()).value_or(Vec2(0));
}

void DecoInfo::Harvest(bool showCaution, bool send, bool playSound) {
    const auto& scene = GameSceneController::Instance();
    const bool isVisit = scene && !scene->IsNowMyMap();
    if (isVisit) {
        const auto visited = scene->GetNowUserData();
        // On a visit nothing happens without the visited user's data, or when a friend's
        // LastHarvestCount is 0; for others the count is not looked at.
        if (!visited || (visited->IsFriend() && visited->LastHarvestCount() == 0)) return;
    }
    const auto record = Record();
    if (!record || ReadyOf(*record) <= 0) return;

    const int itemId = ItemOf(*record);
    const auto& queue = DecoHarvestCastManager::Instance();
    const int queued = queue ? queue->GetQueueingItemCount(itemId) : 0;
    // Harvests still queued or in flight are counted with this one. For a board item with 90 held
    // and 5 queued, 5 more make 100, which is not below the limit, so the test fails.
    const StockTest stock = TestStock(itemId, static_cast<std::int64_t>(queued) + ReadyOf(*record));
    // With `showCaution` off, a failed test does not stop the harvest.
    if (!stock.passes && showCaution) {
        // The notice outlives a balloon that leaves the batch, so the map runs it.
        const auto& map = FieldMapController::Instance();
        if (!m_IsOpenDialog && map) map->StartRoutine(Warn(stock.name));
        return;
    }

    // The gain rises from the balloon and goes along with it while the field scrolls on under the finger that
    // harvested.
    const Vec3 balloon = GetObject().LocalPosition();
    // Captures the position by value, not the balloon, and keeps the last good point for when the
    // camera or the map is gone.
    const auto from = [balloon, last = GetScreenPos()]() mutable {
        last = ScreenPointOnTheField(balloon).value_or(last);
        return Vec3(last, 1);
    };
    // Has to precede HarvestResource, which restarts the clock: AddQueue needs the ripe amount and
    // the clock as they were.
    if (send && queue) queue->AddQueue(m_UniqueId);
    const int value = record->HarvestResource();
    const ItemGetDialog::OpenParameter shown{from, itemId, value, false};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ItemGet, {}, DialogParameter::With(shown), false);
    if (playSound) SoundUtil::PlaySE("SE_pickup");
}

Routine DecoInfo::Warn(std::string itemName) {
    const auto open = Hold(m_IsOpenDialog);
    const std::string text =
        fmt::format(fmt::runtime(HomeText(MasterTextHomeDefine::DECO_PARTS_HARVEST_ERROR)), itemName);
    co_await ShowMessage({}, text);
}
