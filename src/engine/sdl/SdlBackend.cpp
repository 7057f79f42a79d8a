#include "engine/sdl/SdlBackend.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "engine/sdl/DrawnFrame.h"
#include "engine/sdl/SdlBlur.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The mouse of the button events PushMouseButton puts into SDL's queue (the desktop's own
// mouse is 0, touches SDL_TOUCH_MOUSEID).
constexpr Uint32 PushedMouse = 0x7e57;

SDL_Color ToSdl(Color c) {
    auto b = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void OpenUrlWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("The link could not be opened: ") + SDL_GetError());
}

// The event that ends the window loop's wait when work is posted from another thread.
Uint32 wakeEvent = 0;
void PushWake() {
    if (wakeEvent == 0 || SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
}

// Directions of the procedural shapes' outline points, worked out once: 40 round a circle,
// and 7 for each of a rounded rectangle's four corners (every 15 degrees of its quarter).
struct ShapeTables {
    Vector2 circle[40];
    Vector2 corners[4][7];
    ShapeTables() {
        for (int i = 0; i < 40; ++i) {
            float a = i * 2 * Pi / 40;
            circle[i] = {std::cos(a), std::sin(a)};
        }
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= 6; ++i) {
                float a = (k * 90 + i * 15) * Deg2Rad;
                corners[k][i] = {std::cos(a), std::sin(a)};
            }
    }
};
const ShapeTables& Shapes() {
    static const ShapeTables t;
    return t;
}

} // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    int logicalW = 1080, logicalH = 1920;
    bool vsync = false;
    bool devicePointer = true;
    Uint64 lastFrameTicks = 0;
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    std::unordered_map<const Texture*, CachedTexture> textures;
    // A picture file as drawn: its texture and, with the software renderer, its pixels, from
    // which the copies scaled for the window are made.
    struct Picture {
        SDL_Texture* texture = nullptr; // nullptr: unreadable
        SDL_Surface* surface = nullptr;
        int w = 0, h = 0;
        bool opaque = false; // no pixel lets what is below show through
    };
    std::unordered_map<std::string, Picture> pictures;    // by file
    std::vector<std::string> readAhead;                   // pictures to read in the next waits, in order
    std::unordered_map<std::string, SDL_Texture*> labels; // by text
    SdlBlur blur; // what a camera's image effect does to the picture drawn so far
    Uint32 windowFormat = SDL_PIXELFORMAT_ARGB8888;

    // A part of a picture scaled (and mirrored) to the window pixels it covers, made for the
    // software renderer once the same part has been drawn at the same size in two frames in a
    // row, so that a still picture is scaled once and then copied pixel for pixel. A size
    // left unused for a while is given back.
    struct ScaledKey {
        const Picture* picture = nullptr;
        SDL_Rect source{};
        int w = 0, h = 0;
        int flip = SDL_FLIP_NONE;
        bool operator==(const ScaledKey& o) const {
            return picture == o.picture && source.x == o.source.x && source.y == o.source.y &&
                   source.w == o.source.w && source.h == o.source.h && w == o.w && h == o.h && flip == o.flip;
        }
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const {
            uint64_t h = reinterpret_cast<uintptr_t>(k.picture);
            for (int v : {k.source.x, k.source.y, k.source.w, k.source.h, k.w, k.h, k.flip})
                h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
            return static_cast<size_t>(h ^ (h >> 32));
        }
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0; // the drawn frame that last asked for it
    };
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled;
    // The turned picture being drawn, filled pixel by pixel on the software renderer, and the
    // texture that carries it to the window (both grow to the largest box asked for).
    std::vector<Uint32> turnedPixels;
    SDL_Texture* turnedTexture = nullptr;
    int turnedW = 0, turnedH = 0;
    static constexpr uint64_t ScaledKeptFrames = 300;
    uint64_t drawnFrames = 0;

    // The digest of the last presented frame, and the blurs of this one: where in the draw
    // list each blurred camera's part ends, with its pass and the digest of all below it.
    struct BlurPoint {
        size_t end = 0;
        BlurPass pass;
        uint64_t key = 0;
    };
    std::vector<BlurPoint> blurPoints;
    uint64_t presented = 0;
    bool redraw = true; // the next frame is drawn whatever it shows
    bool drawEveryFrame = false;
    DrawnFrame* record = nullptr; // the frame being recorded, if any
    int outputW = 0, outputH = 0;

    // What drawing a sprite needs beyond its registry entry, found once per entry.
    struct SpriteLook {
        const Picture* picture = nullptr; // nullptr: drawn from its style
        SDL_Texture* label = nullptr;
        int labelW = 0, labelH = 0;
    };
    std::unordered_map<const SpriteInfo*, SpriteLook> looks;
    uint32_t looksVersion = 0;

    // Room for one shape's or mesh's vertices, kept from frame to frame.
    std::vector<Vector2> points;
    std::vector<SDL_Vertex> vertices, tinted;
    std::vector<int> indices;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool software = false;        // SDL's software renderer draws the window
    float scaleX = 1, scaleY = 1; // logical to window pixels, this frame

    Vector2 ToScreen(const Camera* cam, Vector3 world) const {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(logicalH) - s.y};
    }

    void SetBlend(SDL_BlendMode mode) {
        if (blend != mode) {
            SDL_SetRenderDrawBlendMode(renderer, mode);
            blend = mode;
        }
    }
    // Opaque fills replace what is below; others blend.
    void SetFill(SDL_Color c) {
        SetBlend(c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    }
    // A rectangle of the colour SetFill set (recorded when the frame is).
    void Fill(const SDL_FRect& r, SDL_Color c) {
        if (record) {
            record->fills.push_back({r, c, blend});
            record->order.push_back({DrawnFrame::Kind::Fill, record->fills.size() - 1});
        }
        SDL_RenderFillRectF(renderer, &r);
    }

    const Picture* LoadPicture(const std::string& file) {
        auto it = pictures.find(file);
        if (it != pictures.end())
            return it->second.texture ? &it->second : nullptr;
        Picture picture;
        SDL_Surface* argb = nullptr;
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
        if (argb) {
            picture.texture = SDL_CreateTextureFromSurface(renderer, argb);
            picture.w = argb->w;
            picture.h = argb->h;
            picture.opaque = Opaque(*argb);
        }
        if (argb && picture.texture && software)
            picture.surface = argb;
        else if (argb)
            SDL_FreeSurface(argb);
        if (!picture.texture)
            Log::Warning("The picture " + file + " could not be loaded: " + IMG_GetError());
        Picture& kept = pictures.emplace(file, picture).first->second;
        return kept.texture ? &kept : nullptr;
    }

    static bool Opaque(const SDL_Surface& s) {
        for (int y = 0; y < s.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
            for (int x = 0; x < s.w; ++x)
                if ((row[x] >> 24) != 0xFF)
                    return false;
        }
        return true;
    }

    // The window pixel rectangle as the logical rectangle that the renderer turns back into
    // exactly those pixels (it cuts a rectangle's place and size to whole pixels apart).
    SDL_FRect ToLogical(const SDL_Rect& r) const {
        auto place = [](int v, float scale) {
            return (static_cast<float>(v) + (v < 0 ? -0.5f : 0.5f)) / scale;
        };
        return {place(r.x, scaleX), place(r.y, scaleY), (static_cast<float>(r.w) + 0.5f) / scaleX,
                (static_cast<float>(r.h) + 0.5f) / scaleY};
    }

    // The picture scaled to the key's size, mirrored as it asks; nullptr when SDL cannot.
    SDL_Texture* MakeScaled(const ScaledKey& k) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, k.w, k.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out)
            return nullptr;
        SDL_Rect source = k.source;
        SDL_SetSurfaceBlendMode(k.picture->surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(k.picture->surface, &source, out, nullptr);
        if (k.flip != SDL_FLIP_NONE) {
            auto* px = static_cast<Uint32*>(out->pixels);
            const int stride = out->pitch / 4;
            if (k.flip & SDL_FLIP_HORIZONTAL)
                for (int y = 0; y < out->h; ++y)
                    std::reverse(px + y * stride, px + y * stride + out->w);
            if (k.flip & SDL_FLIP_VERTICAL)
                for (int y = 0; y < out->h / 2; ++y)
                    std::swap_ranges(px + y * stride, px + y * stride + out->w,
                                     px + (out->h - 1 - y) * stride);
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, out);
        SDL_FreeSurface(out);
        return texture;
    }

    // Gives back the scaled parts no frame has asked for in a while.
    void ForgetUnusedScaled() {
        if (drawnFrames % 60 != 0)
            return;
        for (auto it = scaled.begin(); it != scaled.end();)
            if (drawnFrames - it->second.lastFrame > ScaledKeptFrames) {
                if (it->second.texture)
                    SDL_DestroyTexture(it->second.texture);
                it = scaled.erase(it);
            } else {
                ++it;
            }
    }

    // One rectangle copy: the picture's part `source` over the window pixels `target`,
    // mirrored by flip and tinted by the colour. The software renderer copies a part it has
    // already scaled to that size pixel for pixel.
    void Copy(const Picture& picture, SDL_Rect source, SDL_Rect target, SDL_Color color, int flip) {
        if (target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0)
            return;
        if (record) {
            record->copies.push_back(
                {picture.texture, source, ToLogical(target), color, static_cast<SDL_RendererFlip>(flip),
                 picture.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
            record->order.push_back({DrawnFrame::Kind::Copy, record->copies.size() - 1});
        }
        SDL_Texture* texture = picture.texture;
        SDL_Rect from = source;
        bool mirrored = flip != SDL_FLIP_NONE;
        if (software && picture.surface && (mirrored || source.w != target.w || source.h != target.h)) {
            ScaledKey key{&picture, source, target.w, target.h, flip};
            auto it = scaled.find(key);
            const bool known = it != scaled.end();
            if (!known)
                it = scaled.emplace(key, Scaled{}).first;
            Scaled& entry = it->second;
            // Made on the second frame in a row that asks for it (a mirrored part at once):
            // a part whose size changes every frame, as it grows or shrinks, is scaled by the
            // renderer instead of being made anew each time.
            if (!entry.texture && (mirrored || (known && entry.lastFrame + 1 >= drawnFrames)))
                entry.texture = MakeScaled(key);
            entry.lastFrame = drawnFrames;
            if (entry.texture) {
                texture = entry.texture;
                from = {0, 0, target.w, target.h};
                mirrored = false;
            }
        }
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_SetTextureBlendMode(texture,
                                picture.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_FRect to = ToLogical(target);
        if (mirrored)
            SDL_RenderCopyExF(renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else
            SDL_RenderCopyF(renderer, texture, &from, &to);
    }

    SDL_Texture* Label(const std::string& text) {
        auto it = labels.find(text);
        if (it != labels.end())
            return it->second;
        SDL_Texture* tex = nullptr;
        if (font && !text.empty())
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                tex = SDL_CreateTextureFromSurface(renderer, s);
                SDL_FreeSurface(s);
            }
        labels.emplace(text, tex);
        return tex;
    }

    const SpriteLook& Look(const SpriteInfo& info) {
        if (looksVersion != Sprites::Version()) {
            looks.clear(); // the registry's entries changed; pictures and labels stay loaded
            looksVersion = Sprites::Version();
        }
        auto it = looks.find(&info);
        if (it != looks.end())
            return it->second;
        SpriteLook look;
        if (!info.picture.empty())
            look.picture = LoadPicture(info.picture);
        if (!look.picture && !info.label.empty())
            if ((look.label = Label(info.label)))
                SDL_QueryTexture(look.label, nullptr, nullptr, &look.labelW, &look.labelH);
        return looks.emplace(&info, look).first->second;
    }

    SDL_Texture* Upload(const std::shared_ptr<Texture>& t) {
        if (!t)
            return nullptr;
        auto& c = textures[t.get()];
        if (c.texture && c.version == t->version())
            return c.texture;
        if (c.texture) {
            int w, h;
            SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
            if (w != t->width() || h != t->height()) {
                SDL_DestroyTexture(c.texture);
                c.texture = nullptr;
            }
        }
        if (!c.texture) {
            c.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                          t->width(), t->height());
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureScaleMode(c.texture, t->filterMode == FilterMode::Point ? SDL_ScaleModeNearest
                                                                              : SDL_ScaleModeLinear);
        SDL_UpdateTexture(c.texture, nullptr, t->pixels().data(), t->width() * 4);
        c.version = t->version();
        return c.texture;
    }

    // The points as a fan round their centre, in one colour.
    void DrawPolygon(const std::vector<Vector2>& pts, SDL_Color color) {
        if (pts.size() < 3)
            return;
        vertices.clear();
        indices.clear();
        Vector2 c{};
        for (auto& p : pts)
            c += p;
        c = c / static_cast<float>(pts.size());
        vertices.push_back({{c.x, c.y}, color, {0, 0}});
        for (auto& p : pts)
            vertices.push_back({{p.x, p.y}, color, {0, 0}});
        for (size_t i = 0; i < pts.size(); ++i) {
            indices.push_back(0);
            indices.push_back(static_cast<int>(i + 1));
            indices.push_back(static_cast<int>((i + 1) % pts.size() + 1));
        }
        SetBlend(color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Geometry(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                 static_cast<int>(indices.size()));
    }

    // The local rectangle x0..x1, y0..y1 in one colour: an opaque one where the object is not
    // turned or sheared with the renderer's rectangle fill, else as a fan. The fill covers
    // the pixels that the fan would: the software rasteriser cuts a fan's corners down to
    // whole pixels and fills up to them, while a rectangle fill cuts its width on its own,
    // so the rectangle is snapped to those pixels first. (Blending a rectangle fill also
    // rounds differently from blending triangles: see-through ones stay fans.)
    void DrawBox(const DrawItem& item, float x0, float y0, float x1, float y1, SDL_Color color) {
        auto corner = [&](float x, float y) {
            return ToScreen(item.camera, item.world.MultiplyPoint({x, y, 0}));
        };
        if (color.a == 255 && item.world.b == 0 && item.world.c == 0) {
            Vector2 a = corner(x0, y1), b = corner(x1, y0);
            float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
            float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
            SDL_FRect r{left, top, right - left, bottom - top};
            if (software) {
                int px0 = std::max(0, static_cast<int>(left * scaleX)),
                    px1 = static_cast<int>(right * scaleX);
                int py0 = std::max(0, static_cast<int>(top * scaleY)),
                    py1 = static_cast<int>(bottom * scaleY);
                if (px1 <= px0 || py1 <= py0)
                    return;
                r = {(static_cast<float>(px0) + 0.5f) / scaleX, (static_cast<float>(py0) + 0.5f) / scaleY,
                     (static_cast<float>(px1 - px0) + 0.5f) / scaleX,
                     (static_cast<float>(py1 - py0) + 0.5f) / scaleY};
            }
            SetFill(color);
            Fill(r, color);
            return;
        }
        points.clear();
        points.push_back(corner(x0, y1));
        points.push_back(corner(x1, y1));
        points.push_back(corner(x1, y0));
        points.push_back(corner(x0, y0));
        DrawPolygon(points, color);
    }

    // A picture over the local rectangle, stretched; or, with a border, in nine parts whose
    // corners keep their size (shrunk alike only where the rectangle is smaller than both).
    // An upright picture is drawn as rectangle copies whose edges are rounded to whole window
    // pixels once, so that the nine parts meet without seams; a turned one as a turned copy
    // where the renderer draws those itself, else (the software renderer, which would turn
    // the picture into a new surface for every copy, or a sheared object) as triangles.
    void DrawPicture(const DrawItem& item, const SpriteRenderer& sr, const SpriteInfo& info,
                     const Picture& img, float left, float bottom, float right, float top) {
        const Matrix2D& m = item.world;
        if (m.b != 0 || m.c != 0) {
            const bool turned = std::abs(m.a * m.c + m.b * m.d) <= 1e-4f * (std::abs(m.a) + std::abs(m.b)) *
                                                                       (std::abs(m.c) + std::abs(m.d)) &&
                                m.a * m.d - m.b * m.c > 0;
            if (software && turned && sr.drawMode != SpriteDrawMode::Sliced && img.surface && !record)
                DrawTurnedPixels(item, sr, img, left, bottom, right, top);
            else if (software || !turned || sr.drawMode == SpriteDrawMode::Sliced)
                DrawPictureAsTriangles(item, sr, info, img.texture, left, bottom, right, top);
            else
                DrawTurnedPicture(item, sr, img, left, bottom, right, top);
            return;
        }
        SDL_Color col = ToSdl(sr.color);
        Vector2 a = ToScreen(item.camera, m.MultiplyPoint({left, top, 0}));
        Vector2 b = ToScreen(item.camera, m.MultiplyPoint({right, bottom, 0}));
        // A negative scale mirrors the picture.
        bool flipX = sr.flipX, flipY = sr.flipY;
        if (b.x < a.x) {
            std::swap(a.x, b.x);
            flipX = !flipX;
        }
        if (b.y < a.y) {
            std::swap(a.y, b.y);
            flipY = !flipY;
        }
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        // The first window pixel whose centre lies at or past the edge, as the renderer
        // fills triangles.
        auto pixelX = [&](float x) {
            return static_cast<int>(std::ceil(x * scaleX - 0.5f));
        };
        auto pixelY = [&](float y) {
            return static_cast<int>(std::ceil(y * scaleY - 0.5f));
        };
        const SpriteBorder& border = info.border;
        if (sr.drawMode != SpriteDrawMode::Sliced || border.empty() || info.pixelWidth <= 0 ||
            info.pixelHeight <= 0) {
            if (sr.textureOffset.x != 0 || sr.textureOffset.y != 0) {
                DrawWrapped(img, sr.textureOffset, a, b, col, flip, pixelX, pixelY);
                return;
            }
            const int x0 = pixelX(a.x), y0 = pixelY(a.y);
            Copy(img, {0, 0, img.w, img.h}, {x0, y0, pixelX(b.x) - x0, pixelY(b.y) - y0}, col, flip);
            return;
        }
        // Logical pixels per picture pixel, from the sprite's own size and the object's scale.
        const Vector2 origin = ToScreen(item.camera, m.MultiplyPoint({0, 0, 0}));
        const float perX = std::abs(ToScreen(item.camera, m.MultiplyPoint({1, 0, 0})).x - origin.x) *
                           info.width / static_cast<float>(info.pixelWidth);
        const float perY = std::abs(ToScreen(item.camera, m.MultiplyPoint({0, 1, 0})).y - origin.y) *
                           info.height / static_cast<float>(info.pixelHeight);
        // The picture's columns and rows (from its top), in its pixels and as drawn.
        const int sx[4] = {0, static_cast<int>(std::lround(border.left)),
                           img.w - static_cast<int>(std::lround(border.right)), img.w};
        const int sy[4] = {0, static_cast<int>(std::lround(border.top)),
                           img.h - static_cast<int>(std::lround(border.bottom)), img.h};
        float bl = border.left * perX, br = border.right * perX, bt = border.top * perY,
              bb = border.bottom * perY;
        const float dw = b.x - a.x, dh = b.y - a.y;
        if (bl + br > dw && bl + br > 0) {
            const float k = dw / (bl + br);
            bl *= k;
            br *= k;
        }
        if (bb + bt > dh && bb + bt > 0) {
            const float k = dh / (bb + bt);
            bb *= k;
            bt *= k;
        }
        // Mirrored, the picture's last column is drawn first.
        const int xs[4] = {pixelX(a.x), pixelX(a.x + (flipX ? br : bl)), pixelX(b.x - (flipX ? bl : br)),
                           pixelX(b.x)};
        const int ys[4] = {pixelY(a.y), pixelY(a.y + (flipY ? bb : bt)), pixelY(b.y - (flipY ? bt : bb)),
                           pixelY(b.y)};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const int c = flipX ? 2 - column : column, r = flipY ? 2 - row : row;
                Copy(img, {sx[c], sy[r], sx[c + 1] - sx[c], sy[r + 1] - sy[r]},
                     {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, col, flip);
            }
    }

    // An upright picture shifted by a share of its size and wrapped round: up to four copies,
    // the picture's parts past the offset first.
    template <class PixelX, class PixelY>
    void DrawWrapped(const Picture& img, Vector2 offset, Vector2 a, Vector2 b, SDL_Color col, int flip,
                     PixelX pixelX, PixelY pixelY) {
        auto share = [](float v) {
            return v - std::floor(v);
        };
        // The texture moves by +offset: a pixel at share u of the rectangle shows the
        // picture's share u + offset (the picture's y runs downwards, the offset's upwards).
        const float u = share(offset.x), v = share(-offset.y);
        const int sx = std::clamp(static_cast<int>(std::lround(u * static_cast<float>(img.w))), 0, img.w);
        const int sy = std::clamp(static_cast<int>(std::lround(v * static_cast<float>(img.h))), 0, img.h);
        const float splitX = a.x + (b.x - a.x) * (1 - static_cast<float>(sx) / static_cast<float>(img.w));
        const float splitY = a.y + (b.y - a.y) * (1 - static_cast<float>(sy) / static_cast<float>(img.h));
        const int xs[3] = {pixelX(a.x), pixelX(splitX), pixelX(b.x)};
        const int ys[3] = {pixelY(a.y), pixelY(splitY), pixelY(b.y)};
        const int fromX[2][2] = {{sx, img.w - sx}, {0, sx}};
        const int fromY[2][2] = {{sy, img.h - sy}, {0, sy}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                Copy(img, {fromX[column][0], fromY[row][0], fromX[column][1], fromY[row][1]},
                     {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, col, flip);
    }

    // A picture turned and scaled (not sheared) by its object, as one turned copy.
    void DrawTurnedPicture(const DrawItem& item, const SpriteRenderer& sr, const Picture& img, float left,
                           float bottom, float right, float top) {
        Vector2 a = ToScreen(item.camera, item.world.MultiplyPoint({left, top, 0}));
        Vector2 b = ToScreen(item.camera, item.world.MultiplyPoint({right, top, 0}));
        Vector2 c = ToScreen(item.camera, item.world.MultiplyPoint({right, bottom, 0}));
        const float w = Vector2::Distance(a, b), h = Vector2::Distance(b, c);
        const Vector2 mid = (a + c) / 2.0f;
        const double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / Pi;
        const int flip = (sr.flipX ? SDL_FLIP_HORIZONTAL : 0) | (sr.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_Color col = ToSdl(sr.color);
        SDL_SetTextureColorMod(img.texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(img.texture, col.a);
        SDL_SetTextureBlendMode(img.texture,
                                img.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_FRect to{mid.x - w / 2, mid.y - h / 2, w, h};
        SDL_RenderCopyExF(renderer, img.texture, nullptr, &to, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }

    // A turned picture on the software renderer: each window pixel of its box whose centre
    // lies on the picture takes the picture's pixel there, the others stay clear, and the box
    // is copied over the window with the tint, as SDL fills the picture's two triangles (at a
    // small part of the cost of its general triangle fill).
    void DrawTurnedPixels(const DrawItem& item, const SpriteRenderer& sr, const Picture& img, float left,
                          float bottom, float right, float top) {
        auto corner = [&](float x, float y) {
            const Vector2 p = ToScreen(item.camera, item.world.MultiplyPoint({x, y, 0}));
            return Vector2{p.x * scaleX, p.y * scaleY};
        };
        // The picture's top left, and its top and left edges, in window pixels.
        const Vector2 o = corner(left, top), across = corner(right, top) - o, down = corner(left, bottom) - o;
        const float det = across.x * down.y - across.y * down.x;
        if (std::abs(det) < 1e-6f)
            return;
        float x0 = o.x, x1 = o.x, y0 = o.y, y1 = o.y;
        for (const Vector2 p : {o + across, o + down, o + across + down}) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        const int bx = std::max(0, static_cast<int>(std::floor(x0)));
        const int by = std::max(0, static_cast<int>(std::floor(y0)));
        const int w = std::min(outputW, static_cast<int>(std::ceil(x1))) - bx;
        const int h = std::min(outputH, static_cast<int>(std::ceil(y1))) - by;
        if (w <= 0 || h <= 0)
            return;
        if (!turnedTexture || w > turnedW || h > turnedH) {
            if (turnedTexture)
                SDL_DestroyTexture(turnedTexture);
            turnedW = std::max(w, turnedW);
            turnedH = std::max(h, turnedH);
            turnedTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                              turnedW, turnedH);
            if (!turnedTexture) {
                turnedW = turnedH = 0;
                return;
            }
            turnedPixels.assign(static_cast<size_t>(turnedW) * turnedH, 0);
        }
        // The picture's share (u across, v down) at a window point, and its steps per pixel.
        const float du_dx = down.y / det, du_dy = -down.x / det;
        const float dv_dx = -across.y / det, dv_dy = across.x / det;
        const SDL_Surface& pic = *img.surface;
        const auto* src = static_cast<const Uint8*>(pic.pixels);
        for (int y = 0; y < h; ++y) {
            const float px = static_cast<float>(bx) + 0.5f - o.x,
                        py = static_cast<float>(by + y) + 0.5f - o.y;
            float u = px * du_dx + py * du_dy, v = px * dv_dx + py * dv_dy;
            Uint32* row = &turnedPixels[static_cast<size_t>(y) * turnedW];
            for (int x = 0; x < w; ++x, u += du_dx, v += dv_dx) {
                if (u < 0 || u >= 1 || v < 0 || v >= 1) {
                    row[x] = 0;
                    continue;
                }
                int sx = std::min(pic.w - 1, static_cast<int>(u * static_cast<float>(pic.w)));
                int sy = std::min(pic.h - 1, static_cast<int>(v * static_cast<float>(pic.h)));
                if (sr.flipX)
                    sx = pic.w - 1 - sx;
                if (sr.flipY)
                    sy = pic.h - 1 - sy;
                row[x] = reinterpret_cast<const Uint32*>(src + static_cast<ptrdiff_t>(sy) * pic.pitch)[sx];
            }
        }
        const SDL_Rect part{0, 0, w, h};
        SDL_UpdateTexture(turnedTexture, &part, turnedPixels.data(), turnedW * 4);
        const SDL_Color col = ToSdl(sr.color);
        SDL_SetTextureColorMod(turnedTexture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(turnedTexture, col.a);
        SDL_SetTextureBlendMode(turnedTexture, SDL_BLENDMODE_BLEND);
        const SDL_FRect to = ToLogical({bx, by, w, h});
        SDL_RenderCopyF(renderer, turnedTexture, &part, &to);
    }

    // The same as triangles, for an object turned on the software renderer or sheared.
    void DrawPictureAsTriangles(const DrawItem& item, const SpriteRenderer& sr, const SpriteInfo& info,
                                SDL_Texture* img, float left, float bottom, float right, float top) {
        SDL_Color col = ToSdl(sr.color);
        auto corner = [&](float x, float y) {
            return ToScreen(item.camera, item.world.MultiplyPoint({x, y, 0}));
        };
        auto u = [&](float share) {
            return sr.flipX ? 1 - share : share;
        };
        auto v = [&](float share) {
            return sr.flipY ? 1 - share : share;
        };
        const SpriteBorder& b = info.border;
        if (sr.drawMode != SpriteDrawMode::Sliced || b.empty() || info.pixelWidth <= 0 ||
            info.pixelHeight <= 0) {
            Vector2 p[4] = {corner(left, top), corner(right, top), corner(right, bottom),
                            corner(left, bottom)};
            SDL_Vertex q[4] = {{{p[0].x, p[0].y}, col, {u(0), v(0)}},
                               {{p[1].x, p[1].y}, col, {u(1), v(0)}},
                               {{p[2].x, p[2].y}, col, {u(1), v(1)}},
                               {{p[3].x, p[3].y}, col, {u(0), v(1)}}};
            int idx[6] = {0, 1, 2, 0, 2, 3};
            SetTextureLook(img);
            Geometry(img, q, 4, idx, 6);
            return;
        }
        // World units per picture pixel, from the sprite's own size.
        float unitX = info.width / static_cast<float>(info.pixelWidth);
        float unitY = info.height / static_cast<float>(info.pixelHeight);
        float w = right - left, h = top - bottom;
        float bl = b.left * unitX, br = b.right * unitX, bb = b.bottom * unitY, bt = b.top * unitY;
        if (bl + br > w && bl + br > 0) {
            float k = w / (bl + br);
            bl *= k;
            br *= k;
        }
        if (bb + bt > h && bb + bt > 0) {
            float k = h / (bb + bt);
            bb *= k;
            bt *= k;
        }
        const float xs[4] = {left, left + bl, right - br, right};
        const float ys[4] = {top, top - bt, bottom + bb, bottom}; // rows from the picture's top
        const float us[4] = {0, b.left / info.pixelWidth, 1 - b.right / info.pixelWidth, 1};
        const float vs[4] = {0, b.top / info.pixelHeight, 1 - b.bottom / info.pixelHeight, 1};
        vertices.clear();
        indices.clear();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                Vector2 p = corner(xs[column], ys[row]);
                vertices.push_back({{p.x, p.y}, col, {u(us[column]), v(vs[row])}});
            }
        // Every part's upper triangle first, then every lower one: SDL's software renderer
        // draws two triangles in a row that make an upright rectangle as a rectangle of whole
        // pixels, rounding its place and its size apart, which leaves seams between the
        // parts; drawn as triangles the parts meet exactly.
        for (int half = 0; half < 2; ++half)
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column) {
                    int i = row * 4 + column;
                    if (half == 0)
                        indices.insert(indices.end(), {i, i + 1, i + 5});
                    else
                        indices.insert(indices.end(), {i, i + 5, i + 4});
                }
        SetTextureLook(img);
        Geometry(img, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                 static_cast<int>(indices.size()));
    }

    // Triangles drawn as they are (a copy of them kept when the frame is recorded).
    void Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* idx, int indexCount) {
        if (record) {
            DrawnFrame::Geometry g{texture,
                                   record->vertices.size(),
                                   static_cast<size_t>(count),
                                   record->indices.size(),
                                   static_cast<size_t>(indexCount),
                                   blend};
            record->vertices.insert(record->vertices.end(), v, v + count);
            record->indices.insert(record->indices.end(), idx, idx + indexCount);
            record->geometry.push_back(g);
            record->order.push_back({DrawnFrame::Kind::Geometry, record->geometry.size() - 1});
        }
        SDL_RenderGeometry(renderer, texture, v, count, idx, indexCount);
    }

    // Pictures drawn as triangles take their tint from the vertices: the texture's own mods
    // are reset (copies set theirs).
    static void SetTextureLook(SDL_Texture* texture) {
        if (!texture)
            return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }

    // The sprite's rectangle round its pivot, in its object's units.
    struct SpriteRect {
        float left, bottom, right, top;
    };
    static SpriteRect RectOf(const SpriteRenderer& sr, const SpriteInfo& info) {
        const bool sliced = sr.drawMode == SpriteDrawMode::Sliced;
        const float w = sliced ? sr.size.x : info.width;
        const float h = sliced ? sr.size.y : info.height;
        return {-w * info.pivot.x, -h * info.pivot.y, w * (1 - info.pivot.x), h * (1 - info.pivot.y)};
    }

    // A picture that would draw no pixel of the window: wholly transparent, of no size (a
    // window scaling up from nothing as it opens, every page of its pager on one point), or
    // wholly outside (a side menu slid away, a template far off). Its picture is not even read.
    bool DrawsNothing(const DrawItem& item, const SpriteRenderer& sr, const SpriteInfo& info) const {
        if (info.picture.empty())
            return false;
        if (ToSdl(sr.color).a == 0)
            return true;
        const SpriteRect r = RectOf(sr, info);
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        const float xs[2] = {r.left, r.right}, ys[2] = {r.bottom, r.top};
        for (int k = 0; k < 4; ++k) {
            const Vector2 p = ToScreen(item.camera, item.world.MultiplyPoint({xs[k & 1], ys[k >> 1], 0}));
            minX = k ? std::min(minX, p.x) : p.x;
            maxX = k ? std::max(maxX, p.x) : p.x;
            minY = k ? std::min(minY, p.y) : p.y;
            maxY = k ? std::max(maxY, p.y) : p.y;
        }
        if (!(maxX > minX) || !(maxY > minY))
            return true;
        // A logical pixel of margin for the edges' rounding.
        return maxX < -1 || maxY < -1 || minX > static_cast<float>(logicalW) + 1 ||
               minY > static_cast<float>(logicalH) + 1;
    }

    // An opaque upright picture, untinted in alpha, over every pixel of the window: nothing
    // drawn before it shows. Only a picture already read counts.
    bool CoversTheWindow(const DrawItem& item) const {
        const auto* sr = dynamic_cast<const SpriteRenderer*>(item.renderer);
        if (!sr || sr->drawMode == SpriteDrawMode::Sliced || item.world.b != 0 || item.world.c != 0 ||
            ToSdl(sr->color).a != 255)
            return false;
        const SpriteInfo& info = sr->Info();
        const auto it = looks.find(&info);
        if (looksVersion != Sprites::Version() || it == looks.end() || !it->second.picture ||
            !it->second.picture->opaque)
            return false;
        const SpriteRect r = RectOf(*sr, info);
        const Vector2 a = ToScreen(item.camera, item.world.MultiplyPoint({r.left, r.top, 0}));
        const Vector2 b = ToScreen(item.camera, item.world.MultiplyPoint({r.right, r.bottom, 0}));
        const float x0 = std::min(a.x, b.x) * scaleX, x1 = std::max(a.x, b.x) * scaleX;
        const float y0 = std::min(a.y, b.y) * scaleY, y1 = std::max(a.y, b.y) * scaleY;
        return x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(logicalW) * scaleX &&
               y1 >= static_cast<float>(logicalH) * scaleY;
    }

    // The left share of an upright picture, as one copy of its left part (a turned one is
    // drawn squeezed to the share instead).
    void DrawFilledPicture(const DrawItem& item, const SpriteRenderer& sr, const SpriteInfo& info,
                           const Picture& img, float fill, const SpriteRect& rect) {
        const float right = rect.left + (rect.right - rect.left) * fill;
        const Matrix2D& m = item.world;
        if (m.b != 0 || m.c != 0 || sr.drawMode == SpriteDrawMode::Sliced || sr.flipX) {
            DrawPicture(item, sr, info, img, rect.left, rect.bottom, right, rect.top);
            return;
        }
        Vector2 a = ToScreen(item.camera, m.MultiplyPoint({rect.left, rect.top, 0}));
        Vector2 b = ToScreen(item.camera, m.MultiplyPoint({right, rect.bottom, 0}));
        if (b.x < a.x || b.y < a.y) {
            DrawPicture(item, sr, info, img, rect.left, rect.bottom, right, rect.top);
            return;
        }
        const int x0 = static_cast<int>(std::ceil(a.x * scaleX - 0.5f));
        const int y0 = static_cast<int>(std::ceil(a.y * scaleY - 0.5f));
        const int x1 = static_cast<int>(std::ceil(b.x * scaleX - 0.5f));
        const int y1 = static_cast<int>(std::ceil(b.y * scaleY - 0.5f));
        const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(img.w) * fill)));
        Copy(img, {0, 0, width, img.h}, {x0, y0, x1 - x0, y1 - y0}, ToSdl(sr.color),
             sr.flipY ? SDL_FLIP_VERTICAL : 0);
    }

    void DrawSprite(const DrawItem& item, const SpriteRenderer& sr) {
        const SpriteInfo& info = sr.Info();
        if (DrawsNothing(item, sr, info))
            return;
        const SpriteLook& look = Look(info);
        const SpriteRect rect = RectOf(sr, info);
        float left = rect.left, right = rect.right, bottom = rect.bottom, top = rect.top;
        const float fill = std::clamp(sr.fillWidth, 0.0f, 1.0f);
        if (fill <= 0)
            return;
        if (fill < 1 && look.picture) {
            DrawFilledPicture(item, sr, info, *look.picture, fill, rect);
            return;
        }
        right = left + (right - left) * fill;
        float w = right - left, h = top - bottom;
        Vector2 mid{left + w / 2, bottom + h / 2};
        Color tint = sr.color;
        auto corner = [&](float x, float y) {
            return ToScreen(item.camera, item.world.MultiplyPoint({mid.x + x, mid.y + y, 0}));
        };
        if (look.picture) {
            DrawPicture(item, sr, info, *look.picture, left, bottom, right, top);
            return;
        }
        Color base = info.color * tint;
        SDL_Color baseColor = ToSdl(base);
        const ShapeTables& shapes = Shapes();
        if (info.shape == SpriteShape::Solid) {
            DrawBox(item, left, bottom, right, top, baseColor);
        } else if (info.shape == SpriteShape::Circle) {
            points.clear();
            for (const Vector2& d : shapes.circle)
                points.push_back(corner(d.x * w / 2, d.y * h / 2));
            DrawPolygon(points, baseColor);
        } else {
            float r = std::min(w, h) * info.cornerRadius;
            const float cx[4] = {w / 2 - r, -w / 2 + r, -w / 2 + r, w / 2 - r};
            const float cy[4] = {h / 2 - r, h / 2 - r, -h / 2 + r, -h / 2 + r};
            points.clear();
            for (int k = 0; k < 4; ++k)
                for (const Vector2& d : shapes.corners[k])
                    points.push_back(corner(cx[k] + d.x * r, cy[k] + d.y * r));
            DrawPolygon(points, baseColor);
        }
        if (info.shape == SpriteShape::Tile || info.shape == SpriteShape::Panel) {
            // A lighter top band gives panels and tiles some depth.
            Color light = Color::Lerp(base, Color{1, 1, 1, base.a}, 0.18f);
            DrawBox(item, mid.x + (-w / 2 + w * 0.08f), mid.y + (h / 2 - h * 0.16f),
                    mid.x + (w / 2 - w * 0.08f), mid.y + (h / 2 - h * 0.06f), ToSdl(light));
        }
        if (look.label) {
            float tw = static_cast<float>(look.labelW), th = static_cast<float>(look.labelH);
            Vector2 c = corner(0, 0), toRight = corner(w / 2, 0), toTop = corner(0, h / 2);
            float boxW = Vector2::Distance(c, toRight) * 1.6f, boxH = Vector2::Distance(c, toTop) * 1.2f;
            float scale = std::min(boxW / tw, boxH / th);
            SDL_FRect dst{c.x - tw * scale / 2, c.y - th * scale / 2, tw * scale, th * scale};
            SDL_SetTextureAlphaMod(look.label, ToSdl(tint).a);
            SDL_RenderCopyF(renderer, look.label, nullptr, &dst);
        }
    }

    void DrawMesh(const DrawItem& item, const MeshRenderer& mr) {
        const Mesh& m = *mr.mesh;
        if (m.vertices.empty())
            return;
        vertices.resize(m.vertices.size());
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            Vector2 p = ToScreen(item.camera, item.world.MultiplyPoint(m.vertices[i]));
            Color c = i < m.colors.size() ? m.colors[i] : Color::White();
            Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
            vertices[i] = {{p.x, p.y}, ToSdl(c), {uv.x, 1.0f - uv.y}};
        }
        SetBlend(SDL_BLENDMODE_BLEND);
        for (size_t s = 0; s < m.subMeshes.size(); ++s) {
            const auto& tris = m.subMeshes[s].triangles;
            if (tris.empty())
                continue;
            const Material* mat = s < mr.materials.size() ? mr.materials[s].get() : nullptr;
            const Picture* picture = mat && !mat->mainTexture && !mat->sprite.empty()
                                         ? Look(Sprites::Get(mat->sprite)).picture
                                         : nullptr;
            SDL_Texture* tex = !mat               ? nullptr
                               : mat->mainTexture ? Upload(mat->mainTexture)
                               : picture          ? picture->texture
                                                  : nullptr;
            if (picture)
                SetTextureLook(tex);
            const SDL_Vertex* use = vertices.data();
            if (mat && !(mat->color == Color::White())) {
                tinted = vertices;
                SDL_Color mc = ToSdl(mat->color);
                for (auto& v : tinted) {
                    v.color.r = static_cast<Uint8>(v.color.r * mc.r / 255);
                    v.color.g = static_cast<Uint8>(v.color.g * mc.g / 255);
                    v.color.b = static_cast<Uint8>(v.color.b * mc.b / 255);
                    v.color.a = static_cast<Uint8>(v.color.a * mc.a / 255);
                }
                use = tinted.data();
            }
            Geometry(tex, use, static_cast<int>(vertices.size()), tris.data(), static_cast<int>(tris.size()));
        }
    }

    // The window's background: the first camera's colour over the picture, black in the bars
    // beside it when the window's shape differs from the picture's.
    SDL_Color Background() const {
        const auto& cams = Camera::AllCameras();
        return ToSdl(cams.empty() ? Color{0.1f, 0.1f, 0.12f, 1} : cams.front()->backgroundColor);
    }

    // The window's size and its scale from logical pixels, as this frame draws them.
    void Measure() {
        SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        if (scaleX <= 0 || scaleY <= 0)
            scaleX = scaleY = 1;
    }

    void Clear() {
        SDL_Color b = Background();
        const int w = outputW, h = outputH;
        if (record)
            record->background = b;
        SetBlend(SDL_BLENDMODE_NONE);
        if (static_cast<int64_t>(w) * logicalH == static_cast<int64_t>(h) * logicalW) {
            SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, 255);
            SDL_RenderClear(renderer);
            return;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, 255);
        SDL_Rect full{0, 0, logicalW, logicalH};
        SDL_RenderFillRect(renderer, &full);
    }

    // A digest of what a frame draws: every item's camera, renderer, place and look, the
    // cameras' views and blurs, the window's size and the sprite registry. Two frames with
    // the same digest draw the same picture. Also notes where each blurred camera's part of
    // the list ends, with the digest of everything up to it (the key of its kept blur).
    struct Digest {
        uint64_t h = 0xcbf29ce484222325ull;
        void Add(uint64_t v) {
            h = (h ^ v) * 0x100000001b3ull;
            h ^= h >> 31;
        }
        void Add(float v) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            Add(static_cast<uint64_t>(bits));
        }
        void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
        void Add(Color c) {
            Add(c.r);
            Add(c.g);
            Add(c.b);
            Add(c.a);
        }
        void Bytes(const void* data, size_t size) {
            const auto* p = static_cast<const unsigned char*>(data);
            Add(static_cast<uint64_t>(size));
            size_t i = 0;
            for (; i + 8 <= size; i += 8) {
                uint64_t v;
                std::memcpy(&v, p + i, 8);
                Add(v);
            }
            uint64_t rest = 0;
            std::memcpy(&rest, p + i, size - i);
            Add(rest);
        }
        template <class T> void Vector(const std::vector<T>& v) { Bytes(v.data(), v.size() * sizeof(T)); }
    };

    void AddCamera(Digest& digest, const Camera& camera) const {
        digest.Add(&camera);
        const Vector3 at = camera.transform()->position();
        digest.Add(at.x);
        digest.Add(at.y);
        digest.Add(camera.orthographicSize);
        digest.Add(camera.aspect());
        digest.Add(camera.viewport.x);
        digest.Add(camera.viewport.y);
        digest.Add(camera.viewport.width);
        digest.Add(camera.viewport.height);
    }

    void AddItem(Digest& digest, const DrawItem& item) {
        digest.Add(item.renderer);
        const Matrix2D& m = item.world;
        for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            digest.Add(v);
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
            digest.Add(&sr->Info());
            digest.Add(sr->color);
            digest.Add(static_cast<uint64_t>(sr->drawMode) | (sr->flipX ? 4u : 0u) | (sr->flipY ? 8u : 0u));
            digest.Add(sr->size.x);
            digest.Add(sr->size.y);
            digest.Add(sr->fillWidth);
            digest.Add(sr->textureOffset.x);
            digest.Add(sr->textureOffset.y);
        } else if (auto* mr = dynamic_cast<const MeshRenderer*>(item.renderer)) {
            const Mesh& mesh = *mr->mesh;
            digest.Vector(mesh.vertices);
            digest.Vector(mesh.uv);
            digest.Vector(mesh.colors);
            for (const SubMesh& sub : mesh.subMeshes)
                digest.Vector(sub.triangles);
            for (const auto& mat : mr->materials) {
                digest.Add(mat.get());
                if (!mat)
                    continue;
                digest.Add(mat->color);
                digest.Add(mat->mainTexture.get());
                digest.Add(mat->mainTexture ? mat->mainTexture->version() : 0);
                digest.Add(static_cast<uint64_t>(std::hash<std::string>{}(mat->sprite)));
            }
        }
    }

    uint64_t DigestOf(const std::vector<DrawItem>& items) {
        Digest digest;
        digest.Add(static_cast<uint64_t>(outputW) << 32 | static_cast<uint32_t>(outputH));
        digest.Add(scaleX);
        digest.Add(scaleY);
        digest.Add(static_cast<uint64_t>(Sprites::Version()));
        const SDL_Color bg = Background();
        digest.Add(static_cast<uint64_t>(bg.r) << 24 | bg.g << 16 | bg.b << 8 | bg.a);
        blurPoints.clear();
        const Camera* camera = nullptr;
        auto endCamera = [&](size_t end) {
            if (!camera)
                return;
            if (const ImageEffect* effect = ImageEffect::Of(*camera)) {
                const BlurPass pass = effect->PassFor(outputW, outputH);
                if (pass.active) {
                    digest.Add(static_cast<uint64_t>(pass.width) << 40 |
                               static_cast<uint64_t>(pass.height) << 16 | static_cast<uint64_t>(pass.rounds));
                    digest.Add(pass.tint);
                    blurPoints.push_back({end, pass, digest.h});
                }
            }
        };
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            if (item.camera != camera) {
                endCamera(i);
                camera = item.camera;
                AddCamera(digest, *camera);
            }
            AddItem(digest, item);
        }
        endCamera(items.size());
        return digest.h;
    }

    // Draws the list: from the last blur whose picture is kept (drawn as one copy), or from a
    // cleared window; each blurred camera's part is blurred where it ends.
    void DrawList(const std::vector<DrawItem>& items) {
        ++drawnFrames;
        size_t start = 0, next = 0;
        for (size_t i = blurPoints.size(); i-- > 0;)
            if (!record && blur.Holds(blurPoints[i].key)) {
                start = blurPoints[i].end;
                next = i + 1;
                break;
            }
        // What lies under the last picture that covers the whole window is not drawn (the
        // loading screen over the game scene being built), nor are the blurs of it.
        size_t cover = items.size();
        while (cover-- > start)
            if (CoversTheWindow(items[cover]))
                break;
        if (cover + 1 > start && cover < items.size()) {
            start = cover;
            next = 0;
            while (next < blurPoints.size() && blurPoints[next].end <= cover)
                ++next;
            blur.Forget();
            Clear();
        } else if (start > 0) {
            blur.DrawKept(renderer, logicalW, logicalH);
        } else {
            blur.Forget();
            Clear();
        }
        for (size_t i = start; i <= items.size(); ++i) {
            while (next < blurPoints.size() && blurPoints[next].end == i) {
                blur.Apply(renderer, blurPoints[next].pass, blurPoints[next].key, logicalW, logicalH,
                           windowFormat);
                if (record)
                    ++record->blurs;
                ++next;
            }
            if (i < items.size())
                Draw(items[i]);
        }
        ForgetUnusedScaled();
    }

    void Draw(const DrawItem& item) {
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(item.renderer))
            DrawSprite(item, *sr);
        else if (auto* mr = dynamic_cast<const MeshRenderer*>(item.renderer))
            DrawMesh(item, *mr);
    }
};

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}
SdlBackend::~SdlBackend() { Shutdown(); }

