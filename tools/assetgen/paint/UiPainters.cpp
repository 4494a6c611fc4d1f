/*
 * Paints the interface pieces, from panels and buttons to banners, level tiles and thumbnails,
 * each filling the canvas it is given. A painter reads its colours, flags and words from the
 * params and derives its measurements from the canvas size, so one piece works at many sizes.
 * Raised pieces share roundedFace, rimmed text goes through label, and button and thumbnail turn a
 * manifest word into an icon or scene through chosenWord. Shapes are layered from back to front,
 * so the fills cannot be reordered freely.
 */
#include "Canvas.h"
#include "Painters.h"
#include "TextRenderer.h"
#include "paint/ThumbnailScenes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen::paint {

namespace {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{40, 40, 60, 255};

// A white label with a dark rim, centred in the box and as large as the box allows.
void label(Canvas& canvas, PaintContext& context, const std::string& text, double x, double y,
           double width, double height) {
    // The rim grows with the box but never drops below 2 pixels: a height of 56 gives 4, a height
    // of 30 gives 2.
    const int rim = std::max(2, static_cast<int>(height / 14));
    const Image image = context.text.renderFitted(text, static_cast<int>(width),
                                                  static_cast<int>(height), WHITE, rim, INK);
    canvas.drawCentred(image, {x + width / 2, y + height / 2});
}

// A rounded face with a rim and a soft highlight over its upper half.
void roundedFace(Canvas& canvas, double x, double y, double width, double height, Color color,
                 Color rim) {
    const double radius = std::min(width, height) * 0.22;
    // Each inner layer's corner radius shrinks by its inset, which keeps the corners concentric.
    // For a 200 by 100 face the radius is 22 and the border 5, so the coloured area gets radius 17
    // and the highlight, inset by 10 at the sides, radius 12.
    const double border = std::max(3.0, std::min(width, height) * 0.05);
    canvas.fill(Path().add(roundedRect(x, y, width, height, radius)), rim);
    canvas.fill(Path().add(roundedRect(x + border, y + border, width - 2 * border,
                                       height - 2 * border, radius - border)),
                color);
    canvas.fill(Path().add(roundedRect(x + 2 * border, y + 1.5 * border, width - 4 * border,
                                       (height - 3 * border) * 0.45, radius - 2 * border)),
                {255, 255, 255, 60});
}

// The word the manifest gives (`key`), or the one its older `label` stands for.
using KeyWords = std::vector<std::pair<std::string_view, std::string_view>>;

// The value under `key` wins, and is returned without being checked against `labels`; `label` is
// then not looked at. Otherwise the label is put in capitals and searched for in the table, so
// "Start" becomes "START" and yields "play". A label without an entry, or neither parameter,
// throws.
std::string chosenWord(const Params& params, const std::string& key, const KeyWords& labels) {
    if (params.has(key)) {
        return params.text(key);
    }
    if (params.has("label")) {
        std::string label = params.text("label");
        // The lambda takes unsigned char because std::toupper is undefined for negative values,
        // which a plain char can hold for bytes outside ASCII.
        std::transform(label.begin(), label.end(), label.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        for (const auto& [written, word] : labels) {
            if (label == written) {
                return std::string(word);
            }
        }
        throw std::runtime_error("label \"" + params.text("label") + "\" names no " + key +
                                 "; give '" + key + "'");
    }
    throw std::runtime_error("needs '" + key + "' (or a label that names one)");
}

// Turns icon coordinates into canvas pixels: x and y are multiples of `size` from the centre, with
// y growing downwards. With centre (50, 50) and size 40, (-0.5, 0.25) becomes (30, 60).
Point at(Point centre, double size, double x, double y) {
    return {centre.x + x * size, centre.y + y * size};
}

// An arrow pointing right (direction 1) or left (-1), `size` being half its width.
Path arrow(Point c, double s, double direction) {
    const double d = direction;
    Path out;
    // Only x is multiplied by the direction, so -1 mirrors the arrow about its centre. The shaft
    // runs 0.05 into the head so that no seam shows between them.
    out.add({at(c, s, d * 0.0, -0.62), at(c, s, d * 0.68, 0), at(c, s, d * 0.0, 0.62)});
    out.add(Contour{at(c, s, -d * 0.62, -0.24), at(c, s, d * 0.05, -0.24), at(c, s, d * 0.05, 0.24),
                    at(c, s, -d * 0.62, 0.24)});
    return out;
}

// A round arrow turning clockwise, its head at the top left.
Path roundArrow(Point c, double s) {
    constexpr double DEGREES = 3.14159265358979 / 180;
    // The arc sweeps 270 degrees and leaves a quarter open. Its end is written as 570 rather than
    // 210 so that it stays greater than the start and the sweep runs clockwise on screen.
    const double radius = s * 0.48, from = 300, to = 570;
    Path out;
    out.addStroke(arc(c, radius, from, to), s * 0.24);
    const double t = to * DEGREES;
    const Point end{c.x + radius * std::cos(t), c.y + radius * std::sin(t)};
    // `radial` points from the centre out through the arc's end, and `ahead` is the tangent in the
    // direction of travel. The head's base lies across the stroke along `radial`, 0.64s wide
    // against the stroke's 0.24s, and its tip is 0.4s further along `ahead`.
    const Point radial{std::cos(t), std::sin(t)}, ahead{-std::sin(t), std::cos(t)};
    out.add({{end.x + radial.x * s * 0.32, end.y + radial.y * s * 0.32},
             {end.x + ahead.x * s * 0.4, end.y + ahead.y * s * 0.4},
             {end.x - radial.x * s * 0.32, end.y - radial.y * s * 0.32}});
    return out;
}

// The picture of an icon, white with a soft shadow under it, fitted into a square of 2 * size.
void drawIcon(Canvas& canvas, const std::string& icon, Point c, double s, Color face) {
    // The shadow is a copy of the contours moved down by 0.07s, in a darkened, slightly
    // transparent face colour. It is filled first so that the white shape covers all but its lower
    // edge.
    const auto paintShape = [&](const Path& shape) {
        Path shadow;
        for (const Contour& contour : shape.contours()) {
            Contour moved = contour;
            for (Point& p : moved) {
                p.y += s * 0.07;
            }
            shadow.add(moved);
        }
        canvas.fill(shadow, withAlpha(shade(face, 0.45), 200));
        canvas.fill(shape, WHITE);
    };
    if (icon == "play") {
        paintShape(Path().add({at(c, s, -0.42, -0.62), at(c, s, 0.66, 0), at(c, s, -0.42, 0.62)}));
    } else if (icon == "next") {
        paintShape(arrow(c, s, 1));
    } else if (icon == "back") {
        paintShape(arrow(c, s, -1));
    } else if (icon == "again") {
        paintShape(roundArrow(c, s));
    } else { // door: a frame, the dark way out, the door swung open with its knob
        Path frame;
        frame.add(roundedRect(c.x - s * 0.45, c.y - s * 0.7, s * 0.9, s * 1.4, s * 0.08));
        // The hole reaches down to 0.7s, the same as the frame's outer edge, so the doorway has no
        // sill.
        frame.addHole(roundedRect(c.x - s * 0.33, c.y - s * 0.58, s * 0.66, s * 1.28, s * 0.04));
        paintShape(frame);
        // Filled after the frame so that it also covers the frame's shadow inside the opening. The
        // door leaf comes next and hides part of it: hinged at the right, with a taller free edge
        // at the left that makes it appear to swing forward.
        canvas.fill(Path().add(Contour{at(c, s, -0.33, -0.58), at(c, s, 0.33, -0.58),
                                       at(c, s, 0.33, 0.7), at(c, s, -0.33, 0.7)}),
                    shade(face, 0.35));
        paintShape(Path().add(Contour{at(c, s, 0.33, -0.58), at(c, s, -0.05, -0.7),
                                      at(c, s, -0.05, 0.85), at(c, s, 0.33, 0.7)}));
        canvas.fill(Path().add(circle(at(c, s, 0.03, 0.08), s * 0.06)), shade(face, 0.5));
    }
}

// What the words of older manifests stand for, in English or Danish (compared in capitals).
const KeyWords BUTTON_ICONS = {{"PLAY", "play"},     {"START", "play"},  {"GO", "play"},
                               {"SPIL", "play"},     {"AGAIN", "again"}, {"RETRY", "again"},
                               {"REPLAY", "again"},  {"IGEN", "again"},  {"NEXT", "next"},
                               {"CONTINUE", "next"}, {"NÆSTE", "next"},  {"BACK", "back"},
                               {"TILBAGE", "back"},  {"EXIT", "door"},   {"QUIT", "door"},
                               {"HOME", "door"},     {"CLOSE", "door"},  {"LEAVE", "door"}};
// The left words must be in capitals, because chosenWord raises the label before comparing. The
// right words must be names drawScene knows, since it throws on others.
const KeyWords THUMBNAIL_SCENES = {
    {"MARS", "mars"},  {"DOTS", "dots"},        {"DOT TO DOT", "dots"}, {"DUCKS", "ducks"},
    {"DUCK", "ducks"}, {"PLATFORMER", "ducks"}, {"COINS", "coins"},     {"COIN", "coins"},
    {"ICE", "ice"},    {"ICE FLOES", "ice"},    {"VIDEOS", "videos"},   {"VIDEO", "videos"},
    {"MORE", "more"}};

} // namespace

void panel(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    // Without a "border" parameter the rim is a darker shade of the panel's own colour.
    const Color rim = params.colorOr("border", shade(color, 0.7));
    const double radius = std::min(w, h) * 0.08;
    // A 600 by 400 panel gets radius 32 and border 10; the inner area then has radius 22, and the
    // highlight, inset by 20, has radius 12 and height 120.
    const double border = std::max(4.0, std::min(w, h) * 0.025);
    canvas.fill(Path().add(roundedRect(0, 0, w, h, radius)), rim);
    canvas.fill(
        Path().add(roundedRect(border, border, w - 2 * border, h - 2 * border, radius - border)),
        color);
    canvas.fill(Path().add(roundedRect(border * 2, border * 2, w - 4 * border, h * 0.3,
                                       radius - border * 2)),
                {255, 255, 255, 45});
}

void button(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const bool pressed = params.flag("pressed");
    const Color color = pressed ? shade(params.color("color"), 0.8) : params.color("color");
    // The face sits on a darker base; pressed, it sinks onto it.
    const double depth = h * 0.08;
    // The face is always h - depth high and only its top moves. With h = 100 it covers 0 to 92
    // when up, leaving 8 pixels of base visible below; pressed, it covers 8 to 100 and hides the
    // base.
    const double faceTop = pressed ? depth : 0;
    const double radius = std::min(w, h) * 0.22;
    canvas.fill(Path().add(roundedRect(0, depth, w, h - depth, radius)), shade(color, 0.55));
    roundedFace(canvas, 0, faceTop, w, h - depth, color, shade(color, 0.7));
    // The icon is centred on the face rather than the canvas, so it sinks with it. Its size
    // follows the face height alone: 0.42 of 92 is about 39, which drawIcon takes as half the
    // icon's square.
    drawIcon(canvas, chosenWord(params, "icon", BUTTON_ICONS), {w / 2, faceTop + (h - depth) / 2},
             (h - depth) * 0.42, color);
}

void backButton(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const bool pressed = params.flag("pressed");
    const Color color = pressed ? shade(params.color("color"), 0.8) : params.color("color");
    const Point c{w / 2, h / 2};
    // Half the shorter side less 2 pixels keeps the disc round and clear of the edge on any canvas
    // shape. Being pressed only darkens the colour here; nothing moves.
    const double r = std::min(w, h) / 2 - 2;
    canvas.fill(Path().add(circle(c, r)), shade(color, 0.6));
    canvas.fill(Path().add(circle(c, r * 0.86)), color);
    // An arrow pointing left: head and shaft.
    const double s = r * 0.5;
    Path arrow;
    // The tip is at -s and the shaft ends at +s, so the arrow is centred on the disc. The shaft
    // begins 0.1s inside the head to join the two.
    arrow.add({{c.x - s, c.y}, {c.x - s * 0.1, c.y - s * 0.8}, {c.x - s * 0.1, c.y + s * 0.8}});
    arrow.add(roundedRect(c.x - s * 0.2, c.y - s * 0.28, s * 1.2, s * 0.56, s * 0.1));
    canvas.fill(arrow, WHITE);
}

void banner(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    // Ribbon ends behind the main band, notched at the outer edge.
    const double end = w * 0.12;
    Path ends;
    // The ribbon ends reach in to 1.5 * end while the band starts at 1 * end, so the band must be
    // painted afterwards to cover the overlap. With w = 500, end is 60: the left ribbon runs to
    // 90, the band starts at 60 and the notch cuts in to 24.
    ends.add({{0, h * 0.3}, {end * 1.5, h * 0.3}, {end * 1.5, h}, {0, h}, {end * 0.4, h * 0.65}});
    ends.add({{w, h * 0.3},
              {w - end * 1.5, h * 0.3},
              {w - end * 1.5, h},
              {w, h},
              {w - end * 0.4, h * 0.65}});
    canvas.fill(ends, shade(color, 0.65));
    roundedFace(canvas, end, 0, w - 2 * end, h * 0.85, color, shade(color, 0.7));
    // The text box is inset further than the band's edges, and its middle at 0.42h nearly matches
    // the band's at 0.425h, not the canvas middle.
    label(canvas, context, params.text("label"), end * 1.4, h * 0.14, w - end * 2.8, h * 0.56);
}

void levelButton(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    roundedFace(canvas, 0, 0, w, h, color, shade(color, 0.65));
    // The box is centred, leaving 0.2w at each side and 0.15h above and below, so numbers with
    // more digits are fitted smaller rather than reaching the rim.
    label(canvas, context, std::to_string(params.integer("number")), w * 0.2, h * 0.15, w * 0.6,
          h * 0.7);
}

void lockedLevel(Canvas& canvas, const Params& params, PaintContext& context) {
    const double w = canvas.width(), h = canvas.height();
    // The greys are fixed, so a locked tile looks the same whatever colour its level has; no
    // "color" is read.
    roundedFace(canvas, 0, 0, w, h, {150, 150, 155, 255}, {105, 105, 110, 255});
    // The number is fitted into a smaller box than on an open level and placed left of the middle,
    // to leave room for the padlock.
    const Image number = context.text.renderFitted(
        std::to_string(params.integer("number")), static_cast<int>(w * 0.5),
        static_cast<int>(h * 0.55), {200, 200, 205, 255});
    canvas.drawCentred(number, {w * 0.42, h * 0.5});
    // A padlock in the lower right corner: shackle, then body with a keyhole.
    const double lw = std::min(w, h) * 0.3;
    // Places the lock by its right and bottom edges, at 0.9w and 0.88h. On a 100 by 100 tile lw is
    // 30, so the body spans 60 to 90 across and 64 to 88 down.
    const double lx = w * 0.9 - lw, ly = h * 0.88 - lw * 0.8;
    const Color lockColor{70, 70, 78, 255};
    // Angles 180 to 360 are the upper half of the circle because y grows downwards. The shackle is
    // centred on the body's top edge, so the body drawn next covers its ends.
    canvas.fill(Path().addStroke(arc({lx + lw / 2, ly}, lw * 0.3, 180, 360), lw * 0.14), lockColor);
    canvas.fill(Path().add(roundedRect(lx, ly, lw, lw * 0.8, lw * 0.12)), lockColor);
    // Uses the tile's face grey, so the keyhole looks cut through the lock.
    canvas.fill(Path().add(circle({lx + lw / 2, ly + lw * 0.35}, lw * 0.1)), {150, 150, 155, 255});
}

void thumbnail(Canvas& canvas, const Params& params, PaintContext&) {
    const double w = canvas.width(), h = canvas.height();
    const Color color = params.color("color");
    const double border = std::max(4.0, std::min(w, h) * 0.04);
    // The outer radius of 2.5 borders less the inset of one border gives the card's 1.5, so the
    // white frame keeps an even width round the corners. At 300 by 200 the border is 8 and the
    // radii are 20 and 12.
    canvas.fill(Path().add(roundedRect(0, 0, w, h, border * 2.5)), WHITE);
    const Path card =
        Path().add(roundedRect(border, border, w - 2 * border, h - 2 * border, border * 1.5));
    canvas.fill(card, color);
    // Scenes paint over the whole canvas and even past its edges, so without the clip they would
    // cover the white frame. They are laid out on the full canvas size, so their outermost strip
    // is cut off by the card's edge.
    canvas.clipTo(card);
    drawScene(canvas, chosenWord(params, "scene", THUMBNAIL_SCENES), color);
    canvas.clearClip();
}

} // namespace assetgen::paint
