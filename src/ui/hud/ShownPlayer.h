#pragma once

#include <memory>

class OtherUserData;
class UserBoardData;
class UserProfileData;

/// The player whose map is on the screen: the host during a visit, and otherwise the one who plays.
namespace ShownPlayer {

/// Null on the own map.
std::shared_ptr<OtherUserData> Host();
UserProfileData& Profile();
UserBoardData& Board();

} // namespace ShownPlayer
