/*
 * Fills the shuffle question's two texts from the record it is opened with, and closes with Yes or
 * No as the result for whoever opened it. The shuffle itself is not done here.
 */
#include "board/turn/DistinationShuffleWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/FirstInfo.h"

DESCRIBE(DistinationShuffleWindow, MenuDialogBase) {
    FIELD(m_RemainTimeText);
    FIELD(m_ConfilmText);
    HANDLER(OnClickYes);
    HANDLER(OnClickNo);
}

void DistinationShuffleWindow::SetCustomParam(const DialogValue& arg) {
    const auto* question = arg.As<OpenParameter>();
    // A record of another type leaves both texts as they were.
    if (!question) return;
    // The time is put into the master text's format, while the question is shown as given.
    m_RemainTimeText->SetText(Format(HomeText(MasterTextHomeDefine::DIST_SHUFFLE_REMAIN_TIME), question->RemainTime));
    m_ConfilmText->SetText(question->ConfilmMessage);
}

void DistinationShuffleWindow::OnOpenAnimEnd() {
    PlayFirstInfo(MenuDefs::FirstInfoType::Shuffle);
}

void DistinationShuffleWindow::OnClickYes() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::Yes});
}

void DistinationShuffleWindow::OnClickNo() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::No});
}
