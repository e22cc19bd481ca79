#pragma once

#include "data/master/MasterDataManager.h"

/// Writes one fixed master text into the text of its object, so that a mission template names a label by its id.
class MissionItemFixText : public Component {
public:
    void OnCreated() override;

private:
    DESCRIBED;

    TextCategory m_Category = TextCategory::Global;
    int m_TextId = 0;
};
