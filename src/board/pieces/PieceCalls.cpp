/*
 * Logs the number of badges spent, taken from the request because the answer has no fields.
 */
#include "board/pieces/PieceCalls.h"

#include "app/platform/Analytics.h"

void NetworkRequestPurrelPinsUse::Perther(const Response&) {
    Analytics::CustomEvent("UseRosamelItem", {{"UseNum", m_Param.use_count}});
}
