// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each box program's default picture, made by the real program through the
// snapshot harness, against the picture the view core draws for the same
// defaults; plus the panel behaviours a student meets: SetY2, faults, bad text.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "view3d/core/Graph3d.h"

namespace {

// Runs the box programs as child processes through the snapshot tool and judges them by exit
// status, printed text and saved picture. Snapshot builds the shell command, collects its output
// and loads the image; Expected draws the same scene directly with Graph3d, and the picture
// helpers compare the two by colour set and by pixel. The status stays -1 if the child could not
// be started; otherwise it is what pclose returns, so a particular exit code has to be taken out
// with WEXITSTATUS, while 0 can be compared directly.
struct SnapshotRun {
  std::string output;
  int status = -1;
};

// Runs snapshot PROGRAM ACTIONS... save:FILE and reads the saved picture.
SnapshotRun Snapshot(const std::string& program, const std::string& actions,
                     QImage* picture = nullptr) {
  // A folder of this process's own: another run of the suite may be saving
  // the same program's picture at the same time.
  static const QTemporaryDir folder;
  const std::string file = folder.filePath(QString::fromStdString(program + "_snapshot.ppm")).toStdString();
  // The folder lasts for the whole process and several tests run the same program, so a picture
  // left by an earlier run must go. Otherwise a run that saved nothing would be judged by the old
  // one.
  std::remove(file.c_str());
  // The shell splits actions at its spaces, so each action becomes an argument of its own and none
  // may contain a space. Standard error joins the output, so the tests can search both in one
  // string.
  const std::string command =
      std::string(SNAPSHOT_PATH) + " " + program + " " + actions + " save:" + file + " 2>&1";
  SnapshotRun run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    run.status = pclose(pipe);
  }
  // If the file is missing or unreadable the image is null, which callers must check before
  // reading pixels.
  if (picture != nullptr) *picture = QImage(QString::fromStdString(file));
  return run;
}

// Vertices 0 to 3 go round the square at z0, and 4 to 7 repeat the same corners at z1, so vertex v
// + 4 lies over vertex v.
view3d::BoxVertices Cube(double z0, double z1) {
  return {{{0, 0, z0, 1},
           {5, 0, z0, 1},
           {5, 5, z0, 1},
           {0, 5, z0, 1},
           {0, 0, z1, 1},
           {5, 0, z1, 1},
           {5, 5, z1, 1},
           {0, 5, z1, 1}}};
}

// The core's drawing of the program's defaults.
QImage Expected(int size, double x1, double x2, double y1, double y2,
                const view3d::Projection& projection, const view3d::BoxVertices& box) {
  view3d::Graph3d view;
  view.SetImageSize(size, size);
  view.FillBackground(255, 255, 255);
  view.SetWorldWindow(view3d::WorldRect::FromEdges(x1, x2, y1, y2));
  view.SetProjection(projection);
  view.DrawBox(box, 255, 0, 0);
  QImage image(size, size, QImage::Format_RGB888);
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      const platform::Rgb p = view.Bitmap().Pixel(c, r);
      image.setPixel(c, r, qRgb(p.r, p.g, p.b));
    }
  return image;
}

// Comparing the whole set shows both that the lines were drawn and that no third colour, such as a
// blended edge, crept in.
std::set<QRgb> Colours(const QImage& image) {
  std::set<QRgb> colours;
  for (int r = 0; r < image.height(); ++r)
    for (int c = 0; c < image.width(); ++c) colours.insert(image.pixel(c, r));
  return colours;
}

bool SamePixels(const QImage& a, const QImage& b) {
  // Besides being a difference in itself, unequal sizes would let the loop read outside b.
  if (a.size() != b.size()) return false;
  for (int r = 0; r < a.height(); ++r)
    for (int c = 0; c < a.width(); ++c)
      if (a.pixel(c, r) != b.pixel(c, r)) return false;
  return true;
}

struct DefaultCase {
  const char* program;
  int size;
  double x1, x2, y1, y2;  // y2 as SetY2 leaves it: the defaults already have the aspect
  view3d::Projection projection;
  double z0, z1;
};

