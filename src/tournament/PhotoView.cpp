/*
 * Picks and shows the sprite of an avatar slot and keeps track of whether its picture is final.
 * LoadPhoto settles an id at once, while SetPhotoUrl shows the default and leaves
 * IsDownloadedPhoto false, so that OnVisible calls DownloadPhoto when the slot is shown.
 */
#include "tournament/PhotoView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "ui/LoadingIndicator.h"

#include <charconv>

namespace {

// Lets Sprite() return a reference that stays valid when there is no renderer.
const std::string Empty;

// The id as a decimal number, when it is one.
bool ReadNumber(const std::string& id, long& value) {
    if (id.empty())
        return false;
    const char* end = id.data() + id.size();
    auto [ptr, ec] = std::from_chars(id.data(), end, value);
    // The whole id must be consumed: "81a" stops at the "a" and is refused, as is a number too
    // large for long.
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string PhotoView::SpriteForId(const std::string& id) {
    const std::string named = std::string(Collection) + id;
    if (!id.empty() && id.find('/') == std::string::npos && engine::Sprites::IsDefined(named))
        return named;
    long number = 0;
    // Reached when the collection has no sprite of that name: "100" then gives the sprite "81",
    // while "140" gives the default.
    if (ReadNumber(id, number) && number >= 81 && number <= 139)
        return std::string(Collection) + "81";
    return DefaultSprite();
}

void PhotoView::Awake() {
    ViewItem::Awake();
    if (engine::SpriteRenderer* photo = _spritePhoto.get()) {
        // Remembers the scene's sprite as the default before ShowSprite overwrites it; a value
        // already set wins.
        if (_defaultPhotoId.empty())
            _defaultPhotoId = photo->sprite.empty() ? DefaultSprite() : photo->sprite;
    } else {
        engine::Log::Warning("Photo sprite is missing");
    }
    if (_mountainsSpriteId.empty())
        _mountainsSpriteId = std::string(Collection) + "81";
}

const std::string& PhotoView::Sprite() const {
    const engine::SpriteRenderer* photo = _spritePhoto.get();
    return photo ? photo->sprite : Empty;
}

void PhotoView::ShowSprite(const std::string& sprite) {
    if (engine::SpriteRenderer* photo = _spritePhoto.get()) {
        photo->sprite = sprite;
        photo->SetEnabled(true);
    }
}

void PhotoView::SetPhotoUrl(const std::string& url) {
    ShowSprite(_defaultPhotoId.empty() ? DefaultSprite() : _defaultPhotoId);
    PhotoUrl = url;
    // With no callback nothing is fetched here; the download waits for OnVisible.
    CheckProtoUrl(nullptr);
}

void PhotoView::CheckProtoUrl(const std::function<void()>& onComplete) {
    if (PhotoUrl == "default") {
        IsDownloadedPhoto = true;
        return;
    }
    IsDownloadedPhoto = false;
    if (onComplete)
        onComplete();
}

void PhotoView::LoadPhoto(const std::string& id) {
    std::string sprite = SpriteForId(id);
    // Swaps the two general results for the slot's own sprites, where it has them.
    if (sprite == DefaultSprite() && !_defaultPhotoId.empty())
        sprite = _defaultPhotoId;
    else if (sprite == std::string(Collection) + "81" && !_mountainsSpriteId.empty())
        sprite = _mountainsSpriteId;
    ShowSprite(sprite);
    IsDownloadedPhoto = true;
}

void PhotoView::OnVisible(bool visible) {
    if (visible && !IsDownloadedPhoto)
        DownloadPhoto();
    if (!IsDownloadedPhoto && downloading) {
        if (LoadingIndicator* loading = loadingIndicator.get())
            loading->SetIsVisible(visible);
        return;
    }
    // A final avatar, or the default one kept while no download comes.
    if (engine::SpriteRenderer* photo = _spritePhoto.get())
        photo->SetEnabled(visible);
}
