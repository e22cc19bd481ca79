#pragma once

/// What the guide says in the windows of an arrival.
namespace GuideMessage {

enum Id : int { Arrival = 300101, Bonus = 300201, RankUp = 300301, Unlock = 300401, MultiArrival = 300501 };

} // namespace GuideMessage
