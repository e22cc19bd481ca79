/*
 * Loads the pictures of the banner list one after another, shows the first, and then slides
 * through them in a ring. While they load, m_IsLoading keeps both Update and the buttons idle. A
 * slide starts from the frame counter in Update or from a side button, and both ways end in
 * SlideTo, which moves m_TargetIndex; a tap on the banner follows the link kept at that index.
 * AcceptTap refuses a tap while a load, a slide or a visit to a link is under way.
 */
#include "ui/hud/RotationBannerParts.h"

#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "net/NetWorkURL.h"
#include "ui/hud/HudTutorial.h"
#include "ui/hud/HudWindows.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/UIRawImageDownload.h"

namespace {

constexpr size_t MostBanners = 20;
/// Long enough for three tries of the loader.
constexpr double SecondsForPicture = 12;

// These are the values of link_id in the banner data, counted up from 1, so Gacha is 5 and
// CampaignMissions is 13. An entry inserted in the middle would send the banners after it to the
// wrong windows.
enum class Link {
    RecommendedShop = 1,
    ItemShop,
    DiamondShop,
    CoinShop,
    Gacha,
    CordeShop,
    EventTop,
    News,
    Help,
    EventMissions,
    DailyMissions,
    MainMissions,
    CampaignMissions
};

Routine OpenMissionWindow(MissionDefs::Category selection) {
    if (HudWindows::CanShowMissions()) co_await HudWindows::ShowMissions(selection, true);
}

Routine OpenNewsWindow(const std::string& url) {
    if (url.empty()) return HudWindows::ShowNews();
    return HudWindows::ShowPage(Master().GetText(TextCategory::Home, MasterTextHomeDefine::NOTICE_TITLE), url);
}

Routine OpenHelpWindow(const std::string& url) {
    return HudWindows::ShowPage("ヘルプ", url.empty() ? "help.html" : url);
}

// Picks the routine, and JumpToLink awaits it. A link_id without a case here, such as 0, gives
// nullopt, and the tap then opens nothing.
std::optional<Routine> LinkOf(const BannerInfo& banner) {
    using Shop = ShopTopWindow::ShopSelect;
    switch (static_cast<Link>(banner.link_id)) {
    case Link::RecommendedShop: return HudWindows::OpenShopWindow(Shop::Osusume);
    case Link::ItemShop: return HudWindows::OpenShopWindow(Shop::Benriitem);
    case Link::DiamondShop: return HudWindows::OpenShopWindow(Shop::Diamond);
    case Link::CoinShop: return HudWindows::OpenShopWindow(Shop::Coin);
    case Link::Gacha: return HudWindows::OpenGachaWindow();
    case Link::CordeShop: return HudWindows::OpenCordeShopWindow();
    case Link::News: return OpenNewsWindow(banner.link_url);
    case Link::Help: return OpenHelpWindow(banner.link_url);
    case Link::EventMissions: return OpenMissionWindow(MissionDefs::Category::Event);
    case Link::DailyMissions: return OpenMissionWindow(MissionDefs::Category::Daily);
    case Link::MainMissions: return OpenMissionWindow(MissionDefs::Category::Main);
    case Link::CampaignMissions: return OpenMissionWindow(MissionDefs::Category::Campaign);
    default: return std::nullopt;
    }
}

} // namespace

DESCRIBE(RotationBannerParts, Component) {
    FIELD(m_RotationCenterBanner);
    FIELD(m_RotationLeftBanner);
    FIELD(m_RotationRightBanner);
    FIELD(m_RotationBannerObject);
    FIELD(m_RotationBannerIOStateMachine);
    FIELD(m_RotationBannerInnerStateMachine);
    FIELD(m_RotatinoBannerButtons);
    FIELD(m_RotationTimerNext);
    FIELD(m_ImageCache);
    HANDLER(OnClickBanner);
    HANDLER(OnClickLeftButton);
    HANDLER(OnClickRightButton);
    HANDLER(OnClickCloseButton);
}

void RotationBannerParts::Initialize() {
    // The loader doubles as the mark that no load has begun. WaitBannerLoading takes it away, so a
    // later call does nothing and the banners are not added twice.
    if (!HudTutorial::IsUnfinished() && m_ImageCache) StartRoutine(InitialFlow());
}

Routine RotationBannerParts::InitialFlow() {
    co_await WaitBannerLoading();
    const AssetPtr<Texture> first = GetTextureCache(0);
    // Without a first picture the strip's object is not switched on here.
    if (!first) co_return;
    m_RotationCenterBanner->texture = first;
    m_RotationBannerObject->SetActive(true);
}

