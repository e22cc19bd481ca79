#pragma once

namespace MasterData {

/// The groups in which the master tables are loaded.
enum class DataCategory {
    Preset,           ///< Built in, for the title and the error dialogs.
    Common,           ///< The loading tips, if they have been downloaded.
    Menu,             ///< Holds no table.
    Game,             ///< Everything that the board needs.
    InitCordeSetting, ///< The outfit tables, for the first run.
    Num
};

inline constexpr int DataCategoryNum = static_cast<int>(DataCategory::Num);

} // namespace MasterData
