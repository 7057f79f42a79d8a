#pragma once
// The avatar slot of a league row. An address of "default" shows the default avatar; an
// opponent without an address is shown by its id: a picture of that name in the avatar
// collection ("mentor"), else the mountains picture "81" for the ids 81 to 139, else the
// default avatar. Pictures are not downloaded here: an address other than "default" keeps the
// default avatar and waits for a download that this slot does not make.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "ui/ViewItem.h"

#include <functional>
#include <string>

class LoadingIndicator;

struct PhotoViewRun {
    std::string PhotoUrl;
    bool IsDownloadedPhoto = false;
    bool downloading = false;
};

class PhotoView : public Marvolt::UI::ViewItem, public engine::RunState<PhotoViewRun> {
public:
    // Where the avatar pictures stand: "Tournament/Avatars/<name>".
    static constexpr const char* Collection = "Tournament/Avatars/";
    static constexpr float TimeOut = 5.0f;

    PhotoView() = default;
    PhotoView(const PhotoView&) = default;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> _spritePhoto;
    engine::Ref<LoadingIndicator> loadingIndicator;
    // The picture the slot had when it was made (the default avatar) and the mountains.
    std::string _defaultPhotoId;
    std::string _mountainsSpriteId;

    virtual void SetPhotoUrl(const std::string& url);
    virtual void LoadPhoto(const std::string& id);
    virtual void DownloadPhoto() {}
    virtual void OnVisible(bool visible);
    void CheckProtoUrl(const std::function<void()>& onComplete);
    bool IsDownloadingNow() const { return downloading; }

    // The picture shown now.
    const std::string& Sprite() const;

    // The avatar's sprite of an opponent's id (the rule of LoadPhoto).
    static std::string SpriteForId(const std::string& id);
    static std::string DefaultSprite() { return std::string(Collection) + "default"; }

    void Awake() override;

protected:
    void ShowSprite(const std::string& sprite);
};
