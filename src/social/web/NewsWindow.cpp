/*
 * Gives the inherited web dialog a fixed title and a news address relative to the site, which the
 * base class loads later.
 */
#include "social/web/NewsWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(NewsWindow, WebPageDialog) {}

void NewsWindow::Initialize() {
    m_TopText->SetText(HomeText(MasterTextHomeDefine::NOTICE_TITLE));
    m_url = "information/news/view?non_menu_view=1";
}
