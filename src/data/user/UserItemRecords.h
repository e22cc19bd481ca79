#pragma once

#include "engine/core/Record.h"

namespace MasterData {
struct MasterCordeData;
}

/// The stock of one board item.
struct UserBoardItemData {
    int MasterId = 0;
    int Num = 0;
    int LeftTurn = 0; ///< Of its effect.
    FIELDS(MasterId, Num, LeftTurn)
};

/// The stock of one crystal. The stored copy holds the id alone.
class UserCrystalData {
public:
    UserCrystalData() = default;
    UserCrystalData(int masterId, int num);

    int Num() const { return m_Num; }
    /// A count above the cap is ignored.
    void SetNum(int num);

    int MasterId = 0;
    FIELDS(MasterId)

private:
    int m_Num = 0;
};

/// The points of one limited event.
struct UserEventPointData {
    int MasterId = 0;
    int Num = 0;
    FIELDS(MasterId, Num)
};

/// One outfit part of the wardrobe.
struct UserAvatarItemData {
    const ::MasterData::MasterCordeData* MasterData() const;

    int MasterId = 0;
    int Num = 0; ///< 0 or 1.
    bool IsNew = false;
    FIELDS(MasterId, Num, IsNew)
};
