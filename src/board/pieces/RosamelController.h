#pragma once

#include "foundation/SingletonComponent.h"

/// Brings the rival onto the board and sends it away.
class RosamelController : public App::SingletonComponent<RosamelController> {
public:
    void SetActive(bool isActive);
};