bool SdlBackend::DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) != "x11" && std::string(driver) != "wayland")
        return std::string(driver) != "dummy" && std::string(driver) != "offscreen";
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool SdlBackend::Init(const EngineConfig& config) {
    auto& d = *impl_;
    d.logicalW = config.width;
    d.logicalH = config.height;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (config.softwareRenderer || std::getenv("BRICKMOOR_SOFTWARE_RENDERER")) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The software renderer draws into the window's own pixels: present them as they
        // are, not through a GL texture (which costs time and memory on X11).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    d.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                config.windowWidth, config.windowHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d.window) {
        Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_RENDERER_PRESENTVSYNC;
    d.renderer = SDL_CreateRenderer(d.window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!d.renderer)
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    if (!d.renderer) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    d.windowFormat = SDL_GetWindowPixelFormat(d.window);
    if (d.windowFormat == SDL_PIXELFORMAT_UNKNOWN)
        d.windowFormat = SDL_PIXELFORMAT_ARGB8888;
    if (wakeEvent == 0)
        wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent == static_cast<Uint32>(-1))
        wakeEvent = 0;
    Engine::SetWaker(&PushWake);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(d.renderer, &info) == 0) {
        d.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        d.software = std::string(info.name) == "software";
        Log::Info(std::string("Renderer: ") + info.name);
    }
    SDL_RenderSetLogicalSize(d.renderer, d.logicalW, d.logicalH);
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    d.blend = SDL_BLENDMODE_BLEND;
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() == 0)
        d.font = TTF_OpenFont(FontPath, 64);
    if (!d.font)
        Log::Warning("Icon font missing; procedural icons are drawn without labels");
    Platform::SetUrlOpener(&OpenUrlWithSdl);
    d.lastFrameTicks = SDL_GetPerformanceCounter();
    return true;
}

