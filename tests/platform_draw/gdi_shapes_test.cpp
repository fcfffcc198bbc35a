// Shapes as GDI draws them: right and bottom edges left out, LineTo without its end point,
// the null pen's one-pixel-smaller fill, wide pens, closed outlines and alternate fill.
#include <cmath>
#include <climits>
#include <set>

#include "draw_fixture.h"

namespace {

// Colours as the 16-bit surface stores them: the white canvas, the black pen, and the brush made
// from RGB(255, 0, 0), which lands in the 0xF800 red mask that the surface reports.
const WORD kWhite = 0xFFFF, kPen = 0x0000, kBrush = 0xF800;

// Ordered set of (x, y) pixels, so that a drawn set and an expected set compare with == whatever
// order they were found in.
typedef std::set<std::pair<int, int>> Points;

// Fixture owning one surface, its DC and the pen and brush selected into it. Canvas must run
// before any other helper; Discard undoes it so a loop can build a fresh canvas for each case.
class ShapeTest : public DrawTest {
protected:
    IDirectDrawSurface* s = nullptr;
    HDC dc = nullptr;
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;

    // Makes a white surface, takes its DC and selects a solid black pen of the given width and a
    // solid red brush. The ASSERT returns only from this helper, so a failed GetDC leaves dc null
    // for the test.
    void Canvas(int width, int height, int penWidth = 1) {
        s = NewTestSurface(width, height, kWhite);
        ASSERT_EQ(s->GetDC(&dc), DD_OK);
        pen = CreatePen(PS_SOLID, penWidth, RGB(0, 0, 0));
        brush = CreateSolidBrush(RGB(255, 0, 0));
        SelectObject(dc, pen);
        SelectObject(dc, brush);
    }
    // Paints the whole surface white with a stock brush and leaves the selected pen and brush as
    // they are, so one test can draw several shapes in turn.
    void Clear() {
        RECT all = {0, 0, s->width, s->height};
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }
    // Gives back the canvas, so that a loop can start a new one.
    void Discard() {
        // Returning on a null surface lets TearDown call this after a loop has already discarded
        // its last canvas.
        if (!s) return;
        // The stock objects replace the created pen and brush in the DC before the DC is released
        // and the two are deleted, so neither is still selected when DeleteObject runs.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(s->ReleaseDC(dc), DD_OK);
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(brush));
        s->Release();
        s = nullptr;
    }
    void TearDown() override {
        Discard();
        DrawTest::TearDown();
    }
    // Renders the surface as characters, '.' for white, '#' for pen and 'o' for brush, to compare
    // against Rows.
    std::string Map() { return CharMap(s, {{kWhite, '.'}, {kPen, '#'}, {kBrush, 'o'}}); }
    Points PixelsOf(WORD colour) {
        Points out;
        // Reads a snapshot row by row at index y * width + x and keeps every pixel of exactly this
        // colour.
        std::vector<WORD> all = Snapshot(s);
        for (int y = 0; y < s->height; y++)
            for (int x = 0; x < s->width; x++)
                if (all[(size_t)y * s->width + x] == colour) out.insert({x, y});
        return out;
    }
    WORD At(int x, int y) { return PixelAt(s, x, y); }
    // Bounding box of everything drawn, as left, top, right, bottom (inclusive).
    RECT Drawn() {
        // Starts inverted so that the first pixel sets all four sides. With nothing drawn the box
        // stays at INT_MAX, INT_MAX, INT_MIN, INT_MIN, and no expected box matches it.
        RECT r = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (WORD colour : {kPen, kBrush})
            for (auto [x, y] : PixelsOf(colour)) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x);
                r.bottom = std::max<LONG>(r.bottom, y);
            }
        return r;
    }
    // Takes inclusive bounds, so a GDI box (l, t, r, b) whose right and bottom edges are left out
    // is expected as (l, t, r - 1, b - 1).
    void ExpectDrawnBox(LONG left, LONG top, LONG right, LONG bottom) {
        RECT r = Drawn();
        EXPECT_EQ(r.left, left);
        EXPECT_EQ(r.top, top);
        EXPECT_EQ(r.right, right);
        EXPECT_EQ(r.bottom, bottom);
    }
    // Pixel x must equal pixel sumX - x, and row y must equal row sumY - y, wherever the mirror
    // falls on the surface. For drawn columns 2..12 the sum is 14. A negative sum such as -1 puts
    // every mirror off the surface and so skips that axis.
    void ExpectSymmetric(int sumX, int sumY) {
        std::vector<WORD> all = Snapshot(s);
        auto at = [&](int x, int y) { return all[(size_t)y * s->width + x]; };
        for (int y = 0; y < s->height; y++)
            for (int x = 0; x < s->width; x++) {
                if (sumX - x >= 0 && sumX - x < s->width) {
                    EXPECT_EQ(at(x, y), at(sumX - x, y)) << x << "," << y;
                }
                if (sumY - y >= 0 && sumY - y < s->height) {
                    EXPECT_EQ(at(x, y), at(x, sumY - y)) << x << "," << y;
                }
            }
    }
    // The pen closes the shape: no filled pixel touches the background side by side.
    void ExpectClosedOutline() {
        // Needs some fill. Each 4-neighbour of a filled pixel must then be pen or fill, so a gap
        // that only touches a fill pixel at a corner still passes.
        Points filled = PixelsOf(kBrush);
        EXPECT_FALSE(filled.empty());
        for (auto [x, y] : filled)
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                EXPECT_NE(At(x + dx, y + dy), kWhite) << "fill leaks at " << x << "," << y;
    }
};

