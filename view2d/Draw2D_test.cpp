// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 2-D view window form on Qt's offscreen platform: its stored look,
// SetImageSize showing it, and axis labels drawn by the Qt text renderer.

#include "view2d/Draw2D.h"

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/qt/ImageWidget.h"

namespace view2d {
namespace {

int argc = 1;
char name[] = "view2d_test";
char* argv[] = {name, nullptr};

class Draw2DTest : public ::testing::Test {
 protected:
  platform::Application app{argc, argv};
};

TEST_F(Draw2DTest, CaptionPlaceAndClientSize) {
  TDraw2D& view = app.CreateForm<TDraw2D>();
  EXPECT_EQ(view.Caption(), "2D - Curves");
  EXPECT_EQ(view.Left(), 220);
  EXPECT_EQ(view.Top(), 59);
  EXPECT_EQ(view.ClientWidth(), 500);
  EXPECT_EQ(view.ClientHeight(), 500);
  EXPECT_EQ(app.MainForm(), &view);
}

TEST_F(Draw2DTest, SetImageSizeSizesBitmapAndImageAndShowsTheForm) {
  TDraw2D& view = app.CreateForm<TDraw2D>();
  view.Hide();
  view.SetImageSize(500, 500);
  EXPECT_TRUE(view.Visible());
  EXPECT_EQ(view.Bitmap().Width(), 500);
  EXPECT_EQ(view.Bitmap().Height(), 500);
  EXPECT_EQ(view.Image().Widget().width(), 500);
  EXPECT_EQ(view.Image().Widget().height(), 500);
  EXPECT_EQ(view.ShownBitmap(), &view.Bitmap());
}

// The label "1" of the window -1 .. 6 sits at (146, 434), about 11 pixels high.
TEST_F(Draw2DTest, AxisLabelsAreDrawnInTheFontColourOnTheBackground) {
  TDraw2D& view = app.CreateForm<TDraw2D>();
  view.SetImageSize(500, 500);
  view.FillBackground(255, 255, 255);
  view.SetWorldWindow(view3d::WorldRect::FromEdges(-1, 6, -1, 6));
  view.DrawAxisX(-1, 6, 0, 255, 0, 0);
  int reddish = 0, foreign = 0;
  for (int row = 434; row < 450; ++row)
    for (int column = 146; column < 160; ++column) {
      const platform::Rgb p = view.Bitmap().Pixel(column, row);
      if (p.r == 255 && p.g < 200 && p.g == p.b) ++reddish;  // red blended into white
      if (p.r != 255 || p.g != p.b) ++foreign;
    }
  EXPECT_GT(reddish, 4);
  EXPECT_EQ(foreign, 0);
}

}  // namespace
}  // namespace view2d
