// The kinds of asset that are stored as one JSON document.

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

template <class Document>
std::shared_ptr<Asset> DecodeDocument(const std::string&, std::string bytes, AssetSource&) {
    std::optional<Value> content = Value::Parse(bytes);
    return content ? std::make_shared<Document>(std::move(*content)) : nullptr;
}

const AssetDecoder data{DataAsset::Kind, DecodeDocument<DataAsset>};
const AssetDecoder templates{Template::Kind, DecodeDocument<Template>};

} // namespace
} // namespace engine
