// The player's own name and profile message.
#include "server/Feature.h"

namespace server {
namespace {

constexpr int MaxMessageLength = 36;
constexpr int MessageRejected = 3003;

Json Rename(Call& call) {
    const std::string name = call.Text("user_name");
    RequireGoodName(name);
    call.Caller().State<Profile>().name = name;
    return {{"Reason", ""}};
}

/// An empty message is allowed: it clears the profile's.
Json ChangeMessage(Call& call) {
    const std::string message = call.Text("mutter");
    Require(message.empty() || IsAcceptableText(message, MaxMessageLength), MessageRejected);
    call.Caller().State<Profile>().message = message;
    return {};
}

const Route routes[] = {
    {"user/name/change", Rename},
    {"user/mutter/change", ChangeMessage},
};

} // namespace
} // namespace server
