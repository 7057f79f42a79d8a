/*
 * Shows either a sprite or a fetched, rounded texture in one avatar slot, and runs the download
 * that brings the texture. SetPhotoUrl puts up the default avatar and starts DownloadPhoto, which
 * ends in Finish on a cached picture, an answer, a refusal or the time-out. The texture held in
 * the run state decides which of the two renderers is enabled. The download counter moves at the
 * start and at the end of a download, so a late answer no longer matches: the first download is 1,
 * Finish makes it 2, the next is 3.
 */
#include "tournament/MarketPhotoView.h"

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "services/PhotosDownloader.h"
#include "ui/LoadingIndicator.h"

#include <algorithm>
#include <cmath>

using Services::PhotosDownloaderStatic;

namespace {

// The picture cut to the round of the avatar's frame (soft at its edge).
std::shared_ptr<engine::Texture> Round(const engine::Texture& picture) {
    auto round =
        std::make_shared<engine::Texture>(picture.name() + " round", picture.width(), picture.height());
    // Works on a copy, because the caller's texture also goes into the shared cache and must keep
    // its corners.
    round->pixels() = picture.pixels();
    const float cx = picture.width() / 2.0f, cy = picture.height() / 2.0f;
    const float radius = std::min(cx, cy);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Distance from the pixel's centre to the circle's edge, clamped to give a one-pixel
            // soft rim. In a 100 × 100 picture, pixel (0, 50) lies about 49.5 from the centre, so
            // it keeps about 0.5 and an alpha of 255 becomes 126.
            const float inside = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t& alpha = round->pixels()[(static_cast<size_t>(y) * picture.width() + x) * 4 + 3];
            alpha = static_cast<uint8_t>(alpha * inside);
        }
    return round;
}

} // namespace

std::string MarketPhotoView::PhotoSpriteForId(const std::string& id) {
    // The empty check is needed because all_of is true for an empty range.
    const bool digits =
        !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        return {};
    const std::string sprite = std::string(PhotosFolder) + id;
    return engine::Sprites::IsDefined(sprite) ? sprite : std::string();
}

bool MarketPhotoView::ShowsTexture() const {
    const engine::MeshRenderer* texture = _texturePhotoRenderer.get();
    return texture && texture->enabled();
}

void MarketPhotoView::ShowRenderer(bool shown) {
    // Without a texture renderer the sprite stays in charge even when a texture is held, so the
    // slot is not left blank.
    const bool texture = Texture && _texturePhotoRenderer.get();
    if (engine::MeshRenderer* picture = _texturePhotoRenderer.get())
        picture->SetEnabled(shown && texture);
    if (engine::SpriteRenderer* photo = _spritePhoto.get())
        photo->SetEnabled(shown && !texture);
}

void MarketPhotoView::SetPhotoInSprite(const std::string& sprite) {
    if (sprite.empty())
        return;
    // Dropped before ShowRenderer, which would otherwise enable the texture's renderer instead of
    // the sprite's.
    Texture.reset();
    ShowSprite(sprite);
    ShowRenderer(true);
}

void MarketPhotoView::SetTexturePhotoInSprite(const std::shared_ptr<engine::Texture>& texture) {
    engine::MeshRenderer* renderer = _texturePhotoRenderer.get();
    if (!texture || !renderer)
        return;
    Texture = texture;
    // The picture covers the default avatar's place, so that the frame fits it as it fits that.
    const engine::SpriteInfo& look =
        engine::Sprites::Get(_defaultPhotoId.empty() ? DefaultSprite() : _defaultPhotoId);
    const float w = look.width / 2, h = look.height / 2;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->colors.assign(4, engine::Color::White());
    // Two triangles share the diagonal from corner 0 to corner 2; the uv list follows the same
    // corner order as the vertices.
    mesh->subMeshes = {engine::SubMesh{{0, 1, 2, 0, 2, 3}}};
    renderer->mesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->name = "Photo";
    material->mainTexture = Round(*texture);
    renderer->materials = {material};
    ShowRenderer(true);
}

