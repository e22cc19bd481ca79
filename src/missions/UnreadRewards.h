#pragma once

/// An answer granted rewards of which some rows could not be read, and for which the device granted nothing: it reads
/// again the lists of what a reward gives (the board items, the crystals, the outfit parts), so that it shows what the
/// server gave. The coins, apples and diamonds come with the next answer that carries the player's record.
void ReadBackUnreadRewards();