bool SdlBackend::PushKeyPress(const char* keyName) {
    const SDL_Keycode key = SDL_GetKeyFromName(keyName);
    if (key == SDLK_UNKNOWN)
        return false;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        if (SDL_PushEvent(&e) != 1)
            return false;
    }
    return true;
}

bool SdlBackend::PushMouseButton(bool down, Vector2 at) {
    auto& d = *impl_;
    if (!d.renderer)
        return false;
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(d.renderer, at.x, static_cast<float>(d.logicalH) - at.y, &x, &y);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(d.window);
    e.button.which = PushedMouse;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return SDL_PushEvent(&e) == 1;
}

void SdlBackend::SetDevicePointer(bool read) { impl_->devicePointer = read; }

void SdlBackend::PollEvents() {
    auto& d = *impl_;
    SDL_Event e;
    auto logical = [&](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(d.logicalH - y)};
    };
    // Whether a pointer event is taken: every one, or only those PushMouseButton made.
    auto taken = [&](Uint32 mouse) {
        return d.devicePointer || mouse == PushedMouse;
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Platform::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || !taken(e.button.which))
                break;
            Input::InjectMouseButton(e.button.button == SDL_BUTTON_LEFT    ? 0
                                     : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                           : 2,
                                     e.type == SDL_MOUSEBUTTONDOWN, logical(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && taken(e.motion.which))
                Input::InjectMouseMove(logical(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (taken(e.wheel.which))
                Input::InjectScroll(e.wheel.preciseY * 0.1f);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!d.devicePointer)
                break;
            Vector2 p{e.tfinger.x * d.logicalW, (1.0f - e.tfinger.y) * d.logicalH};
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger ids start above the mouse's 0.
            Input::InjectTouch(1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF), phase, p,
                               e.tfinger.pressure);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat)
                break;
            KeyCode k = KeyCode::None;
            switch (e.key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                k = KeyCode::Escape;
                break;
            case SDLK_RETURN:
                k = KeyCode::Return;
                break;
            case SDLK_SPACE:
                k = KeyCode::Space;
                break;
            case SDLK_BACKSPACE:
                k = KeyCode::Backspace;
                break;
            case SDLK_F1:
                k = KeyCode::F1;
                break;
            case SDLK_F2:
                k = KeyCode::F2;
                break;
            case SDLK_F12:
                k = KeyCode::F12;
                break;
            default:
                break;
            }
            if (k != KeyCode::None)
                Input::InjectKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            Engine::SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Engine::SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Engine::SetPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                Engine::SetPaused(false);
            // The window's pixels may be gone or of another size: the next frame draws them.
            if (e.window.event != SDL_WINDOWEVENT_MOVED && e.window.event != SDL_WINDOWEVENT_ENTER &&
                e.window.event != SDL_WINDOWEVENT_LEAVE && e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
                e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) {
                d.redraw = true;
                d.blur.Forget();
            }
            break;
        default:
            break;
        }
    }
}

