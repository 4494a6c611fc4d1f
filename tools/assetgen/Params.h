#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace assetgen {

struct Size {
    int width = 0;
    int height = 0;
};

// Straight (not premultiplied) colour, 0-255 per channel.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

// A parameter value as written in the manifest: flags are stored as true.
using Value = std::variant<int, double, Color, std::string, bool>;

// The parameters of one manifest entry, checked against its kind's key list when it was read, so
// a painter may ask for any key its kind declares as required without checking.
class Params {
  public:
    void set(const std::string& key, Value value) { values[key] = std::move(value); }
    [[nodiscard]] bool has(const std::string& key) const { return values.count(key) != 0; }

    [[nodiscard]] int integer(const std::string& key) const { return std::get<int>(at(key)); }
    [[nodiscard]] double number(const std::string& key) const { return std::get<double>(at(key)); }
    [[nodiscard]] Color color(const std::string& key) const { return std::get<Color>(at(key)); }
    [[nodiscard]] const std::string& text(const std::string& key) const {
        return std::get<std::string>(at(key));
    }
    [[nodiscard]] bool flag(const std::string& key) const { return has(key); }

    // Optional keys: the value when given, else the fallback.
    [[nodiscard]] Color colorOr(const std::string& key, Color fallback) const {
        return has(key) ? color(key) : fallback;
    }

  private:
    [[nodiscard]] const Value& at(const std::string& key) const { return values.at(key); }

    std::map<std::string, Value> values;
};

} // namespace assetgen
