#pragma once

#include "data/defs/AvatarDefs.h"
#include "data/defs/DecopartsDefs.h"
#include "data/user/DecopartsOwner.h"
#include "data/user/MyData.h"
#include "data/user/UserItemRecords.h"

#include <string>

/// The player's inventory: board items, crystals, event points, outfit parts and decorations. A gain of board items or
/// crystals that would pass the cap is refused whole. A plain pointer into a list holds until that list grows.
class UserItemData : public DecopartsOwner {
public:
    static constexpr int NumMaxDecopartsData = 9999;
    static constexpr int NumMaxSameIDDecoparts = 999;
    static constexpr int NumMaxBoardItem = 99;
    static constexpr int NumMaxCrystal = 999;
    static constexpr int NumMaxEventPoint = 999'999'999;
    /// The `freq` that ripens a decoration completely.
    static constexpr int RipenFully = -1;

    void Initialize_BoardItem();
    void Initialize_Crystal();
    void Initialize_EventPoint() { EventPoints.clear(); }
    void CreateDummyDataAvatarParts();
    void SaveData() const;
    void LoadData();

    // Board items.
    const std::vector<UserBoardItemData>& BoardItemList() const { return BoardItems; }
    UserBoardItemData* GetBoardItem(int masterID);
    int GetBoardItemNum(int masterID) const;
    /// Returns the new count, or 0 when the item had no record.
    int AddBoardItem(int masterID, int num);
    /// Takes the count of the server's list in place of the one held: one above the cap loads as the cap.
    void RestoreBoardItem(int masterID, int num);
    UserBoardItemData* InsertBoardItem(int masterID, int num);
    int UseBoardItem(int masterID);

    // Crystals. One that the tables lack gets no record.
    const std::vector<UserCrystalData>& CrystalList() const { return Crystals; }
    UserCrystalData* GetCrystalData(int masterID);
    int GetCrystalNum(int masterID) const;
    UserCrystalData* AddCrystalData(int masterID, int num);
    UserCrystalData* SetCrystalData(int masterID, int num);
    void DeleteCrystalData(int masterID, int num);

    // Event points.
    const std::vector<UserEventPointData>& EventPointList() const { return EventPoints; }
    UserEventPointData* GetEventPointData(int masterID);
    UserEventPointData* AddEventPointData(int masterID, int num);
    void DeleteEventPointData(int masterID, int num);

    // Outfit parts.
    const std::vector<UserAvatarItemData>& GetAvatarPartsDataList() const { return Avatars; }
    UserAvatarItemData* GetAvatarPartsData(int masterID, bool inPossession = true);
    /// False when the part is owned already.
    bool AddAvatarPartsData(int masterID, bool isNew);
    bool DeleteAvatarPartsData(int masterID);
    void ClearAvatarPartsData() { Avatars.clear(); }
    /// Marks every part as seen.
    void UpdateAvatarPartsDataState();
    /// All parts but hair and faces.
    std::vector<UserAvatarItemData> GetAvatarPartsWardrobeDataList() const;
    std::vector<int> GetAvatarPartsIDs(AvatarDefs::Parts category) const;

    // Finding decorations.
    DecopartsList GetDecopartsDataList(DecopartsDefs::Category category) const;
    DecopartsList GetUnuseDecopartsList(int masterId) const;
    DecopartsList GetDecopartsDataListMasterID(int masterId) const;
    std::shared_ptr<UserDecopartsData> GetUnusedDecoPartsData(int masterID, int level) const;

    // Counting decorations. A filter of 0 lets all pass, and a rarity is a minimum.
    int GetDecopartsTotalNum() const { return DecopartsDictionary.Count(); }
    int NumDataDecopartsEqualsMasterID(int masterID) const;
    int GetUnusedDecoPartsNum(int masterID, int level = 0, int rarity = 0) const;
    int GetUsedDecoPartsNum(int masterID) const;
    /// The id may also be a character's, which counts the decorations of that character.
    int GetDecoPartsNum(int masterID, int rarity = 0) const;
    int GetOnRegionDecoPartsNum(int worldId, AreaDefs::Region region, int masterId, int rarity = 0) const;

    // Gaining and losing decorations. The adders return the unique id, or -1 when they refuse.
    /// The highest unique id + 1, which is how the server numbers them too.
    int FindEmptyDecopartsUserData() const;
    int AddUserDecopartsData(int masterID, int level = 1);
    int AddUserDecopartsDataFromUniqueID(int uniqueID, int masterID, int level = 1);
    int RestoreUserDecopartsData(int masterID, int uniqueID, int worldID, AreaDefs::Region regionID, bool reversal,
                                 int posX, int posY, int level, int count, const std::string& beforeHarvestTime);
    void DeleteUserDecopartsData(int uniqueID);
    void ClearUserDecopartsData();

    // Ripening. The lists hold unique ids; a test changes nothing.
    /// Ripens every placed decoration to `freq` lots.
    std::vector<int> ResetHarvestTimeDecopartsData(int freq, bool test);
    std::vector<int> ResetTargetHarvestTimeDecopartsData(int targetID, int freq, bool test);
    /// The lucky card's ripening, which never lowers a stock, as of now + offset.
    void AdjustHarvestTimeDecopartsData(int freq, std::int64_t offset = 0);
    /// The decorations of the play world whose harvests fit the player's stocks, collected if asked.
    std::vector<int> AutoHarvestDecopartsData(bool executeHarvest);
    int CalcAllHarvestResource(int resourceId) const;

    std::vector<UserBoardItemData> BoardItems;
    std::vector<UserCrystalData> Crystals;
    std::vector<UserAvatarItemData> Avatars;
    std::vector<UserEventPointData> EventPoints;
    FIELDS(BoardItems, Crystals, Avatars, EventPoints)
};
