#pragma once

#include "engine/text/TextSource.h"

/// Gives the labels of templates their words: "Global/102" is text 102 of the category Global, expanded.
class MasterTextSource : public engine::TextSource {
public:
    std::optional<std::string> FindText(std::string_view id) const override;
};
