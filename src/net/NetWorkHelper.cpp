#include "net/NetWorkHelper.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"
#include "net/NetworkManager.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(NetWorkHelper, Component) {
    FIELD(m_DelayIntervalShow);
    FIELD(m_DelayIntervalHide);
}

int NetWorkHelper::GetConnectCnt() const {
    return NetworkManager::isExist() ? NetworkManager::Instance()->ConnectCount() : 0;
}

void NetWorkHelper::IndicatorDispExtend() {
    m_hideDelayTime = m_DelayIntervalHide;
    NotBuilt("NetWorkHelper::IndicatorDispExtend");
}

void NetWorkHelper::Update() {
    const bool isConnecting = GetConnectCntExclude() > 0;
    m_showDelayTime = isConnecting ? m_showDelayTime + Time::UnscaledDelta() : 0;
    if (isConnecting && m_showDelayTime >= m_DelayIntervalShow) IndicatorDispExtend();

    if (m_hideDelayTime > 0) {
        m_hideDelayTime -= Time::UnscaledDelta();
    }
}

void NetWorkHelper::OnAwake() {
    GetObject().KeepAcrossScenes();
}
