#pragma once

#include "social/web/WebPageDialog.h"

/// The dialog News, which shows the web site's news page.
class NewsWindow : public WebPageDialog {
public:
    struct OpenParameter {};

    void Initialize() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
};
