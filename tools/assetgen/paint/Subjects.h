#pragma once

#include "Canvas.h"
#include "games/dots/DrawingSubjects.h"

#include <optional>
#include <vector>

// The finished dot-to-dot pictures: each subject painted from its drawing's dot outline.
namespace assetgen::paint {

// Paints `subject` inside and along the closed outline through `outline` (the drawing's dot
// centres in order, image pixels): the body in the subject's colours (or `body` when given),
// the details that make it that thing clipped to the body, a few parts that reach out of it
// (legs, a spout, eye stalks), and the outline itself as a dark rim of `rimWidth`.
void paintSubject(Canvas& canvas, dots::Subject subject, const std::vector<Point>& outline,
                  std::optional<Color> body, double rimWidth);

} // namespace assetgen::paint
