/*
 * Describes the category field that Category() returns for each tab.
 */
#include "events/limited/LimitedEventTabs.h"

#include "engine/scene/Describe.h"

DESCRIBE(LimitedEventRankingTab, MenuTab) {
    FIELD(m_Category);
}

DESCRIBE(LimitedEventRewardTab, MenuTab) {
    FIELD(m_Category);
}
