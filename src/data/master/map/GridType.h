#pragma once

namespace MasterData {

/// The kinds of map cell: land, track, and the panels on which a piece can stop.
enum class GridType {
    UnKnown = -1,
    Sea,
    Ground,
    Coastline,
    Line,
    BranchLine,
    Station,
    Red,
    Blue,
    Lucky,
    Itemshop,
    Magenta,
    Petit,
    Ads,
    RecycleC
};

namespace GridTypeExtensions {

constexpr bool IsField(GridType type) {
    return type >= GridType::Sea && type <= GridType::Coastline;
}

constexpr bool IsRoute(GridType type) {
    return type == GridType::Line || type == GridType::BranchLine;
}

constexpr bool IsBranchRoute(GridType type) {
    return type == GridType::BranchLine;
}

/// Whether the player's board keeps a route record for the cell. Advert spots and recycling shops have none.
constexpr bool IsEventGrid(GridType type) {
    return type >= GridType::Station && type <= GridType::Petit;
}

constexpr bool IsAds(GridType type) {
    return type == GridType::Ads;
}

} // namespace GridTypeExtensions
} // namespace MasterData
