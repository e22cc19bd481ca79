/*
 * Brings up the program's lasting services when the first scene wakes. OnAwake puts the managers
 * on its own object, which it keeps across scenes, and then makes the menu system from its
 * template.
 */
#include "app/Startup.h"

#include "app/SceneLoader.h"
#include "app/adverts/AdControlUtility.h"
#include "app/platform/PushNotificationController.h"
#include "board/items/BoardItemManager.h"
#include "data/master/MasterDataManager.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserDataManager.h"
#include "deco/DecoHarvestCastManager.h"
#include "engine/scene/Describe.h"
#include "foundation/InGameDateTime.h"
#include "foundation/effects/EffectManager.h"
#include "missions/MissionManager.h"
#include "net/NetworkManager.h"
#include "net/content/ResourceManager.h"
#include "net/content/SaveResourceLoadFlag.h"

DESCRIBE(Startup, Component) {
    FIELD(m_MenuSysManagerTemplate);
}

void Startup::OnAwake() {
    Object& owner = GetObject();
    owner.KeepAcrossScenes();
    SetDestroyWithOwnerOnAwake(true);

    // Each is set up as it is added, and may rely on those before it.
    owner.Add<ResourceManager>();
    // The order of these calls is the order of setup: a manager that uses another while it is
    // being added must stand below it.
    owner.Add<MasterDataManager>();
    owner.Add<UserDataManager>();
    owner.Add<EffectManager>();
    owner.Add<SceneLoader>();
    owner.Add<NetworkManager>();
    owner.Add<BoardItemManager>();
    owner.Add<MissionManager>();
    owner.Add<DecoHarvestCastManager>();
    owner.Add<SaveResourceLoadFlag>();
    owner.Add<OtherUserDataManager>();
    owner.Add<AdControlUtility>();
    owner.Add<PushNotificationController>();
    owner.Add<InGameDateTime>();

    // Made after the managers, so that what wakes on the canvas can already find them.
    Instantiate(m_MenuSysManagerTemplate);
    // Sets the normal speed, whatever scale was in force before.
    Time::SetScale(1);
}