bool SdlBackend::Render() {
    auto& d = *impl_;
    const std::vector<DrawItem>& items = BuildDrawList();
    d.Measure();
    const uint64_t digest = d.DigestOf(items);
    if (!d.redraw && !d.drawEveryFrame && !d.record && digest == d.presented)
        return false;
    if (d.record) {
        d.record->renderer = d.renderer;
        d.record->logicalW = d.logicalW;
        d.record->logicalH = d.logicalH;
    }
    d.DrawList(items);
    SDL_RenderPresent(d.renderer);
    d.presented = digest;
    d.redraw = false;
    d.record = nullptr;
    return true;
}

void SdlBackend::SetDrawEveryFrame(bool every) { impl_->drawEveryFrame = every; }

void SdlBackend::RecordNextFrame(DrawnFrame* frame) {
    if (frame)
        *frame = DrawnFrame{};
    impl_->record = frame;
}

void SdlBackend::WaitForEvents(double seconds) {
    auto& d = *impl_;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto left = [&] {
        return seconds - static_cast<double>(SDL_GetPerformanceCounter() - d.lastFrameTicks) / frequency;
    };
    // Pictures asked for ahead are read first, while the wait lasts and no event is waiting.
    while (d.renderer && !d.readAhead.empty() && left() > 0 &&
           !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        d.LoadPicture(d.readAhead.front());
        d.readAhead.erase(d.readAhead.begin());
    }
    if (const double rest = left(); rest > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(rest * 1000)));
    d.lastFrameTicks = SDL_GetPerformanceCounter();
}

