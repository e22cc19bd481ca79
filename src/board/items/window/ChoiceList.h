#pragma once

#include "ui/widgets/UITableViewController.h"

/// A city, an item or a region that the player can choose.
struct SelectItemData {
    std::string Name;
    engine::Callback<void()> Callback;
    bool IsEnabled = true;
};

/// A list of named buttons.
class ChoiceList : public UITableViewController<SelectItemData> {};
