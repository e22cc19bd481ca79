/*
 * Turns an AvatarLook into pictures on the avatar's nodes. The methods that change clothes work
 * out a new look with the help of the default parts and hand it to Show. Show compares it with the
 * current look and rebuilds the elements that differ, through ElementRemove and then
 * ElementSelect.
 */
#include "outfits/AvatarCordeSelector.h"

#include "data/master/records/MasterCordePresetData.h"
#include "data/user/FindMaster.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(AvatarCordeSelector, Component) {
    FIELD(m_NodeRoot);
    OPTIONAL_FIELD(m_OverheadFixNode);
}

void AvatarCordeSelector::Initialize(const std::optional<OutfitParts>& now,
                                     const std::optional<OutfitParts>& defaults) {
    // Forced, so that pictures already present are set to the unflipped side even when m_Flip is
    // false.
    DirectionSet(false, true);
    // The defaults go in first because CustomSelector reads them.
    if (defaults) m_DefaultSetParts = *defaults;
    if (now) CustomSelector({*now});
}

void AvatarCordeSelector::CustomSelector(const AvatarCustomParam& param) {
    Show(AvatarLook::Dressed(param.id, m_DefaultSetParts));
}

bool AvatarCordeSelector::PartsSet(int partId) {
    return Show(m_Look.With(partId, m_DefaultSetParts));
}

bool AvatarCordeSelector::PartsRemove(int partId) {
    return Show(m_Look.Without(partId, m_DefaultSetParts));
}

bool AvatarCordeSelector::PartsRemoveDirect(AvatarDefs::Parts slot) {
    // The change is made on a copy: Show compares against m_Look and would find no difference if
    // that were altered in place.
    AvatarLook look = m_Look;
    look.Restore(slot, m_DefaultSetParts);
    return Show(look);
}

std::optional<AvatarCordeSelector::AvatarCustomParam>
AvatarCordeSelector::GetPresetParam(MasterCordepresetDefine::ID preset) {
    // Without a table manager the result is a set of zeros, not nullopt, so DefaultSelect would
    // then clear the default parts.
    if (!MasterDataManager::Instance()) return AvatarCustomParam{};
    const auto* row = Master().GetMasterCordePresetData(static_cast<int>(preset));
    if (!row) return std::nullopt;
    return AvatarCustomParam{row->CategoryElementId};
}

void AvatarCordeSelector::SetDefault() {
    if (const auto preset = GetPresetParam(m_DefaultAvatarType)) CustomSelector(*preset);
}

void AvatarCordeSelector::DefaultSelect(MasterCordepresetDefine::ID preset) {
    m_DefaultAvatarType = preset;
    // A preset without a row keeps the earlier default parts, and SetDefault then changes nothing
    // either.
    if (const auto param = GetPresetParam(preset)) m_DefaultSetParts = param->id;
    SetDefault();
}

void AvatarCordeSelector::RandomSelect() {
    DefaultSelect(static_cast<MasterCordepresetDefine::ID>(Master().GetMasterCordePresetIdRandom()));
}

void AvatarCordeSelector::DirectionSet(bool flip, bool forceChange) {
    if (!forceChange && flip == m_Flip) return;
    m_Flip = flip;
    for (int element = 0; element < AvatarDefs::PartsElementNum; ++element) {
        ElementDirectionSet(element);
    }
}

Vec3 AvatarCordeSelector::overheadPosition() const {
    return m_OverheadFixNode ? m_OverheadFixNode->WorldPosition() : Vec3(0);
}

bool AvatarCordeSelector::Show(const AvatarLook& look) {
    if (look.elements == m_Look.elements) return false;
    for (int element = 0; element < AvatarDefs::PartsElementNum; ++element) {
        if (look.elements[element] == m_Look.elements[element]) continue;
        // The old copy goes first, since ElementSelect overwrites the entry that refers to it.
        ElementRemove(element);
        if (look.elements[element] != 0) ElementSelect(element, look.elements[element]);
    }
    m_Look = look;
    return true;
}

AvatarCordeSelector::AvatarPurtsObj::AvatarPurtsObj(const Ref<Object>& partObject)
    : obj(partObject), leftObj(partObject->FindChild("ImageL")), rightObj(partObject->FindChild("ImageR")),
      multiObj(partObject->FindChild("Image")) {}

void AvatarCordeSelector::ElementRemove(int element) {
    const auto picture = std::exchange(m_PartsObj[element], std::nullopt);
    if (!picture || !picture->obj) return;
    // The parent is the element's node, under which ElementSelect placed the copy; it must be
    // reached before the copy is destroyed.
    picture->obj->Parent()->SetActive(false);
    picture->obj->DestroyNow();
}

void AvatarCordeSelector::ElementSelect(int element, int partId) {
    if (element >= std::ssize(m_NodeRoot) || !m_NodeRoot[element]) return;
    const std::string elementName = engine::EnumName(static_cast<AvatarDefs::PartsElement>(element));
    // Part 120 looks for "AVT120_" plus the enum name of the element, so renaming an enum value
    // breaks the lookup.
    const Ref<Object> original = FindTemplate("AVT" + std::to_string(partId) + "_" + elementName);
    if (!original) return;

    const Ref<Object>& node = m_NodeRoot[element];
    const Ref<Object> copy = Instantiate(original, node);
    m_PartsObj[element].emplace(copy);
    MenuUtility::SetLayerChildren(*copy, node->Layer());
    node->SetActive(true);
    // A fresh copy knows nothing of the current direction, and DirectionSet returns early while
    // the flip stays the same.
    ElementDirectionSet(element);
}

/// A part drawn once for both ways shows that one picture.
void AvatarCordeSelector::ElementDirectionSet(int element) {
    const auto& picture = m_PartsObj[element];
    if (!picture) return;
    if (!picture->leftObj && !picture->rightObj) {
        if (picture->multiObj) picture->multiObj->SetActive(true);
        return;
    }
    if (picture->leftObj) picture->leftObj->SetActive(!m_Flip);
    if (picture->rightObj) picture->rightObj->SetActive(m_Flip);
}
