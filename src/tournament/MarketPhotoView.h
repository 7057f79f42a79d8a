#pragma once
// The avatar slot of the league rows that fetches pictures. An opponent's id that is all
// digits is shown by its picture "photos/<id>" when there is one, else by the slot's own
// rule (the avatar collection); an address is fetched through PhotosDownloaderStatic (https
// only, once per run, answered from the run's cache after that) and shown at the default
// avatar's size, scaled to 100 × 100 pixels. While the picture comes the loading indicator
// turns; no answer within TimeOut seconds of the engine's clock, a refused address or a bad
// answer keeps the default avatar. An answer that comes after the slot gave up, or after it
// was given another entry, is dropped. Main thread only.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/RunState.h"
#include "tournament/PhotoView.h"

#include <cstdint>
#include <memory>
#include <string>

struct MarketPhotoViewRun {
    std::shared_ptr<engine::Texture> Texture;
    // Counts the slot's downloads: an answer for an earlier one is dropped.
    uint64_t download = 0;
    engine::RoutineHandle timeOut;
};

class MarketPhotoView : public PhotoView, public engine::RunState<MarketPhotoViewRun> {
public:
    // Where the pictures by id stand: "photos/<id>".
    static constexpr const char* PhotosFolder = "photos/";

    MarketPhotoView() = default;
    MarketPhotoView(const MarketPhotoView&) = default;

    // Scene data: the renderer of a fetched picture (the sprite renderer shows the others).
    engine::Ref<engine::MeshRenderer> _texturePhotoRenderer;

    void SetPhotoUrl(const std::string& url) override;
    void LoadPhoto(const std::string& id) override;
    void DownloadPhoto() override;
    void OnVisible(bool visible) override;
    // A picture of the sprites, or a fetched one, shown in the slot.
    void SetPhotoInSprite(const std::string& sprite);
    void SetTexturePhotoInSprite(const std::shared_ptr<engine::Texture>& texture);
    bool ShowsTexture() const;

    // The picture of an id: "photos/<id>" for an id of digits only that has one, else empty.
    static std::string PhotoSpriteForId(const std::string& id);

    void OnDisable() override;

private:
    void Finish();
    void ShowRenderer(bool shown);
    static engine::Routine GiveUpAfterTimeOut(engine::Ref<MarketPhotoView> self, uint64_t which);
};
