// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintStyle.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Replays the record item by item into a fresh one, so the order of drawing, and with it what
// covers what, is kept.
DrawingRecord InBlackLines(const DrawingRecord& record, int width) {
  constexpr Rgb kBlack{0, 0, 0};
  DrawingRecord black;
  const std::optional<Rgb> background = record.Background();
  // A record without a background counts as white paper, so its white lines are taken for
  // erasures.
  const Rgb paper = background.value_or(kWhite);
  black.Clear(record.Width(), record.Height(), paper);
  bool first = true;
  for (const DrawingItem& item : record.Items()) {
    if (item.erased) continue;
    switch (item.kind) {
      case ItemKind::Fill:
        // The fill of the whole image that the record begins with is Clear's.
        if (!(first && background))
          black.Fill(static_cast<int>(item.from.x), static_cast<int>(item.from.y),
                     static_cast<int>(item.to.x), static_cast<int>(item.to.y), item.colour);
        break;
      case ItemKind::Line: {
        // An erasure turned black would show the very line it is there to hide, so it keeps its
        // colour and width.
        const bool erasure = item.colour == paper;
        const std::int32_t a[2] = {item.pixels[0], item.pixels[1]};
        const std::int32_t b[2] = {item.pixels[2], item.pixels[3]};
        // The pen mode becomes Copy whatever it was, since a line that combines with the pixels
        // below it need not come out black.
        black.Line(item.from, item.to, a, b, erasure ? item.colour : kBlack,
                   erasure ? item.width : std::max(item.width, width), PenMode::Copy, item.endPixel,
                   item.dash);
        break;
      }
      case ItemKind::Text:
        black.Text(static_cast<int>(item.from.x), static_cast<int>(item.from.y), item.text, kBlack,
                   item.background);
        break;
    }
    first = false;
  }
  return black;
}

int PrintLineWidth(int width, int height) {
  if (width <= 0 || height <= 0) return 1;
  // The side that fills its length of the page first sets the scale, hence the larger ratio: 1500
  // x 1000 gives max(8.33, 3.75) pixels per mm, and 0.35 * 8.33 = 2.92 rounds to 3.
  const double pixelsPerMm = std::max(width / 180.0, height / 267.0);
  return std::max(1, static_cast<int>(std::lround(0.35 * pixelsPerMm)));
}

}  // namespace platform
