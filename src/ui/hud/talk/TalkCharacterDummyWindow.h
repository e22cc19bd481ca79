#pragma once

#include "ui/screens/MenuDialogBase.h"

/// Stands on the dialog stack while a character talks, so that the talk counts as an open dialog.
class TalkCharacterDummyWindow : public MenuDialogBase {};
