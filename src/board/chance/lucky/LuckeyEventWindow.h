#pragma once

#include "board/chance/ChanceCalls.h"
#include "ui/screens/MenuDialogBaseEx.h"

class InputReceiver;
class LuckeyCard;

/// The lucky cards. Whichever the player picks turns up the winner, which was decided before the deal.
class LuckeyEventWindow : public MenuDialogBaseEx {
public:
    /// Without a key that names one of the cards, the window makes the draw itself.
    struct OpenParameter {
        int HitKey = -1;
        std::vector<NWLuckey::CardInfo> CardList;
        std::string PlayDate; ///< The server's time of the draw.
    };

    /// The panel that tells what the chosen card does.
    struct EventDescription {
        Ref<Object> Root;
        Ref<Text> Message;
        FIELDS(Root, Message)
    };

    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;
    void OnAndroidBackButton() override;
    /// Shows or hides the faces of all the cards.
    void DispCardEventImage(bool isShown);
    void LateUpdate() override;

private:
    DESCRIBED;

    void DrawLocally();
    /// The faces of the cards that the server dealt, one for each card of the window.
    void TakeFaces(const std::vector<NWLuckey::CardInfo>& cards);
    void Deal();
    void CardClick(Ref<LuckeyCard> card);
    /// Lets the cards be chosen, and says so.
    void OfferCards();

    Routine Flow();
    Routine WaitForChoice();
    Routine CardSelectEffect(Ref<LuckeyCard> card);
    Routine EventDetailDisplay();

    std::vector<Ref<LuckeyCard>> m_CardList;
    Ref<Object> m_CardSelectText;
    Ref<InputReceiver> m_InputReceiver;
    EventDescription m_EventDescription;

    std::vector<int> m_LotteryIdList;
    NWLuckey::CardInfo m_Winner;
    std::string m_PlayDate; ///< Empty for a local draw.
    Ref<LuckeyCard> m_ChosenCard;
    bool m_IsOpenEnd = false;
};
