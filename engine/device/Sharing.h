#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The service that shares a text and a picture. Each post becomes a numbered folder in the outbox.
class Sharing {
public:
    struct Post {
        /// The game's number for the social service.
        int service = 0;
        std::string text;
        std::string link;
        /// May be empty.
        std::filesystem::path picture;
    };

    explicit Sharing(std::filesystem::path outbox) : m_Outbox(std::move(outbox)) {}

    /// False when the post could not be written whole.
    bool Share(const Post& post) const;
    const std::filesystem::path& Outbox() const { return m_Outbox; }

private:
    std::filesystem::path NextFolder() const;

    std::filesystem::path m_Outbox;
};

} // namespace engine
