#pragma once

#include "foundation/Engine.h"

/// One cell of an endless strip, which shows the element that it is bound to.
template <class Element>
class InfiniteScrollItemBase : public Component {
public:
    virtual void Setup(const Element* element) = 0;
};