TEST(BoxPrograms, DefaultPictureIsTheCubeOfTheDefaultsInRed) {
  // Each window is as wide as it is high, for example -4..7 by -7..4 is 11 by 11, to match the
  // square images. The GlobeCuboid cube runs from -2.5 to 2.5 in z, the others from 0 to 5.
  const DefaultCase cases[] = {
      {"PerspectiveCuboid", 500, -4, 8, -6, 6, view3d::Projection::Central(20, 30, 15), 0, 5},
      {"GlobeCuboid", 500, -4, 7, -7, 4, view3d::Projection::Sphere(20, 30, 9), -2.5, 2.5},
      {"NormalCuboid", 400, -3, 6, -4, 5, view3d::Projection::Orthographic(20, 30), 0, 5},
      {"NormalCuboidAlt", 400, -3, 6, -4, 5, view3d::Projection::Orthographic(20, 30), 0, 5},
  };
  for (const auto& c : cases) {
    QImage picture;
    const SnapshotRun run = Snapshot(c.program, "press:Start_Button", &picture);
    EXPECT_EQ(run.status, 0) << c.program << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << c.program << run.output;
    ASSERT_FALSE(picture.isNull()) << c.program;
    EXPECT_EQ(Colours(picture), (std::set<QRgb>{qRgb(255, 255, 255), qRgb(255, 0, 0)}))
        << c.program;
    EXPECT_TRUE(SamePixels(
        picture, Expected(c.size, c.x1, c.x2, c.y1, c.y2, c.projection, Cube(c.z0, c.z1))))
        << c.program;
  }
}

