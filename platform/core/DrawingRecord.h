// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record of what is drawn into an image, beside the bitmap: fills, lines
// and texts in drawing order, with colour, pen width and pen mode, in pixel
// space before rounding (a line drawn from the rounded pixels of exact points
// keeps the exact points). Everything that shows the picture at another size
// or as vector lines reads it; the bitmap stays the picture at actual size.
//
// It stays bounded: a fill over the whole image drops everything before it,
// and a not-xor line drawn over a live line with the same pixels, colour and
// width cancels both (the animations erase a box by drawing it again), and a
// copy line over a live line with the same pixels and width hides it, so the
// hidden one goes (the step motions erase a box by drawing it in white).
//
// A reader that shows the bitmap repaints only what changed: the boxes of
// the items drawn since it last looked, unless items went meanwhile.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Bitmap.h"
#include "Canvas.h"
#include "Dash.h"
#include "PixelBox.h"

namespace platform {

struct PointF {
  double x = 0, y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

enum class ItemKind : std::uint8_t { Fill, Line, Text };

// How far a reader has followed a record: its rewrites and number of items
// then.
struct RecordMark {
  std::uint64_t rewrites = 0;
  std::size_t items = 0;
  friend bool operator==(const RecordMark&, const RecordMark&) = default;
};

struct DrawingItem {
  ItemKind kind = ItemKind::Line;
  PenMode mode = PenMode::Copy;
  bool endPixel = false;  // a line that sets its end pixel too (the raster line)
  bool erased = false;    // cancelled by its not-xor twin, waiting for compaction
  int width = 1;
  Dash dash;       // a line's dashes (its pattern and phase at `from`), solid by default
  Rgb colour;      // pen, brush or font colour
  Rgb background;  // behind a text
  // A line from `from` to `to`; a fill over from..to (right and bottom edges
  // excluded); a text with its top-left corner at `from`.
  PointF from, to;
  std::int32_t pixels[4] = {0, 0, 0, 0};  // a line's rounded ends as drawn
  std::string text;
};

class DrawingRecord {
 public:
  // A new image of w x h pixels in the colour: everything recorded is dropped.
  void Clear(int w, int h, Rgb colour);
  // Fills the rectangle (x1, y1)..(x2, y2), right and bottom edges excluded.
  void Fill(int x1, int y1, int x2, int y2, Rgb colour);
  // A line drawn from the pixel `a` to the pixel `b`, which are the exact
  // points `from` and `to` rounded; dashed as `dash` says from `from` on.
  void Line(PointF from, PointF to, const std::int32_t (&a)[2], const std::int32_t (&b)[2],
            Rgb colour, int width, PenMode mode, bool endPixel, const Dash& dash = {});
  void Text(int x, int y, std::string_view text, Rgb font, Rgb background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The items in drawing order, erased ones included (skip them).
  const std::vector<DrawingItem>& Items() const { return items_; }
  std::size_t LiveCount() const { return items_.size() - erased_; }
  // Grows by one whenever items are dropped, cancelled or moved: a reader
  // that has drawn the first n items draws again from the start.
  std::uint64_t Epoch() const { return epoch_; }

  // The pixels that the items from item n on may have set, as boxes within
  // the image, in drawing order: the box of each item (a line's rounded ends
  // and its pen width, a fill's rectangle, the whole image for a text, whose
  // extent only the platform knows), consecutive boxes joined into one while
  // their join covers at most `slack` pixels more than the two of them.
  std::vector<PixelBox> BoundsSince(std::size_t n, long long slack = 0) const;
  RecordMark Mark() const { return {rewrites_, items_.size()}; }
  // The colour of the fill of the whole image that the record begins with,
  // while nothing went or moved since: the picture is then that fill and the
  // items after it (BoundsSince(1)).
  std::optional<Rgb> Background() const;
  // What was drawn since the mark (BoundsSince its items), or nothing when
  // items went or moved since, or a not-xor line cancelled its twin (its
  // pixels changed without an item of its own): then any pixel may have
  // changed. A copy line that hid an earlier one set the same pixels, so its
  // own box holds the change.
  std::optional<std::vector<PixelBox>> ChangedSince(const RecordMark& mark,
                                                    long long slack = 0) const;

 private:
  // Lines with the same key set the same pixels (a dashed line only those
  // of its own dashes, so its pattern and phase belong to the key).
  struct Key {
    std::int32_t pixels[4];
    int width;
    bool endPixel;
    Dash dash;
    friend bool operator==(const Key& a, const Key& b) {
      return a.pixels[0] == b.pixels[0] && a.pixels[1] == b.pixels[1] &&
             a.pixels[2] == b.pixels[2] && a.pixels[3] == b.pixels[3] && a.width == b.width &&
             a.endPixel == b.endPixel && a.dash == b.dash;
    }
  };
  static std::size_t HashOf(const Key& k);
  static Key KeyOf(const DrawingItem& item);
  PixelBox BoxOf(const DrawingItem& item) const;

  // The index of live lines: an open-addressed table that holds for each key
  // the most recent live line, and for each item the live line with the same
  // key before it. A drawing indexes every line it draws, so a slot is small
  // (the key is the line's own) and the table stays in the cache.
  static constexpr std::uint32_t kNone = 0xffffffffu;
  struct Slot {
    std::uint32_t last = kNone;  // kNone: no live line of the key is left
    std::uint32_t tag = 0;       // bits of the key's hash, never 0 in a used slot
  };
  // The slot of the key's live lines, or null.
  Slot* Find(const Key& key);
  // The slot of the key's live lines, taken when there is none.
  Slot& Take(const Key& key);
  // Room for one more key (the table at most half full).
  void ReserveSlot();
  void ClearIndex();
  // Adds the lines recorded since the last call to the index of live lines.
  void IndexNewLines();
  // Drops the erased items (unless `always`, only once they are half the record).
  void Compact(bool always);

  int width_ = 0, height_ = 0;
  std::vector<DrawingItem> items_;
  std::size_t erased_ = 0;
  std::uint64_t epoch_ = 0;
  std::uint64_t rewrites_ = 0;   // changes that the items since a mark do not show
  std::uint64_t clearedAt_ = 0;  // rewrites_ at the last Clear
  std::vector<Slot> slots_;      // a power of two of them
  std::size_t usedSlots_ = 0;
  std::vector<std::uint32_t> earlier_;  // per item: the live line with its key before it
  std::size_t indexed_ = 0;             // items indexed so far
};

}  // namespace platform
