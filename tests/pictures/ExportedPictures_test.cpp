// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each program's default picture leaves the window as the snapshot tool
// saves it: the SVG, rendered back, shows what the bitmap shows (within
// 1.5 pixels both ways; CuboidSpin's erased boxes absent, its traces
// present); the zoomed view at 2x shows the bitmap enlarged (within 2
// pixels) with lines no wider than 3 pixels; on a screen of two device
// pixels per pixel the view at 1x is the bitmap in whole pixels.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ImageMatch.h"

namespace {

// The snapshot actions that draw each program's default picture.
std::map<QString, QStringList> DefaultPictures() {
  QFile table(QStringLiteral(PROGRAM_TABLE));
  EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
  std::map<QString, QStringList> pictures;
  QTextStream in(&table);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith(QLatin1Char('#')) || line.isEmpty()) continue;
    const QStringList fields = line.split(QLatin1Char('|'));
    pictures[fields[0]] = fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
  }
  return pictures;
}

void RunSnapshot(const QString& program, const QStringList& actions,
                 const QString& scaleFactor = QStringLiteral("1")) {
  QProcess snapshot;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
  snapshot.setProcessEnvironment(environment);
  snapshot.setProcessChannelMode(QProcess::MergedChannels);
  snapshot.start(QStringLiteral(SNAPSHOT), QStringList{program} + actions);
  ASSERT_TRUE(snapshot.waitForFinished(120000));
  ASSERT_EQ(snapshot.exitCode(), 0) << snapshot.readAll().toStdString();
}

// A drawn pixel: clearly darker than the white ground in some colour.
bool Drawn(QRgb p) {
  return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200;
}

using test_support::Describe;
using test_support::Mask;
using test_support::Unmatched;

Mask DrawnPixels(const QImage& image) {
  return test_support::DrawnPixels(image, Drawn);
}

