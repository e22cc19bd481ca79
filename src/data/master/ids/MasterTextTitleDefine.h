/*
 * Names the ids of the Title texts, which must match the keys of that table. They run unbroken
 * from 10001 to 10022, so a new one belongs at the end.
 */
#pragma once

/// The ids of the texts of category Title.
namespace MasterTextTitleDefine {

enum ID : int {
    TITLE001 = 10001,
    TITLE002,
    POLICY_TITLE,
    POLICY_YES,
    POLICY_NO,
    POLICY_URL,
    NAME_TITLE,
    NAME_LIMIT,
    NAME_RENAME,
    NAME_CAUTION_TITLE,
    NAME_CAUTION_MESSAGE,
    AVATAR_TITLE,
    AVATAR_HAIR,
    AVATAR_FACE,
    AVATAR_ADDITIONAL,
    LOADER_ERROR_TITLE,
    LOADER_ERROR_MESSAGE,
    LOADER_PROGRESS,
    LOADER_DOWNLOAD,
    LOADER_CAUTION,
    MAINTENANCE_TITLE,
    CONTENT_ERROR_MESSAGE
};

} // namespace MasterTextTitleDefine
