#pragma once

#include "data/master/records/MasterMissionData.h"
#include "data/user/UserMissionData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/Engine.h"
#include "ui/widgets/ImageSelector.h"

// The groups of controls that a mission's card and its detail both have.

struct MissionState {
    void Show(const UserMissionData::UserMissionInfo& mission) const;

    Ref<Object> NewMission;
    Ref<Object> ReportOk;
    FIELDS(NewMission, ReportOk)
};

/// Hidden for a mission without an end.
struct MissionTimer {
    void Show(const MasterData::MasterMissionData& mission) const;

    Ref<Object> Root;
    Ref<Text> Timer;
    FIELDS(Root, Timer)
};

struct MissionCharacter {
    /// An icon that is not there is hidden.
    void Show(const std::string& iconName, const std::string& name) const;

    Ref<Text> Name;
    Ref<QMLib::ImageSelector> Icon;
    FIELDS(Name, Icon)
};

/// The title, the task, and how far the player has come.
struct MissonInfomation {
    /// Everything but the task, which its owner words.
    void Show(const UserMissionData::UserMissionInfo& mission, const MasterData::MasterMissionData& master) const;
    /// The task as the master texts put it. `characterName` is the one to whom something is given.
    void ShowTarget(const MasterData::MasterMissionData& mission, const std::string& characterName) const;

    Ref<Text> Serif;
    Ref<Text> Detail;
    Ref<Text> Count;
    Ref<Image> Frame;
    FIELDS(Serif, Detail, Count, Frame)
};
