// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving, zoom limits and names of the view window's picture: a failed save
// shows the error box naming the file, leaves the old file and no temporary
// file; the PDF is one A4 page; the zoom is held within 1x..4x.

#include "features/PictureExport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "features/PictureCommands.h"
#include "features/PictureMenu.h"
#include "platform/Application.h"
#include "platform/RecordPainter.h"
#include "platform/ViewForm.h"
#include "platform/qt/FormWidget.h"

namespace platform {
namespace {

int argc = 1;
char name[] = "picture_test";
char* argv[] = {name, nullptr};

// A view window with a small picture: a red line on white.
class Picture : public testing::Test {
 protected:
  Picture() {
    app.SetErrorPresenter([this](const std::string& text) { errors.push_back(text); });
    bitmap.Resize(40, 30);
    record.Clear(40, 30, kWhite);
    canvas.SetRecord(&record);
    canvas.SetPenColor({255, 0, 0});
    canvas.MoveTo(2, 3);
    canvas.LineTo(30, 20);
    QFile old(dir.filePath("old.png"));
    old.open(QIODevice::WriteOnly);
    old.write("the old picture");
  }
  QByteArray Old() const {
    QFile old(dir.filePath("old.png"));
    old.open(QIODevice::ReadOnly);
    return old.readAll();
  }
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  Application app{argc, argv};
  std::vector<std::string> errors;
  Bitmap bitmap;
  DrawingRecord record;
  Canvas canvas{bitmap};
  QTemporaryDir dir;
};

// A save file whose writing fails after its first bytes, as on a full disk.
class FailingSaveFile : public QSaveFile {
 public:
  using QSaveFile::QSaveFile;

 protected:
  qint64 writeData(const char* data, qint64 size) override {
    if (written_ > 0) return -1;
    written_ = QSaveFile::writeData(data, std::min<qint64>(size, 8));
    return written_;
  }

