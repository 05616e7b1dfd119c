// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/JsonDialect.h"

#include <algorithm>
#include <cmath>

#include "settings/core/CNumbers.h"
#include "settings/core/Utf8.h"

namespace settings {
namespace {

constexpr int kNestingLimit = 1024;

// The faults, in the first reader's words.
constexpr const char* kUnterminatedObject = "unterminated object";
constexpr const char* kMissingNameSeparator = "missing name separator";
constexpr const char* kUnterminatedArray = "unterminated array";
constexpr const char* kMissingValueSeparator = "missing value separator";
constexpr const char* kIllegalValue = "illegal value";
constexpr const char* kTerminationByNumber = "invalid termination by number";
constexpr const char* kIllegalNumber = "illegal number";
constexpr const char* kIllegalEscape = "invalid escape sequence";
constexpr const char* kIllegalUtf8 = "invalid UTF8 string";
constexpr const char* kUnterminatedString = "unterminated string";
constexpr const char* kMissingObject = "object is missing after a comma";
constexpr const char* kDeepNesting = "too deeply nested document";
constexpr const char* kGarbageAtEnd = "garbage at the end of the document";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf16(std::u16string& units, char32_t c) {
  if (c < 0x10000) {
    units += static_cast<char16_t>(c);
  } else {
    units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

// A text as a standard JSON string: the control characters, the quote and the
// backslash escaped, a lone surrogate as "?".
void AppendJsonString(std::string& out, const std::u16string& units) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      out += '?';
    } else if (unit == '"' || unit == '\\') {
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit < 0x20) {
      out += "\\u00";
      out += kHex[unit >> 4];
      out += kHex[unit & 0xF];
    } else {
      AppendUtf8(out, unit);
    }
  }
  out += '"';
}

// Reads the document as the first reader did, step by step, and writes its
// values as standard JSON.
class Reader {
 public:
  explicit Reader(std::string_view document) : text_(document) {}

  std::variant<StandardJson, JsonFault> Read() {
    if (text_.size() > 3 && text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // a byte order mark
    const char token = NextToken();
    bool read = token == '[' || token == '{';
    if (read) {
      out_ += token;
      read = token == '[' ? ReadArray() : ReadObject();
    } else {
      Fail(kIllegalValue);
    }
    if (read && EatSpace()) read = Fail(kGarbageAtEnd);
    if (!read) return JsonFault{fault_, at_};
    return StandardJson{std::move(out_), std::move(names_)};
  }

 private:
  bool Fail(const char* fault) {
    fault_ = fault;
    return false;
  }

  // Skips blanks; false at the end of the document.
  bool EatSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
    return at_ < text_.size();
  }

  // The next character after blanks if it is a bracket, a brace, a separator
  // or a quote, else 0; either way it is passed.
  char NextToken() {
    if (!EatSpace()) return 0;
    const char token = text_[at_++];
    switch (token) {
      case '[':
      case '{':
      case ':':
      case ',':
      case ']':
      case '}':
      case '"':
        return token;
      default:
        return 0;
    }
  }

  // After "{".
  bool ReadObject() {
    if (++nesting_ > kNestingLimit) return Fail(kDeepNesting);
    char token = NextToken();
    for (bool first = true; token == '"'; first = false) {
      if (!first) out_ += ',';
      if (!ReadMember()) return false;
      token = NextToken();
      if (token != ',') break;
      token = NextToken();
      if (token == '}') return Fail(kMissingObject);
    }
    if (token != '}') return Fail(kUnterminatedObject);
    --nesting_;
    out_ += '}';
    return true;
  }

  // After the quote that opens the name.
  bool ReadMember() {
    if (!ReadString(true)) return false;
    if (NextToken() != ':') return Fail(kMissingNameSeparator);
    out_ += ':';
    if (!EatSpace()) return Fail(kUnterminatedObject);
    return ReadValue();
  }

  // After "[".
  bool ReadArray() {
    if (++nesting_ > kNestingLimit) return Fail(kDeepNesting);
    if (!EatSpace()) return Fail(kUnterminatedArray);
    if (text_[at_] == ']') {
      NextToken();
    } else {
      for (bool first = true;; first = false) {
        if (!EatSpace()) return Fail(kUnterminatedArray);
        if (!first) out_ += ',';
        if (!ReadValue()) return false;
        const char token = NextToken();
        if (token == ']') break;
        if (token != ',') return Fail(EatSpace() ? kMissingValueSeparator : kUnterminatedArray);
      }
    }
    --nesting_;
    out_ += ']';
    return true;
  }