TEST_F(ShapeTest, RectangleLeavesOutTheRightAndBottomEdges) {
    Canvas(8, 6);
    // Covers columns 1..5 and rows 1..4: the coordinates 6 and 5 themselves are not drawn.
    Rectangle(dc, 1, 1, 6, 5);
    EXPECT_EQ(Map(), Rows({"........",
                           ".#####..",
                           ".#ooo#..",
                           ".#ooo#..",
                           ".#####..",
                           "........"}));
    // With the null pen the brush alone fills one pixel less to the right and below.
    Clear();
    // The fill now covers only columns 1..4 and rows 1..3.
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 1, 1, 6, 5);
    EXPECT_EQ(Map(), Rows({"........",
                           ".oooo...",
                           ".oooo...",
                           ".oooo...",
                           "........",
                           "........"}));
    // The null brush leaves the inside alone.
    Clear();
    // Puts the black pen back and swaps in the hollow brush.
    SelectObject(dc, pen);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 1, 1, 6, 5);
    EXPECT_EQ(Map(), Rows({"........",
                           ".#####..",
                           ".#...#..",
                           ".#...#..",
                           ".#####..",
                           "........"}));
}

TEST_F(ShapeTest, WidePenIsCentredOnTheRectanglesOutline) {
    Canvas(10, 9, 3);
    // The outline runs along columns 2..7 and rows 2..6, and the 3-pixel pen spreads one pixel to
    // each side of it. That gives columns 1..8 and rows 1..7, with only a 2x1 fill left at row 4.
    Rectangle(dc, 2, 2, 8, 7);
    EXPECT_EQ(Map(), Rows({"..........",
                           ".########.",
                           ".########.",
                           ".########.",
                           ".###oo###.",
                           ".########.",
                           ".########.",
                           ".########.",
                           ".........."}));
}

TEST_F(ShapeTest, FillRectIsClippedAndIgnoresHollowBrushes) {
    Canvas(5, 4);
    // Clipped to columns 0..2 and rows 2..3. FillRect returns nonzero on success.
    RECT r = {-3, 2, 3, 100};
    EXPECT_NE(FillRect(dc, &r, brush), 0);
    RECT inner = {3, 0, 5, 1};
    FillRect(dc, &inner, (HBRUSH)GetStockObject(NULL_BRUSH));
    EXPECT_EQ(Map(), Rows({".....",
                           ".....",
                           "ooo..",
                           "ooo.."}));
}

// Start point, end point and the exact set of pen pixels between them.
struct LineCase {
    int x0, y0, x1, y1;
    Points expected;
};

