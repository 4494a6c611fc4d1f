#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"

#include <SDL.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Writes `text` to `relative` (folders are made as needed); returns the full path.
    std::string write(const std::string& relative, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

// Colours of pictures the tests draw, chosen so that every corner differs.
inline constexpr Color4 red{255, 0, 0, 255};
inline constexpr Color4 green{0, 255, 0, 255};
inline constexpr Color4 blue{0, 0, 255, 255};
inline constexpr Color4 yellow{255, 255, 0, 255};
inline constexpr Color4 white{255, 255, 255, 255};
inline constexpr Color4 black{0, 0, 0, 255};

using PixelSource = std::function<Color4(int x, int y)>; // origin top-left, as in files

// An RGBA surface of `width` x `height` filled from `pixels` (the caller frees it).
[[nodiscard]] SDL_Surface* makeSurface(int width, int height, const PixelSource& pixels);
// Saves a picture as PNG at `path`.
void writePicture(const std::string& path, int width, int height, const PixelSource& pixels);
// Red, green, yellow and blue quarters at the left-top, right-top, right-bottom and
// left-bottom: shows at a glance which way a picture was turned or mirrored.
[[nodiscard]] Color4 cornerColour(int x, int y, int width, int height);

// The text of a property-list atlas with the given frames and sheet file.
struct AtlasFrame {
    std::string name;
    std::string frame;      // "{{x,y},{w,h}}"
    std::string offset;     // "{x,y}"
    std::string sourceSize; // "{w,h}"
    bool rotated = false;
};
[[nodiscard]] std::string atlasText(const std::vector<AtlasFrame>& frames,
                                    const std::string& sheetFile);

// A finished frame read back from its PNG, with window coordinates (origin bottom-left).
class Frame {
  public:
    explicit Frame(const std::string& pngPath);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();
    [[nodiscard]] bool valid() const { return surface_ != nullptr; }
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] Color4 at(int x, int y) const;

  private:
    SDL_Surface* surface_ = nullptr;
};

// A node that draws straight lines between its points with the line facade, in its own
// space, the way the dot-to-dot game draws its lines.
class PolylineNode : public Node {
  public:
    [[nodiscard]] static PolylineNode* create(std::vector<Vec2> points, float width, Color4 colour,
                                              bool blending = true);
    void draw(Renderer& renderer) override;

  private:
    PolylineNode() = default;
    std::vector<Vec2> points_;
    float width_ = 1;
    Color4 colour_;
    bool blending_ = true;
};

// Starts an engine (headless unless asked) whose assets resolve in a temporary folder, and records
// the log. Drawn by the software renderer unless a test names its backend (none: the engine's
// own choice).
class EngineScope {
  public:
    explicit EngineScope(Size frameSize = {320, 200}, bool audioOutput = false,
                         bool headless = true, std::optional<Backend> backend = Backend::Software);
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;
    ~EngineScope();

    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] const TempDir& assets() const { return assets_; }
    [[nodiscard]] const std::vector<std::string>& logLines() const { return lines_; }
    // How many log lines contain `text`.
    [[nodiscard]] int countLines(const std::string& text) const;
    // Draws one frame with `root` as the only thing on screen and reads it back.
    [[nodiscard]] std::unique_ptr<Frame> drawAndRead(Node* root);

  private:
    TempDir assets_;
    std::vector<std::string> lines_;
    LogCapture capture_;
    Engine* engine_ = nullptr;
};

// The backends every drawing test runs on, and their names for the test names.
inline constexpr Backend everyBackend[] = {Backend::Software, Backend::Gles};
[[nodiscard]] std::string backendTestName(const ::testing::TestParamInfo<Backend>& info);

// How many pixels of two frames of one size differ by more than `tolerance` in a colour
// channel, when a pixel also counts as matching if one of its eight neighbours in the other
// frame does: the two rasterisers may round a picture's edge to neighbouring pixels.
[[nodiscard]] int pixelsDiffering(const Frame& a, const Frame& b, int tolerance);

} // namespace engine::testing
