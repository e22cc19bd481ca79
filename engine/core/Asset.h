#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Something read from the content and shared by its users as `AssetPtr<T>`. Each class of asset names its kind:
/// `static constexpr std::string_view Kind = "sprite";`.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

/// The service that finds assets. Names are unique within a kind.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Null when there is none.
    virtual AssetPtr<Asset> FindAsset(std::string_view kind, std::string_view name) = 0;

    template <class T>
    AssetPtr<T> Find(std::string_view name) {
        return std::dynamic_pointer_cast<const T>(FindAsset(T::Kind, name));
    }
};

} // namespace engine
