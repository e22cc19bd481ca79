#pragma once

#include "foundation/SingletonComponent.h"

class GridPanel;

/// Brings the rival onto the board and sends it away.
class RosamelController : public App::SingletonComponent<RosamelController> {
public:
    bool IsOnRosamel(const GridPanel* panel, bool = true) const;
    void SetActive(bool isActive);
};
