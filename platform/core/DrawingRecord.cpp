// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingRecord.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace platform {

std::size_t DrawingRecord::KeyHash::operator()(const Key& k) const {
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
  index_.clear();
  indexed_ = 0;
  erased_ = 0;
  ++epoch_;
  DrawingItem fill;
  fill.kind = ItemKind::Fill;
  fill.colour = colour;
  fill.to = {static_cast<double>(w), static_cast<double>(h)};
  items_.push_back(fill);
}

void DrawingRecord::Fill(int x1, int y1, int x2, int y2, Rgb colour) {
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
  line.dash = dash.Solid() ? Dash{} : dash;
  line.colour = colour;
  line.from = from;
  line.to = to;
  line.pixels[0] = a[0];
  line.pixels[1] = a[1];
  line.pixels[2] = b[0];
  line.pixels[3] = b[1];
  IndexNewLines();
  const auto found = index_.find(KeyOf(line));
  if (found != index_.end()) {
    std::vector<std::uint32_t>& twins = found->second;
    if (mode == PenMode::Copy) {
      // The new line sets every pixel of the earlier ones.
      for (std::uint32_t twin : twins) items_[twin].erased = true;
      if (!twins.empty()) ++epoch_;
      erased_ += twins.size();
      twins.clear();
    } else {
      for (auto twin = twins.rbegin(); twin != twins.rend(); ++twin) {
        if (!(items_[*twin].colour == colour)) continue;
        items_[*twin].erased = true;
        twins.erase(std::next(twin).base());
        ++erased_;
        ++epoch_;
        if (twins.empty()) index_.erase(found);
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

void DrawingRecord::IndexNewLines() {
  for (; indexed_ < items_.size(); ++indexed_) {
    const DrawingItem& item = items_[indexed_];
    if (item.kind == ItemKind::Line && !item.erased)
      index_[KeyOf(item)].push_back(static_cast<std::uint32_t>(indexed_));
  }
}

void DrawingRecord::Compact(bool always) {
  if (!always && !(erased_ > 64 && erased_ > items_.size() / 2)) return;
  std::erase_if(items_, [](const DrawingItem& item) { return item.erased; });
  erased_ = 0;
  index_.clear();
  indexed_ = 0;
  ++epoch_;
}

}  // namespace platform
