/*
 * Paints a road network into an in-memory SDL surface through a software renderer, so no window is
 * needed, and saves the surface as a PNG. `drawNetworkPicture` sets up surface, renderer and font,
 * then paints in layers where later ones cover earlier ones: lines, road, junctions, numbers,
 * legend. All shapes and text go through `Canvas`, which takes layer coordinates with y growing
 * upwards and turns them into pixel rows growing downwards. The SDL objects are held by
 * `unique_ptr` types, so every early return releases what was already made.
 */
#include "tools/roads/NetworkPicture.h"

#include "games/platformer/PlatNetworkTables.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace roads {

namespace {

using platformer::PlatLineKind;
using platformer::PlatPoint;

constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float SCREEN_WIDTH = 1280;
constexpr float SCREEN_HEIGHT = 800;

// `unique_ptr` does not call its deleter for null, so a failed SDL or TTF creation can be stored
// in one of these types and tested afterwards.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct FontFree {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererFree>;
using Texture = std::unique_ptr<SDL_Texture, TextureFree>;
using Font = std::unique_ptr<TTF_Font, FontFree>;

// TTF_Init is counted, so every picture can start and end its own use of the library.
class TtfSession {
  public:
    // The result is kept because a failed TTF_Init must not be matched by a TTF_Quit in the
    // destructor.
    TtfSession() : ok_(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok_) {
            TTF_Quit();
        }
    }
    // A copy would call TTF_Quit a second time for a single TTF_Init.
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    bool ok_;
};

// Draws on the picture in layer coordinates, which grow upwards.
class Canvas {
  public:
    Canvas(SDL_Renderer* renderer, TTF_Font* font, int height)
        : renderer_(renderer), font_(font), height_(static_cast<float>(height)) {}

    // Flips y only: in a picture 800 high, layer y 790 becomes pixel row 10 and layer y 0 becomes
    // 800, the bottom edge.
    [[nodiscard]] SDL_FPoint toPixel(PlatPoint p) const { return {p.x, height_ - p.y}; }

    // Draws a thick line as a filled rectangle turned along the line, its ends cut flat at `a` and
    // `b`.
    void line(PlatPoint a, PlatPoint b, float width, PictureColour colour) {
        const SDL_FPoint p = toPixel(a);
        const SDL_FPoint q = toPixel(b);
        const float length = std::hypot(q.x - p.x, q.y - p.y);
        // Two equal end points give no direction, and the divisions below would be by zero.
        if (length == 0) {
            return;
        }
        // (nx, ny) is perpendicular to the line and half the width long. For p (0, 800), q (10,
        // 800) and width 4 it is (0, 2), so the corners lie on rows 798 and 802.
        const float nx = -(q.y - p.y) / length * width / 2;
        const float ny = (q.x - p.x) / length * width / 2;
        const SDL_Color c{colour.r, colour.g, colour.b, 255};
        const SDL_Vertex corners[4] = {{{p.x + nx, p.y + ny}, c, {0, 0}},
                                       {{p.x - nx, p.y - ny}, c, {0, 0}},
                                       {{q.x - nx, q.y - ny}, c, {0, 0}},
                                       {{q.x + nx, q.y + ny}, c, {0, 0}}};
        // The corners run around the rectangle, so two triangles sharing the diagonal 0-2 fill it.
        const int triangles[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, corners, 4, triangles, 6);
    }

    void square(PlatPoint centre, float side, PictureColour colour) {
        const SDL_FPoint p = toPixel(centre);
        // SDL places a rectangle by its top left corner, hence the step back by half a side.
        const SDL_FRect box{p.x - side / 2, p.y - side / 2, side, side};
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 255);
        SDL_RenderFillRectF(renderer_, &box);
    }

    // Text whose picture is centred at `centre`, or whose left edge is there with `fromLeft`.
    void text(const std::string& words, PlatPoint centre, PictureColour colour, bool fromLeft) {
        const Surface rendered(TTF_RenderUTF8_Blended(
            font_, words.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
        // Words that cannot be rendered are left out; the rest of the picture is still drawn.
        if (!rendered) {
            return;
        }
        const Texture texture(SDL_CreateTextureFromSurface(renderer_, rendered.get()));
        const SDL_FPoint p = toPixel(centre);
        const auto w = static_cast<float>(rendered->w);
        const auto h = static_cast<float>(rendered->h);
        const SDL_FRect box{fromLeft ? p.x : p.x - w / 2, p.y - h / 2, w, h};
        SDL_RenderCopyF(renderer_, texture.get(), nullptr, &box);
    }

    [[nodiscard]] int textWidth(const std::string& words) const {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font_, words.c_str(), &w, &h);
        return w;
    }

  private:
    // Both pointers are borrowed: the renderer and the font must outlive the canvas, which never
    // frees them.
    SDL_Renderer* renderer_;
    TTF_Font* font_;
    float height_;
};

