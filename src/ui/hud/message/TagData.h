#pragma once

#include <optional>
#include <string>
#include <vector>

/// An opening or self-closing tag of a message. User tags steer the message window or give its owner a cue; all others
/// are the text's own markup.
struct TagData {
    enum class UserTagType { System, Wait, Quake, Flash, Ballon, Surface, BGM, SE, VOICE, Kind };

    /// Both are empty when the attribute is unreadable.
    struct TagAttribute {
        std::string Name;
        std::string Param;
    };

    /// Takes all that stands between "<" and ">".
    explicit TagData(std::string tagString);

    bool IsUserTag() const { return m_UserTagType != UserTagType::System; }
    bool IsSelfClosing() const { return TagString.ends_with('/'); }
    /// The value of the last attribute of that name.
    std::optional<std::string> Attribute(std::string_view name) const;

    std::string TagName;
    std::string TagString;
    std::vector<TagAttribute> TagAttributeList;
    UserTagType m_UserTagType = UserTagType::System;
};
