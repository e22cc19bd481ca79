/*
 * Lets a test damage a server answer: the last real one is parsed, edited, often with PutField,
 * and queued to be sent once.
 */
#include "tests/support/ChangedAnswer.h"

void PutField(server::Json& record, const std::string& key, const server::Json& value) {
    if (value.is_discarded()) {
        record.erase(key);
    } else {
        record[key] = value;
    }
}

void AnswerNextAsLastChanged(server::Server& server, const std::string& path,
                             const std::function<void(server::Json&)>& change) {
    // The path must have been called before, since back() needs a recorded request.
    server::Json answer = server::Json::parse(server.Requests(path).back().answer);
    change(answer);
    server.AddFault({.path = path, .kind = server::Fault::Kind::Answer, .text = answer.dump(), .times = 1});
}
