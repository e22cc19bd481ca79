/*
 * Names the ids by which code asks for texts of category Global; they must match the keys in that
 * table.
 */
#pragma once

/// The ids of the texts of category Global.
namespace MasterTextGlobalDefine {

enum ID : int {
    Brackets = 1,
    Parentheses,
    Plus,
    RightArrow,
    Separator,
    Slash,
    Percent,
    Multiply,
    Attenston,
    On,
    Off,
    // Numbering starts anew at each explicit value, so No is 102. An entry put in the middle of a
    // run shifts those after it.
    Yes = 101,
    No,
    Ok,
    Cancel,
    Close,
    Back,
    Next,
    IconPurelCoin = 100001,
    IconApple,
    IconDiamond,
    IconRecoveryTicket,
    IconDice = 100011,
    GachaTicket = 100051,
    GachaPoint = 100061,
    Copyright = 800001,
    AppTitle,
    AppSubTitle,
    SupportMailTitle = 900001,
    SupportMailBody,
    SupportUserInfo,
    SupportMailFooter,
    SupportMailAdress
};

} // namespace MasterTextGlobalDefine
