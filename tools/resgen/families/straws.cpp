// Thirty straws: striped, bendy, looped and curly ones, some with a topper.
// Straws 1..22 stand on the left of the drink and lean left; 23..30 stand on
// the right and lean right. The picture's centre sits near the glass rim;
// the lower part dips into the drink, short enough to stay inside a stemmed
// glass's bowl.
#include "core/Registry.h"
#include "core/Style.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace resgen;
using namespace resgen::style;

// Size of the full straw picture. picked puts the origin at its centre, so visible y runs from
// -120 at the top to 120 at the bottom; drawStraw uses kH / 2 as the top limit when it fits a
// topper.
constexpr double kW = 80, kH = 240;
constexpr double kPi = 3.14159265358979323846;

enum class Shape { Straight, Bendy, Loop, Wiggle, Spiral };
enum class Topper { None, Heart, Star, Flower, Ball, Cherry, Lemon };
enum class Print { Bands, Dots, Ribbon, Candy };

struct Straw {
    Shape shape;
    Rgb body, stripe;
    Topper topper;
    double width;
    Print print;
};

// Twelve colours, and strawOf wraps with a literal 12, so adding or removing one means changing
// that number too.
const Rgb kColors[] = {pal::cherry, pal::sky,  pal::lemon, pal::mint,  pal::grape, pal::orange,
                       pal::pink,   pal::lime, pal::teal,  pal::berry, pal::blue,  pal::tangerine};

// Builds a straw from its number alone, cycling each trait at its own pace so neighbours differ.
// Numbers start at 1; 0 would index before the tables. For n = 8, i is 7: a Loop, lime with white
// stripes, a Lemon topper (21 % 8 = 5), width 11.5 and Bands (8 % 4 = 0).
Straw strawOf(int n) {
    static const Shape shapes[] = {Shape::Straight, Shape::Bendy, Shape::Loop, Shape::Wiggle, Shape::Spiral};
    static const Topper toppers[] = {Topper::None, Topper::Cherry, Topper::Heart,  Topper::None,
                                     Topper::Star, Topper::Lemon,  Topper::Flower, Topper::Ball};
    static const Print prints[] = {Print::Bands, Print::Dots, Print::Candy, Print::Ribbon};
    const int i = n - 1;
    const Rgb body = kColors[i % 12];
    // White for straws 1 to 12, lemon for 13 to 24, then white again.
    const Rgb stripe = (i / 12) % 2 ? pal::lemon : pal::white;
    return {shapes[i % 5], body, stripe, toppers[(i * 3) % 8], 10 + 1.5 * (i % 3), prints[(i / 5 + i) % 4]};
}

// Centre line in a frame where y runs from the bottom tip (+90) to the top
// (-110) and x leans to the left as it rises; mirrored for right straws.
std::vector<std::pair<double, double>> centreLine(Shape shape) {
    std::vector<std::pair<double, double>> pts;
    const double lean = 0.16;
    // The stem all shapes share: 66 points from (14.4, 90) to (-6.4, -40). Each case below carries
    // on from y0 = -40, so the line has no break.
    for (double y = 90; y >= -40; y -= 2) pts.push_back({y * lean, y}); // bottom right, top left
    const double y0 = pts.back().second;
    switch (shape) {
    case Shape::Straight:
        for (double y = y0 - 2; y >= -108; y -= 2) pts.push_back({y * lean, y});
        break;
    case Shape::Bendy: {
        // Ribbed neck then a turn towards the outside.
        for (double y = y0 - 2; y >= -70; y -= 2) pts.push_back({y * lean, y});
        // The quarter turn has radius 11 and starts where the neck stops, at (-11.2, -70), ending
        // at (-22.2, -81). Ribs are later found by counting back over these 20 points and the 4 of
        // the mouthpiece, so changing either count moves them.
        const double bx = -70 * lean, by = -70;
        for (int k = 1; k <= 20; ++k) {
            const double a = k / 20.0 * kPi / 2;
            pts.push_back({bx - 11 * (1 - std::cos(a)), by - 11 * std::sin(a)});
        }
        // A short mouthpiece, kept inside the canvas.
        const auto [ex, ey] = pts.back();
        for (int k = 1; k <= 4; ++k) pts.push_back({ex - k * 2.2, ey - k * 0.4});
        break;
    }
    case Shape::Loop: {
        for (double y = y0 - 2; y >= -55; y -= 2) pts.push_back({y * lean, y});
        const double lx = -55 * lean, ly = -55;
        // One full turn of radius 18, starting and ending above the stem's end. The k * 0.25 term
        // lifts it by 15 in all, so the turn ends at y -70 instead of closing on its start at -55.
        for (int k = 1; k <= 60; ++k) {
            const double a = k / 60.0 * 2 * kPi;
            pts.push_back({lx + 18 * std::sin(a) - 0.0, ly - 18 * (1 - std::cos(a)) - k * 0.25});
        }
        const auto [ex, ey] = pts.back();
        // The binding above copied the last point, so it stays valid while pts grows. The x term
        // reduces to -d * lean, which resumes the stem's slope up to y -110.
        for (double d = 2; d <= 40; d += 2) pts.push_back({ex + (ey - d - ey) * lean, ey - d});
        break;
    }
    case Shape::Wiggle:
        // Exactly one wave fits in the 68 units from -40 to -108, so the sideways offset is zero
        // at both ends and the tube joins the stem smoothly.
        for (double y = y0 - 2; y >= -108; y -= 2) pts.push_back({y * lean + 9 * std::sin((y0 - y) / 68 * 2 * kPi), y});
        break;
    case Shape::Spiral:
        for (double y = y0 - 2; y >= -106; y -= 1) {
            const double t = (y0 - y) / 66;
            // Both offsets are zero at t = 0 and t = 1, so the coil leaves the stem and ends on
            // the lean line. Moving y as well as x rounds the swing into a coil.
            pts.push_back({y * lean + 13 * std::sin(t * 2 * kPi), y + 6 * std::cos(t * 2 * kPi) - 6});
        }
        break;
    }
    return pts;
}

