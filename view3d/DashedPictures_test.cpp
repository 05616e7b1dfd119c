// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dashed lines leaving the window. A small picture of dashed polylines of
// several segments (the raster line and the canvas pen, phases from 0, one
// pen two pixels wide) and a solid line: the record drawn at actual size
// shows what the bitmap shows; zoomed, a pixel on the line is set on the
// pattern's dashes and clear in its gaps, scaled; the SVG gives each
// polyline the dash array and the offset of its phase, the PDF a dashed pen
// of the same pattern and offset in its own units.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "features/PictureExport.h"
#include "platform/RecordPainter.h"
#include "platform/core/Canvas.h"
#include "platform/core/DrawingRecord.h"
#include "tests/support/ImageMatch.h"
#include "view3d/core/PixelLine.h"

namespace {

using platform::Dash;
using platform::kHiddenLineDashes;
using platform::PointF;
using test_support::Describe;

struct Polyline {
  const char* what;
  std::vector<PointF> points;  // exact, in pixels
  double phase;                // at the first point
  int width;
  bool raster;  // the view windows' raster line, else the canvas pen
  bool dashed;
};

// Far enough from each other that no pixel of one is near another.
const std::vector<Polyline> kLines{
    {"raster from phase 0: along a row, slanted, steep",
     {{4.3, 5.2}, {70.6, 5.2}, {100.4, 30.7}, {96.1, 60.3}},
     0,
     1,
     true,
     true},
    {"raster from phase 3.5: leftwards, slanted, up a column",
     {{112.7, 84.4}, {60.2, 84.8}, {40.3, 50.6}, {40.3, 20.2}},
     3.5,
     1,
     true,
     true},
    {"canvas pen from phase 7.5", {{6.4, 20.3}, {25.7, 68.1}, {6.2, 80.6}}, 7.5, 1, false, true},
    // Begins where the last ends, in the same style, with the pattern afresh.
    {"canvas pen from phase 0 at the end of the last",
     {{6.2, 80.6}, {30.5, 88.2}},
     0,
     1,
     false,
     true},
    {"canvas pen two pixels wide", {{55.2, 30.4}, {80.3, 45.6}, {60.1, 68.3}}, 0, 2, false, true},
    {"solid raster line", {{110.2, 4.0}, {110.2, 40.0}}, 0, 1, true, false},
};
constexpr int kWidth = 120, kHeight = 90;
constexpr platform::Rgb kInk{0, 0, 0};

std::int32_t Round(double v) {
  return static_cast<std::int32_t>(std::lround(v));
}

// The picture of kLines: the bitmap and its record.
struct Picture {
  platform::Bitmap bitmap{kWidth, kHeight};
  platform::DrawingRecord record;

  Picture() {
    bitmap.Fill(platform::kWhite);
    record.Clear(kWidth, kHeight, platform::kWhite);
    platform::Canvas canvas{bitmap};
    canvas.SetRecord(&record);
    for (const Polyline& line : kLines) {
      const auto& p = line.points;
      if (line.raster) {
        Dash dash{line.dashed ? kHiddenLineDashes : platform::kSolidLine, line.phase};
        for (std::size_t i = 1; i < p.size(); ++i) {
          const view3d::PixelPoint a{Round(p[i - 1].x), Round(p[i - 1].y)};
          const view3d::PixelPoint b{Round(p[i].x), Round(p[i].y)};
          view3d::DrawDashedPixelLine(bitmap, record, a, b, p[i - 1], p[i], kInk, dash);
        }
      } else {
        canvas.SetPenWidth(line.width);
        canvas.SetDashPattern(line.dashed ? kHiddenLineDashes : platform::kSolidLine);
        canvas.MoveTo(Round(p[0].x), Round(p[0].y), p[0].x, p[0].y);
        canvas.SetDashPhase(line.phase);
        for (std::size_t i = 1; i < p.size(); ++i)
          canvas.LineTo(Round(p[i].x), Round(p[i].y), p[i].x, p[i].y);
      }
    }
  }
};

// Where a point lies with respect to a polyline.
struct Nearest {
  double distance = 1e9;  // from the polyline
  double along = 0;       // the length of the polyline up to the nearest point
  double fromCorner = 0;  // the distance from the nearest end or corner
};

Nearest NearestOn(const Polyline& line, PointF q) {
  Nearest nearest;
  nearest.fromCorner = 1e9;
  double along = 0;
  for (std::size_t i = 1; i < line.points.size(); ++i) {
    const PointF a = line.points[i - 1], b = line.points[i];
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double t =
        std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (length * length), 0.0, 1.0);
    const double distance = std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y);
    if (distance < nearest.distance) {
      nearest.distance = distance;
      nearest.along = along + t * length;
    }
    nearest.fromCorner = std::min(
        {nearest.fromCorner, std::hypot(q.x - a.x, q.y - a.y), std::hypot(q.x - b.x, q.y - b.y)});
    along += length;
  }
  return nearest;
}

