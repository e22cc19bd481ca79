/*
 * Lets the player pick a year and a month from two lists and hands the pair back when the window
 * closes. Each change stores the chosen number and then has JudgeInput decide whether the button
 * can be pressed. OnClickRegist asks once more and fills the close parameter only after a yes;
 * Close returns whatever that parameter holds.
 */
#include "app/dialogs/BirthInputWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/util/Strings.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(BirthInputWindow, MenuDialogBase) {
    FIELD(m_RegistButton);
    FIELD(m_DropDownYear);
    FIELD(m_DropDownMonth);
    HANDLER(OnValueChangeYear);
    HANDLER(OnValueChangeMonth);
    HANDLER(OnClickRegist);
    HANDLER(OnClickClose);
}

namespace {

using namespace MasterTextHomeDefine;

constexpr int YearStart = 1916;
constexpr int YearEnd = 2015;
constexpr int MonthStart = 1;
constexpr int MonthEnd = 12;

/// An empty option, and then the numbers from `first` to `last`, upwards or downwards.
std::vector<std::string> Options(int first, int last) {
    const int step = first < last ? 1 : -1;
    std::vector<std::string> options{""};
    // Stopping one step past `last` includes it in either direction: from 3 to 1 the list is
    // empty, 3, 2, 1.
    for (int number = first; number != last + step; number += step) {
        options.push_back(std::to_string(number));
    }
    return options;
}

int ChosenNumber(const Dropdown& list) {
    // Reads the number from the option's text, so the order of the list does not matter. The empty
    // option at index 0 does not parse and gives 0, which means no choice.
    return ParseInt(list.options.at(static_cast<size_t>(list.GetValue()))).value_or(0);
}

} // namespace

void BirthInputWindow::Initialize() {
    // The latest year comes first, so index 1 is 2015.
    m_DropDownYear->options = Options(YearEnd, YearStart);
    m_DropDownMonth->options = Options(MonthStart, MonthEnd);
    // Nothing is chosen yet, so this disables the button from the start.
    JudgeInput();
}

DialogValue BirthInputWindow::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}

void BirthInputWindow::OnValueChangeYear() {
    m_BirthYear = ChosenNumber(*m_DropDownYear);
    JudgeInput();
}

void BirthInputWindow::OnValueChangeMonth() {
    m_BirthMonth = ChosenNumber(*m_DropDownMonth);
    JudgeInput();
}

Routine BirthInputWindow::OnClickRegist() {
    PlaySEOnDecide();
    // After a no the window stays open with its choices, and the close parameter still says No.
    if (!co_await AskYesNo(HomeText(GSHOP_BIRTH_CONFIRM_TITLE), Question())) co_return;
    // Must be filled before CloseSelf, as Close hands it out.
    m_CloseParam = {{DialogParameter::ResultType::Yes}, m_BirthYear, m_BirthMonth};
    CloseSelf();
}

void BirthInputWindow::OnClickClose() {
    PlaySEOnCancel();
    CloseSelf();
}

void BirthInputWindow::JudgeInput() {
    m_RegistButton->interactable = m_BirthYear != 0 && m_BirthMonth != 0;
}

std::string BirthInputWindow::Question() const {
    const std::string year = std::to_string(m_BirthYear) + HomeText(GSHOP_BIRTH_INPUT_YEAR);
    const std::string month = std::to_string(m_BirthMonth) + HomeText(GSHOP_BIRTH_INPUT_MONTH);
    return year + month + HomeText(GSHOP_BIRTH_CONFIRM_MESSAGE) + "\r\n\r\n" + HomeText(GSHOP_BIRTH_CONFIRM_CAUTION);
}
