// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Glyphs.h"

#include "Palette.h"

#include <QHash>
#include <QVector>
#include <QtMath>

#include <functional>
#include <initializer_list>

namespace Glyphs {

namespace {

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void put(QImage& image, int x, int y, int colour)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, Pal::rgb(colour));
}

void box(QImage& image, int x1, int y1, int x2, int y2, int colour)
{
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x)
            put(image, x, y, colour);
    }
}

bool opaque(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
}

// Pixel art: one character a pixel, '.' transparent.
QImage fromArt(std::initializer_list<const char*> rows)
{
    static const QHash<char, int> key = {
        {'k', Pal::Black}, {'m', Pal::Maroon},  {'g', Pal::Green}, {'o', Pal::Olive},
        {'n', Pal::Navy},  {'p', Pal::Purple},  {'t', Pal::Teal},  {'s', Pal::Silver},
        {'d', Pal::Grey},  {'r', Pal::Red},     {'l', Pal::Lime},  {'y', Pal::Yellow},
        {'b', Pal::Blue},  {'f', Pal::Fuchsia}, {'a', Pal::Aqua},  {'w', Pal::White},
    };
    const int height = int(rows.size());
    const int width = int(qstrlen(*rows.begin()));
    QImage image = blank(width, height);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            const auto found = key.constFind(row[x]);
            if (found != key.constEnd())
                put(image, x, y, *found);
        }
        ++y;
    }
    return image;
}

// How far the centre of pixel (x, y) lies from (cx, cy).
double discDistance(int x, int y, double cx, double cy)
{
    const double dx = x + 0.5 - cx;
    const double dy = y + 0.5 - cy;
    return std::sqrt(dx * dx + dy * dy);
}

struct PieceColours {
    int base;
    int light;
    int dark;
};

// Which way the knob on an edge points: Forward knobs belong to the piece
// left of or above the edge and bite into the one right of or below it.
enum class Knob { None, Forward, Backward };

// A grid of interlocking pieces. An edge between two pieces may carry one
// round knob that belongs to the piece on one side and bites into the other.
class Puzzle final {
public:
    // `knob(i, j, vertical)` names the edge by the cell left of it (vertical
    // edges) or above it (horizontal edges).
    Puzzle(int cell, double knobRadius, double knobReach, std::function<Knob(int, int, bool)> knob)
        : m_cell(cell)
        , m_radius(knobRadius)
        , m_reach(knobReach)
        , m_knob(std::move(knob))
    {}

    // The piece that owns the pixel at (x, y), grid origin at (0, 0).
    QPoint owner(int x, int y) const
    {
        const int i = floorDiv(x, m_cell);
        const int j = floorDiv(y, m_cell);
        const double px = x + 0.5;
        const double py = y + 0.5;
        // A knob of a neighbour biting into this cell through one of its edges.
        const struct {
            int ni, nj;    // the neighbour across the edge
            bool vertical; // the edge's direction
            int ei, ej;    // the edge's name
            Knob biting;   // the knob direction that bites into this cell
            double ex, ey; // the edge's midpoint
        } edges[] = {
            {i - 1, j, true, i - 1, j, Knob::Forward, double(i * m_cell), (j + 0.5) * m_cell},
            {i + 1, j, true, i, j, Knob::Backward, double((i + 1) * m_cell), (j + 0.5) * m_cell},
            {i, j - 1, false, i, j - 1, Knob::Forward, (i + 0.5) * m_cell, double(j * m_cell)},
            {i, j + 1, false, i, j, Knob::Backward, (i + 0.5) * m_cell, double((j + 1) * m_cell)},
        };
        for (const auto& e : edges) {
            if (m_knob(e.ei, e.ej, e.vertical) != e.biting)
                continue;
            const double direction = e.biting == Knob::Forward ? 1.0 : -1.0;
            const double cx = e.vertical ? e.ex + direction * m_reach : e.ex;
            const double cy = e.vertical ? e.ey : e.ey + direction * m_reach;
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= m_radius * m_radius)
                return QPoint(e.ni, e.nj);
        }
        return QPoint(i, j);
    }