void SdlBackend::ReadAhead(const std::string& pictureFile) {
    auto& d = *impl_;
    if (!pictureFile.empty() && !d.pictures.contains(pictureFile) &&
        std::find(d.readAhead.begin(), d.readAhead.end(), pictureFile) == d.readAhead.end())
        d.readAhead.push_back(pictureFile);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    auto& d = *impl_;
    if (!d.renderer)
        return false;
    // Draw the current frame again so the picture does not depend on what was presented.
    d.redraw = true;
    Render();
    int w, h;
    if (SDL_GetRendererOutputSize(d.renderer, &w, &h) != 0)
        return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s)
        return false;
    bool ok = SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok)
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool SdlBackend::RenderCamera(const Camera& camera, int x, int y, int width, int height,
                              std::vector<uint8_t>& rgba) {
    auto& d = *impl_;
    if (!d.renderer || width <= 0 || height <= 0)
        return false;
    SDL_Texture* target = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                            d.logicalW, d.logicalH);
    if (!target) {
        Log::Error(std::string("No picture to draw a camera into: ") + SDL_GetError());
        return false;
    }
    SDL_Texture* shown = SDL_GetRenderTarget(d.renderer);
    if (SDL_SetRenderTarget(d.renderer, target) != 0) {
        Log::Error(std::string("A camera cannot be drawn into a picture: ") + SDL_GetError());
        SDL_DestroyTexture(target);
        return false;
    }
    // The picture is drawn at its own size: a logical pixel is a pixel.
    const float scaleX = d.scaleX, scaleY = d.scaleY;
    d.scaleX = d.scaleY = 1;
    SDL_Color bg = ToSdl(camera.backgroundColor);
    d.SetBlend(SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(d.renderer);
    for (const DrawItem& item : BuildDrawList())
        if (item.camera == &camera)
            d.Draw(item);
    // The rectangle counts rows from the bottom; the picture from the top. What lies beyond
    // the picture stays transparent.
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    const int top = d.logicalH - (y + height);
    SDL_Rect want{x, top, width, height}, all{0, 0, d.logicalW, d.logicalH}, read;
    bool ok = true;
    if (SDL_IntersectRect(&want, &all, &read)) {
        std::vector<uint8_t> part(static_cast<size_t>(read.w) * read.h * 4);
        ok = SDL_RenderReadPixels(d.renderer, &read, SDL_PIXELFORMAT_ABGR8888, part.data(), read.w * 4) == 0;
        for (int row = 0; ok && row < read.h; ++row)
            std::copy_n(&part[static_cast<size_t>(row) * read.w * 4], static_cast<size_t>(read.w) * 4,
                        &rgba[(static_cast<size_t>(read.y - top + row) * width + (read.x - x)) * 4]);
    }
    if (!ok)
        Log::Error(std::string("The drawn camera could not be read back: ") + SDL_GetError());
    SDL_SetRenderTarget(d.renderer, shown);
    d.scaleX = scaleX;
    d.scaleY = scaleY;
    SDL_DestroyTexture(target);
    // What the window holds is drawn again from nothing.
    d.redraw = true;
    d.blur.Forget();
    return ok;
}

