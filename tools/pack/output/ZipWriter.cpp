/*
 * Builds a zip archive in memory and returns its bytes. WriteZip opens an archive on a memory
 * source, adds the members in the map's sorted order, and reads the source back once closing has
 * written it. That order and the fixed date keep the bytes the same from run to run.
 */
#include "tools/pack/output/ZipWriter.h"

#include <zip.h>

namespace pack {
namespace {

/// 1 January 1980, the first day that the format can name.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

void Require(bool succeeded, zip_error_t* error = nullptr) {
    if (succeeded) return;
    const std::string reason = error ? zip_error_strerror(error) : "";
    throw std::runtime_error("a pack could not be put together" + (reason.empty() ? "" : ": " + reason));
}

void AddMember(zip_t* archive, const std::string& name, std::string_view bytes) {
    // The last argument leaves the bytes with the caller: libzip reads them only in zip_close, so
    // they must live until then.
    zip_source_t* const source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    Require(index >= 0, zip_get_error(archive));
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, index, 0, FixedDate, 0);
}

} // namespace

std::string WriteZip(const std::map<std::string, std::string_view>& members) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* const archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    Require(archive != nullptr);
    // The archive releases its source when it closes. This second reference keeps the memory for
    // the reading below.
    zip_source_keep(memory.get());
    for (const auto& [name, bytes] : members)
        AddMember(archive, name, bytes);
    Require(zip_close(archive) == 0, zip_get_error(archive));

    zip_stat_t facts{};
    Require(zip_source_stat(memory.get(), &facts) == 0 && zip_source_open(memory.get()) == 0,
            zip_source_error(memory.get()));
    std::string bytes(facts.size, '\0');
    Require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(memory.get());
    return bytes;
}

} // namespace pack
