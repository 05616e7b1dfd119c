// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/SvgPicture.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/web/RecordRaster.h"

namespace platform {
namespace {

// A number with at most three decimals, the point as separator whatever
// the locale.
std::string Number(double value) {
  // Working in whole thousandths keeps the output free of locale and exponents: 12.3456 becomes
  // 12346 and prints as "12.346". A tiny negative such as -0.0004 rounds to 0 and prints without a
  // sign.
  long long thousandths = std::llround(value * 1000);
  std::string out = thousandths < 0 ? "-" : "";
  if (thousandths < 0) thousandths = -thousandths;
  out += std::to_string(thousandths / 1000);
  int rest = static_cast<int>(thousandths % 1000);
  if (rest != 0) {
    // Adding 1000 keeps the leading zeros: a rest of 50 gives "1050", then "050", then "05". The
    // trimming loop stops because a nonzero rest has a nonzero digit.
    std::string decimals = std::to_string(1000 + rest).substr(1);
    while (decimals.back() == '0') decimals.pop_back();
    out += '.' + decimals;
  }
  return out;
}

std::string Colour(Rgb c) {
  // Room for '#', six hex digits and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// The text as XML character data: markup characters escaped.
std::string Escaped(std::string_view text) {
  // One pass over the characters, so the '&' of an inserted entity isn't escaped again.
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

constexpr double kTextPixels = 11;  // the canvas font's size at actual size, as the desktop's

// Turns each shape it is handed into SVG elements appended to the caller's string, which must
// outlive the writer. SVG paints in document order, so later shapes cover earlier ones.
class Writer : public RecordShapes {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Fill(const DrawingItem& item) override {
    Rect(item.from.x, item.from.y, item.to.x - item.from.x, item.to.y - item.from.y, item.colour);
  }

  void Text(const DrawingItem& item) override {
    // The background's width is an estimate from the text's length, 6.6 per char: a length of 5
    // gives a box 33 wide and 13.2 high. The box goes out before the text so that it lies beneath
    // it.
    const double width = 0.6 * kTextPixels * static_cast<double>(item.text.size());
    Rect(item.from.x, item.from.y, width, kTextPixels * 1.2, item.background);
    // SVG places text by its baseline while the item gives the top, hence the font size added to
    // y.
    out_ += "<text x=\"" + Number(item.from.x) + "\" y=\"" + Number(item.from.y + kTextPixels) +
            "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + Number(kTextPixels) +
            "\" fill=\"" + Colour(item.colour) + "\">" + Escaped(item.text) + "</text>\n";
  }

  void Polyline(const DrawingItem& style, const std::vector<PointF>& points) override {
    const Dash& dash = style.dash;
    // A polyline of no length with butt caps would show nothing in SVG, so a single point needs
    // its own rectangle. With width 1 at (10, 10) it runs from 9.5 to 10.5 both ways.
    if (points.size() == 2 && points[0] == points[1]) {
      // A raster line of one pixel: its square, unless it falls in a gap.
      const double half = style.width / 2.0;
      if (style.endPixel && dash.SetAt(0))
        Rect(points[0].x - half, points[0].y - half, 2 * half, 2 * half, style.colour);
      return;
    }
    // A square cap adds half the pen width at both ends, which covers the end pixel of a solid
    // line. Dashed lines keep butt caps because the cap would apply to every dash: at width 1, 4
    // on and 2 off would look like 5 and 1.
    out_ += "<polyline fill=\"none\" stroke=\"" + Colour(style.colour) + "\" stroke-width=\"" +
            Number(style.width) + "\" stroke-linejoin=\"bevel\" stroke-linecap=\"" +
            (style.endPixel && dash.Solid() ? "square" : "butt") + '"';
    // The phase says how far into the pattern the line starts: with 4 on, 2 off and phase 5 it
    // begins with the last unit of the gap.
    if (!dash.Solid())
      out_ += " stroke-dasharray=\"" + Number(dash.pattern.on) + ' ' + Number(dash.pattern.off) +
              "\" stroke-dashoffset=\"" + Number(dash.phase) + '"';
    out_ += " points=\"";
    for (std::size_t i = 0; i < points.size(); ++i)
      out_ += (i == 0 ? "" : " ") + Number(points[i].x) + ',' + Number(points[i].y);
    out_ += "\"/>\n";
  }

 private:
  void Rect(double x, double y, double w, double h, Rgb colour) {
    out_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
            "\" height=\"" + Number(h) + "\" fill=\"" + Colour(colour) + "\"/>\n";
  }

  std::string& out_;
};

}  // namespace

// The viewBox equals the width and height, so one unit of the record's coordinates is one pixel at
// the picture's natural size.
std::string SvgPicture(const DrawingRecord& record, std::string_view title) {
  const std::string w = std::to_string(record.Width()), h = std::to_string(record.Height());
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" +
      h + "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n<title>" + Escaped(title) +
      "</title>\n";
  Writer writer(out);
  // The writer appends to the same string that already holds the header, so the walk must come
  // before the closing tag.
  WalkRecord(record, 1, writer);
  out += "</svg>\n";
  return out;
}

}  // namespace platform
