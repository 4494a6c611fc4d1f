/*
 * Shared helpers for the media tests: temporary assets, generated pictures and atlases, a running
 * engine, and the reading and comparing of drawn frames. A test usually makes an EngineScope,
 * writes pictures into its folder and passes a node to drawAndRead, which renders it, saves a PNG
 * and loads that as a Frame. Source pictures count rows from the top as files do, while Frame
 * counts them from the bottom as the window does. EngineScope relies on the order of its members,
 * so that the folder and the line list outlive the engine and the log capture.
 */
#include "MediaTestSupport.h"

#include "platform/render/LineDrawing.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Node.h"

#include <SDL_image.h>
#include <fstream>
#include <random>

namespace engine::testing {

TempDir::TempDir() {
    std::random_device entropy;
    // Two random numbers in the name keep test processes running side by side out of each other's
    // folder.
    path_ = std::filesystem::temp_directory_path() /
            ("engine_media_" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw; a failed
    // removal is ignored.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

SDL_Surface* makeSurface(int width, int height, const PixelSource& pixels) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        // Rows are found by pitch, since SDL may pad a row beyond width * 4 bytes. RGBA32 means
        // the bytes lie as R, G, B, A on any machine, which the indices below depend on.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Color4 c = pixels(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    return surface;
}

void writePicture(const std::string& path, int width, int height, const PixelSource& pixels) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* surface = makeSurface(width, height, pixels);
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// With an odd size the middle column and row belong to the right and bottom: for width 5, columns
// 0 and 1 are left and 2 to 4 are right.
Color4 cornerColour(int x, int y, int width, int height) {
    const bool left = x < width / 2;
    const bool top = y < height / 2;
    if (top) {
        return left ? red : green;
    }
    return left ? blue : yellow;
}

// Values are inserted without escaping, so names and strings must not contain XML characters such
// as & or <.
std::string atlasText(const std::vector<AtlasFrame>& frames, const std::string& sheetFile) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const AtlasFrame& frame : frames) {
        text += "<key>" + frame.name + "</key>\n<dict>\n";
        text += "<key>frame</key><string>" + frame.frame + "</string>\n";
        text += "<key>offset</key><string>" + frame.offset + "</string>\n";
        text += std::string("<key>rotated</key>") + (frame.rotated ? "<true/>" : "<false/>") + "\n";
        text += "<key>sourceSize</key><string>" + frame.sourceSize + "</string>\n";
        text += "</dict>\n";
    }
    text += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
    text += "<key>textureFileName</key><string>" + sheetFile + "</string>\n";
    text += "</dict>\n</dict>\n</plist>\n";
    return text;
}

Frame::Frame(const std::string& pngPath) {
    if (SDL_Surface* loaded = IMG_Load(pngPath.c_str())) {
        // Converted to one known layout so that at() can read four bytes per pixel however the PNG
        // was stored. If loading fails the surface stays null and both sizes are 0.
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

Frame::~Frame() {
    // SDL accepts null here, so a frame that failed to load needs no special case.
    SDL_FreeSurface(surface_);
}

int Frame::width() const {
    return surface_ ? surface_->w : 0;
}

int Frame::height() const {
    return surface_ ? surface_->h : 0;
}

Color4 Frame::at(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        // Positions outside the frame give transparent black, which lets pixelsDiffering ask for
        // neighbours beyond the border.
        return {0, 0, 0, 0};
    }
    // Turns the window's y into a row of the picture: at height 200, y = 0 is row 199 and y = 199
    // is row 0.
    const int row = surface_->h - 1 - y;
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

PolylineNode* PolylineNode::create(std::vector<Vec2> points, float width, Color4 colour,
                                   bool blending) {
    auto* node = new PolylineNode();
    node->points_ = std::move(points);
    node->width_ = width;
    node->colour_ = colour;
    node->blending_ = blending;
    return finishCreate(node, node->init());
}

void PolylineNode::draw(Renderer&) {
    gl::setDrawColor(colour_);
    gl::enableBlending(blending_);
    gl::lineWidth(width_);
    // n points give n - 1 lines, and none for fewer than two points. A closed shape has to repeat
    // its first point.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        gl::drawLine(points_[i - 1], points_[i]);
    }
    // The line settings are shared drawing state, so they are reset for whatever is drawn next.
    gl::resetLineState();
}

EngineScope::EngineScope(Size frameSize, bool audioOutput, bool headless,
                         std::optional<Backend> backend)
    : capture_([this](const std::string&, const std::string& line) { lines_.push_back(line); },
               true) {
    EngineConfig config;
    config.assetRoot = assets_.path().string();
    config.headless = headless;
    config.audioOutput = audioOutput;
    config.backend = backend;
    engine_ = &Engine::start(config);
    // The size is set on the running engine's view, so it must follow the start.
    engine_->sharedView().setFrameSize(frameSize);
}

EngineScope::~EngineScope() {
    // Runs before the members are destroyed, so lines logged during shutdown are still recorded
    // and the asset folder still exists.
    Engine::shutdown();
}

int EngineScope::countLines(const std::string& text) const {
    int count = 0;
    for (const std::string& line : lines_) {
        // Counts lines and not occurrences: a line holding the text twice adds one.
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::unique_ptr<Frame> EngineScope::drawAndRead(Node* root) {
    Renderer& renderer = engine_->sharedView().renderer();
    renderer.beginFrame();
    root->visit(renderer, Transform::identity());
    renderer.endFrame();
    const std::string shot = (assets_.path() / "frame.png").string();
    renderer.saveScreenshot(shot);
    // Each call writes the same file, but a Frame loads its pixels when constructed, so frames
    // returned earlier keep their picture.
    return std::make_unique<Frame>(shot);
}

std::string backendTestName(const ::testing::TestParamInfo<Backend>& info) {
    return nameOf(info.param);
}

int pixelsDiffering(const Frame& a, const Frame& b, int tolerance) {
    // Alpha is left out of the comparison. With tolerance 2, channel values 100 and 102 match
    // while 100 and 103 do not.
    const auto close = [tolerance](Color4 p, Color4 q) {
        return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
               std::abs(p.b - q.b) <= tolerance;
    };
    const auto matchesNear = [&close](const Frame& frame, int x, int y, Color4 colour) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (close(frame.at(x + dx, y + dy), colour)) {
                    return true;
                }
            }
        }
        return false;
    };
    if (a.width() != b.width() || a.height() != b.height()) {
        // Frames of different sizes cannot be compared pixel by pixel, so every pixel of the first
        // counts as differing.
        return a.width() * a.height();
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Both directions are needed. A line at x = 10 in one frame and x = 11 in the other
            // passes, as each colour has a match next to it. A dot drawn in one frame only is
            // counted: the background is found near the dot, but the dot's colour is not found in
            // the other frame.
            if (!close(a.at(x, y), b.at(x, y)) &&
                (!matchesNear(b, x, y, a.at(x, y)) || !matchesNear(a, x, y, b.at(x, y)))) {
                ++differing;
            }
        }
    }
    return differing;
}

} // namespace engine::testing
