/*
 * Reads just the headers of a WAV file to learn its format and length, walking the chunks up to
 * the data chunk and leaving the samples unread.
 */
#include "engine/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
uint32_t U32(const unsigned char* p) {
    // The top byte is widened first, since shifting 128 or more by 24 would overflow an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
} // namespace

std::optional<AudioClip> AudioClip::ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    AudioClip clip;
    clip.path = path;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    while (in) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8))
            break;
        uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                return std::nullopt;
            clip.channels = U16(fmt + 2);
            clip.frequency = static_cast<int>(U32(fmt + 4));
            byteRate = U32(fmt + 8);
            haveFormat = true;
            // Skips the rest of a longer format chunk. Chunks are padded to an even size, so 17
            // bytes leave 17 - 16 + 1 = 2 to skip.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || byteRate == 0)
                return std::nullopt;
            // 176400 bytes at 88200 bytes per second give 2 seconds. Without a format chunk before
            // it there is no rate to divide by.
            clip.length = static_cast<float>(static_cast<double>(size) / byteRate);
            return clip;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace engine