private:
    static int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

    int m_cell;
    double m_radius;
    double m_reach;
    std::function<Knob(int, int, bool)> m_knob;
};

// Draws the pieces of `puzzle` whose grid origin lies at `origin`; `inside`
// says which pieces exist, `colours` how each is coloured. Every piece gets a
// light edge at its top and left and a dark one at its bottom and right.
void drawPieces(QImage& image, const Puzzle& puzzle, QPoint origin, const std::function<bool(QPoint)>& inside,
                const std::function<PieceColours(QPoint)>& colours)
{
    const int w = image.width();
    const int h = image.height();
    QVector<QPoint> owners(w * h);
    QVector<bool> present(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QPoint piece = puzzle.owner(x - origin.x(), y - origin.y());
            owners[y * w + x] = piece;
            present[y * w + x] = inside(piece);
        }
    }
    auto same = [&](int x, int y, QPoint piece) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return true; // the image edge crops the pieces, it does not end them
        return present[y * w + x] && owners[y * w + x] == piece;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!present[y * w + x])
                continue;
            const QPoint piece = owners[y * w + x];
            const PieceColours c = colours(piece);
            int colour = c.base;
            if (!same(x + 1, y, piece) || !same(x, y + 1, piece))
                colour = c.dark;
            else if (!same(x - 1, y, piece) || !same(x, y - 1, piece))
                colour = c.light;
            put(image, x, y, colour);
        }
    }
}

// A one-pixel black outline around every opaque area.
void outline(QImage& image)
{
    const QImage source = image.copy();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (opaque(source, x, y))
                continue;
            if (opaque(source, x - 1, y) || opaque(source, x + 1, y) || opaque(source, x, y - 1) ||
                opaque(source, x, y + 1))
                put(image, x, y, Pal::Black);
        }
    }
}

const PieceColours BrandRed{Pal::Red, Pal::White, Pal::Maroon};
const PieceColours BrandYellow{Pal::Yellow, Pal::White, Pal::Olive};
const PieceColours BrandGreen{Pal::Lime, Pal::White, Pal::Green};
const PieceColours BrandBlue{Pal::Blue, Pal::Aqua, Pal::Navy};

} // namespace

