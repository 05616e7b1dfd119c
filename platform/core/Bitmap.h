// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 24-bit bitmap of an image: rows top-down, each pixel three bytes in the
// order blue, green, red. Rows are written directly through ScanLine.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A colour as the programs pass it: red, green, blue bytes.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  // The canvas colour value red + 256 green + 65536 blue.
  std::int32_t CanvasValue() const { return r + 256 * g + 65536 * b; }
  static Rgb FromCanvasValue(std::int32_t value) {
    return {static_cast<std::uint8_t>(value & 0xff), static_cast<std::uint8_t>((value >> 8) & 0xff),
            static_cast<std::uint8_t>((value >> 16) & 0xff)};
  }
};

inline constexpr Rgb kWhite{255, 255, 255};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) { Resize(width, height); }

  // New pixels are white; a resize keeps nothing of the old picture.
  void Resize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bytes from one row to the next: 3 * width rounded up to a multiple of 4.
  std::size_t Stride() const { return stride_; }

  std::uint8_t* ScanLine(int row) {
    return bytes_.data() + static_cast<std::size_t>(row) * stride_;
  }
  const std::uint8_t* ScanLine(int row) const {
    return bytes_.data() + static_cast<std::size_t>(row) * stride_;
  }
  std::uint8_t* Data() { return bytes_.data(); }
  const std::uint8_t* Data() const { return bytes_.data(); }

  bool Contains(long long column, long long row) const {
    return column >= 0 && row >= 0 && column < width_ && row < height_;
  }
  Rgb Pixel(int column, int row) const {
    const std::uint8_t* p = ScanLine(row) + 3 * column;
    return {p[2], p[1], p[0]};
  }
  void SetPixel(int column, int row, Rgb c) {
    std::uint8_t* p = ScanLine(row) + 3 * column;
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
  }
  void Fill(Rgb c);

 private:
  int width_ = 0;
  int height_ = 0;
  std::size_t stride_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
