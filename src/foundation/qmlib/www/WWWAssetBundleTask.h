#pragma once

#include "foundation/qmlib/www/WWWTask.h"

namespace QMLib {

/// Fetches a pack into the cache folder, unless that version of it is there.
class WWWAssetBundleTask : public WWWTask {
public:
    /// A `crc` of 0 is not checked.
    WWWAssetBundleTask(const std::string& uri, uint32_t version, uint32_t crc);

    /// Where the pack is after a valid response.
    const std::filesystem::path& File() const { return m_File; }

protected:
    std::shared_ptr<HttpExchange> Send() override;
    bool Accept() override;

private:
    std::filesystem::path m_File;
    uint32_t m_Crc;
};

} // namespace QMLib