void MarketPhotoView::SetPhotoUrl(const std::string& url) {
    // A download on its way for the entry before is dropped.
    if (downloading)
        Finish();
    SetPhotoInSprite(_defaultPhotoId.empty() ? DefaultSprite() : _defaultPhotoId);
    // Set after Finish has closed the old download and before CheckProtoUrl, which reads it; the
    // lambda is skipped for "default".
    PhotoUrl = url;
    CheckProtoUrl([this] { DownloadPhoto(); });
}

void MarketPhotoView::LoadPhoto(const std::string& id) {
    if (downloading)
        Finish();
    Texture.reset();
    const std::string photo = PhotoSpriteForId(id);
    if (photo.empty())
        PhotoView::LoadPhoto(id);
    else
        ShowSprite(photo);
    // Marks the slot as settled, so OnVisible does not start a download for it.
    IsDownloadedPhoto = true;
    ShowRenderer(true);
}

void MarketPhotoView::DownloadPhoto() {
    if (downloading)
        return;
    if (PhotosDownloaderStatic::IsNoAddress(PhotoUrl)) {
        IsDownloadedPhoto = true;
        return;
    }
    // A slot out of the scene fetches once it is shown.
    if (!gameObject()->activeInHierarchy())
        return;
    downloading = true;
    const uint64_t mine = ++download;
    // A cached picture is shown at once, with neither the indicator nor a time-out started.
    if (auto cached = Services::PhotosDownloader::localCache().find(PhotoUrl);
        cached != Services::PhotosDownloader::localCache().end()) {
        SetTexturePhotoInSprite(cached->second);
        Finish();
        return;
    }
    ShowRenderer(false);
    if (LoadingIndicator* loading = loadingIndicator.get())
        loading->Show();
    engine::Ref<MarketPhotoView> self(this);
    const bool asked =
        PhotosDownloaderStatic::Fetch(PhotoUrl, [self, mine](std::shared_ptr<engine::Texture> picture) {
            MarketPhotoView* slot = self.get();
            // Drops the answer if the slot is gone, has finished, or is on a later download. Past
            // this check PhotoUrl is still the address asked for, since SetPhotoUrl finishes a
            // running download before changing it.
            if (!slot || !slot->downloading || slot->download != mine)
                return;
            if (picture) {
                slot->SetTexturePhotoInSprite(picture);
                PhotosDownloaderStatic::UpdateLocalCache(slot->PhotoUrl, picture);
            }
            slot->Finish();
        });
    // The answer may arrive inside Fetch itself; Finish has then already run and no time-out must
    // be started. A refused request is finished here.
    if (!asked || !downloading) {
        if (downloading)
            Finish();
        return;
    }
    timeOut = engine::StartRoutine(this, GiveUpAfterTimeOut(self, mine));
}

engine::Routine MarketPhotoView::GiveUpAfterTimeOut(engine::Ref<MarketPhotoView> self, uint64_t which) {
    co_await engine::WaitForSeconds(TimeOut);
    if (MarketPhotoView* slot = self.get(); slot && slot->downloading && slot->download == which)
        slot->Finish();
}

void MarketPhotoView::Finish() {
    if (timeOut) {
        engine::StopRoutine(timeOut);
        timeOut = {};
    }
    // Moves the number on, so an answer or time-out still holding the old one does nothing.
    ++download;
    downloading = false;
    // Set after a failure too: the default avatar then counts as final, and showing the slot again
    // does not repeat the request.
    IsDownloadedPhoto = true;
    if (LoadingIndicator* loading = loadingIndicator.get())
        loading->Hide();
    ShowRenderer(true);
}

void MarketPhotoView::OnVisible(bool visible) {
    if (visible && !IsDownloadedPhoto)
        DownloadPhoto();
    // Read after DownloadPhoto, which can finish at once from the cache. While a download runs,
    // just the indicator follows the visibility and both picture renderers are left alone.
    if (IsDownloadedPhoto && !downloading) {
        ShowRenderer(visible);
        return;
    }
    if (downloading)
        if (LoadingIndicator* loading = loadingIndicator.get())
            loading->SetIsVisible(visible);
}

void MarketPhotoView::OnDisable() {
    // Taken out of the scene (back to the pool): a download on its way is given up, so that
    // the slot is free again.
    if (downloading)
        Finish();
    PhotoView::OnDisable();
}
