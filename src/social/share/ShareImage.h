#pragma once

#include <string>

/// Posts a picture to a social service through the device's sharing service, with a caption and the game's site.
namespace ShareImage {

enum class TargetSNS { LINE, Twitter };

/// The sharing service's number of each service.
enum class ServiceCode { Twitter = 0, Facebook = 1, Line = 2 };

/// Always true: what the service makes of the post does not come back.
bool Share(TargetSNS target, const std::string& caption, const std::string& imagePath);
std::string GetOfficialURL();
std::string GetName();
/// The caption for the service; empty for any other.
std::string GetTemplate(TargetSNS target);

} // namespace ShareImage
