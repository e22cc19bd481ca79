#include "engine/io/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/io/FileJobs.h"
#include "engine/io/Files.h"
#include "engine/text/LineBreaking.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace engine {
namespace {

bool IsObjectOfTexts(const nlohmann::json& json) {
    return json.is_object() && std::all_of(json.begin(), json.end(), [](const auto& item) { return item.is_string(); });
}

void SetAside(const std::filesystem::path& file) {
    const std::string aside = file.string() + ".damaged";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log(LogLevel::Warning, fmt::format("{} is damaged and {}", file.string(),
                                       error ? "could not be set aside" : "was set aside as " + aside));
}

std::optional<nlohmann::json> ReadValues(const std::filesystem::path& file) {
    auto stored = nlohmann::json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (!IsObjectOfTexts(stored)) return std::nullopt;
    return stored;
}

/// A text as a JSON string, without the phrase marks of our texts, which are for drawing only.
std::string Quoted(std::string_view text) {
    const nlohmann::json string = std::string(text);
    return WithoutPhraseMarks(string.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

/// The file: an object of texts by key, in the order of the keys, one to a line. It is written entry by entry, so
/// that a save holds no whole copy of its values beside their texts and the file's.
std::string TextOf(const std::map<std::string_view, std::string_view>& entries) {
    if (entries.empty()) return "{}";
    std::string text = "{";
    for (const auto& [key, value] : entries) {
        text += text.size() == 1 ? "\n " : ",\n ";
        text += Quoted(key);
        text += ": ";
        text += Quoted(value);
    }
    return text + "\n}";
}

std::filesystem::path CopyOf(const std::filesystem::path& file) {
    return file.string() + ".copy";
}

} // namespace

class SettingsStore::LaterText {
public:
    explicit LaterText(std::function<std::string()> make) : m_Make(std::move(make)) {}

    /// Made by whichever thread asks first; the other waits for it. What made it is let go then.
    const std::string& Text() const {
        std::call_once(m_Once, [this] {
            m_Text = m_Make();
            m_Make = nullptr;
        });
        return m_Text;
    }

private:
    mutable std::function<std::string()> m_Make;
    mutable std::once_flag m_Once;
    mutable std::string m_Text;
};

SettingsStore::SettingsStore() = default;

// The values that identify the player must outlive a damaged file, so the copy of the last save stands in for it.
SettingsStore::SettingsStore(std::filesystem::path file) : m_File(std::move(file)) {
    if (!Files::Exists(m_File)) return;
    std::optional<nlohmann::json> stored = ReadValues(m_File);
    if (!stored) {
        SetAside(m_File);
        stored = ReadValues(CopyOf(m_File));
        if (!stored) return;
        Log(LogLevel::Warning, fmt::format("{} was read from the copy of its last save", m_File.string()));
        m_IsChanged = true;
    }
    for (const auto& [key, value] : stored->items()) {
        m_Values[key] = value.get<std::string>();
    }
}

SettingsStore::~SettingsStore() {
    Save();
    FinishWriting();
}

bool SettingsStore::HasKey(std::string_view key) const {
    return m_Values.contains(key) || m_Later.contains(key);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    if (const auto later = m_Later.find(key); later != m_Later.end()) return later->second->Text();
    const auto found = m_Values.find(key);
    return found != m_Values.end() ? found->second : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return ParseFloat(GetString(key)).value_or(fallback);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    m_IsChanged |= m_Later.erase(std::string(key)) > 0;
    const auto [entry, isNew] = m_Values.try_emplace(std::string(key));
    m_IsChanged |= isNew || entry->second != value;
    entry->second = value;
}

// Whether the text would differ is not known until it is made, so the store counts as changed.
void SettingsStore::SetStringMadeLater(std::string_view key, std::function<std::string()> make) {
    m_Values.erase(std::string(key));
    m_Later.insert_or_assign(std::string(key), std::make_shared<const LaterText>(std::move(make)));
    m_IsChanged = true;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    const bool isKept = m_Values.erase(std::string(key)) > 0;
    m_IsChanged |= m_Later.erase(std::string(key)) > 0 || isKept;
}

void SettingsStore::DeleteAll() {
    m_Values.clear();
    m_Later.clear();
    m_IsChanged = true;
}

bool SettingsStore::Save() {
    if (m_Jobs) m_Jobs->Poll();
    const bool isWritten = CollectEndedWrites();
    if (!m_IsChanged || m_File.empty()) return isWritten;
    if (!m_Jobs) m_Jobs = std::make_unique<FileJobs>();
    // Copying the values takes microseconds; turning them into text takes milliseconds, so the worker does that.
    const auto text = [values = m_Values, later = m_Later] {
        std::map<std::string_view, std::string_view> entries(values.begin(), values.end());
        for (const auto& [key, value] : later) {
            entries.emplace(key, value->Text());
        }
        return TextOf(entries);
    };
    m_Writing.push_back(m_Jobs->Write({m_File, CopyOf(m_File)}, text));
    m_IsChanged = false;
    return isWritten;
}

bool SettingsStore::FinishWriting() {
    if (m_Jobs) m_Jobs->Finish();
    return CollectEndedWrites();
}

bool SettingsStore::CollectEndedWrites() {
    const auto ended = std::ranges::stable_partition(m_Writing, [](const auto& job) { return !job->isDone; });
    const bool isWritten = std::all_of(ended.begin(), ended.end(), [](const auto& job) { return job->succeeded; });
    m_Writing.erase(ended.begin(), ended.end());
    if (!isWritten) {
        Log(LogLevel::Error, fmt::format("cannot write {}", m_File.string()));
        m_IsChanged = true;
    }
    return isWritten;
}

} // namespace engine
