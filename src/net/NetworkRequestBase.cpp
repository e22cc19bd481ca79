#include "net/NetworkRequestBase.h"

void NetworkRequestBase::Request() {
    m_IsRequested = true;
    m_NWObj.SetAction(IsSetSuccessCallback() ? m_OnNetworkCustomSuccess : m_OnNetworkSuccess, m_OnNetworkFail);
    m_NWObj.Post(Path(), Fields());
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
