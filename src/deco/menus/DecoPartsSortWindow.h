#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Text;
} // namespace engine

/// Offers the six orders of the decoration list. It answers the chosen one, or No.
class DecoPartsSortWindow : public MenuDialogBase {
public:
    /// The values from AcquisitionAsc on are the ones offered.
    enum class SortType {
        None,
        AcquiredDate,
        JapaneseSyllabary,
        Rarity,
        Level,
        AcquisitionAsc,
        AcquisitionDesc,
        RarityAsc,
        RarityDesc,
        LevelAsc,
        LevelDesc
    };

    struct SortButton {
        SortType Type = SortType::RarityDesc;
        Ref<Text> ButtonName;
        FIELDS(Type, ButtonName)
    };

    struct DecoSortResultParameter : DialogParameter::CloseParameter {
        SortType SortType = SortType::None;
        std::string SortName;
    };

    /// The label of an order; empty for one that is not offered.
    static std::string SortName(SortType type);

    DialogValue Close() override;
    void OnAndroidBackButton() override;
    void Initialize() override;

    void OnAcquisitionAscButton() { Choose(SortType::AcquisitionAsc); }
    void OnAcquisitionDescButton() { Choose(SortType::AcquisitionDesc); }
    void OnRarityAscButton() { Choose(SortType::RarityAsc); }
    void OnRarityDescButton() { Choose(SortType::RarityDesc); }
    void OnLevelAscButton() { Choose(SortType::LevelAsc); }
    void OnLevelDescButton() { Choose(SortType::LevelDesc); }
    void OnCloseButton();

private:
    DESCRIBED;

    static void SetButtonName(const SortButton& button);
    void Choose(SortType type);

    std::vector<SortButton> m_ButtonList;
    /// Kept for later openings of the same window.
    DecoSortResultParameter m_ResultParam;
};