QRect opaqueBounds(const QImage& picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (opaque(picture, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage composed(const QImage& under, const QImage& over, QPoint at)
{
    QImage result = under.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < over.height(); ++y) {
        for (int x = 0; x < over.width(); ++x) {
            if (opaque(over, x, y) && result.rect().contains(at.x() + x, at.y() + y))
                result.setPixel(at.x() + x, at.y() + y, over.pixel(x, y));
        }
    }
    return result;
}

QImage puzzleIcon(int cell)
{
    const int side = 2 * cell + 2;
    const int size = cell >= 10 ? 32 : side;
    QImage image = blank(size, size);
    const int margin = (size - side) / 2 + 1;
    // Four knobs on the four inner edges, turning round the centre.
    const Puzzle puzzle(cell, cell * 0.28, cell * 0.22, [](int i, int j, bool vertical) {
        if (vertical)
            return i != 0 ? Knob::None : (j == 0 ? Knob::Forward : Knob::Backward);
        return j != 0 ? Knob::None : (i == 0 ? Knob::Backward : Knob::Forward);
    });
    const QRect grid(0, 0, 2, 2);
    drawPieces(
        image, puzzle, QPoint(margin, margin), [&](QPoint p) { return grid.contains(p); },
        [](QPoint p) {
            if (p.y() == 0)
                return p.x() == 0 ? BrandRed : BrandGreen;
            return p.x() == 0 ? BrandBlue : BrandYellow;
        });
    outline(image);
    return image;
}

QImage puzzleBanner(int width, int height)
{
    QImage image = blank(width, height);
    constexpr int Cell = 23;
    const Puzzle puzzle(Cell, 4.6, 3.6, [](int i, int j, bool vertical) {
        const unsigned h = unsigned(i * 73 + j * 151 + (vertical ? 29 : 0)) * 2654435761u;
        return ((h >> 13) & 1u) != 0 ? Knob::Forward : Knob::Backward;
    });
    // A dark field of pieces in blues and greens with the four brand colours
    // scattered over it.
    const QHash<int, PieceColours> bright = {
        {2 * 100 + 1, BrandRed},    {3 * 100 + 1, BrandGreen},  {2 * 100 + 2, BrandBlue},
        {3 * 100 + 2, BrandYellow}, {5 * 100 + 0, BrandYellow}, {0 * 100 + 2, BrandGreen},
        {6 * 100 + 2, BrandRed},    {7 * 100 + 1, BrandBlue},
    };
    const PieceColours dark[] = {
        {Pal::Navy, Pal::Blue, Pal::Black},  {Pal::Teal, Pal::Aqua, Pal::Navy},
        {Pal::Navy, Pal::Teal, Pal::Black},  {Pal::Purple, Pal::Fuchsia, Pal::Navy},
        {Pal::Green, Pal::Lime, Pal::Black},
    };
    drawPieces(
        image, puzzle, QPoint(-9, -6), [](QPoint) { return true; },
        [&](QPoint p) {
            const auto found = bright.constFind((p.x() + 1) * 100 + p.y() + 1);
            if (found != bright.constEnd())
                return *found;
            const unsigned h = unsigned((p.x() + 7) * 31 + (p.y() + 5) * 17) * 2246822519u;
            return dark[(h >> 16) % 3];
        });
    return image;
}

QImage setupIcon()
{
    QImage image = blank(32, 32);
    // Monitor case.
    box(image, 1, 1, 24, 19, Pal::Silver);
    for (int x = 1; x <= 24; ++x) {
        put(image, x, 1, Pal::White);
        put(image, x, 19, Pal::Black);
        put(image, x, 18, Pal::Grey);
    }
    for (int y = 1; y <= 19; ++y) {
        put(image, 1, y, Pal::White);
        put(image, 24, y, Pal::Black);
        put(image, 23, y, Pal::Grey);
    }
    put(image, 24, 1, Pal::Black);
    put(image, 1, 19, Pal::Black);
    for (int x = 0; x <= 25; ++x) {
        put(image, x, 0, Pal::Black);
        put(image, x, 20, Pal::Black);
    }
    for (int y = 0; y <= 20; ++y) {
        put(image, 0, y, Pal::Black);
        put(image, 25, y, Pal::Black);
    }
    // Screen: a sunken bezel round the teal desktop with a glint.
    box(image, 4, 4, 21, 15, Pal::Teal);
    for (int x = 3; x <= 22; ++x) {
        put(image, x, 3, Pal::Grey);
        put(image, x, 16, Pal::White);
    }
    for (int y = 3; y <= 16; ++y) {
        put(image, 3, y, Pal::Grey);
        put(image, 22, y, Pal::White);
    }
    for (int x = 4; x <= 21; ++x)
        put(image, x, 4, Pal::Black);
    for (int y = 4; y <= 15; ++y)
        put(image, 4, y, Pal::Black);
    for (int i = 0; i < 4; ++i)
        put(image, 7 + i, 9 - i, Pal::Aqua);
    for (int i = 0; i < 3; ++i)
        put(image, 7 + i, 11 - i, Pal::Aqua);
    // Power light.
    put(image, 20, 17, Pal::Lime);
    put(image, 21, 17, Pal::Green);
    // Stand and foot.
    box(image, 9, 21, 16, 22, Pal::Grey);
    for (int y = 21; y <= 22; ++y) {
        put(image, 8, y, Pal::Black);
        put(image, 17, y, Pal::Black);
    }
    box(image, 4, 23, 21, 26, Pal::Silver);
    for (int x = 4; x <= 21; ++x) {
        put(image, x, 23, Pal::White);
        put(image, x, 26, Pal::Grey);
        put(image, x, 27, Pal::Black);
    }
    for (int y = 23; y <= 27; ++y) {
        put(image, 3, y, Pal::Black);
        put(image, 22, y, Pal::Black);
    }
    for (int x = 3; x <= 22; ++x)
        put(image, x, 22, x < 8 || x > 17 ? Pal::Black : Pal::Grey);
    put(image, 3, 22, 0);
    // The disc leans against the monitor's lower right.
    const QImage disc = compactDisc(17);
    return composed(image, disc, QPoint(15, 15));
}

QImage smallSetupIcon()
{
    // The same computer and disc, drawn again for 16 pixels rather than
    // reduced: one-pixel bevels, a smaller screen and disc.
    const QImage computer = fromArt({
        "kkkkkkkkkkkkk...",
        "kwwwwwwwwwwdk...",
        "kwsssssssssdk...",
        "kwskkkkkkksdk...",
        "kwskttttatsdk...",
        "kwsktttattsdk...",
        "kwskttatttsdk...",
        "kwskttttttsdk...",
        "kwskttttttsdk...",
        "kwssssssslgdk...",
        "kdddddddddddk...",
        "kkkkkkkkkkkkk...",
        "....kdddk.......",
        ".kkkkkkkkkkk....",
        ".kwwwwwwwwdk....",
        ".kkkkkkkkkkk....",
    });
    return composed(computer, compactDisc(9), QPoint(7, 7));
}

QImage compactDisc(int diameter)
{
    QImage image = blank(diameter, diameter);
    const double c = diameter / 2.0;
    const double r = diameter / 2.0;
    const double hub = diameter * 0.22;
    const double hole = diameter >= 17 ? 1.6 : 0.8;
    auto inDisc = [&](int x, int y) {
        const double d = discDistance(x, y, c, c);
        return d <= r - 0.25 && d > hole;
    };
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            if (!inDisc(x, y))
                continue;
            const double d = discDistance(x, y, c, c);
            const double dx = x + 0.5 - c;
            const double dy = y + 0.5 - c;
            // Lit from the upper left.
            const bool lit = dx + dy < 0;
            const bool rim = !inDisc(x - 1, y) || !inDisc(x + 1, y) || !inDisc(x, y - 1) || !inDisc(x, y + 1);
            int colour = Pal::Silver;
            if (rim && d > hub) {
                colour = lit ? Pal::Grey : Pal::Black;
            } else if (rim) {
                colour = lit ? Pal::Grey : Pal::White; // the edge of the hole
            } else if (d <= hub) {
                colour = lit ? Pal::White : Pal::Silver;
            } else {
                // Light caught in the tracks: a white wedge at the upper left,
                // a rainbow wedge at the lower right.
                const double angle = qRadiansToDegrees(std::atan2(dy, dx));
                if (angle > -155 && angle < -115)
                    colour = Pal::White;
                else if (angle > 25 && angle <= 42)
                    colour = Pal::Aqua;
                else if (angle > 42 && angle <= 56)
                    colour = Pal::White;
                else if (angle > 56 && angle <= 70)
                    colour = Pal::Yellow;
            }
            put(image, x, y, colour);
        }
    }
    return image;
}

