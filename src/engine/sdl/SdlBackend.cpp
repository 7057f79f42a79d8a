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

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace engine {

namespace {
const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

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
} // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    int logicalW = 1080, logicalH = 1920;
    bool vsync = false;
    Uint64 lastFrameTicks = 0;
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    std::map<const Texture*, CachedTexture> textures;
    std::map<std::string, SDL_Texture*> spriteImages; // nullptr: no picture, draw procedurally
    std::map<std::string, SDL_Texture*> labels;

    Vector2 ToScreen(const Camera* cam, Vector3 world) const {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(logicalH) - s.y};
    }

    SDL_Texture* SpriteImage(const std::string& name) {
        auto it = spriteImages.find(name);
        if (it != spriteImages.end())
            return it->second;
        SDL_Texture* tex = nullptr;
        if (auto file = Resources::FindFile("Sprites/" + name + ".png"))
            tex = IMG_LoadTexture(renderer, file->c_str());
        spriteImages[name] = tex;
        return tex;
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
        labels[text] = tex;
        return tex;
    }

    void DrawPolygon(const std::vector<Vector2>& pts, SDL_Color color) {
        if (pts.size() < 3)
            return;
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        Vector2 c{};
        for (auto& p : pts)
            c += p;
        c = c / static_cast<float>(pts.size());
        v.push_back({{c.x, c.y}, color, {0, 0}});
        for (auto& p : pts)
            v.push_back({{p.x, p.y}, color, {0, 0}});
        for (size_t i = 0; i < pts.size(); ++i) {
            idx.push_back(0);
            idx.push_back(static_cast<int>(i + 1));
            idx.push_back(static_cast<int>((i + 1) % pts.size() + 1));
        }
        SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    }

    void DrawSprite(const DrawItem& item, SpriteRenderer& sr) {
        SpriteInfo info = Sprites::Get(sr.sprite);
        float w = sr.drawMode == SpriteDrawMode::Sliced ? sr.size.x : info.width;
        float h = sr.drawMode == SpriteDrawMode::Sliced ? sr.size.y : info.height;
        Color tint = sr.color;
        auto corner = [&](float x, float y) {
            return ToScreen(item.camera, item.world.MultiplyPoint({x, y, 0}));
        };
        if (SDL_Texture* img = sr.sprite.empty() ? nullptr : SpriteImage(sr.sprite)) {
            SDL_Color col = ToSdl(tint);
            float u0 = sr.flipX ? 1.f : 0.f, u1 = 1 - u0, v0 = sr.flipY ? 1.f : 0.f, v1 = 1 - v0;
            Vector2 p[4] = {corner(-w / 2, h / 2), corner(w / 2, h / 2), corner(w / 2, -h / 2),
                            corner(-w / 2, -h / 2)};
            SDL_Vertex v[4] = {{{p[0].x, p[0].y}, col, {u0, v0}},
                               {{p[1].x, p[1].y}, col, {u1, v0}},
                               {{p[2].x, p[2].y}, col, {u1, v1}},
                               {{p[3].x, p[3].y}, col, {u0, v1}}};
            int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer, img, v, 4, idx, 6);
            return;
        }
        Color base = info.color * tint;
        std::vector<Vector2> pts;
        if (info.shape == SpriteShape::Circle) {
            for (int i = 0; i < 40; ++i) {
                float a = i * 2 * Pi / 40;
                pts.push_back(corner(std::cos(a) * w / 2, std::sin(a) * h / 2));
            }
        } else {
            float r = info.shape == SpriteShape::Solid ? 0.0f : std::min(w, h) * info.cornerRadius;
            const float cx[4] = {w / 2 - r, -w / 2 + r, -w / 2 + r, w / 2 - r};
            const float cy[4] = {h / 2 - r, h / 2 - r, -h / 2 + r, -h / 2 + r};
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 6; ++i) {
                    float a = (k * 90 + i * 15) * Deg2Rad;
                    pts.push_back(corner(cx[k] + std::cos(a) * r, cy[k] + std::sin(a) * r));
                }
        }
        DrawPolygon(pts, ToSdl(base));
        if (info.shape == SpriteShape::Tile || info.shape == SpriteShape::Panel) {
            // A lighter top band gives panels and tiles some depth.
            Color light = Color::Lerp(base, Color{1, 1, 1, base.a}, 0.18f);
            std::vector<Vector2> band = {
                corner(-w / 2 + w * 0.08f, h / 2 - h * 0.06f), corner(w / 2 - w * 0.08f, h / 2 - h * 0.06f),
                corner(w / 2 - w * 0.08f, h / 2 - h * 0.16f), corner(-w / 2 + w * 0.08f, h / 2 - h * 0.16f)};
            DrawPolygon(band, ToSdl(light));
        }
        if (!info.label.empty())
            if (SDL_Texture* text = Label(info.label)) {
                int tw, th;
                SDL_QueryTexture(text, nullptr, nullptr, &tw, &th);
                Vector2 c = corner(0, 0), right = corner(w / 2, 0), top = corner(0, h / 2);
                float boxW = Vector2::Distance(c, right) * 1.6f, boxH = Vector2::Distance(c, top) * 1.2f;
                float scale = std::min(boxW / tw, boxH / th);
                SDL_FRect dst{c.x - tw * scale / 2, c.y - th * scale / 2, tw * scale, th * scale};
                SDL_SetTextureAlphaMod(text, ToSdl(tint).a);
                SDL_RenderCopyF(renderer, text, nullptr, &dst);
            }
    }

    void DrawMesh(const DrawItem& item, MeshRenderer& mr) {
        const Mesh& m = *mr.mesh;
        if (m.vertices.empty())
            return;
        std::vector<SDL_Vertex> verts(m.vertices.size());
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            Vector2 p = ToScreen(item.camera, item.world.MultiplyPoint(m.vertices[i]));
            Color c = i < m.colors.size() ? m.colors[i] : Color::White();
            Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
            verts[i] = {{p.x, p.y}, ToSdl(c), {uv.x, 1.0f - uv.y}};
        }
        for (size_t s = 0; s < m.subMeshes.size(); ++s) {
            const auto& tris = m.subMeshes[s].triangles;
            if (tris.empty())
                continue;
            std::shared_ptr<Material> mat = s < mr.materials.size() ? mr.materials[s] : nullptr;
            SDL_Texture* tex = mat ? Upload(mat->mainTexture) : nullptr;
            std::vector<SDL_Vertex> tinted;
            const SDL_Vertex* use = verts.data();
            if (mat && !(mat->color == Color::White())) {
                tinted = verts;
                SDL_Color mc = ToSdl(mat->color);
                for (auto& v : tinted) {
                    v.color.r = static_cast<Uint8>(v.color.r * mc.r / 255);
                    v.color.g = static_cast<Uint8>(v.color.g * mc.g / 255);
                    v.color.b = static_cast<Uint8>(v.color.b * mc.b / 255);
                    v.color.a = static_cast<Uint8>(v.color.a * mc.a / 255);
                }
                use = tinted.data();
            }
            SDL_RenderGeometry(renderer, tex, use, static_cast<int>(verts.size()), tris.data(),
                               static_cast<int>(tris.size()));
        }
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
    if (config.softwareRenderer || std::getenv("BRICKMOOR_SOFTWARE_RENDERER"))
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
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
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(d.renderer, &info) == 0) {
        d.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("Renderer: ") + info.name);
    }
    SDL_RenderSetLogicalSize(d.renderer, d.logicalW, d.logicalH);
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() == 0)
        d.font = TTF_OpenFont(FontPath, 64);
    if (!d.font)
        Log::Warning("Icon font missing; procedural icons are drawn without labels");
    Platform::SetUrlOpener(&OpenUrlWithSdl);
    d.lastFrameTicks = SDL_GetPerformanceCounter();
    return true;
}

