#pragma once

#include "board/cities/arrival/GuideMessage.h"
#include "ui/screens/MenuDialogBaseEx.h"

/// A window of an arrival on which the guide comments. It closes when the player has tapped the comment away.
class GuidedWindow : public MenuDialogBaseEx {
public:
    void Open(const DialogValue& arg) override;
    DialogValue Close() override;

protected:
    explicit GuidedWindow(GuideMessage::Id message) : m_Message(message) {}

    /// Credits what the window shows, as it closes.
    virtual void PayOff() {}

private:
    Routine Flow();

    GuideMessage::Id m_Message;
};
