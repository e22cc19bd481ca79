/*
 * Implements two dialogs for sharing a snapshot: one asks for the service, the other shows the
 * picture. Both answer with ShareSelectWindow::CloseParameter, so a caller can read either result
 * as the same type. The picture's path must arrive through SetCustomParam before Open, because
 * Open loads the file straight away.
 */
#include "social/share/ShareWindows.h"

#include "engine/graphics/Texture.h"
#include "engine/io/Files.h"
#include "engine/scene/Describe.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/screens/MenuDialogManager.h"

DESCRIBE(ShareSelectWindow, MenuDialogBase) {
    HANDLER(OnClickTwitter);
    HANDLER(OnClickLINE);
    HANDLER(OnClickClose);
}

DESCRIBE(ShareImageWindow, MenuDialogBase) {
    FIELD(m_ShareImage);
    HANDLER(OnClickClose);
}

using DialogParameter::ResultType;

void ShareSelectWindow::Open(const DialogValue& arg) {
    UseSetPosition(false);
    MenuDialogBase::Open(arg);
}

void ShareSelectWindow::Choose(ShareImage::TargetSNS target) {
    CloseParameter answer;
    answer.Result = ResultType::Yes;
    answer.SelectSNS = target;
    CloseWith(answer);
}

// SelectSNS keeps its default, LINE, on this path, so a caller has to test Result before reading
// the service.
void ShareSelectWindow::OnClickClose() {
    CloseParameter answer;
    answer.Result = ResultType::No;
    CloseWith(answer);
}

void ShareImageWindow::SetCustomParam(const DialogValue& arg) {
    // An argument of another type leaves the stored path as it was.
    if (const auto* request = arg.As<OpenParameter>()) m_ShareImagePath = request->ReadImagePath;
}

void ShareImageWindow::Open(const DialogValue& arg) {
    UseSetPosition(false);
    MenuDialogBase::Open(arg);
    ShowImage();
}

void ShareImageWindow::ShowImage() {
    if (m_ShareImagePath.empty()) return;
    const std::optional<std::string> file = Files::Read(m_ShareImagePath);
    // Decoding runs only if the file was read. Either failure returns before the image or its size
    // is touched.
    auto texture = file ? Texture::Decode(*file) : nullptr;
    if (!texture) return;
    texture->filter = TextureFilter::Mipmapped;
    m_ShareImage->texture = std::move(texture);

    const auto& stack = MenuDialogManager::Instance();
    const auto scaler = stack ? stack->GetCanvasDialogScaler(MenuDialogManager::CanvasType::Dialog) : nullptr;
    const auto canvas = scaler ? scaler->GetObject().Get<RectTransform>() : nullptr;
    const auto area = m_ShareImage->GetObject().Get<RectTransform>();
    // A canvas of 1000 by 500 gives an image area of 800 by 400.
    if (canvas && area) area->SetSize(canvas->Extent() * ImageShare);
}

void ShareImageWindow::OnClickClose() {
    CloseWith(ShareSelectWindow::CloseParameter{{ResultType::No}});
}

DialogValue ShareImageWindow::Close() {
    // Drops the image's reference to the texture, so the closed window does not keep the snapshot
    // in memory.
    m_ShareImage->texture = nullptr;
    return MenuDialogBase::Close();
}
