#pragma once

#include "foundation/Engine.h"

class DialogValue;

/// A probe for dialog answers: installed as a close callback, it writes which answer came.
class HomeHeader : public Component {
public:
    void TestClose(const DialogValue& result);

private:
    DESCRIBED;
};