// With no current point, the first cairo_line_to acts as a move. Stroking consumes the path, so
// drawStraw traces again before each pass.
void trace(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
    cairo_new_path(cr);
    for (const auto& [x, y] : pts) cairo_line_to(cr, x, y);
}

// Draws the ornament centred near (x, y). The line factor scales only the stroke widths, so small
// icons keep readable outlines while the shape keeps its size.
void topper(cairo_t* cr, Topper t, double x, double y, double line) {
    switch (t) {
    case Topper::Heart:
        heart(cr, x, y, 22);
        paint(cr, pal::cherry, {kLine * line, 0.2, 0.5});
        break;
    case Topper::Star:
        star(cr, x, y, 13, 6, 5);
        paint(cr, pal::lemon, {kLine * line, 0.2, 0.5});
        break;
    case Topper::Flower:
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            circle(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 6);
        }
        paint(cr, pal::pink, {kLine * line, 0.2, 0.4});
        circle(cr, x, y, 4.5);
        paint(cr, pal::lemon, {kLine * 0.8 * line, 0.1, 0.4});
        break;
    case Topper::Ball:
        circle(cr, x, y, 9);
        paint(cr, pal::orange, {kLine * line, 0.2, 0.6});
        break;
    case Topper::Cherry:
        // The stalk goes first so that the fruit covers its lower end.
        cairo_move_to(cr, x, y + 2);
        cairo_curve_to(cr, x + 2, y - 8, x + 8, y - 12, x + 12, y - 14);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 2.2 * line);
        cairo_stroke(cr);
        circle(cr, x - 1, y + 4, 8);
        paint(cr, pal::cherry, {kLine * line, 0.2, 0.6});
        break;
    case Topper::Lemon:
        // cairo_arc joins itself to any current point with a line, so the path is cleared first.
        // With y pointing down, pi to 2 pi is the upper half, giving a slice with its flat side
        // below.
        cairo_new_path(cr);
        cairo_arc(cr, x, y + 4, 13, kPi, 2 * kPi);
        cairo_close_path(cr);
        paint(cr, pal::lemon, {kLine * line, 0.15, 0.4});
        for (int k = 1; k < 4; ++k) {
            const double a = kPi + k * kPi / 4;
            cairo_move_to(cr, x, y + 3);
            cairo_line_to(cr, x + 10 * std::cos(a), y + 3 + 10 * std::sin(a));
        }
        setColor(cr, pal::white, 0.9);
        cairo_set_line_width(cr, 1.6 * line);
        cairo_stroke(cr);
        break;
    case Topper::None: break;
    }
}