  // At a character that is not a blank.
  bool ReadValue() {
    const char c = text_[at_++];
    switch (c) {
      case 'n':
        return ReadWord("ull", "null");
      case 't':
        return ReadWord("rue", "true");
      case 'f':
        return ReadWord("alse", "false");
      case '"':
        return ReadString(false);
      case '[':
      case '{':
        out_ += c;
        return c == '[' ? ReadArray() : ReadObject();
      case ',':
        return Fail(kIllegalValue);
      case '}':
      case ']':
        return Fail(kMissingObject);
      default:
        --at_;
        return ReadNumber();
    }
  }

  // The rest of null, true or false: one character more must follow it.
  bool ReadWord(std::string_view rest, const char* word) {
    if (text_.size() - at_ < rest.size() + 1) return Fail(kIllegalValue);
    for (const char expected : rest)
      if (text_[at_++] != expected) return Fail(kIllegalValue);
    out_ += word;
    return true;
  }

  bool ReadNumber() {
    const std::size_t start = at_;
    const auto more = [this] { return at_ < text_.size(); };
    if (more() && text_[at_] == '-') ++at_;
    if (more() && text_[at_] == '0') {
      ++at_;
    } else {
      while (more() && IsDigit(text_[at_])) ++at_;
    }
    if (more() && text_[at_] == '.') {
      ++at_;
      while (more() && IsDigit(text_[at_])) ++at_;
    }
    if (more() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (more() && (text_[at_] == '-' || text_[at_] == '+')) ++at_;
      while (more() && IsDigit(text_[at_])) ++at_;
    }
    if (!more()) return Fail(kTerminationByNumber);
    // The nearest double; none for a malformed number, an overflow, or a
    // number that is not zero but would read as zero.
    const std::string_view number = text_.substr(start, at_ - start);
    std::size_t used = 0;
    const double value = ReadDecimal(number, used);
    const bool underflow =
        value == 0 && number.find_first_of("123456789") < number.find_first_of("eE");
    if (number.empty() || used != number.size() || !std::isfinite(value) || underflow)
      return Fail(kIllegalNumber);
    // As standard JSON: a digit on either side of the point.
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos) {
      out_ += number;
    } else {
      out_ += number.substr(0, point);
      if (point == 0 || !IsDigit(number[point - 1])) out_ += '0';
      out_ += '.';
      if (point + 1 == number.size() || !IsDigit(number[point + 1])) out_ += '0';
      out_ += number.substr(point + 1);
    }
    return true;
  }

  // After the opening quote.
  bool ReadString(bool isName) {
    // A first look up to the closing quote or the first escape: something
    // must follow it.
    const std::size_t stop = std::min(text_.find_first_of("\"\\", at_), text_.size());
    if (stop + 1 >= text_.size()) {
      at_ = stop + 1;
      return Fail(kUnterminatedString);
    }
    std::u16string units;
    bool escaped = false;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\') {
        escaped = true;
        if (!ReadEscape(units)) return Fail(kIllegalEscape);
      } else if ((static_cast<unsigned char>(text_[at_]) & 0xC0) == 0x80) {
        // A character's continuation without its start, which an unknown
        // escape took.
        return Fail(kIllegalUtf8);
      } else {
        AppendUtf16(units, DecodeUtf8(text_, at_));
      }
    }
    // The closing quote, and something must follow it.
    if (++at_ >= text_.size()) return Fail(kUnterminatedString);
    if (isName) {
      out_ += '"' + std::to_string(names_.size()) + '"';
      names_.push_back({std::move(units), escaped});
    } else {
      if (!escaped && !units.empty() && units.front() == 0xFEFF) units.erase(0, 1);
      AppendJsonString(out_, units);
    }
    return true;
  }

  // At the backslash.
  bool ReadEscape(std::u16string& units) {
    if (++at_ >= text_.size()) return false;
    const char escaped = text_[at_++];
    switch (escaped) {
      case 'b':
        units += u'\b';
        return true;
      case 'f':
        units += u'\f';
        return true;
      case 'n':
        units += u'\n';
        return true;
      case 'r':
        units += u'\r';
        return true;
      case 't':
        units += u'\t';
        return true;
      case 'u':
        break;
      default:  // the character itself, also a byte of a longer one
        units += static_cast<char16_t>(static_cast<unsigned char>(escaped));
        return true;
    }
    if (at_ + 4 > text_.size()) return false;
    char16_t unit = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
      const char digit = text_[at_];
      const int value = IsDigit(digit)                 ? digit - '0'
                        : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                        : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                       : -1;
      if (value < 0) return false;
      unit = static_cast<char16_t>(unit << 4 | value);
    }
    units += unit;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;  // may pass the end by one: where an unterminated text stopped
  int nesting_ = 0;
  const char* fault_ = nullptr;
  std::string out_;
  std::vector<JsonName> names_;
};

}  // namespace

std::variant<StandardJson, JsonFault> ToStandardJson(std::string_view document) {
  return Reader(document).Read();
}

}  // namespace settings
