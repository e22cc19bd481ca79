/*
 * Makes a single carrier object that survives the scene switch, and removes it by destroying its
 * whole holder object.
 */
#include "shops/gacha/GachaActData.h"

#include "engine/scene/Describe.h"

DESCRIBE(GachaActData, Component) {}

void GachaActData::Create() {
    if (Instance()) return;
    const Ref<Object> holder = Object::Create("GachaActData");
    holder->KeepAcrossScenes();
    holder->Add<GachaActData>();
}

void GachaActData::DestroyActData() {
    GetObject().Destroy();
}
