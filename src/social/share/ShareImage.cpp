#include "social/share/ShareImage.h"

#include "app/platform/PlatformNotice.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/device/Sharing.h"
#include "engine/util/Format.h"
#include "foundation/Engine.h"
#include "net/NetWorkURL.h"

namespace ShareImage {
namespace {

constexpr int AppTitle = 800002;
constexpr int PostKeptText = 700008;
constexpr int PostNotKeptText = 700009;

/// This device posts to no service itself: it keeps the post in the outbox folder of the game's data, and names the
/// post's own folder there, as the folders of the data are named to the player elsewhere.
void TellWherePostIs(TargetSNS target, const std::optional<std::filesystem::path>& folder) {
    const std::string service = target == TargetSNS::Twitter ? "Twitter" : "LINE";
    if (!folder) {
        ShowPlatformNotice(service, SystemText(PostNotKeptText));
        return;
    }
    ShowPlatformNotice(service, Format(SystemText(PostKeptText), folder->filename().string()));
}

} // namespace

bool Share(TargetSNS target, const std::string& caption, const std::string& imagePath) {
    if (target != TargetSNS::Twitter && target != TargetSNS::LINE) return true;
    const ServiceCode service = target == TargetSNS::Twitter ? ServiceCode::Twitter : ServiceCode::Line;
    const auto folder = Service<Sharing>().Share(
        {.service = static_cast<int>(service), .text = caption, .link = GetOfficialURL(), .picture = imagePath});
    TellWherePostIs(target, folder);
    return true;
}

std::string GetOfficialURL() {
    return NetWorkURL::GetURLWebSite();
}

std::string GetName() {
    return Master().GetText(TextCategory::Global, AppTitle);
}

std::string GetTemplate(TargetSNS target) {
    switch (target) {
    case TargetSNS::Twitter: return HomeText(MasterTextHomeDefine::SHARE_TEMPLATE_TWITTER);
    case TargetSNS::LINE: return HomeText(MasterTextHomeDefine::SHARE_TEMPLATE_LINE);
    }
    return {};
}

} // namespace ShareImage
