#pragma once

#include "data/user/UserDecopartsData.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
namespace MasterData {
struct MasterDecopartsData;
}

/// Two columns of a decoration's figures: as it is, and as strengthening with a material would make it.
class DecoPartsStrengthenBeforeAfter : public Component {
public:
    struct DecoPartsParameter {
        /// Dashes without a record.
        void Show(const MasterData::MasterDecopartsData* data, int level) const;

        Ref<Text> LevelText;
        Ref<Text> HappyPointText;
        Ref<Text> HarvestIntervalText;
        Ref<Text> HarvestMaxText;
        FIELDS(LevelText, HappyPointText, HarvestIntervalText, HarvestMaxText)
    };

    /// The level that strengthening `base` with `material` reaches.
    static int LevelAfter(const UserDecopartsData& base, const UserDecopartsData& material);

    void Setup(const UserDecopartsData& base, const UserDecopartsData* material);
    const DecoPartsParameter& BeforeDataParam() const { return m_BeforeDecoParam; }
    const DecoPartsParameter& AfterDataParam() const { return m_AfterDecoParam; }

private:
    DESCRIBED;

    DecoPartsParameter m_BeforeDecoParam;
    DecoPartsParameter m_AfterDecoParam;
};
