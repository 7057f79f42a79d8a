// Compares the window tests' pictures of two runs, picture by picture (the PNG files of the
// same name in two folders), so that a change to the window's drawing can show that what
// the tests see stays the same:
//
//   brickmoor_compare_pictures BEFORE_DIR AFTER_DIR [--tolerance N] [--shift S] [--allow P]
//                              [--unstable AGAIN_DIR] [--unstable-after AGAIN_DIR]
//                              [--marks MARKS_DIR]
//
// A pixel matches when each of its channels lies within N (default 0) of the same pixel of
// the other picture, or, with --shift S (default 0), of a pixel at most S pixels away in
// either picture (an edge rounded to the other whole pixel). A picture passes when at most
// P per mille (default 0) of its pixels do not match. Some pictures differ from run to run
// (a board dealt from the clock, a countdown): with --unstable, the pixels in which BEFORE_DIR
// and a second run before the change (AGAIN_DIR) differ are left out, and with --unstable-after
// those in which AFTER_DIR and a second run after it differ (a picture that varies with the
// frame's timing may look stable in two runs of one build). Prints one line per picture (exact
// pixels, pixels matched only by a shift, pixels that do not match and the largest channel
// difference among them), with --marks writes each differing picture, dimmed, with its
// differing pixels in red into MARKS_DIR, and exits 1 when a picture differs or is missing.

#include "support/Picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::Picture;

const uint8_t* At(const Picture& p, int x, int y) {
    return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
}

int Difference(const uint8_t* a, const uint8_t* b) {
    int most = 0;
    for (int c = 0; c < 4; ++c)
        most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    return most;
}

// Whether the pixel of `a` at (x, y) matches a pixel of `b` within `shift` pixels.
bool MatchesNear(const Picture& a, const Picture& b, int x, int y, int shift, int tolerance) {
    for (int dy = -shift; dy <= shift; ++dy)
        for (int dx = -shift; dx <= shift; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < b.width && ny < b.height &&
                Difference(At(a, x, y), At(b, nx, ny)) <= tolerance)
                return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s BEFORE_DIR AFTER_DIR [--tolerance N] [--shift S] [--allow P] [--unstable DIR]"
                     " [--unstable-after DIR]\n",
                     argv[0]);
        return 2;
    }
    int tolerance = 0, shift = 0;
    double allowPerMille = 0;
    std::string again, againAfter, marks;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tolerance")
            tolerance = std::atoi(argv[i + 1]);
        else if (option == "--shift")
            shift = std::atoi(argv[i + 1]);
        else if (option == "--allow")
            allowPerMille = std::atof(argv[i + 1]);
        else if (option == "--unstable")
            again = argv[i + 1];
        else if (option == "--unstable-after")
            againAfter = argv[i + 1];
        else if (option == "--marks")
            marks = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(argv[1]))
        if (entry.path().extension() == ".png")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    int failed = 0;
    for (const std::string& name : names) {
        Picture a, b;
        if (!a.Read((fs::path(argv[1]) / name).string()) || !b.Read((fs::path(argv[2]) / name).string())) {
            std::printf("MISSING %s\n", name.c_str());
            ++failed;
            continue;
        }
        if (a.width != b.width || a.height != b.height) {
            std::printf("SIZE    %s %dx%d against %dx%d\n", name.c_str(), a.width, a.height, b.width,
                        b.height);
            ++failed;
            continue;
        }
        Picture c, d;
        const bool unstable = !again.empty() && c.Read((fs::path(again) / name).string()) &&
                              c.width == a.width && c.height == a.height;
        const bool unstableAfter = !againAfter.empty() && d.Read((fs::path(againAfter) / name).string()) &&
                                   d.width == b.width && d.height == b.height;
        Picture marked = b;
        long exact = 0, shifted = 0, different = 0, left = 0;
        int largest = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                if ((unstable && Difference(At(a, x, y), At(c, x, y)) > tolerance) ||
                    (unstableAfter && Difference(At(b, x, y), At(d, x, y)) > tolerance)) {
                    ++left;
                    continue;
                }
                const int d = Difference(At(a, x, y), At(b, x, y));
                if (d <= tolerance)
                    ++exact;
                else if (shift > 0 && MatchesNear(a, b, x, y, shift, tolerance) &&
                         MatchesNear(b, a, x, y, shift, tolerance))
                    ++shifted;
                else {
                    ++different;
                    largest = std::max(largest, d);
                    marked.Set(x, y, {255, 0, 0});
                    continue;
                }
                const uint8_t* p = At(b, x, y);
                marked.Set(x, y,
                           {static_cast<uint8_t>(p[0] / 3), static_cast<uint8_t>(p[1] / 3),
                            static_cast<uint8_t>(p[2] / 3)});
            }
        const double total = static_cast<double>(a.width) * a.height - static_cast<double>(left);
        const bool ok = different <= allowPerMille / 1000 * total;
        failed += !ok;
        if (!ok && !marks.empty())
            marked.Write((fs::path(marks) / name).string());
        std::printf(
            "%s %-44s exact %ld, shifted %ld, different %ld (%.3f per mille, largest %d), unstable %ld\n",
            ok ? "ok     " : "DIFFERS", name.c_str(), exact, shifted, different,
            total > 0 ? 1000 * different / total : 0.0, largest, left);
    }
    std::printf("%zu pictures, %d differ\n", names.size(), failed);
    return failed ? 1 : 0;
}
