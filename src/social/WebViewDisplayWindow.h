#pragma once

#include "ui/screens/MenuDialogBase.h"

/// Shows a page of the web site.
class WebViewDisplayWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::string TitleName{};
        std::string URL{};
    };
};
