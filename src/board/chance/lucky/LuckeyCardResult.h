#pragma once

#include "board/chance/ChanceCalls.h"

/// Does what the winning card promises.
engine::Routine CarryOutLuckeyCard(NWLuckey::CardInfo card);
