#pragma once

#include "board/chance/ChanceCalls.h"

/// Does what the winning card promises; what the server changed at its play date changes here as of that moment.
engine::Routine ResultEffect(NWLuckey::CardInfo card, std::string playDate);
