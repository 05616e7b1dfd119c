// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning a view with the mouse, the wheel and the keys, through the real
// programs in the snapshot harness: the fields follow, and the picture left
// at the end is the one "Start" draws from the fields then shown.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

namespace {

struct SnapshotRun {
  std::string output;
  QImage picture;
};

int runs = 0;

// snapshot PROGRAM ACTIONS... save:FILE, with its output and saved picture;
// the files go to a folder of this process's own, as the cases run side by
// side in processes of their own.
SnapshotRun Snapshot(const std::string& program, const std::string& actions) {
  static const QTemporaryDir folder;
  const std::string file =
      folder.filePath(QString::fromStdString(program + "_turn" + std::to_string(++runs) + ".ppm"))
          .toStdString();
  const std::string command =
      std::string(SNAPSHOT_PATH) + " " + program + " " + actions + " save:" + file + " 2>/dev/null";
  SnapshotRun run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    EXPECT_EQ(pclose(pipe), 0) << command << '\n' << run.output;
  }
  run.picture = QImage(QString::fromStdString(file));
  std::remove(file.c_str());
  return run;
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct TurnCase {
  const char* program;
  const char* actions;  // the input, then print:FIELD
  const char* shown;    // FIELD=TEXT as printed
};

// After the input the field shows the text, nothing failed, and the picture
// is the one "Start" draws from that text.
void ExpectStartPicture(const TurnCase& c) {
  const SnapshotRun turned = Snapshot(c.program, c.actions);
  EXPECT_EQ(turned.output, std::string(c.shown) + "\n") << c.program << ' ' << c.actions;
  const SnapshotRun started = Snapshot(c.program, std::string(c.shown) + " press:Start_Button");
  EXPECT_EQ(started.output, "") << c.program;
  ASSERT_FALSE(turned.picture.isNull()) << c.program;
  EXPECT_TRUE(turned.picture == started.picture) << c.program << ' ' << c.actions;
  // Not a blank image: the figure was drawn.
  EXPECT_NE(turned.picture.pixel(0, 0), 0u);
  EXPECT_FALSE(turned.picture == QImage(turned.picture.size(), turned.picture.format()));
}

TEST(ViewTurning, DragRightTurnsHalfADegreePerPixel) {
  const TurnCase cases[] = {
      {"PerspectiveSheet", "drag:100,0 print:EditAlfa", "EditAlfa=80"},
      {"NormalSheet", "drag:100,0 print:EditAlfa", "EditAlfa=80"},
      {"PerspectiveRelief", "drag:100,0 print:EditAlfa", "EditAlfa=80"},
      {"NormalRelief", "drag:100,0 print:EditAlfa", "EditAlfa=80"},
      {"NormalSphere", "drag:100,0 print:EditAlfa", "EditAlfa=80"},
      {"PerspectiveCuboid", "drag:100,0 print:EditAlfa", "EditAlfa=70"},
      {"GlobeCuboid", "drag:100,0 print:EditAlfa", "EditAlfa=70"},
      {"NormalCuboid", "drag:100,0 print:EditAlfa", "EditAlfa=70"},
      {"NormalCuboidAlt", "drag:100,0 print:EditAlfa", "EditAlfa=70"},
  };
  for (const auto& c : cases) ExpectStartPicture(c);
}

TEST(ViewTurning, ArrowsPagesAndWheel) {
  const TurnCase cases[] = {
      {"NormalCuboid", "key:Right print:EditAlfa", "EditAlfa=25"},
      {"NormalCuboid", "key:shift:Left print:EditAlfa", "EditAlfa=19"},
      {"NormalCuboid", "key:Up print:EditBeta", "EditBeta=35"},
      {"NormalSphere", "key:Down key:Down print:EditBeta", "EditBeta=10"},
      {"PerspectiveCuboid", "wheel:1 print:EditD", "EditD=14.285714"},
      {"PerspectiveCuboid", "wheel:-2 print:EditD", "EditD=16.5375"},
      {"PerspectiveRelief", "key:PageDown print:EditD", "EditD=7.35"},
      {"PerspectiveSheet", "key:PageUp print:EditD", "EditD=9.52381"},
      // Up raises the eye; Shift turns a tenth of a degree per pixel.
      {"NormalSheet", "drag:shift:0,-50 print:EditBeta", "EditBeta=25"},
      // The vertical angle stops at the pole.
      {"NormalCuboid", "drag:0,-400 print:EditBeta", "EditBeta=90"},
  };
  for (const auto& c : cases) ExpectStartPicture(c);
}

TEST(ViewTurning, AnglesWhoseSetUpFailsAreSteppedOver) {
  // From 30 down through 0 (where the central projection divides by zero)
  // round to 330, and a drag that ends at 0 stays at the last angle drawn.
  const TurnCase cases[] = {
      {"PerspectiveSheet", "drag:-120,0 print:EditAlfa", "EditAlfa=330"},
      {"PerspectiveSheet", "drag:-60,0 print:EditAlfa", "EditAlfa=5"},
      {"PerspectiveCuboid", "drag:0,60 print:EditBeta", "EditBeta=5"},
  };
  for (const auto& c : cases) ExpectStartPicture(c);
}

TEST(ViewTurning, AFailingFormulaShowsOneErrorAtTheRelease) {
  const SnapshotRun run =
      Snapshot("PerspectiveRelief", "'EditRov=ln(x)' drag:400,0 print:EditAlfa");
  EXPECT_EQ(run.output, "error: Záporný argument logaritmu\nEditAlfa=230\n");
  const SnapshotRun sheet =
      Snapshot("NormalSheet", "'EditRovZ=1/(s-s)' drag:200,100 key:Left print:EditAlfa");
  EXPECT_EQ(Count(sheet.output, "error: "), 2) << sheet.output;  // one per gesture
  EXPECT_EQ(Count(sheet.output, "EditAlfa=125\n"), 1) << sheet.output;
}

TEST(ViewTurning, ProgramsWithoutAnglesKeepTheirPicture) {
  for (const char* program : {"ObliqueSheet", "ObliqueRelief", "ObliqueCuboid", "MongeCuboid",
                              "MongeSheet", "MongeRelief"}) {
    const SnapshotRun still = Snapshot(program, "press:Start_Button");
    const SnapshotRun dragged = Snapshot(program, "press:Start_Button drag:100,50 wheel:1");
    EXPECT_EQ(dragged.output, "") << program;
    EXPECT_TRUE(still.picture == dragged.picture) << program;
  }
}

// The View menu's choice holds while the view turns: the turned picture with
// hidden lines dashed or removed is the one "Start" draws in that mode from
// the new angle, not the one with all lines. Choosing in the menu after
// "Start" draws what "Start" draws in the new mode; before any picture it
// draws nothing.
TEST(ViewTurning, TheViewMenusChoiceHoldsWhileTurning) {
  struct Case {
    const char* program;
    const char* mode;
    const char* turn;   // then print:FIELD
    const char* shown;  // FIELD=TEXT as printed
  };
  const Case cases[] = {
      {"NormalCuboid", "dashed", "key:Right print:EditAlfa", "EditAlfa=25"},
      {"GlobeCuboid", "hidden", "drag:100,0 print:EditAlfa", "EditAlfa=70"},
      {"NormalSphere", "hidden", "key:Down key:Down print:EditBeta", "EditBeta=10"},
      {"PerspectiveSheet", "dashed", "key:PageUp print:EditD", "EditD=9.52381"},
  };
  for (const Case& c : cases) {
    const std::string mode = std::string("visibility:") + c.mode;
    const SnapshotRun turned =
        Snapshot(c.program, mode + " press:Start_Button " + std::string(c.turn));
    EXPECT_EQ(turned.output, std::string(c.shown) + "\n") << c.program;
    const SnapshotRun started =
        Snapshot(c.program, std::string(c.shown) + " " + mode + " press:Start_Button");
    const SnapshotRun allLines = Snapshot(c.program, std::string(c.shown) + " press:Start_Button");
    ASSERT_FALSE(turned.picture.isNull()) << c.program;
    EXPECT_TRUE(turned.picture == started.picture) << c.program;
    EXPECT_FALSE(turned.picture == allLines.picture) << c.program;

    const SnapshotRun chosen = Snapshot(c.program, "press:Start_Button " + mode);
    const SnapshotRun first = Snapshot(c.program, mode + " press:Start_Button");
    EXPECT_TRUE(chosen.picture == first.picture) << c.program;
    const SnapshotRun blank = Snapshot(c.program, mode);
    ASSERT_FALSE(blank.picture.isNull()) << c.program;
    bool white = true;
    for (int y = 0; y < blank.picture.height(); ++y)
      for (int x = 0; x < blank.picture.width(); ++x)
        white = white && blank.picture.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white) << c.program;
  }
}

}  // namespace