TEST_F(ShapeTest, LineToLeavesOutItsEndPoint) {
    Canvas(8, 7);
    // The 6,2 case steps one row for every three columns. Drawn backwards, it gives the same
    // pixels mirrored, beginning at 6,2 and stopping before 0,0. A zero-length line draws nothing,
    // yet LineTo still reports success.
    const LineCase cases[] = {
        {1, 1, 6, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {2, 5, 2, 1, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
        {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {6, 2, 0, 0, {{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}}},
        {3, 3, 3, 3, {}},
        // Far-away ends: only the part on the surface is drawn.
        {-1000000, 2, 1000000, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        {INT_MIN, INT_MAX, INT_MAX, INT_MIN, {}},  // passes just above the top-left corner
    };
    for (const LineCase& c : cases) {
        Clear();
        MoveToEx(dc, c.x0, c.y0, nullptr);
        EXPECT_TRUE(LineTo(dc, c.x1, c.y1));
        EXPECT_EQ(PixelsOf(kPen), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        POINT at;
        // MoveToEx reports the position from before the move. LineTo must leave that position at
        // its end point, even when the end lies far off the surface or was cut away.
        MoveToEx(dc, 0, 0, &at);
        EXPECT_EQ(at.x, c.x1);
        EXPECT_EQ(at.y, c.y1);
    }
}

TEST_F(ShapeTest, PolylineLeavesOutTheLastPoint) {
    Canvas(7, 6);
    POINT points[] = {{1, 1}, {5, 1}, {5, 4}};
    // The first segment draws columns 1..4. The second starts at its own first point 5,1 and stops
    // before 5,4, so only the final point is missing.
    EXPECT_TRUE(Polyline(dc, points, 3));
    EXPECT_EQ(PixelsOf(kPen), (Points{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}}));
}

TEST_F(ShapeTest, WidePenCoversItsWidthAcrossTheLine) {
    for (int width : {2, 3, 4, 5}) {
        // Each width needs a new canvas because Canvas creates the pen, and Discard at the end of
        // the loop frees the old one.
        Canvas(16, 14, width);
        MoveToEx(dc, 4, 6, nullptr);
        LineTo(dc, 11, 6);
        std::set<int> rows;
        for (auto [x, y] : PixelsOf(kPen)) rows.insert(y);
        // A horizontal line of width w must cover exactly w rows.
        EXPECT_EQ((int)rows.size(), width) << "width " << width;
        // The whole segment is covered, its end included, and the caps stay small.
        for (int x = 4; x <= 11; x++) EXPECT_EQ(At(x, 6), kPen) << "width " << width << " x " << x;
        RECT box = Drawn();
        // The caps may reach at most half the width past either end. For width 5 that allows
        // columns 2..13.
        EXPECT_GE(box.left, 4 - width / 2);
        EXPECT_LE(box.right, 11 + width / 2);
        Discard();
    }
}

TEST_F(ShapeTest, WideDiagonalLineStaysWithinHalfItsWidth) {
    Canvas(16, 12, 3);
    MoveToEx(dc, 2, 2, nullptr);
    LineTo(dc, 12, 8);
    // Distance of a pixel centre from the segment through the end points' centres.
    auto distance = [](int x, int y) {
        // Pixel centres lie at +0.5, so the segment runs from 2.5,2.5 by (10, 6) to 12.5,8.5.
        double px = x + 0.5, py = y + 0.5, ax = 2.5, ay = 2.5, vx = 10, vy = 6;
        // Projection onto the segment, clamped to 0..1, so that pixels beyond an end are measured
        // to that end.
        double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
    };
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 16; x++) {
            double d = distance(x, y);
            if (At(x, y) == kPen) {
                // No pen pixel may lie farther than half the pen width from the line. Pixels
                // between 1.0 and 1.5 may go either way.
                EXPECT_LE(d, 1.5 + 1e-9) << x << "," << y;
            }
            if (d <= 1.0) {
                EXPECT_EQ(At(x, y), kPen) << x << "," << y;
            }
        }
}

// Bounds as passed to Ellipse, with right and bottom exclusive.
struct BoxCase {
    int left, top, right, bottom;
};

TEST_F(ShapeTest, EllipseFillsItsBoxExclusiveSymmetricAndClosed) {
    // Mixes odd and even sizes, a flat 60x8 box, a tall narrow box and a circle.
    const BoxCase cases[] = {{2, 1, 13, 9}, {0, 0, 60, 8}, {3, 1, 7, 12}, {1, 1, 21, 21}};
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
        Canvas(64, 24);
        Ellipse(dc, c.left, c.top, c.right, c.bottom);
        ExpectDrawnBox(c.left, c.top, c.right - 1, c.bottom - 1);
        // For 2,1,13,9 the drawn pixels are columns 2..12 and rows 1..8, so the mirror sums are 14
        // and 9.
        ExpectSymmetric(c.left + c.right - 1, c.top + c.bottom - 1);
        ExpectClosedOutline();
        // The middle row spans the whole width.
        int mid = (c.top + c.bottom) / 2;
        for (int x = c.left; x < c.right; x++) EXPECT_NE(At(x, mid), kWhite) << x;

        // Without a pen the fill alone is one pixel narrower and lower.
        Clear();
        SelectObject(dc, GetStockObject(NULL_PEN));
        Ellipse(dc, c.left, c.top, c.right, c.bottom);
        // For 2,1,13,9 the fill alone covers columns 2..11 and rows 1..7.
        ExpectDrawnBox(c.left, c.top, c.right - 2, c.bottom - 2);
        EXPECT_TRUE(PixelsOf(kPen).empty());
        Discard();
    }
}

TEST_F(ShapeTest, WidePenEllipseGrowsByHalfThePenOnEachSide) {
    Canvas(20, 16, 3);
    // The outline spans columns 3..15 and rows 3..11, and the 3-pixel pen adds one pixel on each
    // side.
    Ellipse(dc, 3, 3, 16, 12);
    ExpectDrawnBox(2, 2, 16, 12);
    ExpectClosedOutline();
}

TEST_F(ShapeTest, RoundRectRoundsOnlyItsCorners) {
    Canvas(17, 13);
    // A corner ellipse of 10 by 10. The pixels drawn are columns 1..14 and rows 1..10, hence
    // mirror sums of 15 and 11.
    RoundRect(dc, 1, 1, 15, 11, 10, 10);
    ExpectDrawnBox(1, 1, 14, 10);
    ExpectSymmetric(15, 11);
    ExpectClosedOutline();
    // Corners of radius 5: the top row starts three pixels in, the next rows one pixel in.
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {14, 10}}) EXPECT_EQ(At(x, y), kWhite);
    // Straight edge pixels: 4,1 is the first pen pixel of the top row, and 11,10 is its mirror on
    // the bottom row.
    for (auto [x, y] : {std::pair{8, 1}, {1, 6}, {14, 6}, {8, 10}, {4, 1}, {11, 10}}) EXPECT_EQ(At(x, y), kPen);
    EXPECT_EQ(At(8, 6), kBrush);

    // The menus' highlight: null pen, brush only, one pixel smaller.
    Clear();
    SelectObject(dc, GetStockObject(NULL_PEN));
    RoundRect(dc, 1, 1, 15, 11, 10, 10);
    // Without the pen the drawn box shrinks to columns 1..13 and rows 1..9.
    ExpectDrawnBox(1, 1, 13, 9);
    EXPECT_TRUE(PixelsOf(kPen).empty());
    EXPECT_EQ(At(1, 1), kWhite);
    EXPECT_EQ(At(7, 1), kBrush);
}

