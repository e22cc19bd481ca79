#include "ui/widgets/UIViewController.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(UIViewController, Component) {}

RectTransform& UIViewController::CachedRectTransform() {
    if (!cachedRectTransform) cachedRectTransform = RectTransform::Of(GetObject());
    return *cachedRectTransform;
}
