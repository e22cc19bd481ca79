// The pursuits of what the player holds: the sales of apples and crystals, and the present box.
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "tools/soak/Soak.h"

#include <fmt/format.h>

namespace {

/// The sale's question, its counter, which may start at none, and its receipt: "yes" is switched off while the count
/// is none.
constexpr std::initializer_list<std::string_view> SaleAnswers = {"yes", "MenuDialogDecoPartsSell/counter/add", "OK"};

} // namespace

// The header's button beside the apples asks first; the sale's window and its receipt follow, back to the board.
void Soak::SellApples() {
    if (!BoardPlay::IsWaitingForRoll() || !TapWhenInReach("apples/add")) return;
    AnswerBackTo(MenuDialogId::None, SaleAnswers);
}

// A crystal is chosen on the item window's tab of crystals and sold by the button below it.
void Soak::SellACrystal() {
    if (MyItems().CrystalList().empty() || !OpenFromTheBoard("items", MenuDialogId::ItemUse)) return;
    TapIfInReach("クリスタル", 1);
    Wait(TouchGuardSeconds);
    std::vector<Vec2> cells;
    for (const UserCrystalData& crystal : MyItems().CrystalList()) {
        const auto cell = ReachOf(fmt::format("item{}", crystal.MasterId)).point;
        if (crystal.Num() > 0 && cell) cells.push_back(*cell);
    }
    if (cells.empty()) return;
    TapAt(cells[m_Random() % cells.size()]);
    Wait(TouchGuardSeconds);
    if (TapIfInReach("sell", 1)) AnswerBackTo(MenuDialogId::ItemUse, SaleAnswers);
}

// One present taken by a tap on its row, or all at once; a present that does not fit asks first.
void Soak::OpenAPresent() {
    if (!OpenFromTheMenu("presents", MenuDialogId::PresentBoxFull)) return;
    Wait(1);
    // All at once only on the last page, so that the box lasts.
    const bool isLastPage = !ReachOf("next").point;
    if (isLastPage && TapIfInReach("まとめて受け取る", 1)) {
        AnswerBackTo(MenuDialogId::PresentBoxFull, {"はい", "OK"});
        return;
    }
    // A row holds two presents side by side.
    auto row = AnyInReach(Chance(0.5) ? "PresentBoxRow/left" : "PresentBoxRow/right");
    if (!row) row = AnyInReach("PresentBoxRow/left");
    if (!row) return;
    TapAt(*row);
    Wait(1);
    TapOnUntil({"はい", "OK"}, [this] { return ReadyDialog() == MenuDialogId::PresentBoxFull; });
}
