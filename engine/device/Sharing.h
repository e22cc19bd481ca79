#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The service that shares a text and a picture. Each post becomes a numbered folder in the outbox, with the picture,
/// the words and link in "post.txt", and the name of the service that it is for in "service.txt".
class Sharing {
public:
    struct Post {
        /// The social service: 0 Twitter, 1 Facebook, 2 LINE.
        int service = 0;
        std::string text;
        std::string link;
        /// May be empty.
        std::filesystem::path picture;
    };

    explicit Sharing(std::filesystem::path outbox) : m_Outbox(std::move(outbox)) {}

    /// The folder that holds the post, or nothing when it could not be written whole.
    std::optional<std::filesystem::path> Share(const Post& post) const;
    const std::filesystem::path& Outbox() const { return m_Outbox; }

private:
    std::filesystem::path NextFolder() const;

    std::filesystem::path m_Outbox;
};

} // namespace engine
