/*
 * Parses the brace-and-comma geometry strings of atlases with a small cursor over the text. Each
 * public function makes its own reader, consumes the parts in order and gives nothing at the first
 * mismatch. The final atEnd check is what refuses trailing text.
 */
#include "platform/resources/AtlasText.h"

#include "platform/base/FloatText.h"

#include <cmath>

namespace engine {

namespace {

// Past 2^24 a float no longer holds every whole pixel; no picture or sheet comes near it, and
// numbers that large would only reach the renderer as positions it cannot place.
constexpr float largestCoordinate = 16777216.0f;

class GeometryReader {
  public:
    // Only a view is held, so the characters must outlive the reader.
    explicit GeometryReader(std::string_view text) : text_(text) {}

    // Consumes the character only when it matches; spaces before it are skipped either way.
    bool expect(char wanted) {
        skipSpaces();
        if (position_ < text_.size() && text_[position_] == wanted) {
            ++position_;
            return true;
        }
        return false;
    }

    std::optional<float> number() {
        skipSpaces();
        const std::optional<ParsedFloat> parsed = parseDecimalFloat(text_.substr(position_));
        // The comparison is negated so that NaN, for which every ordering test is false, is
        // refused as well.
        if (!parsed || !(std::fabs(parsed->value) <= largestCoordinate)) {
            return std::nullopt;
        }
        position_ += parsed->length;
        return parsed->value;
    }

    // "{a,b}"
    std::optional<Vec2> pair() {
        if (!expect('{')) {
            return std::nullopt;
        }
        const auto first = number();
        if (!first || !expect(',')) {
            return std::nullopt;
        }
        const auto second = number();
        if (!second || !expect('}')) {
            return std::nullopt;
        }
        return Vec2{*first, *second};
    }

    bool atEnd() {
        skipSpaces();
        return position_ == text_.size();
    }

  private:
    // Only blanks and tabs count as spaces; a line break makes the parse fail.
    void skipSpaces() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
            ++position_;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

// Takes an optional so that a failed pair() passes straight through as no size.
std::optional<Size> asSize(std::optional<Vec2> pair) {
    if (!pair || pair->x < 0 || pair->y < 0) {
        return std::nullopt;
    }
    return Size{pair->x, pair->y};
}

} // namespace

std::optional<Vec2> parseAtlasPoint(std::string_view text) {
    GeometryReader reader(text);
    auto point = reader.pair();
    return point && reader.atEnd() ? point : std::nullopt;
}

std::optional<Size> parseAtlasSize(std::string_view text) {
    GeometryReader reader(text);
    auto size = asSize(reader.pair());
    return size && reader.atEnd() ? size : std::nullopt;
}

// For "{{2,4},{30,40}}" the outer brace is taken first, then the origin (2, 4), the comma, the
// size 30 x 40 and the closing brace. The origin may be negative, the size may not.
std::optional<Rect> parseAtlasRect(std::string_view text) {
    GeometryReader reader(text);
    if (!reader.expect('{')) {
        return std::nullopt;
    }
    const auto origin = reader.pair();
    if (!origin || !reader.expect(',')) {
        return std::nullopt;
    }
    const auto size = asSize(reader.pair());
    if (!size || !reader.expect('}') || !reader.atEnd()) {
        return std::nullopt;
    }
    return Rect{*origin, *size};
}

} // namespace engine
