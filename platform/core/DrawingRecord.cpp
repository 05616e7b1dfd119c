// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingRecord.h"

#include <algorithm>

namespace platform {

// Keeps a drawing as a list of items in order, with a hash index over its live lines. Line brings
// the index up to date and looks for a line with the same pixel key: a copy line marks the earlier
// ones erased, while in another mode a twin of the same colour is cancelled and nothing is added.
// Erased items stay in the list until Compact removes them; that shifts positions, which the index
// stores, so the index is emptied too and the next Line rebuilds it. Changes that invalidate a
// reader's mark raise rewrites_, which ChangedSince and Background check.
std::size_t DrawingRecord::HashOf(const Key& k) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (std::int32_t p : k.pixels) mix(static_cast<std::uint32_t>(p));
  mix(static_cast<std::uint32_t>(k.width) * 2u + (k.endPixel ? 1u : 0u));
  if (!k.dash.Solid()) {
    mix(static_cast<std::uint32_t>(k.dash.pattern.on) * 65536u +
        static_cast<std::uint32_t>(k.dash.pattern.off));
    mix(std::hash<double>{}(k.dash.phase));
  }
  return static_cast<std::size_t>(h);
}

DrawingRecord::Key DrawingRecord::KeyOf(const DrawingItem& item) {
  return {{item.pixels[0], item.pixels[1], item.pixels[2], item.pixels[3]},
          item.width,
          item.endPixel,
          item.dash};
}

void DrawingRecord::Clear(int w, int h, Rgb colour) {
  width_ = w;
  height_ = h;
  items_.clear();
  ClearIndex();
  erased_ = 0;
  ++epoch_;
  // Raising rewrites_ makes every earlier mark stale, even one whose item count would still fit
  // the new list.
  clearedAt_ = ++rewrites_;
  DrawingItem fill;
  fill.kind = ItemKind::Fill;
  fill.colour = colour;
  fill.to = {static_cast<double>(w), static_cast<double>(h)};
  items_.push_back(fill);
}

void DrawingRecord::Fill(int x1, int y1, int x2, int y2, Rgb colour) {
  // Corners may come in either order. On a 10 x 10 image, (4, 20)..(-5, 8) becomes 0..4 by 8..10.
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), width_);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), height_);
  if (left >= right || top >= bottom) return;
  if (left == 0 && top == 0 && right == width_ && bottom == height_) {
    Clear(width_, height_, colour);
    return;
  }
  DrawingItem fill;
  fill.kind = ItemKind::Fill;
  fill.colour = colour;
  fill.from = {static_cast<double>(left), static_cast<double>(top)};
  fill.to = {static_cast<double>(right), static_cast<double>(bottom)};
  items_.push_back(fill);
}

void DrawingRecord::Line(PointF from, PointF to, const std::int32_t (&a)[2],
                         const std::int32_t (&b)[2], Rgb colour, int width, PenMode mode,
                         bool endPixel, const Dash& dash) {
  DrawingItem line;
  line.kind = ItemKind::Line;
  line.mode = mode;
  line.endPixel = endPixel;
  line.width = width;
  // Solid dashes are stored as the default one, so leftover values such as a phase cannot keep two
  // solid lines from sharing a key.
  line.dash = dash.Solid() ? Dash{} : dash;
  line.colour = colour;
  line.from = from;
  line.to = to;
  line.pixels[0] = a[0];
  line.pixels[1] = a[1];
  line.pixels[2] = b[0];
  line.pixels[3] = b[1];
  // Must come before Find, which sees only indexed lines. The new line is not in items_ yet, so it
  // cannot match itself; the next call indexes it.
  IndexNewLines();
  if (Slot* const found = Find(KeyOf(line))) {
    Slot& slot = *found;
    if (mode == PenMode::Copy) {
      // The new line sets every pixel of the earlier ones.
      for (std::uint32_t twin = slot.last; twin != kNone; twin = earlier_[twin]) {
        items_[twin].erased = true;
        ++erased_;
      }
      // The tag stays set, so probes for other keys still pass over this slot.
      slot.last = kNone;
      ++epoch_;
    } else {
      // Walking by the address of the link lets the head and later entries be unlinked alike: in
      // the chain 7, 5, 2, cancelling 5 sets earlier_[7] to 2.
      for (std::uint32_t* link = &slot.last; *link != kNone; link = &earlier_[*link]) {
        const std::uint32_t twin = *link;
        if (!(items_[twin].colour == colour)) continue;
        items_[twin].erased = true;
        *link = earlier_[twin];
        ++erased_;
        ++epoch_;
        ++rewrites_;
        Compact(false);
        return;
      }
    }
  }
  items_.push_back(std::move(line));
  Compact(false);
}

void DrawingRecord::Text(int x, int y, std::string_view text, Rgb font, Rgb background) {
  DrawingItem item;
  item.kind = ItemKind::Text;
  item.colour = font;
  item.background = background;
  item.from = {static_cast<double>(x), static_cast<double>(y)};
  item.to = item.from;
  item.text = std::string(text);
  items_.push_back(std::move(item));
}

namespace {
std::uint32_t TagOf(std::size_t hash) {
  // The low hash bits choose the slot, so the tag takes the high ones; the set bit keeps it from
  // 0, which marks a free slot. Where size_t has 32 bits each tag is 1 and the key comparison
  // decides alone.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32) | 1u;
}
}  // namespace

