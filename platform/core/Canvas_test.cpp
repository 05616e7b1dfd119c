// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/core/Codepage.h"

namespace platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// A set compares equal whatever the drawing order, so the tests state only which (column, row)
// pairs are coloured.
Pixels NonWhite(const Bitmap& b) {
  Pixels out;
  for (int r = 0; r < b.Height(); ++r)
    for (int c = 0; c < b.Width(); ++c)
      if (!(b.Pixel(c, r) == kWhite)) out.insert({c, r});
  return out;
}

TEST(CanvasLine, LeavesOutTheEndPixelAndMovesThePen) {
  Bitmap bitmap(10, 10);
  Canvas canvas(bitmap);
  canvas.SetPenColor({255, 0, 0});
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  EXPECT_EQ(NonWhite(bitmap), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  // This line starts at (5, 1), the pixel the first one left out, which shows that the pen did
  // move there.
  canvas.LineTo(5, 3);
  EXPECT_EQ(NonWhite(bitmap), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}}));
  EXPECT_EQ(bitmap.Pixel(5, 2), (Rgb{255, 0, 0}));
}

TEST(CanvasLine, AZeroLengthLineSetsNothing) {
  Bitmap bitmap(4, 4);
  Canvas canvas(bitmap);
  canvas.MoveTo(2, 2);
  canvas.LineTo(2, 2);
  EXPECT_TRUE(NonWhite(bitmap).empty());
}

TEST(CanvasLine, IsClippedToTheImageWhateverItsLength) {
  Bitmap bitmap(20, 20);
  Canvas canvas(bitmap);
  // The length, 4000000000, does not fit an int. Clipping leaves only the steps i = 1999999999 to
  // 2000000020, and Plot drops the two that fall outside the image.
  canvas.MoveTo(-2000000000, 10);
  canvas.LineTo(2000000000, 10);
  Pixels expected;
  for (int c = 0; c < 20; ++c) expected.insert({c, 10});
  EXPECT_EQ(NonWhite(bitmap), expected);
  Bitmap steep(20, 20);
  Canvas c2(steep);
  // Near the image i is about 2^31 and the minor length about 2^32, so 2 * i * m in LineTo reaches
  // about 2^64 and needs its 128-bit product.
  c2.MoveTo(-2147483647 - 1, -2147483647 - 1);
  c2.LineTo(2147483647, 2147483647);
  EXPECT_EQ(NonWhite(steep).size(), 20u);  // the diagonal through the image
}

TEST(CanvasLine, NotXorTwiceGivesTheOldPixelsBack) {
  Bitmap bitmap(30, 30);
  Canvas canvas(bitmap);
  canvas.SetPenColor({0, 0, 200});
  canvas.MoveTo(3, 4);
  canvas.LineTo(25, 17);  // a copy line underneath
  const Bitmap before = bitmap;
  canvas.SetPenMode(PenMode::NotXor);
  canvas.MoveTo(0, 20);
  canvas.LineTo(29, 2);
  // For the blue byte, 200 ^ 255 = 55 and ~55 = 200; a second pass gives ~(200 ^ 200) = 255, white
  // again.
  EXPECT_EQ(bitmap.Pixel(0, 20), (Rgb{0, 0, 200}));  // on white the pen leaves its colour
  // The second pass must run the same way: drawn backwards, the line would leave out the other end
  // pixel.
  canvas.MoveTo(0, 20);
  canvas.LineTo(29, 2);
  EXPECT_TRUE(std::equal(before.Data(), before.Data() + before.Stride() * 30, bitmap.Data()));
}

TEST(CanvasRectangle, CoversEveryPixelUpToButNotIncludingTheCorner) {
  Bitmap bitmap(6, 5);
  Canvas canvas(bitmap);
  // Pen and brush share a colour, so fill and outline are counted together: 6 * 5 = 30.
  canvas.SetPenColor({1, 2, 3});
  canvas.SetBrushColor({1, 2, 3});
  canvas.Rectangle(0, 0, 6, 5);
  EXPECT_EQ(NonWhite(bitmap).size(), 30u);
}

TEST(Codepage, MapsTheCodeBytesBothWays) {
  EXPECT_EQ(Utf8ToCodepage("Č"), std::string(1, static_cast<char>(200)));
  EXPECT_EQ(Utf8ToCodepage("ÇÓ"), std::string("\xC7\xD3"));
  EXPECT_EQ(CodepageToUtf8("\xC8"), "Č");
  EXPECT_EQ(Utf8ToCodepage("sin(r)"), "sin(r)");
  // The three UTF-8 bytes of one character give a single question mark.
  EXPECT_EQ(Utf8ToCodepage("日"), "?");
}

// Every pixel takes the colour, in rows whose stride has padding, for a grey
// and for a colour of three different bytes.
TEST(BitmapFill, SetsEveryPixelToTheColour) {
  for (const Rgb colour : {Rgb{1, 2, 3}, Rgb{128, 128, 128}, Rgb{255, 0, 0}}) {
    // Seven pixels take 21 bytes and the stride is 24, so each row ends in three bytes of padding.
    Bitmap bitmap(7, 3);
    bitmap.SetPixel(6, 2, {9, 9, 9});
    bitmap.Fill(colour);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 7; ++column)
        EXPECT_EQ(bitmap.Pixel(column, row), colour) << column << ", " << row;
  }
}

}  // namespace
}  // namespace platform
