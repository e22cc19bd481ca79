/*
 * Shows honours by category and leads the player through receiving a reward or setting a title.
 * Open builds the list, OnOpenAnimEnd marks the tabs and shows the first category, and a tap on an
 * honour starts a routine that awaits the description dialog. Its answer leads either to the
 * reward dialog, after which the honour becomes owned, or to the title change. The m_IsPlaying
 * flag keeps a second dialog from starting while one is open.
 */
#include "social/honours/HonorWindow.h"

#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "social/honours/HonorDescriptionWindow.h"
#include "social/honours/HonorRewardWindow.h"
#include "social/honours/HonorScroll.h"
#include "social/honours/HonorTab.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(HonorTab, MenuTab) {
    FIELD(m_Category);
}

DESCRIBE(HonorWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    FIELD(m_TabRoot);
    HANDLER(OnTabCity);
    HANDLER(OnTabMap);
    HANDLER(OnTabCollector);
    HANDLER(OnTabMission);
    HANDLER(OnTabContact);
    HANDLER(OnTabOther);
}

using MenuDefs::HonorCategory;
using MenuDefs::HonorStatus;

namespace {

constexpr int HonourCount = 29;
constexpr std::array WaitingRewards = {2, 5, 13, 20, 25};
constexpr std::array NotEarned = {14, 16, 27, 28, 29};

/// Until honours are recorded, the window shows the same sample each time.
std::vector<HonorItemData> SampleHonours() {
    std::vector<HonorItemData> honours;
    for (int id = 1; id <= HonourCount; ++id) {
        // The status follows from the id: 5 is waiting, 14 is unearned and 1, found in neither
        // list, is owned. The category is drawn in the constructor, so the spread over the tabs
        // can differ between openings.
        const HonorStatus status = std::ranges::count(WaitingRewards, id) ? HonorStatus::Reward
                                   : std::ranges::count(NotEarned, id)    ? HonorStatus::None
                                                                          : HonorStatus::Have;
        honours.emplace_back(id, status);
    }
    return honours;
}

} // namespace

void HonorWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_IsPlaying = false;
    m_Honors = SampleHonours();
    m_TabList = m_TabRoot->GetAllInChildren<HonorTab>();
}

void HonorWindow::OnOpenAnimEnd() {
    // The exchange sets the flag and returns its old value, so a repeated call leaves the tabs as
    // they are.
    if (std::exchange(m_IsOpen, true)) return;
    for (const auto& tab : m_TabList) {
        TabNoticeDisplay(tab->Category());
    }
    TabElementsDisplay(HonorCategory::City);
}

void HonorWindow::TabNoticeDisplay(HonorCategory category) {
    const auto tab = std::ranges::find(m_TabList, category, &HonorTab::Category);
    // A category without a tab is skipped.
    if (tab == m_TabList.end()) return;
    const auto isWaiting = [category](const HonorItemData& honour) {
        // The mark needs both the category and a waiting reward, so it goes out once the last
        // reward of the tab is received.
        return honour.Category() == category && honour.Status() == HonorStatus::Reward;
    };
    (*tab)->SetHaveNotice(std::ranges::any_of(m_Honors, isWaiting));
}

void HonorWindow::TabElementsDisplay(HonorCategory category) {
    std::vector<HonorItemData> shown;
    std::ranges::copy_if(m_Honors, std::back_inserter(shown),
                         [category](const HonorItemData& honour) { return honour.Category() == category; });
    m_Scroll->LoadData(shown, {this, &HonorWindow::HonorClickAction});
}

void HonorWindow::HonorClickAction(const HonorItemData& honour) {
    if (!m_IsPlaying) StartRoutine(OpenHonorDescriptionWindow(honour));
}

// Takes the honour by value, since the list it came from may be rebuilt while the dialog is open.
Routine HonorWindow::OpenHonorDescriptionWindow(HonorItemData honour) {
    m_IsPlaying = true;
    const DialogValue closed = co_await ShowDialog(
        MenuDialogId::HonorDescription,
        DialogParameter::With(HonorDescriptionWindow::OpenParameter{honour}, honour.Name(), honour.Description()));
    // Must be cleared before the next step: OpenHonorRewardWindow returns at once while the flag
    // is set, and the reward would not be given.
    m_IsPlaying = false;
    if (!closed.As<HonorDescriptionWindow::CloseParameter>() || !closed.IsYes()) co_return;
    // The decide button is disabled for an unearned honour, so a Yes with another status than
    // Reward means an owned one.
    if (honour.Status() == HonorStatus::Reward) {
        co_await OpenHonorRewardWindow(honour);
    } else {
        co_await HonorSettingAPI(honour);
    }
}

Routine HonorWindow::OpenHonorRewardWindow(HonorItemData honour) {
    if (m_IsPlaying) co_return;
    m_IsPlaying = true;
    const auto& master = honour.MasterData;
    co_await ShowDialog(MenuDialogId::HonorReward, DialogParameter::With(HonorRewardWindow::OpenParameter{honour}, "",
                                                                         std::to_string(master.RewardId)));
    m_IsPlaying = false;
    // The routine holds a copy, so the entry in m_Honors is found by id and updated there. This
    // happens after the reward dialog closes.
    for (HonorItemData& held : m_Honors) {
        if (held.MasterData.Id == master.Id) held.MasterData.Status = static_cast<int>(HonorStatus::Have);
    }
    // Both calls read m_Honors, so they must follow the status change.
    TabNoticeDisplay(honour.Category());
    TabElementsDisplay(honour.Category());
}

// Nothing records the title yet: it holds until the next start.
Routine HonorWindow::HonorSettingAPI(HonorItemData honour) {
    MyProfile().m_Fame = honour.Name();
    co_await NextFrame();
}
