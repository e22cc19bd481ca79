#pragma once

#include "net/NetworkRequest.h"

#include <functional>

/// Makes a request of `arguments` and sends it; where the server answers with success but `isReadable` cannot read
/// what the answer says, sends the same request once more. The second sending is the same action, with the same action
/// key, so that a server that keeps its answers by action key gives the answer that it gave the first time, rather than
/// carrying the call out twice. Gives the second answer, or the first where the second did not succeed: a call that
/// succeeded once has been carried out.
template <class Request, class... Arguments>
engine::RoutineOf<typename Request::Result>
CallAskingAgainIfUnread(std::function<bool(const typename Request::Result&)> isReadable, Arguments... arguments) {
    const auto request = std::make_shared<Request>(std::move(arguments)...);
    co_await Send(request);
    const typename Request::Result first = request->response();
    if (!first || isReadable(first)) co_return first;
    co_await Send(request);
    co_return request->response() ? request->response() : first;
}
