#include "engine/device/Sharing.h"

#include "engine/io/Files.h"
#include "engine/text/LineBreaking.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// The services by the numbers that the game gives them; a number of none is kept as it came.
std::string ServiceName(int service) {
    switch (service) {
    case 0: return "Twitter";
    case 1: return "Facebook";
    case 2: return "LINE";
    }
    return std::to_string(service);
}

} // namespace

std::optional<std::filesystem::path> Sharing::Share(const Post& post) const {
    const std::filesystem::path folder = NextFolder();
    if (!post.picture.empty()) {
        const auto picture = Files::Read(post.picture);
        if (!picture || !Files::WriteAtomically(folder / post.picture.filename(), *picture)) return std::nullopt;
    }
    // The phrase marks of our texts are for drawing only: a service would post them inside the words.
    const std::string text = WithoutPhraseMarks(fmt::format("{}\n{}\n", post.text, post.link));
    // The post holds only what is posted; the service that it is for is named beside it.
    const bool isWritten = Files::WriteAtomically(folder / "post.txt", text) &&
                           Files::WriteAtomically(folder / "service.txt", ServiceName(post.service) + "\n");
    if (!isWritten) return std::nullopt;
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
