#pragma once

#include "platform/scene/Sprite.h"

#include <string>

namespace engine {
class FiniteTimeAction;
} // namespace engine

// A martian of the Mars game: a sprite at one landscape position, good (to be tapped) or pink
// (to be left alone), with a 44-frame strip. Frames 1 to 8 pop it up out of its hole, frames
// 36 to 44 sink it back; frame 44 is its idle, hidden picture.
//
//   state    visible  getShowed  getToHide  frame
//   Hidden   no       false      false      44
//   Rising   yes      true       false      1 -> 8      show()
//   Up       yes      true       false      8
//   Sinking  yes      true       true       36 -> 44    hide(), then hided()
//   (any) -> Hidden at once by hideFast() (tapped)
//
// While it sinks a martian still counts as shown: it can be tapped and its position is not free.
// Each of show, hide and hideFast stops the animation already running on the martian, so a
// martian tapped away and shown again is never hidden by the end of its earlier animation.
class GameMarsItem : public engine::Sprite {
  public:
    // All frame animations of a martian: 24 frames a second.
    static constexpr float FRAME_TIME = static_cast<float>(1.0 / 24);

    // A martian showing the frame `frameName` (frame 1 of its stem), or null.
    [[nodiscard]] static GameMarsItem* create(const char* frameName);

    // Stores the position number, the kind and the strip's frame numbers (last frame, last
    // frame of the pop-up, first frame of the sinking), keeps the stem (up to 127 characters),
    // hides the martian and shows its idle frame.
    void intialize(int itemId, bool isGood, int lastFrameNumber, int showLastFrameNumber,
                   int hideFirstFrameNumber, const char* stem);

    // Shows frame `lastFrame`.
    void setIdleFrame();
    // Pops the martian up (frames 1 to showLastFrame) and marks it shown; `time` is the play
    // time, kept as getStartTime(). Writes "show 1" and "target frame: %d".
    void show(float time);
    // End of the pop-up: the martian stays up on its last pop-up frame.
    void showed();
    // Sinks the martian (frames hideFirstFrame to lastFrame), then hided().
    void hide();
    // End of the sinking: not shown, hidden.
    void hided();
    // Tapped: not shown and hidden at once, back on the idle frame.
    void hideFast();
    // An endless idle loop: frames 1 to lastFrame, the idle frame, 5 seconds' rest.
    void animateForEver();

    [[nodiscard]] int getId() const { return id; }
    [[nodiscard]] const char* getBase() const { return base; }
    [[nodiscard]] bool getGood() const { return good; }
    [[nodiscard]] bool getShowed() const { return shown; }
    [[nodiscard]] bool getToHide() const { return toHide; }
    [[nodiscard]] float getStartTime() const { return startTime; }

  private:
    GameMarsItem() = default;

    // The frame of number `number` of this martian's strip.
    [[nodiscard]] std::string stripFrame(int number) const;
    // A frame animation of frames `first` to `last` of the strip.
    [[nodiscard]] engine::FiniteTimeAction* strip(int first, int last) const;

    int id = 0;
    bool good = false;
    bool shown = false;
    bool toHide = false;
    int lastFrame = 0;
    int showLastFrame = 0;
    int hideFirstFrame = 0;
    float startTime = 0;
    char base[128] = {};
};
