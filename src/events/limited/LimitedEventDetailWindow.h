#pragma once

#include "social/web/WebPageDialog.h"

/// The dialog LimitedEventDetail: the event's own web page.
class LimitedEventDetailWindow : public WebPageDialog {
public:
    struct OpenParameter {
        std::string LimitedEventUrl{};
    };

    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { OnCloseButton(); }
};
