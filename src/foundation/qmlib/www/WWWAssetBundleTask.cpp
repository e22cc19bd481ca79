#include "foundation/qmlib/www/WWWAssetBundleTask.h"

#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/util/Digest.h"

namespace QMLib {
namespace {

uint32_t Crc32(std::string_view bytes) {
    constexpr uint32_t Polynomial = 0xedb88320;
    uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? crc >> 1 ^ Polynomial : crc >> 1;
        }
    }
    return ~crc;
}

} // namespace

WWWAssetBundleTask::WWWAssetBundleTask(const std::string& uri, uint32_t version, uint32_t crc)
    : WWWTask(uri), m_File(Service<Folders>().cache / "packs" / Digest::Sha1Hex(uri) / std::to_string(version)),
      m_Crc(crc) {}

std::shared_ptr<HttpExchange> WWWAssetBundleTask::Send() {
    const auto cached = Files::Read(m_File);
    if (!cached) return WWWTask::Send();
    return std::make_shared<HttpExchange>(HttpExchange{.isDone = true, .status = 200, .body = *cached, .progress = 1});
}

bool WWWAssetBundleTask::Accept() {
    if (!exchange->Succeeded() || (m_Crc != 0 && Crc32(exchange->body) != m_Crc)) {
        Files::Remove(m_File);
        return false;
    }
    return Files::Exists(m_File) || Files::WriteAtomically(m_File, exchange->body);
}

} // namespace QMLib
