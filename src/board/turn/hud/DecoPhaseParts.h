#pragma once

#include "foundation/Engine.h"

class DecoPartsListController;

/// The footer of the decoration phase: the holder of the list of decorations.
class DecoPhaseParts : public Component {
public:
    Ref<DecoPartsListController> DecoPartsList() const { return m_DecoPartsListCtrl; }
    void Initialize();
    /// Shows or hides the list. The footer's own object stays as it is.
    void SetActive(bool isActive);
    /// Fills the list, and opens it.
    void Setup();

private:
    DESCRIBED;

    Ref<DecoPartsListController> m_DecoPartsListCtrl;
};