void SdlBackend::PollEvents() {
    auto& d = *impl_;
    SDL_Event e;
    auto logical = [&](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(d.logicalH - y)};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Platform::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            Input::InjectMouseButton(e.button.button == SDL_BUTTON_LEFT    ? 0
                                     : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                           : 2,
                                     e.type == SDL_MOUSEBUTTONDOWN, logical(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectMouseMove(logical(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::InjectScroll(e.wheel.preciseY * 0.1f);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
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
            break;
        default:
            break;
        }
    }
}

void SdlBackend::Render() {
    auto& d = *impl_;
    auto cams = Camera::AllCameras();
    Color bg = cams.empty() ? Color{0.1f, 0.1f, 0.12f, 1} : cams.front()->backgroundColor;
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
    SDL_RenderClear(d.renderer);
    SDL_Color b = ToSdl(bg);
    SDL_SetRenderDrawColor(d.renderer, b.r, b.g, b.b, 255);
    SDL_Rect full{0, 0, d.logicalW, d.logicalH};
    SDL_RenderFillRect(d.renderer, &full);
    for (const DrawItem& item : BuildDrawList()) {
        if (auto* sr = dynamic_cast<SpriteRenderer*>(item.renderer))
            d.DrawSprite(item, *sr);
        else if (auto* mr = dynamic_cast<MeshRenderer*>(item.renderer))
            d.DrawMesh(item, *mr);
    }
    SDL_RenderPresent(d.renderer);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    auto& d = *impl_;
    if (!d.renderer)
        return false;
    // Draw the current frame again so the picture does not depend on what was presented.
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

void SdlBackend::Shutdown() {
    auto& d = *impl_;
    for (auto& [k, t] : d.textures)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    d.textures.clear();
    for (auto& [k, t] : d.spriteImages)
        if (t)
            SDL_DestroyTexture(t);
    d.spriteImages.clear();
    for (auto& [k, t] : d.labels)
        if (t)
            SDL_DestroyTexture(t);
    d.labels.clear();
    if (d.font) {
        TTF_CloseFont(d.font);
        d.font = nullptr;
    }
    if (d.renderer) {
        SDL_DestroyRenderer(d.renderer);
        d.renderer = nullptr;
    }
    if (d.window) {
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
