// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <array>

#include "platform/RecordPainter.h"
#include "platform/core/PrintStyle.h"

namespace platform {
namespace {

// Turns a drawing into the bytes of a PNG, SVG or PDF file, builds the filter texts for choosing a
// format, and writes the bytes to disk. An ordinary PNG comes from the bitmap, while SVG and PDF
// repaint the DrawingRecord. Worksheets first recast the record in black lines, so their PNG is
// rendered from that record at the chosen scale. The tables kFormats and kWorksheets serve both to
// list filters and to find the format of a chosen one, which works only while the interface
// language stays the same between the two. SavePicture has the bytes complete in memory before
// WriteWhole opens the file.
struct FormatInfo {
  PictureFormat format;
  const char* extension;
  const char* filter;
};
// Info indexes this table by the enumerator's value, so the rows must stay in the order of
// PictureFormat.
constexpr std::array<FormatInfo, 3> kFormats{{
    {PictureFormat::Png, "png", QT_TRANSLATE_NOOP("PictureExport", "PNG image (*.png)")},
    {PictureFormat::Svg, "svg", QT_TRANSLATE_NOOP("PictureExport", "SVG picture (*.svg)")},
    {PictureFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("PictureExport", "PDF document (*.pdf)")},
}};

// A format's filter in the interface language (the patterns stay as written).
QString Filter(const FormatInfo& info) {
  // QT_TRANSLATE_NOOP only marks the texts in the table for translation; the lookup happens here
  // on each call and needs the same context name.
  return QCoreApplication::translate("PictureExport", info.filter);
}

const FormatInfo& Info(PictureFormat format) {
  return kFormats[static_cast<std::size_t>(format)];
}

}  // namespace

QString PictureFilters() {
  QStringList filters;
  for (const FormatInfo& info : kFormats) filters << Filter(info);
  return filters.join(QStringLiteral(";;"));
}

QString PictureFilter(PictureFormat format) {
  return Filter(Info(format));
}

// Compares the whole translated text; one that matches no row, such as an empty one, gives PNG.
PictureFormat FormatOfFilter(const QString& filter) {
  for (const FormatInfo& info : kFormats)
    if (filter == Filter(info)) return info.format;
  return PictureFormat::Png;
}

std::optional<PictureFormat> FormatOfName(const QString& file) {
  // Only the part after the last dot counts, in either case: "plan.SVG" is SVG, but "plan.svg.txt"
  // has no known format.
  const QString suffix = QFileInfo(file).suffix().toLower();
  for (const FormatInfo& info : kFormats)
    if (suffix == QLatin1String(info.extension)) return info.format;
  return std::nullopt;
}

// A known extension in the name wins over the filter: "plan.svg" stays as it is under the PDF
// filter. Any other suffix is kept as part of the name, so "plan.v2" under PNG becomes
// "plan.v2.png".
QString NameWithExtension(const QString& file, PictureFormat filter) {
  if (FormatOfName(file)) return file;
  return file + QLatin1Char('.') + QLatin1String(Info(filter).extension);
}

QImage BitmapImage(const Bitmap& bitmap) {
  // This QImage only refers to the bitmap's memory; the copy gives the result its own pixels, so
  // it may outlive the bitmap. The stride is passed because rows may be longer than their pixels.
  return QImage(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888)
      .copy();
}

void PaintOnPage(QPagedPaintDevice& page, const DrawingRecord& record) {
  // An empty record would divide by zero below.
  if (record.Width() <= 0 || record.Height() <= 0) return;
  QPainter painter(&page);
  const QRectF area(0, 0, page.width(), page.height());
  // The smaller ratio makes the whole picture fit. On a page of 1000 by 1400 a record of 500 by
  // 350 gets min(2, 4) = 2, so it covers 1000 by 700 and starts at (0, 350).
  const double scale = std::min(area.width() / record.Width(), area.height() / record.Height());
  painter.translate(area.center().x() - record.Width() * scale / 2,
                    area.center().y() - record.Height() * scale / 2);
  PaintRecord(painter, record, scale);
}

QByteArray PictureBytes(PictureFormat format, const Bitmap& bitmap, const DrawingRecord& record,
                        const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  switch (format) {
    case PictureFormat::Png:
      BitmapImage(bitmap).save(&buffer, "PNG");
      break;
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(QSize(record.Width(), record.Height()));
      svg.setViewBox(QRect(0, 0, record.Width(), record.Height()));
      svg.setTitle(title);
      // Declared after the generator so that it is destroyed first; both are gone at the end of
      // the block, which completes the output before the bytes are returned.
      QPainter painter(&svg);
      PaintRecord(painter, record, 1.0);
      break;
    }
    case PictureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      pdf.setTitle(title);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      // The page's width and height then exclude the margins, so PaintOnPage fits the picture
      // between them.
      pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
      PaintOnPage(pdf, record);
      break;
    }
  }
  return bytes;
}

namespace {

struct WorksheetInfo {
  WorksheetFormat format;
  const char* filter;
};
// The two PNG rows differ only in scale, so a worksheet's format must be found from its filter,
// not from the file's extension. The scale of the SVG and PDF rows is not used by WorksheetBytes.
constexpr std::array<WorksheetInfo, 4> kWorksheets{{
    {{PictureFormat::Png, 2}, QT_TRANSLATE_NOOP("PictureExport", "PNG image, twice the size (*.png)")},
    {{PictureFormat::Png, 4}, QT_TRANSLATE_NOOP("PictureExport", "PNG image, four times the size (*.png)")},
    {{PictureFormat::Svg, 1}, QT_TRANSLATE_NOOP("PictureExport", "SVG picture (*.svg)")},
    {{PictureFormat::Pdf, 1}, QT_TRANSLATE_NOOP("PictureExport", "PDF document (*.pdf)")},
}};

}  // namespace

QString WorksheetFilters() {
  QStringList filters;
  for (const WorksheetInfo& info : kWorksheets)
    filters << QCoreApplication::translate("PictureExport", info.filter);
  return filters.join(QStringLiteral(";;"));
}

WorksheetFormat WorksheetOfFilter(const QString& filter) {
  for (const WorksheetInfo& info : kWorksheets)
    if (filter == QCoreApplication::translate("PictureExport", info.filter)) return info.format;
  return kWorksheets.front().format;
}

DrawingRecord WorksheetRecord(const DrawingRecord& record) {
  return InBlackLines(record, PrintLineWidth(record.Width(), record.Height()));
}

QByteArray WorksheetBytes(const WorksheetFormat& format, const DrawingRecord& record,
                          const QString& title) {
  const DrawingRecord black = WorksheetRecord(record);
  // PictureBytes reads the bitmap for PNG alone, so an empty one will do for SVG and PDF; PNG has
  // to be rendered from the black record below.
  if (format.format != PictureFormat::Png) return PictureBytes(format.format, Bitmap(), black, title);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  RenderRecord(black, format.scale).save(&buffer, "PNG");
  return bytes;
}

// Returns an empty string on success, else the reason. QSaveFile writes to a temporary file and
// replaces the target only on commit, so a failed write leaves an existing file as it was.
QString WriteWhole(QSaveFile& file, const QByteArray& bytes) {
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    // Read first, because cancelling sets an error text of its own.
    const QString reason = file.errorString();
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

QString SavePicture(const QString& file, PictureFormat format, const Bitmap& bitmap,
                    const DrawingRecord& record, const QString& title) {
  QSaveFile out(file);
  return WriteWhole(out, PictureBytes(format, bitmap, record, title));
}

}  // namespace platform