TEST_F(ShapeTest, PolygonFillsInsideThenOutlinesThroughItsVertices) {
    Canvas(6, 6);
    POINT square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    SelectObject(dc, GetStockObject(NULL_PEN));
    EXPECT_TRUE(Polygon(dc, square, 4));
    // The fill leaves out the right and bottom vertex coordinates, giving columns and rows 0..3.
    EXPECT_EQ(Map(), Rows({"oooo..",
                           "oooo..",
                           "oooo..",
                           "oooo..",
                           "......",
                           "......"}));
    Clear();
    SelectObject(dc, pen);
    Polygon(dc, square, 4);
    // The outline passes through every vertex, 4,4 included, so the box grows to 0..4.
    EXPECT_EQ(Map(), Rows({"#####.",
                           "#ooo#.",
                           "#ooo#.",
                           "#ooo#.",
                           "#####.",
                           "......"}));
    // A single point is refused.
    EXPECT_FALSE(Polygon(dc, square, 1));
}

TEST_F(ShapeTest, ArrowHeadTriangleIsFilledAndOutlined) {
    Canvas(20, 18, 3);
    POINT head[] = {{10, 2}, {4, 14}, {16, 14}};
    Polygon(dc, head, 3);
    for (const POINT& p : head) EXPECT_EQ(At(p.x, p.y), kPen);
    EXPECT_EQ(At(10, 10), kBrush);
    ExpectClosedOutline();
    // Mirrors x onto 20 - x about the apex column 10. The -1 turns off the vertical check.
    ExpectSymmetric(20, -1);
}

TEST_F(ShapeTest, SelfCrossingPolygonUsesAlternateFill) {
    Canvas(41, 41);
    SelectObject(dc, GetStockObject(NULL_PEN));
    POINT star[5];
    for (int i = 0; i < 5; i++) {
        // Steps of 144 degrees starting straight up, so the five edges cross one another. The
        // points lie on a circle of radius 18 around 20,20.
        double angle = -M_PI / 2 + i * 4 * M_PI / 5;  // every second point of a pentagon
        star[i] = {(LONG)std::lround(20 + 18 * std::cos(angle)), (LONG)std::lround(20 + 18 * std::sin(angle))};
    }
    Polygon(dc, star, 5);
    // Alternate fill paints a point only when an odd number of edges lies between it and the
    // outside along its row.
    EXPECT_EQ(At(20, 21), kWhite);  // the pentagon in the middle is crossed twice
    EXPECT_EQ(At(20, 7), kBrush);   // inside the top point
}

}  // namespace