Routine RotationBannerParts::WaitBannerLoading() {
    const auto loader = std::exchange(m_ImageCache, {});
    // The pictures are kept as they come, and the strip waits for all of them before it moves.
    const auto loading = Hold(m_IsLoading);
    for (const BannerInfo& info : MyProfile().GetRotationBannerList()) {
        if (m_Banners.size() == MostBanners) break;
        loader->SetTextureURL(NetWorkURL::ImageURL(info.image_path));
        const double limit = Time::Now() + SecondsForPicture;
        // The limit counts for each picture by itself. One that is not done after 12 seconds is
        // left out, together with its link, and the loop goes on with the next, so an index in
        // m_Banners can differ from the place in the profile's list.
        co_await Until([&] { return loader->IsDone() || Time::Now() > limit; });
        if (loader->IsDone()) SetTextureCache(info, loader->GetObject().Get<RawImage>()->texture);
    }
    loader->GetObject().Destroy();
}

void RotationBannerParts::SetTextureCache(BannerInfo info, AssetPtr<Texture> texture) {
    if (m_Banners.size() < MostBanners) m_Banners.push_back({std::move(info), std::move(texture)});
}

AssetPtr<Texture> RotationBannerParts::GetTextureCache(size_t index) const {
    return index < m_Banners.size() ? m_Banners[index].picture : nullptr;
}

void RotationBannerParts::PlayOpen() {
    if (!m_IsAlreadyClose) SetShown(true);
}

void RotationBannerParts::PlayClose() {
    SetShown(false);
}

void RotationBannerParts::PlayOpenFromTutorial() {
    // Goes past the m_IsAlreadyClose check of PlayOpen. Initialize still loads nothing if the
    // tutorial counts as unfinished at this point.
    SetShown(true);
    Initialize();
}

void RotationBannerParts::SetShown(bool isShown) {
    m_RotationTimer = 0;
    // The animation plays only on a change. m_CanAnimation starts as true, so a first PlayOpen
    // plays no "IN", and a second PlayClose does not repeat "OUT". The timer restarts either way.
    if (std::exchange(m_CanAnimation, isShown) != isShown) m_RotationBannerIOStateMachine->Play(isShown ? "IN" : "OUT");
}

void RotationBannerParts::SetInteractable(bool state) {
    // This stops the automatic slide as well as the buttons. Update returns before it counts, so
    // the timer goes on from the same value afterwards.
    m_IsForceStop = !state;
    for (const auto& button : m_RotatinoBannerButtons) {
        button->interactable = state;
    }
}

void RotationBannerParts::Update() {
    if (m_IsForceStop || !m_CanAnimation || m_IsLoading || m_Banners.empty()) return;
    // The old value is compared before the increment. With a limit of 100, a timer that starts at
    // 0 first passes on the 102nd counted frame. It keeps counting during a slide, and SlideTo
    // sets it back to 0 at the end.
    if (m_RotationTimer++ > m_RotationTimerNext && !m_IsAnimation) StartRoutine(PlayLeft());
}

Routine RotationBannerParts::PlayLeft() {
    return SlideTo(m_TargetIndex + 1, m_RotationRightBanner, "Left");
}

Routine RotationBannerParts::PlayRight() {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero. With
    // three banners, index 0 gives 0 + 3 - 1 = 2, the last one.
    return SlideTo(m_TargetIndex + m_Banners.size() - 1, m_RotationLeftBanner, "Right");
}

Routine RotationBannerParts::SlideTo(size_t index, Ref<RawImage> neighbour, std::string state) {
    const auto sliding = Hold(m_IsAnimation);
    // The remainder closes the ring: with three banners, index 3 becomes 0. The list must not be
    // empty here, which Update and AcceptTap check before a slide starts.
    m_TargetIndex = index % m_Banners.size();
    neighbour->texture = GetTextureCache(m_TargetIndex);
    co_await MenuUtility::PlayAnimationFromTop(m_RotationBannerInnerStateMachine, state);
    // The centre takes over the picture that has just slid in before "Idle" is played, so the
    // change back to the resting state does not bring up the old banner.
    m_RotationCenterBanner->texture = neighbour->texture;
    m_RotationBannerInnerStateMachine->Play("Idle");
    m_RotationTimer = 0;
}

Routine RotationBannerParts::JumpToLink() {
    // Held until the opened window's routine ends, so that further taps on the strip are refused
    // meanwhile.
    const auto opened = Hold(m_IsBannerOpened);
    m_RotationTimer = 0;
    if (auto visit = LinkOf(m_Banners[m_TargetIndex].info)) co_await std::move(*visit);
}

bool RotationBannerParts::AcceptTap() const {
    return !m_Banners.empty() && !m_IsLoading && !m_IsAnimation && !m_IsBannerOpened &&
           GameSceneController::AcceptTouch();
}

void RotationBannerParts::OnClickBanner() {
    if (AcceptTap()) StartRoutine(JumpToLink());
}

void RotationBannerParts::OnClickLeftButton() {
    if (AcceptTap()) StartRoutine(PlayLeft());
}

void RotationBannerParts::OnClickRightButton() {
    if (AcceptTap()) StartRoutine(PlayRight());
}

void RotationBannerParts::OnClickCloseButton() {
    if (!AcceptTap()) return;
    // Only the player's own close sets this. PlayClose alone leaves the strip free to return with
    // PlayOpen.
    m_IsAlreadyClose = true;
    PlayClose();
}
