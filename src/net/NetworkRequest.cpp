/*
 * Marks requests to release themselves once done; Send holds its own reference, so its request
 * outlives that release.
 */
#include "net/NetworkRequest.h"

#include "net/NetworkManager.h"

void Dispatch(std::shared_ptr<NetworkRequestBase> request) {
    request->m_Suicide = true;
    NetworkManager::Instance()->Request(std::move(request));
}

Routine Send(std::shared_ptr<NetworkRequestBase> request) {
    Dispatch(request);
    co_await Until([&request] { return request->IsDone(); });
}