// Lays the legend out downwards from `top`, the layer y of the picture's upper edge. With unit 1
// and top 800 the caption is centred at y 784 and the five entries at 766, 748, 730, 712 and 694.
// Every distance is multiplied by `unit`, so the rows keep their spacing relative to the letters.
void drawLegend(Canvas& canvas, const std::string& caption, float unit, float top) {
    struct Entry {
        PictureColour colour;
        const char* name;
    };
    const Entry entries[] = {{FLOOR_COLOUR, "floor"},
                             {PIPE_COLOUR, "pipe"},
                             {SLOPE_FALLING_LEFT_COLOUR, "slope falling left"},
                             {SLOPE_FALLING_RIGHT_COLOUR, "slope falling right"},
                             {ROAD_COLOUR, "road"}};
    float y = top - 16 * unit;
    canvas.text(caption, {10 * unit, y}, FLOOR_COLOUR, true);
    for (const Entry& entry : entries) {
        y -= 18 * unit;
        canvas.line({10 * unit, y}, {34 * unit, y}, 4 * unit, entry.colour);
        canvas.text(entry.name, {42 * unit, y}, FLOOR_COLOUR, true);
    }
}

} // namespace

// Floor leaves the switch and shares the final return, which also covers a value outside the
// enumeration. Without a default label, compilers can warn when a new kind is not handled here.
PictureColour colourOf(PlatLineKind kind) {
    switch (kind) {
    case PlatLineKind::Pipe:
        return PIPE_COLOUR;
    case PlatLineKind::SlopeFallingLeft:
        return SLOPE_FALLING_LEFT_COLOUR;
    case PlatLineKind::SlopeFallingRight:
        return SLOPE_FALLING_RIGHT_COLOUR;
    case PlatLineKind::Floor:
        break;
    }
    return FLOOR_COLOUR;
}

bool drawNetworkPicture(const platformer::PlatRoadSearch& network, const platformer::PlatRoad& road,
                        const std::string& caption, const std::string& file, std::string& error) {
    // A scale of 1.5 gives 1920 by 1200 pixels; rounding rather than cutting keeps a float product
    // just below a whole number from losing a pixel.
    const int width = static_cast<int>(std::lround(SCREEN_WIDTH * network.sx()));
    const int height = static_cast<int>(std::lround(SCREEN_HEIGHT * network.sy()));
    const Surface picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    // Declaration order matters from `picture` to `font`, because destruction runs backwards: the
    // font is closed before TTF_Quit, and the renderer goes before the surface it draws on.
    const Renderer renderer(SDL_CreateSoftwareRenderer(picture.get()));
    const TtfSession ttf;
    // Lines and letters grow with the picture but never shrink below their size at scale 1, so
    // that they stay readable.
    const float unit = std::max(1.0f, std::min(network.sx(), network.sy()));
    // The point size is cut to a whole number, so unit 1.3 gives 15. A failed TTF start leaves the
    // font null and is reported by the check below.
    const Font font(ttf.ok() ? TTF_OpenFont(FONT_PATH, static_cast<int>(12 * unit)) : nullptr);
    if (!renderer || !font) {
        error = std::string("cannot draw the picture: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawColor(renderer.get(), BACKGROUND_COLOUR.r, BACKGROUND_COLOUR.g,
                           BACKGROUND_COLOUR.b, 255);
    SDL_RenderClear(renderer.get());
    Canvas canvas(renderer.get(), font.get(), height);

    for (int line = 0; line < platformer::LINES_PER_WORLD; ++line) {
        if (network.isPresent(line)) {
            canvas.line(network.lineStart(line), network.lineEnd(line), 3 * unit,
                        colourOf(network.kindOf(line)));
        }
    }
    // At 7 units against 3, the road hides the kind's colour of the lines it uses. An empty road
    // draws nothing.
    for (const int line : road) {
        canvas.line(network.lineStart(line), network.lineEnd(line), 7 * unit, ROAD_COLOUR);
    }
    // One square for each pair of neighbouring lines, so a road of four lines gets three. Counting
    // from 1 also lets roads of zero or one line pass without `size() - 1` wrapping around.
    for (std::size_t i = 1; i < road.size(); ++i) {
        canvas.square(network.getCommonPoint(road[i - 1], road[i]), 7 * unit, JUNCTION_COLOUR);
    }
    // Numbers sit beside their lines (above floors and slopes, right of pipes) so that they hide
    // no part of a line.
    for (int line = 0; line < platformer::LINES_PER_WORLD; ++line) {
        if (!network.isPresent(line)) {
            continue;
        }
        const PlatPoint a = network.lineStart(line);
        const PlatPoint b = network.lineEnd(line);
        PlatPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const std::string number = std::to_string(line);
        if (network.kindOf(line) == PlatLineKind::Pipe) {
            // Text is centred on its point, so half its width is added to put its left edge 6
            // units right of the pipe's middle. A number 20 pixels wide moves by 16 at unit 1.
            middle.x += static_cast<float>(canvas.textWidth(number)) / 2 + 6 * unit;
        } else {
            middle.y += 12 * unit;
        }
        canvas.text(number, middle, colourOf(network.kindOf(line)), false);
    }
    drawLegend(canvas, caption, unit, static_cast<float>(height));
    // SDL may still hold drawing calls in a queue; they must reach the surface before its pixels
    // are saved.
    SDL_RenderFlush(renderer.get());
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace roads