 private:
  qint64 written_ = 0;
};

TEST_F(Picture, AWriteFailingMidwayLeavesTheOldFileAndNoTemporaryFile) {
  FailingSaveFile file(dir.filePath("old.png"));
  const QByteArray bytes = PictureBytes(PictureFormat::Png, bitmap, record, "t");
  EXPECT_FALSE(WriteWhole(file, bytes).isEmpty());
  EXPECT_EQ(Old(), "the old picture");
  EXPECT_EQ(Files(), QStringList{"old.png"});
}

TEST_F(Picture, AFailedSaveShowsTheFileAndTheReason) {
  ViewForm view(app, "View", 0, 0, bitmap, canvas, record);
  PictureMenu& pictures =
      AddPictureMenu(view, *view.PictureImage(), [&view](double k) { view.ApplyZoom(k); });
  struct Case {
    const char* what;
    QString file;
  };
  const QString missing = dir.filePath("no such folder/picture.svg");
  std::vector<Case> cases{{"missing folder", missing}};
  QTemporaryDir locked;
  QFile(locked.filePath("old.png")).open(QIODevice::WriteOnly);
  QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
  // The superuser writes into read-only folders; the process folder refuses
  // new files to everyone.
  if (geteuid() != 0)
    cases.push_back({"read-only folder", locked.filePath("old.png")});
  else
    cases.push_back({"read-only folder", QStringLiteral("/proc/picture.png")});
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_FALSE(pictures.SaveTo(c.file, PictureFilter(PictureFormat::Png))) << c.what;
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_NE(errors[0].find(QDir::toNativeSeparators(c.file).toStdString()), std::string::npos)
        << errors[0];
    EXPECT_GT(errors[0].size(), c.file.size() + 16) << "the reason: " << errors[0];
  }
  QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(QDir(locked.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
  EXPECT_FALSE(QDir(dir.filePath("no such folder")).exists());
  EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/picture.png")));
  // A good save replaces the old file whole.
  EXPECT_TRUE(pictures.SaveTo(dir.filePath("old.png"), PictureFilter(PictureFormat::Png)));
  EXPECT_TRUE(Old().startsWith("\x89PNG"));
  EXPECT_EQ(Files(), QStringList{"old.png"});
}

// The save dialog proposes the program's name, with the extension of the
// filter chosen.
TEST_F(Picture, TheSaveDialogProposesTheProgramsName) {
  app.SetProgramName("NormalCuboid");
  ViewForm view(app, "View", 0, 0, bitmap, canvas, record);
  PictureMenu& pictures =
      AddPictureMenu(view, *view.PictureImage(), [&view](double k) { view.ApplyZoom(k); });
  pictures.Save();
  auto* dialog = view.Widget().findChild<QFileDialog*>();
  ASSERT_NE(dialog, nullptr);
  const auto proposed = [dialog] { return QFileInfo(dialog->selectedFiles().value(0)).fileName(); };
  EXPECT_EQ(proposed(), QStringLiteral("NormalCuboid.png"));
  for (const auto& [format, name] : {std::pair{PictureFormat::Svg, "NormalCuboid.svg"},
                                     std::pair{PictureFormat::Pdf, "NormalCuboid.pdf"},
                                     std::pair{PictureFormat::Png, "NormalCuboid.png"}}) {
    dialog->selectNameFilter(PictureFilter(format));
    Q_EMIT dialog->filterSelected(PictureFilter(format));
    EXPECT_EQ(proposed(), QString::fromLatin1(name));
  }
  dialog->reject();
}

// The print style "Black lines": every stroke of the SVG and the PDF black,
// the SVG's at the width that prints at about 0.35 mm on A4, dashes kept;
// the PNG twice or four times the size from the record, black on white.
TEST(Worksheet, EveryStrokeIsBlackAtThePrintWidth) {
  Bitmap bitmap;
  bitmap.Resize(1500, 1000);
  DrawingRecord record;
  record.Clear(1500, 1000, kWhite);
  Canvas canvas{bitmap};
  canvas.SetRecord(&record);
  canvas.SetPenColor({255, 0, 0});
  canvas.MoveTo(20, 30);
  canvas.LineTo(1200, 900);
  canvas.SetPenColor({0, 0, 200});
  canvas.SetDashPattern(kHiddenLineDashes);
  canvas.MoveTo(100, 900);
  canvas.LineTo(1400, 50);
  const QString svg = QString::fromUtf8(
      WorksheetBytes({PictureFormat::Svg, 1}, record, QStringLiteral("Worksheet")));
  QStringList strokes, widths;
  auto all = [&svg](const QString& pattern) {
    QStringList values;
    auto it = QRegularExpression(pattern).globalMatch(svg);
    while (it.hasNext()) values << it.next().captured(1);
    return values;
  };
  strokes = all(QStringLiteral(" stroke=\"([^\"]*)\""));
  widths = all(QStringLiteral(" stroke-width=\"([^\"]*)\""));
  ASSERT_FALSE(strokes.isEmpty()) << svg.toStdString();
  EXPECT_EQ(strokes.filter(QRegularExpression(QStringLiteral("^(#000000|black|none)$"))).size(),
            strokes.size())
      << strokes.join(' ').toStdString();
  EXPECT_TRUE(widths.contains(QStringLiteral("3"))) << widths.join(' ').toStdString();
  EXPECT_TRUE(svg.contains(QStringLiteral("stroke-dasharray"))) << "the dashes kept";
  EXPECT_FALSE(svg.contains(QStringLiteral("#ff0000")));
  // The PDF's page strokes in black only (its content stream, Flate-compressed).
  const QByteArray pdf = WorksheetBytes({PictureFormat::Pdf, 1}, record, QStringLiteral("Worksheet"));
  const qsizetype begin = pdf.indexOf("stream\n", pdf.indexOf("/FlateDecode")) + 7;
  const qsizetype end = pdf.indexOf("endstream", begin);
  ASSERT_GT(begin, 6);
  QByteArray sized(4, '\0');
  sized[1] = 0x10;  // a size to start from: 1 MiB
  const QByteArray page = qUncompress(sized + pdf.mid(begin, end - begin));
  ASSERT_FALSE(page.isEmpty());
  QStringList strokeColours;
  auto pageText = QString::fromLatin1(page);
  auto it = QRegularExpression(QStringLiteral("([\\d.]+ [\\d.]+ [\\d.]+) SCN")).globalMatch(pageText);
  while (it.hasNext()) strokeColours << it.next().captured(1);
  ASSERT_FALSE(strokeColours.isEmpty()) << pageText.left(400).toStdString();
  EXPECT_EQ(strokeColours.filter(QRegularExpression(QStringLiteral("^0 0 0$"))).size(),
            strokeColours.size())
      << strokeColours.join(' ').toStdString();

  // A small picture for the PNGs.
  record.Clear(150, 100, kWhite);
  canvas.SetPenColor({255, 0, 0});
  canvas.MoveTo(20, 30);
  canvas.LineTo(120, 90);
  for (const int scale : {2, 4}) {
    QImage png;
    ASSERT_TRUE(png.loadFromData(WorksheetBytes({PictureFormat::Png, scale}, record, {}), "PNG"));
    EXPECT_EQ(png.size(), QSize(150 * scale, 100 * scale));
    // Black lines on white, and nothing else.
    std::set<QRgb> colours;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) colours.insert(png.pixel(x, y) | 0xff000000u);
    EXPECT_EQ(colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)})) << scale;
  }
  // The filters name their formats and scales.
  EXPECT_EQ(WorksheetOfFilter(WorksheetFilters().split(QStringLiteral(";;")).value(1)).scale, 4);
  EXPECT_EQ(WorksheetOfFilter(WorksheetFilters().split(QStringLiteral(";;")).value(3)).format,
            PictureFormat::Pdf);
}

