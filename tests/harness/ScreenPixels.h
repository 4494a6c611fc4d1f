#pragma once

#include "harness/GameHarness.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// The frame a harness draws now, read pixel by pixel in window coordinates (origin
// bottom-left), for tests of what the player sees.
class ScreenPixels {
  public:
    explicit ScreenPixels(const GameHarness& game) {
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("screen-pixels-" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(game.saveScreenshot(file.string()));
        texture_ = engine::Texture::createFromFile(file.string());
        // Decoded before the file goes: a texture reads its pixels when they are first asked for.
        surface_ = texture_ ? texture_->surface() : nullptr;
        std::filesystem::remove(file);
    }

    [[nodiscard]] bool isRead() const { return surface_ != nullptr; }

    [[nodiscard]] engine::Color3 at(int x, int y) const {
        const int row = surface_->h - 1 - y;
        const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
        std::uint32_t value = 0;
        std::memcpy(&value, pixels + row * surface_->pitch + x * surface_->format->BytesPerPixel,
                    sizeof value);
        engine::Color3 color;
        SDL_GetRGB(value, surface_->format, &color.r, &color.g, &color.b);
        return color;
    }

  private:
    engine::Ref<engine::Texture> texture_;
    SDL_Surface* surface_ = nullptr;
};