QImage hardDrive()
{
    return fromArt({
        "................",
        "................",
        "................",
        "................",
        "...kkkkkkkkkkkk.",
        "..kwwwwwwwwwwskk",
        ".kwsssssssssskdk",
        "kkkkkkkkkkkkkddk",
        "kwwwwwwwwwwwkddk",
        "kwssssssssssdkdk",
        "kwssssssslgsdkk.",
        "kddddddddddddk..",
        "kkkkkkkkkkkkkk..",
        "................",
        "................",
        "................",
    });
}

QImage redCross()
{
    return fromArt({
        "................",
        "................",
        "................",
        "...mm.....mm....",
        "...mrm...mrm....",
        "....mrm.mrm.....",
        ".....mrmrm......",
        "......mrm.......",
        ".....mrmrm......",
        "....mrm.mrm.....",
        "...mrm...mrm....",
        "...mm.....mm....",
        "................",
        "................",
        "................",
        "................",
    });
}

QImage digitOne()
{
    return fromArt({
        "..kkk.",
        ".kyyk.",
        "kyyyk.",
        "kkyyk.",
        ".kyyk.",
        ".kyyk.",
        "kkyykk",
        "kyyyyk",
        "kkkkkk",
    });
}

QImage twoSquares()
{
    return fromArt({
        "kkkkk",
        "kwwwk",
        "kwwwk",
        "kwwwk",
        "kkkkk",
        ".....",
        "kkkkk",
        "kwwwk",
        "kwwwk",
        "kwwwk",
        "kkkkk",
    });
}