TEST_F(Picture, ThePdfIsOneA4Page) {
  const QByteArray pdf = PictureBytes(PictureFormat::Pdf, bitmap, record, "t");
  ASSERT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595.000000 842.000000]"))
      << pdf.left(2000).toStdString();
}

TEST(PictureNames, TheExtensionFollowsTheNameOrElseTheFilter) {
  struct Case {
    QString typed;
    PictureFormat filter;
    QString saved;
  };
  for (const Case& c : std::vector<Case>{{"a", PictureFormat::Svg, "a.svg"},
                                         {"a.PDF", PictureFormat::Png, "a.PDF"},
                                         {"a.png", PictureFormat::Pdf, "a.png"},
                                         {"a.txt", PictureFormat::Pdf, "a.txt.pdf"},
                                         {"v1.2/a", PictureFormat::Png, "v1.2/a.png"}})
    EXPECT_EQ(NameWithExtension(c.typed, c.filter), c.saved) << c.typed.toStdString();
  for (PictureFormat f : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf})
    EXPECT_EQ(FormatOfFilter(PictureFilter(f)), f);
}

// One line alone, zoomed k times, is about k pixels wide at every slope:
// across it (along the row or the column, whichever is shorter) at least k
// and at most k + 1 drawn pixels.
TEST(PictureZoom, ALineAloneIsAboutTheZoomWide) {
  struct Case {
    int toX, toY;  // from (5, 20), in a 40 x 40 picture
  };
  for (const double scale : {1.5, 2.0, 3.0, 4.0})
    for (const Case c : std::vector<Case>{{35, 20}, {35, 28}, {35, 35}, {13, 38}, {5, 38}}) {
      Bitmap bitmap(40, 40);
      DrawingRecord record;
      record.Clear(40, 40, kWhite);
      Canvas canvas{bitmap};
      canvas.SetRecord(&record);
      canvas.MoveTo(5, 20);
      canvas.LineTo(c.toX, c.toY);
      const QImage image = RenderRecord(record, scale);
      auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               qGray(image.pixel(x, y)) < 128;
      };
      auto run = [&](int x, int y, int dx, int dy) {
        int n = 1;
        for (int s : {-1, 1})
          for (int u = x + s * dx, v = y + s * dy; drawn(u, v); u += s * dx, v += s * dy) ++n;
        return n;
      };
      int widest = 0, narrowest = 1000;
      // Away from the ends, where the caps widen a cross-section.
      const int margin = static_cast<int>(4 * scale);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          if (!drawn(x, y)) continue;
          const double ax = x / scale, ay = y / scale;
          if (std::min(std::abs(ax - 5) + std::abs(ay - 20),
                       std::abs(ax - c.toX) + std::abs(ay - c.toY)) *
                  scale <
              margin)
            continue;
          const int across = std::min(run(x, y, 1, 0), run(x, y, 0, 1));
          widest = std::max(widest, across);
          narrowest = std::min(narrowest, across);
        }
      SCOPED_TRACE(testing::Message()
                   << "zoom " << scale << ", to (" << c.toX << ", " << c.toY << ")");
      EXPECT_GT(widest, 0) << "nothing drawn";
      EXPECT_LE(widest, static_cast<int>(scale) + 1);
      EXPECT_GE(narrowest, static_cast<int>(scale));
    }
}

TEST(PictureZoom, IsHeldWithinOneToFourTimesInHalfSteps) {
  const std::vector<std::pair<double, double>> cases{
      {0, 1}, {0.5, 1}, {1, 1}, {1.5, 1.5}, {2.2, 2}, {4, 4}, {4.5, 4}, {100, 4}, {-3, 1}};
  for (const auto& [asked, held] : cases) EXPECT_EQ(PictureMenu::ClampZoom(asked), held) << asked;
}

}  // namespace
}  // namespace platform
