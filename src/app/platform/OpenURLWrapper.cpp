/*
 * Opens links and builds mail links, with the clipboard as the way out. SendEMail and ContactEMail
 * both end in OpenURL, which tells the player when opening fails and copies either the address or
 * a readable letter.
 */
#include "app/platform/OpenURLWrapper.h"

#include "app/platform/PlatformNotice.h"
#include "data/master/MasterDataManager.h"

#include "engine/device/Clipboard.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Links.h"
#include "engine/host/Config.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"
#include "foundation/Engine.h"

#include <fmt/format.h>

namespace {

constexpr auto ContactSubject = "【お問いあわせ】Q7";

/// Takes the device's model, the game's version, the system's version and the domain that answers come from.
constexpr auto ContactBody =
    R"mail(【お問いあわせ内容】 本アプリに関するご不明点およびご意見、発生した現象などをご記入ください。


【発生日時・頻度】 発生した現象の日時をご記入ください。 発生した現象の頻度をご記入ください。


※※※以下の文章は削除および変更を行わないでください。※※※
デバイス情報:{0}
ユーザーID:
アプリケーションバージョン:{1}
OSバージョン:{2}

1.ユーザーサポートの対応時間は平日10:00~17:00(土曜、日曜、祝 日、年末年始はお休みいたします)。受付時間は24時間です。
2.返信は混雑状況や内容によってはお時間を要する場合がございますので、 予めご了承ください。
3.ドメイン指定などをおこなっている場合、サポートからのメール (@{3})を受信できるようにしてください。
4.画像を添付していただく際は一度のやり取りで1枚まで。画像フォーマットは JPG、PNG、GIFのみです。)mail";

constexpr int MailNotOpened = 700010;
constexpr int PageNotOpened = 700011;

void TellNotOpened(const std::string& url, const std::string& copied) {
    Service<Clipboard>().SetText(copied);
    // Lowercased first, so MAILTO: is also taken for mail.
    const bool isMail = ToLower(url).starts_with("mailto:");
    ShowPlatformNotice(isMail ? "メール" : "ページ", SystemText(isMail ? MailNotOpened : PageNotOpened));
}

} // namespace

void OpenURLWrapper::OpenURL(const std::string& url, std::string copied) {
    if (copied.empty()) copied = url;
    // Captures copies, because the callback may outlive this call's arguments. It is handed to
    // Open and also run here when Open returns false.
    const auto tell = Callback<void()>::Unowned([url, copied] { TellNotOpened(url, copied); });
    if (!Service<Links>().Open(url, tell)) tell();
}

std::string OpenURLWrapper::LetterText(std::string_view emailAddr, std::string_view subject, std::string_view body) {
    return fmt::format("{}\n{}\n\n{}", emailAddr, subject, body);
}

void OpenURLWrapper::SendEMail(std::string_view emailAddr, std::string_view subject, std::string_view body) {
    std::string link = "mailto:" + EscapeUrl(emailAddr);
    if (!subject.empty()) link += "?subject=" + EscapeUrl(subject);
    // The first parameter takes ? and the next &: subject A and body B give ?subject=A&body=B, and
    // B alone gives ?body=B.
    if (!body.empty()) link += (subject.empty() ? "?body=" : "&body=") + EscapeUrl(body);
    // The clipboard gets plain text, as the escaped link would be hard to read.
    OpenURL(link, LetterText(emailAddr, subject, body));
}

void OpenURLWrapper::ContactEMail() {
    const Config& config = Service<Config>();
    const DeviceInfo& device = Service<DeviceInfo>();
    // Used twice: in the fallback address and in the letter's line about receiving answers.
    const std::string domain = config.Get("support_mail_domain", "purrel.example");
    SendEMail(config.Get("support_address", "support@" + domain), ContactSubject,
              Format(ContactBody, device.model, device.applicationVersion, device.operatingSystem, domain));
}
