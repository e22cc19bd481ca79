#pragma once

#include "server/Server.h"
#include "server/core/Json.h"

#include <functional>
#include <string>

/// Puts VALUE under KEY of RECORD, as a damaged answer carries it there: a discarded value removes the key.
void PutField(server::Json& record, const std::string& key, const server::Json& value);

/// The next answer of PATH is its last one, as CHANGE leaves it.
void AnswerNextAsLastChanged(server::Server& server, const std::string& path,
                             const std::function<void(server::Json&)>& change);
