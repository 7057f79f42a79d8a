#pragma once
// A sound clip: a file under assets/Sounds/ found by name, with what the game needs to know
// of it (its length); the samples are read by the audio back end that plays it.

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    std::string path; // the file on disk
    float length = 0; // seconds
    int frequency = 0;
    int channels = 0;

    // Length and format of a WAV file; nothing when the file is not a readable WAV.
    static std::optional<AudioClip> ReadWav(const std::string& path);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
