#pragma once

/// Opens the built content in the current world, and fills the master data manager from it without a download.
void LoadBuiltMasterData();
