#pragma once

#include "data/user/UserDecopartsData.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class DecoPartsItem;

/// What the list has selected: a decoration and its level, both -1 when nothing is.
struct DecoPartsSelectData {
    int ID = -1;
    int Level = -1;

    /// Forgets the decoration and keeps the level.
    void Clear() { ID = -1; }
};

/// One cell of a decoration list: a group of copies, which its newest copy stands for.
struct DecoPartsItemData {
    std::shared_ptr<UserDecopartsData> UserDecoData;
    engine::Callback<void(engine::Ref<DecoPartsItem>)> ClickAction;
    /// Takes the master id and the level.
    engine::Callback<void(int, int)> LongPressAction;
    engine::Callback<bool()> IsSellMode;
    engine::Callback<DecoPartsSelectData()> GetSelectData;
    engine::Callback<std::shared_ptr<UserDecopartsData>()> GetTargetDecoData;
    /// The group lies in storage; a group on the land only shows.
    bool IsHaving = true;
};
