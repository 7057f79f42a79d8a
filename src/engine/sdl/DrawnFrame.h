#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

// A frame's drawing as plain SDL calls, for a program that draws the same without the engine
// (the board's window benchmark): the pictures as loaded, the places in logical pixels, in
// the order drawn. Valid while the back end runs.
struct DrawnFrame {
    enum class Kind { Copy, Fill, Geometry };
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
        SDL_Color color;
        SDL_RendererFlip flip;
        SDL_BlendMode blend;
    };
    struct Fill {
        SDL_FRect target;
        SDL_Color color;
        SDL_BlendMode blend;
    };
    struct Geometry {
        SDL_Texture* texture;
        size_t firstVertex, vertexCount, firstIndex, indexCount;
        SDL_BlendMode blend; // the renderer's, for untextured triangles
    };
    struct Step {
        Kind kind;
        size_t index;
    };
    SDL_Renderer* renderer = nullptr;
    int logicalW = 0, logicalH = 0;
    SDL_Color background{};
    std::vector<Step> order;
    std::vector<Copy> copies;
    std::vector<Fill> fills;
    std::vector<Geometry> geometry;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int blurs = 0; // blurs made over what was drawn before them
};

} // namespace engine
