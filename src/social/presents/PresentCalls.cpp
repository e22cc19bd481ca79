/*
 * Copies the server's answers to the list and receipt calls into the results kept for the caller,
 * with the presents in the order they came.
 */
#include "social/presents/PresentCalls.h"

void NetworkRequestPresentListGet::Perther(const NWPresentListGet::Response& answer) {
    PresentPage page;
    page.present_list = answer.PresentList;
    page.nowPageNum = answer.Page;
    page.totalPageNum = answer.PageAll;
    Keep(std::move(page));
}

void NetworkRequestPresentReceive::Perther(const NWPresentReceive::Response& answer) {
    PresentsReceived received;
    received.present_list = answer.Open;
    Keep(std::move(received));
}
