#pragma once

/// The enumerations of the tutorial's steps. The numbers are those of the tables.
namespace TutorialDefs {

inline constexpr int TutorialEndNo = 1000; ///< The step id that stands for a finished tutorial.

/// What a step does.
enum class PlayType { Message, Filter, FirstCheck, Rosamel, Dummy };

enum class TutorialType { FirstPlay, MidPlay };

/// The moment of play that starts a step.
enum class TimingType {
    Non,
    TurnStart,
    BeforeShotDice,
    SelectGrid,
    EndArrived,
    OpenMissionWindow,
    CloseMissionWindow,
    OpenCityWindow,
    CloseCityWindow,
    ChangeDecoPhase,
    ChangeBoardPhase,
    AddHappyPoint,
    DecideDice,
    AfterBuyDeco,
    VerifyBuy,
    CloseExpUpWindow,
    OpenDecoList,
    SelectDeco,
    BuildDeco,
    EndTurn,
    RosamelCheck,
    RosamelAppear,
    RosamelReturn,
    UseItem,
    OpenItemList,
    CloseItemList,
    OpenRewardWindow,
    OnPetitGrid,
    OnBlueGrid,
    OnBlueRouletteWindow
};

/// The one action that a step waits for: NotWorked awaits nothing, Non any action.
enum class TapTiming {
    NotWorked = -1,
    Non,
    ShotDice,
    SelectGrid,
    SelectShopItem,
    TapMissionWindow,
    TapCityGrid,
    TapVerifyBuy,
    ChangeToDecoPhase,
    ChangeToBoardPhase,
    TapOpenDecoList,
    OpenItemList,
    TapLayoutBuild,
    TapClearMission,
    TapGlobalMenu,
    TapGachaMenu,
    TapGachaPlayTicket1,
    TapGachaPlayTicketYes,
    TapReportWindow,
    TapReportWindowOk,
    TapDecoItemFirst,
    TapBoardItemFirst,
    TapBoardItemUseYes,
    TapMissionListen,
    TapBlueRouletteStop
};

/// What happens when a step or a talk line closes.
enum class Option { Non, CloseCityWindow, CloseMissionWindow, OffCharacter, CloseGachaWindow, OpenDecoListWindow };

/// The size of the hole in the mask.
enum class TapAreaSize { None, Normal, Header, Footer, Central, Reward };

enum class TapIconType { FingerUp, FingerLeft, FingerDown, FingerRight };

enum class TapIconPosType { Message, DiceRoll };

} // namespace TutorialDefs