// How far `along` lies from the nearest end of a dash of the line.
double FromDashEnd(const Polyline& line, double along) {
  const double u = std::fmod(line.phase + along, kHiddenLineDashes.Period());
  return std::min({u, std::abs(u - kHiddenLineDashes.on), kHiddenLineDashes.Period() - u});
}

bool Drawn(QRgb p) {
  return qGray(p) < 128;
}

class DashedPicture : public testing::Test {
 protected:
  DashedPicture() { test_support::EnsureGuiApplication(); }
  Picture picture;
};

// The drawn pixels of `a` with no drawn pixel of `b` within `distance`.
std::vector<QPoint> Unmatched(const QImage& a, const QImage& b, double distance) {
  return test_support::Unmatched(test_support::DrawnPixels(a, Drawn),
                                 test_support::DrawnPixels(b, Drawn), distance);
}

// At actual size the record shows the bitmap, as it does for solid lines:
// each drawn pixel of either within 1.5 pixels of one of the other. A gap
// painted over, or dashes measured along the longer axis instead of along
// the line, leave pixels further off.
TEST_F(DashedPicture, AtActualSizeTheRecordShowsTheBitmap) {
  const QImage bitmap = platform::BitmapImage(picture.bitmap);
  const QImage painted = platform::RenderRecord(picture.record, 1);
  EXPECT_EQ(Describe(Unmatched(bitmap, painted, 1.5)), Describe({})) << "bitmap pixels not painted";
  EXPECT_EQ(Describe(Unmatched(painted, bitmap, 1.5)), Describe({})) << "painted beyond the bitmap";
}

// Zoomed k times, a pixel whose centre lies well inside a line's pen is set
// where the pattern, k times longer and from the line's phase, has a dash
// and clear where it has a gap (a pixel of the picture at actual size away
// from the ends of dashes, the corners and the ends of the line); nothing
// is drawn away from the lines.
TEST_F(DashedPicture, ZoomedTheDashesFallWhereThePatternPutsThem) {
  constexpr double kTolerance = 1;  // pixels at actual size
  for (const double scale : {1.5, 2.0, 3.0, 4.0}) {
    SCOPED_TRACE(testing::Message() << "zoom " << scale);
    const QImage image = platform::RenderRecord(picture.record, scale);
    std::vector<QPoint> gapsSet, dashesClear, strays;
    int onDashes = 0, inGaps = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const PointF q{(x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5};
        const bool drawn = Drawn(image.pixel(x, y));
        bool nearAny = false;
        for (const Polyline& line : kLines) {
          const Nearest n = NearestOn(line, q);
          nearAny = nearAny || n.distance <= line.width / 2.0 + kTolerance;
          if (!line.dashed || n.distance > line.width / 4.0 || n.fromCorner <= kTolerance ||
              FromDashEnd(line, n.along) <= kTolerance)
            continue;
          if (Dash{kHiddenLineDashes, line.phase}.SetAt(n.along)) {
            ++onDashes;
            if (!drawn) dashesClear.push_back({x, y});
          } else {
            ++inGaps;
            if (drawn) gapsSet.push_back({x, y});
          }
        }
        if (drawn && !nearAny) strays.push_back({x, y});
      }
    EXPECT_EQ(Describe(dashesClear), Describe({})) << "clear on a dash";
    EXPECT_EQ(Describe(gapsSet), Describe({})) << "set in a gap";
    EXPECT_EQ(Describe(strays), Describe({})) << "drawn away from the lines";
    // The picture offers plenty of both to look at.
    EXPECT_GT(onDashes, 200);
    EXPECT_GT(inGaps, 100);
  }
}

// The SVG's polylines: their points (in pixels, each exact point + 0.5) and
// the dash array, offset and width of the group that holds them.
struct SvgPolyline {
  std::vector<PointF> points;
  std::string dashArray, dashOffset, width;
};

std::vector<SvgPolyline> SvgPolylines(const QByteArray& svg) {
  std::vector<SvgPolyline> polylines;
  QXmlStreamReader xml(svg);
  std::vector<QXmlStreamAttributes> groups;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("g"))
      groups.push_back(xml.attributes());
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) groups.pop_back();
    if (!xml.isStartElement() || xml.name() != QLatin1String("polyline")) continue;
    SvgPolyline polyline;
    for (const QString& pair : xml.attributes()
                                   .value(QLatin1String("points"))
                                   .toString()
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QStringList xy = pair.split(QLatin1Char(','));
      polyline.points.push_back({xy[0].toDouble() - 0.5, xy[1].toDouble() - 0.5});
    }
    const QXmlStreamAttributes& group = groups.back();
    polyline.dashArray = group.value(QLatin1String("stroke-dasharray")).toString().toStdString();
    polyline.dashOffset = group.value(QLatin1String("stroke-dashoffset")).toString().toStdString();
    polyline.width = group.value(QLatin1String("stroke-width")).toString().toStdString();
    polylines.push_back(polyline);
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return polylines;
}

