/*
 * Turns the number of exchanges on the wire into a steady connect indicator. Update adds up
 * unscaled time while something is connecting; past the show delay it calls IndicatorDispExtend
 * every frame, which refills the hide delay.
 */
#include "net/NetWorkHelper.h"

#include "engine/scene/Describe.h"
#include "net/NetworkManager.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(NetWorkHelper, Component) {
    FIELD(m_DelayIntervalShow);
    FIELD(m_DelayIntervalHide);
}

namespace {

Ref<MenuIndicator> Indicator() {
    return MenuSysManager::isExist() ? MenuSysManager::Instance()->GetIndicator() : nullptr;
}

} // namespace

int NetWorkHelper::GetConnectCnt() const {
    return NetworkManager::isExist() ? NetworkManager::Instance()->ConnectCount() : 0;
}

void NetWorkHelper::IndicatorDispExtend() {
    m_hideDelayTime = m_DelayIntervalHide;
    if (const auto indicator = Indicator()) indicator->Show(MenuIndicator::Types::Connect);
}

void NetWorkHelper::Update() {
    const bool isConnecting = GetConnectCntExclude() > 0;
    m_showDelayTime = isConnecting ? m_showDelayTime + Time::UnscaledDelta() : 0;
    if (isConnecting && m_showDelayTime >= m_DelayIntervalShow) IndicatorDispExtend();

    // With the defaults, a lone exchange of 0.4 s stays under 0.5 and shows nothing; a longer one
    // keeps the indicator for about 0.3 s after its end.
    if (m_hideDelayTime > 0) {
        m_hideDelayTime -= Time::UnscaledDelta();
    } else if (const auto indicator = Indicator(); indicator && !isConnecting) {
        indicator->Hide(MenuIndicator::Types::Connect);
    }
}

void NetWorkHelper::OnAwake() {
    GetObject().KeepAcrossScenes();
}
