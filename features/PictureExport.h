// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture of a view window leaving the window: PNG (the bitmap, lossless),
// SVG and PDF (the drawing record as vector lines), the printer and the
// clipboard. Files are written whole through QSaveFile or not at all.

#include <QByteArray>
#include <QImage>
#include <QPagedPaintDevice>
#include <QSaveFile>
#include <QString>
#include <optional>

#include "platform/core/Bitmap.h"
#include "platform/core/DrawingRecord.h"

namespace platform {

enum class PictureFormat { Png, Svg, Pdf };

// The filters of the save dialog, in the order of PictureFormat, and back.
QString PictureFilters();
QString PictureFilter(PictureFormat format);
PictureFormat FormatOfFilter(const QString& filter);
// The format that a file name's extension names, if any.
std::optional<PictureFormat> FormatOfName(const QString& file);
// The file name as saved: a name without a known extension gets the filter's.
QString NameWithExtension(const QString& file, PictureFormat filter);

// The bitmap as a QImage (a copy).
QImage BitmapImage(const Bitmap& bitmap);
// Paints the record centred in the page's printable area, as large as fits,
// aspect kept.
void PaintOnPage(QPagedPaintDevice& page, const DrawingRecord& record);
// The file's bytes in the format; `title` names the picture inside SVG and PDF.
QByteArray PictureBytes(PictureFormat format, const Bitmap& bitmap, const DrawingRecord& record,
                        const QString& title);
// Writes the bytes to the save file and commits it. Returns the reason of a
// failure (the old file stays, no temporary file is left) or an empty text.
QString WriteWhole(QSaveFile& file, const QByteArray& bytes);
// Saves the picture to the file in the format; returns the reason of a failure.
QString SavePicture(const QString& file, PictureFormat format, const Bitmap& bitmap,
                    const DrawingRecord& record, const QString& title);

// The print style "Black lines" (platform/core/PrintStyle.h): PNG at two or
// four times the size from the drawing record, SVG and PDF, each format's
// filter in the interface language.
struct WorksheetFormat {
  PictureFormat format;
  int scale;  // of a PNG
};
QString WorksheetFilters();
WorksheetFormat WorksheetOfFilter(const QString& filter);
// The file's bytes of the picture in black lines, at the pen width that
// prints well.
QByteArray WorksheetBytes(const WorksheetFormat& format, const DrawingRecord& record,
                          const QString& title);
// The record in black lines, for the printer.
DrawingRecord WorksheetRecord(const DrawingRecord& record);

}  // namespace platform