// Paints in layers, from wide outline to body, print, shine, ribs and topper, each covering part
// of the one before. The origin must be the picture's centre.
void drawStraw(cairo_t* cr, int n, double line, double thicken = 1.0) {
    Straw s = strawOf(n);
    s.width *= thicken;
    auto pts = centreLine(s.shape);
    // Trimming comes before the first stroke so every layer ends at the same point. Bendy straws
    // never show a topper, even when strawOf gives them one, as it does straw 7.
    if (s.topper != Topper::None && s.shape != Shape::Bendy) {
        // A topper stands up to about 17 over the tip (drawn 4 higher): the
        // tube ends low enough to keep it inside the canvas.
        while (pts.size() > 2 && pts.back().second - 4 - 17 < -kH / 2) pts.pop_back();
    }
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace(cr, pts);
    setColor(cr, pal::outline);
    // The body stroke then covers the middle, leaving kLine * line visible on each side.
    cairo_set_line_width(cr, s.width + 2 * kLine * line);
    cairo_stroke(cr);
    trace(cr, pts);
    setColor(cr, s.body);
    cairo_set_line_width(cr, s.width);
    cairo_stroke(cr);
    // The print on the tube.
    trace(cr, pts);
    switch (s.print) {
    case Print::Bands: {
        const double dash[] = {s.width * 0.6, s.width * 0.6};
        cairo_set_dash(cr, dash, 2, 0);
        // Round caps would add half a width to both ends of each dash and close the gaps: at width
        // 10 the gaps are 6 and the caps would add 10.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        setColor(cr, s.stripe, 0.95);
        cairo_set_line_width(cr, s.width);
        cairo_stroke(cr);
        break;
    }
    case Print::Dots: {
        // A zero-length dash with the round caps set above becomes a dot: at width 10, dots 5
        // across, 11 apart.
        const double dash[] = {0, s.width * 1.1};
        cairo_set_dash(cr, dash, 2, 0);
        setColor(cr, s.stripe, 0.95);
        cairo_set_line_width(cr, s.width * 0.5);
        cairo_stroke(cr);
        break;
    }
    case Print::Ribbon:
        setColor(cr, s.stripe, 0.9);
        cairo_set_line_width(cr, s.width * 0.34);
        cairo_stroke(cr);
        break;
    case Print::Candy: {
        // Two colours of bands with the body showing between them.
        const double dash[] = {s.width * 0.45, s.width * 1.35};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_width(cr, s.width);
        cairo_set_dash(cr, dash, 2, 0);
        setColor(cr, pal::white, 0.95);
        cairo_stroke(cr);
        trace(cr, pts);
        // The offset is half the 1.8-width period, placing dark bands midway between white ones.
        // At width 10, white covers 0 to 4.5 and dark 9 to 13.5.
        cairo_set_dash(cr, dash, 2, s.width * 0.9);
        setColor(cr, shade(s.body, -0.35), 0.9);
        cairo_stroke(cr);
        break;
    }
    }
    cairo_new_path(cr);
    // The dash would otherwise also break up the shine and the ribs.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Shine along one side.
    cairo_save(cr);
    cairo_translate(cr, -s.width * 0.22, 0);
    trace(cr, pts);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, s.width * 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (s.shape == Shape::Bendy) {
        // Ribs of the bend.
        for (int k = 0; k < 4; ++k) {
            // Index size - 25 is the last neck point, at y -70, so the four ribs sit at y -52,
            // -58, -64 and -70.
            const auto [x, y] = pts[pts.size() - 34 + k * 3];
            cairo_move_to(cr, x - s.width / 2, y);
            cairo_line_to(cr, x + s.width / 2, y);
        }
        setColor(cr, pal::outline, 0.5);
        cairo_set_line_width(cr, 0.9 * line);
        cairo_stroke(cr);
    }
    const auto [tx, ty] = pts.back();
    if (s.topper != Topper::None && s.shape != Shape::Bendy) topper(cr, s.topper, tx + 2, ty - 4, line);
    cairo_restore(cr);
}

Canvas picked(int n) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    cairo_translate(cr, kW / 2, kH / 2);
    // Applied after the move to the centre, so the flip keeps the straw in place; shine and topper
    // are mirrored with it.
    if (n > 22) cairo_scale(cr, -1, 1); // right-hand straws lean the other way
    drawStraw(cr, n, 1.0);
    return c;
}

Canvas icon(int n) {
    Canvas c(72, 72);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 38, 39); // the lower tip stays clear of the bottom edge
    cairo_rotate(cr, 0.45);
    cairo_scale(cr, 0.31, 0.31);
    // The extra factors offset the 0.31 scale: outlines come out at about 0.81 of full-size weight
    // and tubes at about half their width. Icons are not mirrored, and the turn makes them all
    // lean right.
    drawStraw(cr, n, 2.6, 1.6);
    return c;
}

} // namespace

RESGEN_FAMILY("straws") {
    for (int n = 1; n <= 30; ++n) {
        out.png("zl_xg_xg_" + std::to_string(n) + ".png", picked(n));
        out.png("sl_xg_xg_" + std::to_string(n) + ".png", icon(n));
    }
}
