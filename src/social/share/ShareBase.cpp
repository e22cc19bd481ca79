/*
 * Builds a web share link for each of several social services and passes it to the system's link
 * handler. A service's Share or ShareURL gets scheme and host from Endpoint, appends the service's
 * own path and escaped values, and ends in Open. The base versions return true without opening
 * anything, so a call that a service does not override, such as Share on ShareFacebook, also
 * reports success. A true result therefore does not show that a link was opened.
 */
#include "social/share/ShareBase.h"

#include "app/platform/OpenURLWrapper.h"
#include "engine/host/Config.h"
#include "engine/scene/Describe.h"
#include "engine/util/Strings.h"

DESCRIBE(ShareBase, Component) {}
DESCRIBE(ShareTwitter, ShareBase) {
    FIELD(m_HashTag);
}
DESCRIBE(ShareLine, ShareBase) {}
DESCRIBE(ShareFacebook, ShareBase) {}
DESCRIBE(ShareGooglePlus, ShareBase) {}

bool ShareBase::Share(const std::string& /*name*/, const std::string& /*description*/, const std::string& /*caption*/) {
    return true;
}

bool ShareBase::ShareURL(const std::string& /*title*/, const std::string& /*url*/) {
    return true;
}

std::string ShareBase::GetDescription(Category /*category*/, const std::vector<std::string>& /*args*/) const {
    return {};
}

std::string ShareBase::GetPictureURL(Category /*category*/, const std::vector<std::string>& /*args*/) const {
    return {};
}

std::string ShareBase::Endpoint(const char* scheme, const char* key, const char* fallback) {
    return std::string(scheme) + "://" + Service<Config>().Get(key, fallback);
}

bool ShareBase::Open(const std::string& link) {
    OpenURLWrapper::OpenURL(link);
    return true;
}

// Each value is escaped on its own before joining, so an "&" or "#" inside the text cannot end its
// parameter early.
bool ShareTwitter::Share(const std::string& name, const std::string& description, const std::string& caption) {
    const std::string text = name + " " + description + " " + caption;
    return Open(Endpoint("http", "share_twitter_host", "twitter.com") + "/intent/tweet?text=" + EscapeUrl(text) +
                "&hashtags=" + EscapeUrl(m_HashTag) + "&url=" + EscapeUrl(GetOfficialURL()));
}

bool ShareTwitter::ShareURL(const std::string& title, const std::string& url) {
    return Open(Endpoint("https", "share_twitter_host", "twitter.com") + "/intent/tweet?url=" + EscapeUrl(url) +
                "&text=" + EscapeUrl(title));
}

// The message is the whole query here, with no parameter name, so the three parts are joined first
// and escaped as one.
bool ShareLine::Share(const std::string& name, const std::string& description, const std::string& caption) {
    return Open(Endpoint("http", "share_line_host", "line.me") + "/R/msg/text/?" +
                EscapeUrl(name + " " + description + " " + caption));
}

bool ShareLine::ShareURL(const std::string& title, const std::string& url) {
    return Open(Endpoint("http", "share_line_host", "line.me") + "/R/msg/text/?" + EscapeUrl(title + " " + url));
}

bool ShareFacebook::ShareURL(const std::string& title, const std::string& url) {
    return Open(Endpoint("http", "share_facebook_host", "www.facebook.com") + "/sharer.php?u=" + EscapeUrl(url) +
                "&t=" + EscapeUrl(title));
}

bool ShareGooglePlus::ShareURL(const std::string& title, const std::string& url) {
    return Open(Endpoint("https", "share_googleplus_host", "plus.google.com") + "/share?url=" + EscapeUrl(url) +
                "&title=" + EscapeUrl(title));
}
