#include "ui/widgets/UIRawImageDownload.h"

#include "engine/graphics/Texture.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/RawImage.h"

DESCRIBE(UIRawImageDownload, Component) {
    FIELD(m_TextureURL);
    FIELD(m_RetryWaitTime);
}

void UIRawImageDownload::SetTextureURL(std::string url) {
    if (url != m_TextureURL) m_Load.Stop();
    m_TextureURL = std::move(url);
    m_IsDone = false;
}

void UIRawImageDownload::ReleaseRawImage() {
    if (const auto rawImage = GetObject().Get<RawImage>()) rawImage->texture = nullptr;
}

void UIRawImageDownload::Update() {
    if (m_IsDone || m_TextureURL.empty() || IsLoading()) return;
    if (const auto rawImage = GetObject().Get<RawImage>()) m_Load = StartRoutine(CLoadTexture(rawImage));
}

Routine UIRawImageDownload::CLoadTexture(Ref<RawImage> rawImage) {
    while (true) {
        const auto exchange = Service<HttpClient>().Get(m_TextureURL);
        co_await Until([&] { return exchange->isDone; });
        if (const auto texture = exchange->Succeeded() ? Texture::Decode(exchange->body) : nullptr) {
            rawImage->texture = texture;
            m_IsDone = true;
            co_return;
        }
        co_await Seconds(m_RetryWaitTime);
    }
}
