/*
 * Sets the title of an event's web dialog and takes the page address from the opening parameter;
 * without such a parameter the address stays as it was.
 */
#include "events/limited/LimitedEventDetailWindow.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(LimitedEventDetailWindow, WebPageDialog) {}

namespace {

constexpr int DetailTitle = 1802001;

} // namespace

void LimitedEventDetailWindow::Initialize() {
    if (m_TopText) m_TopText->SetText(HomeText(DetailTitle));
}

void LimitedEventDetailWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* param = arg.As<OpenParameter>()) m_url = param->LimitedEventUrl;
}
