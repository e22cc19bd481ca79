#include "engine/device/Journal.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/LineBreaking.h"
#include "engine/util/Clock.h"
#include "engine/util/Strings.h"

namespace engine {
namespace {

constexpr std::uintmax_t MaxBytes = 1 << 20;

} // namespace

void Journal::Write(std::string_view entry) const {
    std::error_code error;
    if (const auto size = std::filesystem::file_size(m_File, error); !error && size > MaxBytes) {
        std::filesystem::rename(m_File, m_File.string() + ".old", error);
    }
    // The phrase marks of our texts are for drawing only, and mean nothing to the service that the journal stands for.
    const std::string plainEntry = WithoutPhraseMarks(entry);
    const std::string line = m_Clock.Now().ToString() + '\t' + ReplaceAll(plainEntry, "\n", "\\n") + '\n';
    if (!Files::Append(m_File, line)) Log(LogLevel::Warning, "cannot write " + m_File.string());
}

std::vector<std::string> Journal::Entries() const {
    std::vector<std::string> entries;
    for (const std::string& line : Split(Files::Read(m_File).value_or(""), "\n")) {
        if (!line.empty()) entries.push_back(line.substr(line.find('\t') + 1));
    }
    return entries;
}

} // namespace engine
