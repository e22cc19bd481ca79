#include "social/share/ShareImage.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/device/Sharing.h"
#include "foundation/Engine.h"
#include "net/NetWorkURL.h"

namespace ShareImage {
namespace {

constexpr int AppTitle = 800002;

} // namespace

bool Share(TargetSNS target, const std::string& caption, const std::string& imagePath) {
    if (target != TargetSNS::Twitter && target != TargetSNS::LINE) return true;
    const ServiceCode service = target == TargetSNS::Twitter ? ServiceCode::Twitter : ServiceCode::Line;
    Service<Sharing>().Share(
        {.service = static_cast<int>(service), .text = caption, .link = GetOfficialURL(), .picture = imagePath});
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
