#pragma once
// The sound bank's test fixture: a running tick and dispatcher, the audio recorder, and
// readers of the music started and the clips' names.

#include "engine/Audio.h"
#include "foundation/GameSoundManager.h"
#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "support/EngineFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace sound_testing {

class GameSoundFixture : public testing_support::EngineFixture {
protected:
    using GameSoundManager = Marvolt::Brickmoor::GameSoundManager;

    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
    }
    static engine::NullAudioBackend& Recorder() { return *engine::Audio::recorder(); }
    // The music started so far: clip name and looping, in order.
    static std::vector<std::pair<std::string, bool>> MusicStarts() {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& r : Recorder().records())
            if (r.kind == engine::NullAudioBackend::Kind::Music)
                out.emplace_back(r.clip, r.loop);
        return out;
    }
    static std::vector<std::string> Names(const GameSoundManager::Clips& clips) {
        std::vector<std::string> out;
        for (const auto& c : clips)
            out.push_back(c ? c->name : "<none>");
        return out;
    }
};

} // namespace sound_testing
