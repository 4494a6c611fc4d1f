/*
 * Runs the painter of the drawing's kind on a fresh canvas; `drawing.kind` is followed unchecked,
 * so it must not be null.
 */
#include "Paint.h"

#include "Canvas.h"
#include "PictureKinds.h"
#include "Seed.h"

namespace assetgen {

Image paint(const Drawing& drawing, std::string_view name, TextRenderer& text) {
    Canvas canvas(drawing.size.width, drawing.size.height);
    PaintContext context{text, seedFromName(name)};
    drawing.kind->paint(canvas, drawing.params, context);
    return canvas.toImage();
}

} // namespace assetgen