// "Fit to window" types the scale fields as a user types them, the top
// derived as SetY2 derives it, and draws the box from them: the core's
// picture of the same window, the box inside it with its margin and touching
// it where its extent decides. A set-up that faults changes no field.
TEST(BoxPrograms, FitToWindowDrawsTheBoxWithItsMargin) {
  const struct {
    DefaultCase box;
    const char* fields;
  } cases[] = {
      {{"PerspectiveCuboid", 500, -4.1, 7.5, -5.8, 5.8, view3d::Projection::Central(20, 30, 15), 0, 5},
       "EditX1=-4.1\nEditX2=7.5\nEditY1=-5.8\nEditY2=5.80\n"},
      {{"GlobeCuboid", 500, -4, 6.8, -7.1, 3.7, view3d::Projection::Sphere(20, 30, 9), -2.5, 2.5},
       "EditX1=-4\nEditX2=6.8\nEditY1=-7.1\nEditY2=3.70\n"},
      {{"NormalCuboid", 400, -2.66, 5.65, -3.6, 4.71, view3d::Projection::Orthographic(20, 30), 0, 5},
       "EditX1=-2.66\nEditX2=5.65\nEditY1=-3.6\nEditY2=4.71\n"},
  };
  for (const auto& [c, fields] : cases) {
    QImage picture;
    const SnapshotRun run = Snapshot(
        c.program, "press:Start_Button fit: print:EditX1 print:EditX2 print:EditY1 print:EditY2",
        &picture);
    EXPECT_EQ(run.status, 0) << c.program << run.output;
    EXPECT_NE(run.output.find(fields), std::string::npos) << c.program << run.output;
    ASSERT_FALSE(picture.isNull()) << c.program;
    EXPECT_TRUE(SamePixels(
        picture, Expected(c.size, c.x1, c.x2, c.y1, c.y2, c.projection, Cube(c.z0, c.z1))))
        << c.program;
    int left = c.size, right = -1, top = c.size, bottom = -1;
    for (int r = 0; r < picture.height(); ++r)
      for (int col = 0; col < picture.width(); ++col)
        if (picture.pixel(col, r) != qRgb(255, 255, 255)) {
          left = std::min(left, col);
          right = std::max(right, col);
          top = std::min(top, r);
          bottom = std::max(bottom, r);
        }
    const double w = right - left, h = bottom - top, size = c.size;
    EXPECT_GE(left, 0.045 * w) << c.program;
    EXPECT_LE(right, size - 0.045 * w) << c.program;
    EXPECT_GE(top, 0.045 * h) << c.program;
    EXPECT_LE(bottom, size - 0.045 * h) << c.program;
    EXPECT_LT(std::min((size - w) / w, (size - h) / h), 0.1 + 0.06) << c.program;
  }
  // A vertical angle of 0 faults in the set-up: the error of "Start", and
  // the fields as they were.
  const SnapshotRun run = Snapshot(
      "NormalCuboid", "EditBeta=0 fit: print:EditX1 print:EditX2 print:EditY1 print:EditY2");
  EXPECT_NE(run.output.find("error: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("EditX1=-3\nEditX2=6\nEditY1=-4\nEditY2=5\n"), std::string::npos)
      << run.output;
}

TEST(BoxPrograms, ObliqueCuboidTruncatesItsPixelsAndDrawsTheTwelveEdges) {
  QImage picture;
  const SnapshotRun run = Snapshot("ObliqueCuboid", "press:Start_Button", &picture);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(picture.size(), QSize(350, 354));
  // Window -3..6 on 350 x 354: x -> 350/9 x + 350/3, y -> 236 - 354/9 y, truncated.
  // i' = (-0.4, -0.4), j' = (1, 0), k' = (0, 1).
  auto pixel = [](double x, double y, double z) {
    const double px = -0.4 * x + y, py = -0.4 * x + z;
    return QPoint(static_cast<int>(350.0 / 9 * px + 350.0 / 3),
                  static_cast<int>(236 - 354.0 / 9 * py));
  };
  const QPoint a = pixel(0, 0, 0), b = pixel(5, 0, 0), cc = pixel(5, 5, 5);
  // Before truncation the origin falls at (116.67, 236) and the corner (5, 0, 0) at (38.89,
  // 314.67). Rounding would give 117, 39 and 315 instead, so these values tell the two apart.
  EXPECT_EQ(a, QPoint(116, 236));
  EXPECT_EQ(b, QPoint(38, 314));
  for (const QPoint p : {a, b, cc})
    EXPECT_EQ(picture.pixel(p), qRgb(255, 0, 0)) << p.x() << ' ' << p.y();
  EXPECT_EQ(Colours(picture), (std::set<QRgb>{qRgb(255, 255, 255), qRgb(255, 0, 0)}));
}

TEST(BoxPrograms, SetY2GivesTheSquareWindowItsTopEdge) {
  for (const char* program :
       {"PerspectiveCuboid", "GlobeCuboid", "NormalCuboid", "NormalCuboidAlt"}) {
    // Leaving EditX1 comes after all three edits, so the top edge is worked out from the new
    // values: the width is 10 - 0, and -2 + 10 = 8.
    const SnapshotRun run =
        Snapshot(program, "EditX1=0 EditX2=10 EditY1=-2 leave:EditX1 print:EditY2");
    EXPECT_NE(run.output.find("EditY2=8.00"), std::string::npos) << program << run.output;
  }
}

TEST(BoxPrograms, FaultsShowTheirTextAndThePictureDrawnSoFarStays) {
  struct FaultCase {
    const char* program;
    const char* actions;
    const char* text;
  };
  // EditX2=-4 equals the default left edge and leaves a window of no width; EditY1=6 does the same
  // to the height of the oblique one. 1e300 still fits a double, whereas 1e400 is beyond its
  // range, hence the different texts.
  const FaultCase cases[] = {
      {"PerspectiveCuboid", "EditX2=-4 press:Start_Button", "Floating point division by zero"},
      {"NormalCuboid", "EditAlfa=0 press:Start_Button", "Floating point division by zero"},
      {"PerspectiveCuboid", "EditBeta=0 press:Start_Button", "Floating point division by zero"},
      {"ObliqueCuboid", "EditY1=6 press:Start_Button", "Floating point division by zero"},
      {"NormalCuboid", "EditA1=1e300 press:Start_Button", "Invalid floating point operation"},
      {"ObliqueCuboid", "EditB1=1e300 press:Start_Button", "Invalid floating point operation"},
      {"PerspectiveCuboid", "EditA1=1e400 press:Start_Button", "Floating point overflow"},
  };
  for (const auto& c : cases) {
    const SnapshotRun run = Snapshot(c.program, c.actions);
    // A fault inside the program is reported in the output only; the tool itself still exits with
    // 0.
    EXPECT_EQ(run.status, 0) << c.program;
    EXPECT_NE(run.output.find(std::string("error: ") + c.text), std::string::npos)
        << c.program << ' ' << c.actions << ": " << run.output;
  }
}

TEST(BoxPrograms, AnyTextIsAcceptedAsANumber) {
  // The entries cover letters, a decimal comma, bare signs, a value below the smallest normal
  // double and an empty field. Only the absence of an error is checked, not the number each one
  // becomes.
  const SnapshotRun run = Snapshot(
      "NormalCuboid", "EditA1=abc EditB2=2,5 EditC3=-- EditD1=1e-320 EditAc1= press:Start_Button");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

TEST(BoxPrograms, UnknownProgramOrControlIsAUsageError) {
  // The three runs fail on the program, the control and the action word in turn, all with exit
  // code 2, which keeps them apart from faults in a drawing.
  EXPECT_EQ(WEXITSTATUS(Snapshot("NoSuchProgram", "").status), 2);
  EXPECT_EQ(WEXITSTATUS(Snapshot("NormalCuboid", "press:NoSuchButton").status), 2);
  EXPECT_EQ(WEXITSTATUS(Snapshot("NormalCuboid", "frobnicate").status), 2);
}

}  // namespace