DrawingRecord::Slot* DrawingRecord::Find(const Key& key) {
  if (slots_.empty()) return nullptr;
  const std::size_t hash = HashOf(key), mask = slots_.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  // The loop ends because ReserveSlot leaves at least half the slots free.
  for (std::size_t k = hash & mask; slots_[k].tag != 0; k = (k + 1) & mask) {
    Slot& slot = slots_[k];
    if (slot.tag == tag && slot.last != kNone && KeyOf(items_[slot.last]) == key) return &slot;
  }
  return nullptr;
}

DrawingRecord::Slot& DrawingRecord::Take(const Key& key) {
  if (Slot* own = Find(key)) return *own;
  // Growing replaces slots_, so the mask and position are computed only afterwards.
  ReserveSlot();
  const std::size_t hash = HashOf(key), mask = slots_.size() - 1;
  std::size_t k = hash & mask;
  while (slots_[k].tag != 0) k = (k + 1) & mask;
  slots_[k].tag = TagOf(hash);
  ++usedSlots_;
  return slots_[k];
}

void DrawingRecord::ReserveSlot() {
  // With 1024 slots the 512th key still fits and the 513th doubles the table; an empty table
  // starts at 1024. Dead slots count as used until then.
  if (2 * (usedSlots_ + 1) <= slots_.size()) return;
  std::vector<Slot> old(std::max<std::size_t>(2 * slots_.size(), 1024));
  old.swap(slots_);
  usedSlots_ = 0;
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.last == kNone) continue;  // keys without a live line go
    std::size_t k = HashOf(KeyOf(items_[slot.last])) & mask;
    while (slots_[k].tag != 0) k = (k + 1) & mask;
    slots_[k] = slot;
    ++usedSlots_;
  }
}

void DrawingRecord::ClearIndex() {
  if (usedSlots_ > 0) std::fill(slots_.begin(), slots_.end(), Slot{});
  usedSlots_ = 0;
  earlier_.clear();
  indexed_ = 0;
}

void DrawingRecord::IndexNewLines() {
  earlier_.resize(items_.size(), kNone);
  for (; indexed_ < items_.size(); ++indexed_) {
    const DrawingItem& item = items_[indexed_];
    if (item.kind != ItemKind::Line || item.erased) continue;
    Slot& slot = Take(KeyOf(item));
    earlier_[indexed_] = slot.last;
    slot.last = static_cast<std::uint32_t>(indexed_);
  }
}

void DrawingRecord::Compact(bool always) {
  // With 65 erased items, a list of 129 is compacted and one of 130 is not.
  if (!always && !(erased_ > 64 && erased_ > items_.size() / 2)) return;
  std::erase_if(items_, [](const DrawingItem& item) { return item.erased; });
  erased_ = 0;
  ClearIndex();
  ++epoch_;
  ++rewrites_;
}

PixelBox DrawingRecord::BoxOf(const DrawingItem& item) const {
  PixelBox box{0, 0, width_, height_};
  switch (item.kind) {
    case ItemKind::Fill:
      box = {static_cast<int>(item.from.x), static_cast<int>(item.from.y),
             static_cast<int>(item.to.x), static_cast<int>(item.to.y)};
      break;
    case ItemKind::Line: {
      // The pen covers (width - 1) / 2 pixels before each pixel of the line
      // and width / 2 after it; the ends may lie far outside the image.
      const long long before = (item.width - 1) / 2, after = item.width / 2;
      auto within = [](long long value, int size) {
        return static_cast<int>(std::clamp<long long>(value, 0, size));
      };
      box.left = within(std::min(item.pixels[0], item.pixels[2]) - before, width_);
      box.right = within(std::max(item.pixels[0], item.pixels[2]) + after + 1, width_);
      box.top = within(std::min(item.pixels[1], item.pixels[3]) - before, height_);
      box.bottom = within(std::max(item.pixels[1], item.pixels[3]) + after + 1, height_);
      break;
    }
    case ItemKind::Text:
      break;
  }
  return box;
}

std::vector<PixelBox> DrawingRecord::BoundsSince(std::size_t n, long long slack) const {
  std::vector<PixelBox> boxes;
  for (std::size_t k = n; k < items_.size(); ++k) {
    const PixelBox box = BoxOf(items_[k]);
    if (box.Empty()) continue;
    if (!boxes.empty()) {
      PixelBox& last = boxes.back();
      const PixelBox joined{std::min(last.left, box.left), std::min(last.top, box.top),
                            std::max(last.right, box.right), std::max(last.bottom, box.bottom)};
      // Only the latest box is tried, which keeps drawing order. Two 10 x 1 boxes end to end join
      // at slack 0; a one-pixel gap between them needs slack 1.
      if (joined.Area() <= last.Area() + box.Area() + slack) {
        last = joined;
        continue;
      }
    }
    boxes.push_back(box);
  }
  return boxes;
}

std::optional<Rgb> DrawingRecord::Background() const {
  if (items_.empty() || rewrites_ != clearedAt_) return std::nullopt;
  return items_.front().colour;
}

std::optional<std::vector<PixelBox>> DrawingRecord::ChangedSince(const RecordMark& mark,
                                                                 long long slack) const {
  // With equal rewrites_ no item has moved, so mark.items is still the position where the newer
  // ones begin.
  if (mark.rewrites != rewrites_ || mark.items > items_.size()) return std::nullopt;
  return BoundsSince(mark.items, slack);
}

}  // namespace platform
