#pragma once

#include "board/chance/ChanceCalls.h"

/// Does what the winning card promises.
engine::Routine ResultEffect(NWLuckey::CardInfo card);