QImage informationIcon()
{
    QImage image = blank(32, 32);
    // Balloon: an ellipse with a tail at its lower left, shadowed to the
    // lower right.
    auto inBalloon = [](int x, int y, int shift) {
        const double dx = (x + 0.5 - shift - 15.0) / 14.0;
        const double dy = (y + 0.5 - shift - 12.0) / 11.0;
        if (dx * dx + dy * dy <= 1.0)
            return true;
        // Tail: a triangle from the balloon's lower edge down to the left.
        const int tx = x - shift;
        const int ty = y - shift;
        if (ty < 19 || ty > 28)
            return false;
        const double t = (ty - 19) / 9.0;
        return tx + 0.5 >= 7.0 - 3.0 * t && tx + 0.5 <= 15.0 - 8.0 * t;
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (inBalloon(x, y, 2))
                put(image, x, y, Pal::Grey);
        }
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!inBalloon(x, y, 0))
                continue;
            const bool edge = !inBalloon(x - 1, y, 0) || !inBalloon(x + 1, y, 0) || !inBalloon(x, y - 1, 0) ||
                              !inBalloon(x, y + 1, 0);
            put(image, x, y, edge ? Pal::Black : Pal::White);
        }
    }
    // The letter: a round dot and a serifed stem.
    box(image, 14, 4, 16, 6, Pal::Blue);
    put(image, 14, 4, Pal::White);
    put(image, 16, 6, Pal::Navy);
    put(image, 16, 4, Pal::Blue);
    put(image, 14, 6, Pal::Blue);
    box(image, 12, 9, 16, 10, Pal::Blue);
    box(image, 14, 11, 16, 18, Pal::Blue);
    box(image, 12, 19, 18, 20, Pal::Blue);
    for (int y = 9; y <= 20; ++y)
        put(image, 17, y, y >= 19 ? Pal::Blue : Pal::Navy);
    for (int x = 12; x <= 18; ++x)
        put(image, x, 20, Pal::Navy);
    put(image, 12, 10, Pal::Navy);
    put(image, 13, 10, Pal::Navy);
    return image;
}

QImage warningIcon()
{
    QImage image = blank(32, 32);
    // A triangle with its apex at the top centre, base along row 28.
    auto inside = [](int x, int y, int shift) {
        const int tx = x - shift;
        const int ty = y - shift;
        if (ty < 1 || ty > 28)
            return false;
        const double half = (ty - 1) * 14.5 / 27.0 + 0.6;
        return std::abs(tx + 0.5 - 15.5) <= half;
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (inside(x, y, 2) && !inside(x, y, 0))
                put(image, x, y, Pal::Grey);
        }
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!inside(x, y, 0))
                continue;
            const bool edge =
                !inside(x - 1, y, 0) || !inside(x + 1, y, 0) || !inside(x, y - 1, 0) || !inside(x, y + 1, 0);
            put(image, x, y, edge ? Pal::Black : Pal::Yellow);
        }
    }
    // Exclamation mark.
    box(image, 14, 9, 17, 11, Pal::Black);
    box(image, 14, 12, 17, 17, Pal::Black);
    box(image, 15, 18, 16, 20, Pal::Black);
    box(image, 14, 23, 17, 25, Pal::Black);
    put(image, 14, 23, Pal::Yellow);
    put(image, 17, 23, Pal::Yellow);
    put(image, 14, 25, Pal::Yellow);
    put(image, 17, 25, Pal::Yellow);
    return image;
}

} // namespace Glyphs
