#include "social/share/ShareImage.h"

#include "app/platform/PlatformNotice.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/device/Sharing.h"
#include "foundation/Engine.h"
#include "net/NetWorkURL.h"

namespace ShareImage {
namespace {

constexpr int AppTitle = 800002;

/// A folder under the home folder, as the player would type it.
std::string ShownFolder(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    const std::string text = folder.string();
    if (!home || *home == '\0' || !text.starts_with(home)) return text;
    return "~" + text.substr(std::string_view(home).size());
}

/// This device posts to no service itself: it keeps the post in a folder, and says where.
void TellWherePostIs(TargetSNS target, const std::optional<std::filesystem::path>& folder) {
    const std::string service = target == TargetSNS::Twitter ? "Twitter" : "LINE";
    if (!folder) {
        ShowPlatformNotice(service, "写真を保存できませんでした。");
        return;
    }
    ShowPlatformNotice(service, "送る写真とことばを保存しました。\n" + ShownFolder(*folder));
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
