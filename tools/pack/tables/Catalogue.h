#pragma once

#include "data/master/TextCategory.h"
#include "tools/pack/core/ContentError.h"

#include <map>
#include <string>
#include <vector>

namespace pack {

/// The texts and the row keys of all files together, and the references that wait for every file to be read.
class Catalogue {
public:
    struct Text {
        std::string words;
        Origin origin;
    };
    using Texts = std::map<int, Text>;

    /// These throw when the id is taken.
    void AddText(MasterData::TextCategory category, int id, Text text);
    void AddKey(const std::string& table, int key, const Origin& origin);

    void NeedText(MasterData::TextCategory category, int id, const Origin& origin);
    void NeedRow(const std::string& table, int key, const Origin& origin);
    std::vector<ContentError> BrokenReferences() const;

    const Texts& TextsOf(MasterData::TextCategory category) { return m_Texts[category]; }

    /// The id by which a template asks for a text, such as "Global/102".
    static std::string TextName(MasterData::TextCategory category, int id);

private:
    void Define(const std::string& name, const Origin& origin);

    std::map<MasterData::TextCategory, Texts> m_Texts;
    std::map<std::string, Origin> m_Defined;
    std::vector<std::pair<std::string, Origin>> m_Needed;
};

} // namespace pack
