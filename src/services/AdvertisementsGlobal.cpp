#include "services/AdvertisementsGlobal.h"

namespace Marvolt::Advertisement {

void AdvertisementsGlobal::ShowRewardedVideo(VideoResult completed, VideoSkipped) {
    if (completed)
        completed(true);
}

} // namespace Marvolt::Advertisement
