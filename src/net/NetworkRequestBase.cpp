#include "net/NetworkRequestBase.h"

#include "engine/util/Guid.h"

NetworkRequestBase::NetworkRequestBase() : m_ActionKey(engine::NewGuid()) {}

// A request that was done and is sent again, as the same action, is under way again.
void NetworkRequestBase::Request() {
    m_IsRequested = true;
    m_Done = false;
    m_NWObj.SetAction(IsSetSuccessCallback() ? m_OnNetworkCustomSuccess : m_OnNetworkSuccess, m_OnNetworkFail);
    m_NWObj.Post(Path(), Fields(), m_ActionKey);
}

void NetworkRequestBase::Done() {
    m_Retry = 0;
    m_Done = true;
    m_NWObj.Abort();
}

bool NetworkRequestBase::UpdateRetry() {
    if (m_Retry > 0) --m_Retry;
    return IsRetry();
}
