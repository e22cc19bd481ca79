#pragma once

#include "ui/screens/DialogParameter.h"

/// Anything that the dialog stack can show. The stack drives it through these operations.
class MenuDialogBehaviour : public Component {
public:
    /// The sprites that opening with `arg` looks up by name, beyond those that the template names. It is asked of the
    /// template's dormant copy before the dialog is made, so that their pictures are decoded by then.
    virtual std::vector<std::string> PicturesShownAtOpening(const DialogValue& /*arg*/) const { return {}; }
    virtual void Open(const DialogValue& /*arg*/) {}
    /// Called once the close transition is over. The result goes to the opener.
    virtual DialogValue Close() { return 0; }
    /// Every frame while it is on top and has finished opening.
    virtual void OnUpdate() {}
    /// At opening, and whenever it is on top again.
    virtual void OnShow() {}
    /// After the open transition, and again after every return to the top.
    virtual void OnOpenAnimEnd() {}
    /// It starts to hide or to close.
    virtual void OnHide(Callback<void()> callback) { callback(); }
    virtual void OnAndroidBackButton() {}
    /// The dialog above it has gone. OnShow follows, unless it closes itself here.
    virtual void OnForeground() {}

    /// Starts to close this dialog. Templates may bind it.
    void CloseSelf();

    /// What lies below is never dimmed.
    bool IsSubTitleBarShow = false;
};