void SdlBackend::Shutdown() {
    auto& d = *impl_;
    for (auto& [k, t] : d.textures)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    d.textures.clear();
    d.looks.clear();
    for (auto& [k, s] : d.scaled)
        if (s.texture)
            SDL_DestroyTexture(s.texture);
    d.scaled.clear();
    if (d.turnedTexture)
        SDL_DestroyTexture(d.turnedTexture);
    d.turnedTexture = nullptr;
    d.turnedW = d.turnedH = 0;
    for (auto& [k, p] : d.pictures) {
        if (p.texture)
            SDL_DestroyTexture(p.texture);
        if (p.surface)
            SDL_FreeSurface(p.surface);
    }
    d.pictures.clear();
    d.readAhead.clear();
    for (auto& [k, t] : d.labels)
        if (t)
            SDL_DestroyTexture(t);
    d.labels.clear();
    d.blur.Release();
    if (d.font) {
        TTF_CloseFont(d.font);
        d.font = nullptr;
    }
    if (d.renderer) {
        SDL_DestroyRenderer(d.renderer);
        d.renderer = nullptr;
    }
    if (d.window) {
        Engine::SetWaker(nullptr);
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        Platform::SetUrlOpener(nullptr);
        TTF_Quit();
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
}

double SdlBackend::NowSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::Pace(int targetFps) {
    auto& d = *impl_;
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed =
        static_cast<double>(now - d.lastFrameTicks) / static_cast<double>(SDL_GetPerformanceFrequency());
    double frame = 1.0 / std::max(1, targetFps);
    if (elapsed < frame)
        SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000));
    d.lastFrameTicks = SDL_GetPerformanceCounter();
}

} // namespace engine