class DefaultPicture : public testing::TestWithParam<const char*> {
 protected:
  // Rendering SVG text needs fonts, which need the application object.
  DefaultPicture() { test_support::EnsureGuiApplication(); }
  QTemporaryDir dir;
  QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_P(DefaultPicture, SvgShowsWhatTheBitmapShows) {
  const QString program = QString::fromLatin1(GetParam());
  const auto pictures = DefaultPictures();
  ASSERT_TRUE(pictures.count(program));
  RunSnapshot(program, pictures.at(program) + QStringList{QStringLiteral("save:") + File("a.png"),
                                                          QStringLiteral("save:") + File("a.svg")});
  const QImage bitmap(File("a.png"));
  ASSERT_FALSE(bitmap.isNull());
  QSvgRenderer svg(File("a.svg"));
  ASSERT_TRUE(svg.isValid());
  QImage rendered(bitmap.size(), QImage::Format_RGB32);
  rendered.fill(Qt::white);
  QPainter painter(&rendered);
  svg.render(&painter);
  painter.end();
  const Mask drawn = DrawnPixels(bitmap), vector = DrawnPixels(rendered);
  EXPECT_EQ(Describe(Unmatched(drawn, vector, 1.5)), Describe({})) << "bitmap pixels not in SVG";
  // Where two of CuboidSpin's kept traces run along the same pixels, not-xor
  // clears them in the bitmap; the vector picture shows both traces whole.
  const std::size_t overlaps = program == "CuboidSpin" ? 16 : 0;
  const auto extra = Unmatched(vector, drawn, 1.5);
  EXPECT_LE(extra.size(), overlaps) << "SVG pixels not in bitmap: " << Describe(extra);
}

INSTANTIATE_TEST_SUITE_P(Programs, DefaultPicture,
                         testing::Values("PerspectiveSheet", "NormalSheet", "ObliqueSheet",
                                         "MongeSheet", "PerspectiveRelief", "NormalRelief",
                                         "ObliqueRelief", "MongeRelief",
                                         "NormalSphere", "PerspectiveCuboid", "GlobeCuboid",
                                         "NormalCuboid", "NormalCuboidAlt", "ObliqueCuboid",
                                         "MongeCuboid",
                                         "CuboidSpin", "NormalCuboidMotion", "ObliqueCuboidMotion",
                                         "hyperboloid", "TriangleTurn", "TriangleMirror"),
                         [](const auto& info) { return std::string(info.param); });

// The longest runs of drawn pixels across (x, y), along the row and the column.
int Thickness(const Mask& m, int x, int y) {
  auto run = [&](int dx, int dy) {
    int n = 1;
    for (int s : {-1, 1})
      for (int u = x + s * dx, v = y + s * dy; v >= 0 && v < static_cast<int>(m.size()) && u >= 0 &&
                                               u < static_cast<int>(m[v].size()) && m[v][u];
           u += s * dx, v += s * dy)
        ++n;
    return n;
  };
  return std::min(run(1, 0), run(0, 1));
}

// Lines of the bitmap that meet, or run side by side with at most a pixel
// between them, near (x, y): at twice the size such a gap may close, as the
// bitmap rounded each line to whole pixels and the zoomed view to half ones.
bool Touching(const Mask& m, int x, int y) {
  const int h = static_cast<int>(m.size()), w = static_cast<int>(m[0].size());
  auto at = [&](int u, int v) { return u >= 0 && u < w && v >= 0 && v < h && m[v][u]; };
  for (int v = std::max(y - 3, 0); v <= std::min(y + 3, h - 1); ++v)
    for (int u = std::max(x - 3, 0); u <= std::min(x + 3, w - 1); ++u) {
      if (!m[v][u]) continue;
      if (Thickness(m, u, v) >= 2) return true;
      if ((!at(u + 1, v) && at(u + 2, v)) || (!at(u, v + 1) && at(u, v + 2))) return true;
    }
  return false;
}

class ZoomedPicture : public DefaultPicture {};

// Zoomed before "Start": the drawing goes on at the new size.
TEST_P(ZoomedPicture, ShowsTheBitmapEnlargedWithThinLines) {
  const QString program = QString::fromLatin1(GetParam());
  RunSnapshot(program, QStringList{QStringLiteral("zoom:2")} + DefaultPictures().at(program) +
                           QStringList{QStringLiteral("save:") + File("a.png"),
                                       QStringLiteral("view:") + File("z.png")});
  const QImage bitmap(File("a.png"));
  const QImage zoomed(File("z.png"));
  ASSERT_EQ(zoomed.size(), bitmap.size() * 2);
  const Mask small = DrawnPixels(bitmap);
  const Mask shown = DrawnPixels(zoomed);
  EXPECT_EQ(Describe(Unmatched(small, shown, 2, 2)), Describe({})) << "bitmap pixels not shown";
  // The other way, to any pixel of the enlarged blocks, a few pixels lie a
  // little further: the bitmap's rounding to whole pixels, doubled, and half
  // the pen.
  EXPECT_EQ(Describe(Unmatched(shown, DrawnPixels(bitmap.scaled(zoomed.size())), 2.5)),
            Describe({}))
      << "shown beyond the bitmap";
  // A thick place is excused where the bitmap's lines touch or nearly touch
  // already. Two mesh curves less than a pixel apart share one row of the
  // bitmap and show at 2x as one band of 4 pixels: a handful of such places
  // may remain (one line alone is measured in platform's picture test).
  std::vector<QPoint> thick;
  std::size_t drawnCount = 0;
  for (int y = 0; y < zoomed.height(); ++y)
    for (int x = 0; x < zoomed.width(); ++x) {
      if (!shown[y][x]) continue;
      ++drawnCount;
      if (Thickness(shown, x, y) > 3 && !Touching(small, x / 2, y / 2)) thick.push_back({x, y});
    }
  EXPECT_LE(thick.size(), drawnCount / 1000) << "lines wider than 3 pixels: " << Describe(thick);
}

INSTANTIATE_TEST_SUITE_P(Programs, ZoomedPicture,
                         testing::Values("PerspectiveSheet", "TriangleTurn"),
                         [](const auto& info) { return std::string(info.param); });

class HighDensityScreen : public DefaultPicture {};

// On a screen of two device pixels per pixel the view at 1x shows each
// bitmap pixel as a square of 2 x 2 device pixels of exactly its colour: no
// blur, no smoothing, also where an animation painted parts of the view.
TEST_P(HighDensityScreen, ShowsTheBitmapInWholePixels) {
  const QString program = QString::fromLatin1(GetParam());
  RunSnapshot(program,
              DefaultPictures().at(program) + QStringList{QStringLiteral("save:") + File("a.png"),
                                                          QStringLiteral("view:") + File("v.png")},
              QStringLiteral("2"));
  const QImage bitmap = QImage(File("a.png")).convertToFormat(QImage::Format_RGB32);
  const QImage shown = QImage(File("v.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), bitmap.size() * 2);
  std::vector<QPoint> different;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != bitmap.pixel(x / 2, y / 2)) different.push_back({x, y});
  EXPECT_EQ(Describe(different), Describe({}));
}

INSTANTIATE_TEST_SUITE_P(Programs, HighDensityScreen,
                         testing::Values("PerspectiveSheet", "CuboidSpin", "TriangleTurn"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
