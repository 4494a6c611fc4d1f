#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

#include <string>

namespace engine {

class Texture;

// A line of TrueType text, anchor (0.5, 0.5) by default. Its content size is the rendered
// text's size in pixels. The rendered text is cached per font, size and text. A missing font
// gives an empty label (content size 0) and one warning per font path.
class Label : public Node {
  public:
    [[nodiscard]] static Label* create(const std::string& text, const std::string& fontFile,
                                       float fontSize);
    ~Label() override;

    void setText(const std::string& text);
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::string& fontFile() const { return fontFile_; }
    [[nodiscard]] float fontSize() const { return fontSize_; }
    void setColor(Color3 color) { color_ = color; }
    [[nodiscard]] Color3 color() const { return color_; }

    void draw(Renderer& renderer) override;

  private:
    Label() = default;
    bool initWithText(const std::string& text, const std::string& fontFile, float fontSize);
    void renderText();
    // The rendered text in the label's colour, made again when the text or colour changed.
    [[nodiscard]] Texture* tintedText();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    Color3 color_;
    Ref<Texture> texture_; // white, shared through the font cache
    Ref<Texture> tinted_;
    Color3 tintedColor_;
};

} // namespace engine