// Each polyline of the SVG runs along one of the picture's lines; a dashed
// one has the dash array 6,4 and the offset of the pattern where it begins,
// which is the line's phase moved on along the line; a solid one has none.
// Together they cover every line, end to end.
TEST_F(DashedPicture, TheSvgDashesEachPolylineFromItsPhase) {
  const QByteArray svg =
      platform::PictureBytes(platform::PictureFormat::Svg, picture.bitmap, picture.record, "t");
  const std::vector<SvgPolyline> polylines = SvgPolylines(svg);
  std::vector<double> covered(kLines.size(), 0);
  for (const SvgPolyline& polyline : polylines) {
    ASSERT_GE(polyline.points.size(), 2u);
    const auto on = std::find_if(kLines.begin(), kLines.end(), [&](const Polyline& line) {
      return std::all_of(polyline.points.begin(), polyline.points.end(),
                         [&](PointF p) { return NearestOn(line, p).distance < 1e-3; });
    });
    ASSERT_NE(on, kLines.end()) << "a polyline from (" << polyline.points[0].x << ", "
                                << polyline.points[0].y << ") along none of the lines";
    SCOPED_TRACE(on->what);
    EXPECT_EQ(polyline.width, std::to_string(on->width));
    const double from = NearestOn(*on, polyline.points.front()).along;
    const double to = NearestOn(*on, polyline.points.back()).along;
    covered[on - kLines.begin()] += to - from;
    if (!on->dashed) {
      EXPECT_EQ(polyline.dashArray, "");
      continue;
    }
    EXPECT_EQ(polyline.dashArray, "6,4");
    Dash dash{kHiddenLineDashes, on->phase};
    dash.Advance(from);
    EXPECT_NEAR(std::stod(polyline.dashOffset), dash.phase, 1e-3) << polyline.dashOffset;
  }
  for (std::size_t i = 0; i < kLines.size(); ++i)
    EXPECT_NEAR(covered[i], NearestOn(kLines[i], kLines[i].points.back()).along, 1e-3)
        << kLines[i].what;
}

// The PDF's content streams, inflated.
std::vector<QByteArray> PdfContents(const QByteArray& pdf) {
  std::vector<QByteArray> contents;
  const QRegularExpression stream(QStringLiteral("stream\r?\n"));
  const QString text = QString::fromLatin1(pdf);  // byte for character
  qsizetype at = 0;
  for (;;) {
    const QRegularExpressionMatch begin = stream.match(text, at);
    if (!begin.hasMatch()) break;
    const qsizetype start = begin.capturedEnd();
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    // qUncompress wants the size first; it grows the buffer when that is short.
    QByteArray packed("\x00\x01\x00\x00", 4);
    packed += pdf.mid(start, end - start);
    contents.push_back(qUncompress(packed));
    at = end + 9;
  }
  return contents;
}

// The PDF strokes each dashed polyline with a dash array and offset which,
// in widths of its pen, are the pattern and the phase in widths of the
// line: 6 and 4 pixels and the phase, whatever the page's units.
TEST_F(DashedPicture, ThePdfDashesThePenWithThePatternAndThePhase) {
  const QByteArray pdf =
      platform::PictureBytes(platform::PictureFormat::Pdf, picture.bitmap, picture.record, "t");
  // "w J j [dashes] offset d": the width, caps, joins and dashes of a pen.
  const QRegularExpression pen(
      QStringLiteral(R"(([0-9.]+) w [0-9] J [0-9] j \[([0-9. ]*)\]\s*([0-9.]+)\s+d)"));
  struct Dashes {
    double on, off, offset;  // in pen widths
  };
  std::vector<Dashes> found;
  int solid = 0;
  for (const QByteArray& content : PdfContents(pdf)) {
    auto matches = pen.globalMatch(QString::fromLatin1(content));
    while (matches.hasNext()) {
      const QRegularExpressionMatch m = matches.next();
      const double width = m.captured(1).toDouble();
      const QStringList dashes = m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (dashes.isEmpty()) {
        ++solid;
        continue;
      }
      ASSERT_EQ(dashes.size(), 2) << m.captured(0).toStdString();
      found.push_back({dashes[0].toDouble() / width, dashes[1].toDouble() / width,
                       m.captured(3).toDouble() / width});
    }
  }
  EXPECT_GT(solid, 0) << "the solid line's pen";
  std::vector<Dashes> expected;
  for (const Polyline& line : kLines)
    if (line.dashed)
      expected.push_back({6.0 / line.width, 4.0 / line.width, line.phase / line.width});
  auto order = [](const Dashes& a, const Dashes& b) {
    return std::tie(a.on, a.offset) < std::tie(b.on, b.offset);
  };
  std::sort(found.begin(), found.end(), order);
  std::sort(expected.begin(), expected.end(), order);
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i].on, expected[i].on, 1e-4);
    EXPECT_NEAR(found[i].off, expected[i].off, 1e-4);
    EXPECT_NEAR(found[i].offset, expected[i].offset, 1e-4);
  }
}

}  // namespace
