#pragma once

#include <string>
#include <vector>

// Frame names of the Mars game. Every numbered strip (martians, hero, ship, stars, touch ring)
// writes its frame number with four digits after its prefix: "01_hopper0001.png".
namespace mars {

// `prefix` followed by `number` in four digits and ".png".
[[nodiscard]] std::string numberedFrame(const std::string& prefix, int number);
// numberedFrame for `first` to `last`, in increasing number.
[[nodiscard]] std::vector<std::string> numberedFrames(const std::string& prefix, int first,
                                                      int last);
// The stem of a martian's strip: position `position` (0-based) of `world`, good or pink.
// World 1 writes "lev1_mars_anim_01" and "lev1_x_mars_anim_01", worlds 2 and 3
// "lev2_anim_01" and "lev2_x_anim_01"; the last two digits are the position plus 1.
[[nodiscard]] std::string martianStem(int world, bool good, int position);

} // namespace mars
