#include "engine/device/Sharing.h"

#include "engine/io/Files.h"
#include "engine/text/LineBreaking.h"

#include <fmt/format.h>

namespace engine {

std::optional<std::filesystem::path> Sharing::Share(const Post& post) const {
    const std::filesystem::path folder = NextFolder();
    if (!post.picture.empty()) {
        const auto picture = Files::Read(post.picture);
        if (!picture || !Files::WriteAtomically(folder / post.picture.filename(), *picture)) return std::nullopt;
    }
    // The phrase marks of our texts are for drawing only: a service would post them inside the words.
    const std::string text =
        WithoutPhraseMarks(fmt::format("service {}\n{}\n{}\n", post.service, post.text, post.link));
    if (!Files::WriteAtomically(folder / "post.txt", text)) return std::nullopt;
    return folder;
}

std::filesystem::path Sharing::NextFolder() const {
    for (int number = 1;; ++number) {
        const std::filesystem::path folder = m_Outbox / fmt::format("{:04}", number);
        std::error_code error;
        if (!std::filesystem::exists(folder, error)) return folder;
    }
}

} // namespace engine
