/*
 * Logs which answer closed a dialog, by reading the result as a close parameter and turning its
 * value into a name.
 */
#include "debug/scenes/HomeHeader.h"

#include "engine/scene/Describe.h"
#include "ui/screens/DialogParameter.h"

DESCRIBE(HomeHeader, Component) {}

namespace {

std::string NameOf(DialogParameter::ResultType result) {
    switch (result) {
    case DialogParameter::ResultType::Yes: return "Yes";
    case DialogParameter::ResultType::No: return "No";
    case DialogParameter::ResultType::Ok: return "Ok";
    }
    return {};
}

} // namespace

void HomeHeader::TestClose(const DialogValue& result) {
    // A result that holds another type gives null here and is passed over without a log line.
    const auto* answer = result.As<DialogParameter::CloseParameter>();
    if (answer) Log(LogLevel::Info, "DecideDialog_Close:" + NameOf(answer->Result));
}
