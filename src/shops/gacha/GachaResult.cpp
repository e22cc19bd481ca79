/*
 * Keeps one prize carrier alive across the scene switch, and destroys its whole holder object on
 * request.
 */
#include "shops/gacha/GachaResult.h"

#include "engine/scene/Describe.h"

DESCRIBE(GachaResult, Component) {}

void GachaResult::Create() {
    if (Instance()) return;
    const Ref<Object> holder = Object::Create("GachaResult");
    holder->KeepAcrossScenes();
    holder->Add<GachaResult>();
}

void GachaResult::DestroyResult() {
    GetObject().Destroy();
}
