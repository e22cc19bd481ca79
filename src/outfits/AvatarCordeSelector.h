#pragma once

#include "data/master/ids/MasterCordepresetDefine.h"
#include "foundation/Engine.h"
#include "outfits/AvatarLook.h"

/// Dresses an avatar from outfit parts. Each body element has a node, which holds a copy of the template
/// "AVT<part>_<element>"; dressing replaces only the elements that change.
class AvatarCordeSelector : public Component {
public:
    /// The copy of one element's template, with the pictures that face left, face right, or serve both ways.
    struct AvatarPurtsObj {
        explicit AvatarPurtsObj(const Ref<Object>& partObject);

        Ref<Object> obj;
        Ref<Object> leftObj;
        Ref<Object> rightObj;
        Ref<Object> multiObj;
    };

    struct AvatarCustomParam {
        OutfitParts id{};
    };

    /// The range of the preset ids. The presets are chosen by name, so nothing reads it.
    static constexpr MasterCordepresetDefine::ID AvatarTypeMin = MasterCordepresetDefine::ID::GIRL_UNIFORM01;
    static constexpr MasterCordepresetDefine::ID AvatarTypeMax = MasterCordepresetDefine::ID::BOY_UNIFORM01;

    /// The defaults fill whatever the worn parts leave bare. Without worn parts, nothing is shown yet.
    void Initialize(const std::optional<OutfitParts>& now, const std::optional<OutfitParts>& defaults);
    void CustomSelector(const AvatarCustomParam& param);

    // Each of these tells whether the avatar looks different afterwards.
    bool PartsSet(int partId);
    bool PartsRemove(int partId);
    bool PartsRemoveDirect(AvatarDefs::Parts slot);

    /// Nothing for a preset that the table lacks.
    static std::optional<AvatarCustomParam> GetPresetParam(MasterCordepresetDefine::ID preset);
    void SetDefault();
    /// Makes a preset the default parts, and wears it.
    void DefaultSelect(MasterCordepresetDefine::ID preset);
    void RandomSelect();

    /// Swaps the left and right pictures of the parts that have both.
    void DirectionSet(bool flip, bool forceChange);

    const OutfitParts& defaultSetparts() const { return m_DefaultSetParts; }
    const OutfitParts& nowSetparts() const { return m_Look.parts; }
    Vec3 overheadPosition() const;

private:
    DESCRIBED;

    bool Show(const AvatarLook& look);
    void ElementRemove(int element);
    void ElementSelect(int element, int partId);
    void ElementDirectionSet(int element);

    MasterCordepresetDefine::ID m_DefaultAvatarType = MasterCordepresetDefine::ID::GIRL_UNIFORM01;
    std::vector<Ref<Object>> m_NodeRoot; ///< By AvatarDefs::PartsElement.
    std::array<std::optional<AvatarPurtsObj>, AvatarDefs::PartsElementNum> m_PartsObj;
    OutfitParts m_DefaultSetParts{};
    AvatarLook m_Look;
    bool m_Flip = false;
    Ref<Object> m_OverheadFixNode;
};
