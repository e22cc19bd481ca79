// The pursuits of what the player holds: the sales of apples and crystals, and the present box.
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "tools/soak/Soak.h"

#include <fmt/format.h>

namespace {

constexpr double ReceiveAllChance = 0.2;
/// The sale's question, its counter, which may start at none, and its receipt: "yes" is switched off while the count
/// is none.
constexpr std::initializer_list<std::string_view> SaleAnswers = {"yes", "MenuDialogDecoPartsSell/counter/add", "OK"};

} // namespace

// The header's button beside the apples asks first; the sale's window and its receipt follow, back to the board.
void Soak::SellApples() {
    fmt::print(stderr, "DEBUG apples {}\n", ReachOf("apples/add").obstacle);
    if (!BoardPlay::IsWaitingForRoll() || !TapWhenInReach("apples/add")) return;
    AnswerBackTo(MenuDialogId::None, SaleAnswers);
}

// A crystal is chosen on the item window's tab of crystals and sold by the button below it.
void Soak::SellACrystal() {
    std::vector<std::string> held;
    for (const UserCrystalData& crystal : MyItems().CrystalList()) {
        if (crystal.Num() > 0) held.push_back(fmt::format("item{}", crystal.MasterId));
    }
    if (held.empty() || !OpenFromTheBoard("items", MenuDialogId::ItemUse)) return;
    TapIfInReach("クリスタル", 1);
    Wait(TouchGuardSeconds);
    const auto cell = AnyInReach(held[m_Random() % held.size()]);
    if (!cell) return;
    TapAt(*cell);
    Wait(TouchGuardSeconds);
    if (TapIfInReach("sell", 1)) AnswerBackTo(MenuDialogId::ItemUse, SaleAnswers);
}

// One present taken by a tap on its row, or now and then all at once; a present that does not fit asks first.
void Soak::OpenAPresent() {
    if (!OpenFromTheMenu("presents", MenuDialogId::PresentBoxFull)) return;
    Wait(1);
    if (Chance(ReceiveAllChance) && TapIfInReach("まとめて受け取る", 1)) {
        AnswerBackTo(MenuDialogId::PresentBoxFull, {"はい", "OK"});
        return;
    }
    const auto row = AnyInReach("PresentBoxRow");
    if (!row) return;
    TapAt(*row);
    Wait(1);
    TapOnUntil({"はい", "OK"}, [this] { return ReadyDialog() == MenuDialogId::PresentBoxFull; });
}
