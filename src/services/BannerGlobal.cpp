/*
 * Passes banner requests to the network unless the owner's rule forbids them, and hands its shown
 * answer to the owner's handler.
 */
#include "services/BannerGlobal.h"

namespace Services {

void BannerGlobal::Show() {
    if (!network_ || (noPaidAds_ && noPaidAds_()))
        return;
    network_->Show(Marvolt::Advertisement::AdFormat::Banner);
}

void BannerGlobal::OnBannerShown() {
    // Shown is tested inside the posted work, so it is the handler set when that work runs that
    // counts.
    main_.Run([this] {
        if (Shown)
            Shown();
    });
}

} // namespace Services
