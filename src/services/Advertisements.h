#pragma once
// The game's one door to the advertising network. So far only whether a rewarded video is
// ready; the network's own class derives from this one.

namespace Services {

class Advertisements {
public:
    virtual ~Advertisements() = default;

    virtual bool IsRewardedVideoLoaded() const { return isRewardedVideoLoaded_; }
    virtual void SetIsRewardedVideoLoaded(bool value) { isRewardedVideoLoaded_ = value; }

private:
    bool isRewardedVideoLoaded_ = false;
};

} // namespace Services
