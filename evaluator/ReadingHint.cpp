// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingHint.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/Codepage.h"
#include "platform/core/DecimalText.h"
#include "platform/core/Fault.h"
#include "platform/core/NumberText.h"

namespace evaluator {
namespace {

// The wordings (English); their order is HintWordings'.
constexpr std::string_view kEmptyNumber = "Empty: read as 0.";
constexpr std::string_view kCommaInNumber = "Read as %1: the decimal point is \".\".";
constexpr std::string_view kBlankInNumber = "Read as %1: the reading stops at the blank.";
constexpr std::string_view kStopInNumber = "Read as %1: the reading stops at \"%2\".";
constexpr std::string_view kBareExponent = "Read as %1: the exponent has no digits.";
constexpr std::string_view kNoDigits = "Read as %1: there are no digits.";
constexpr std::string_view kEmptyFormula = "Empty: the formula reads as 1e-20, practically 0.";
constexpr std::string_view kWriteInstead = "\"%1\" is not in the formula language: write %2.";
constexpr std::string_view kDecimalComma =
    "\"%1\" is not in the formula language: the decimal point is \".\".";
constexpr std::string_view kOutsideLanguage = "\"%1\" is not in the formula language.";
constexpr std::string_view kRightHandSide = "Write only the right-hand side: leave out \"%1\".";
constexpr std::string_view kOutsideLetter = "%1 is not a letter of the formula language.";
constexpr std::string_view kNotAProduct = "%1 is not read as a product: write %2.";
constexpr std::string_view kNotAVariable = "%1 is not a variable here: it reads as 0.";
constexpr std::string_view kReadsAsPi = "%1 reads as pi.";
constexpr std::string_view kSquareOfFunction = "%1 reads as %2; for the square of %3 write %4.";
constexpr std::string_view kPowerOfFunction = "%1 reads as %2; for the power of %3 write %4.";

constexpr std::array kWordings = {
    kEmptyNumber,      kCommaInNumber,  kBlankInNumber, kStopInNumber, kBareExponent,
    kNoDigits,         kEmptyFormula,   kWriteInstead,  kDecimalComma, kOutsideLanguage,
    kRightHandSide,    kOutsideLetter,  kNotAProduct,   kNotAVariable, kReadsAsPi,
    kSquareOfFunction, kPowerOfFunction};

// The formula's length limit, blanks not counted.
constexpr std::size_t kMaxLength = 254;
// The evaluator's value of an empty formula, written as a formula.
constexpr std::string_view kUnwrittenValue = "0.00000000000000000001";

// One character of the typed text.
struct Unit {
  char32_t code = 0;
  std::string utf8;
  int utf16 = 0;       // its position in UTF-16 code units
  unsigned char byte;  // in the programs' code page, as the evaluator reads it
};

struct Typed {
  std::vector<Unit> units;
  int utf16Length = 0;

  explicit Typed(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size()) {
      const auto lead = static_cast<unsigned char>(text[k]);
      const std::size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      Unit unit;
      unit.utf8 = std::string(text.substr(k, width));
      unit.code = lead < 0x80   ? lead
                  : lead < 0xE0 ? lead & 0x1F
                  : lead < 0xF0 ? lead & 0x0F
                                : lead & 0x07;
      for (std::size_t j = 1; j < unit.utf8.size(); ++j)
        unit.code = (unit.code << 6) | (static_cast<unsigned char>(unit.utf8[j]) & 0x3F);
      const std::string byte = platform::Utf8ToCodepage(unit.utf8);
      unit.byte = byte.size() == 1 ? static_cast<unsigned char>(byte[0]) : '?';
      unit.utf16 = utf16Length;
      utf16Length += unit.code >= 0x10000 ? 2 : 1;
      units.push_back(std::move(unit));
      k += width;
    }
  }

  int Utf16At(std::size_t index) const {
    return index < units.size() ? units[index].utf16 : utf16Length;
  }
  // The characters from..to (exclusive) as typed.
  std::string Text(std::size_t from, std::size_t to) const {
    std::string text;
    for (std::size_t k = from; k < to && k < units.size(); ++k) text += units[k].utf8;
    return text;
  }
  // The whole text with the characters from..to written as replacement.
  std::string Replaced(std::size_t from, std::size_t to, std::string_view replacement) const {
    return Text(0, from) + std::string(replacement) + Text(to, units.size());
  }
};

ReadingHint MakeHint(const Typed& typed, std::size_t from, std::size_t to, std::string_view wording,
                     std::vector<std::string> arguments) {
  ReadingHint hint;
  hint.wording = wording;
  hint.arguments = std::move(arguments);
  hint.from = typed.Utf16At(from);
  hint.length = typed.Utf16At(to) - hint.from;
  return hint;
}

bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t';
}

// ---- Numbers

std::optional<ReadingHint> NumberHintOf(const Typed& typed, std::string_view typedText) {
  const auto& u = typed.units;
  const std::size_t n = u.size();
  std::size_t i = 0;
  while (i < n && u[i].code == ' ') ++i;
  if (i == n) {
    ReadingHint hint = MakeHint(typed, 0, n, kEmptyNumber, {});
    hint.value = 0;
    return hint;
  }
  if (u[i].code == '+' || u[i].code == '-') ++i;
  bool digit = false;
  while (i < n && IsDigit(static_cast<unsigned char>(u[i].code))) digit = true, ++i;
  if (i < n && u[i].code == '.') {
    ++i;
    while (i < n && IsDigit(static_cast<unsigned char>(u[i].code))) digit = true, ++i;
  }
  std::string_view wording;
  if (!digit) {
    wording = i == n ? kNoDigits : std::string_view{};
  } else if (i < n && (u[i].code == 'e' || u[i].code == 'E')) {
    ++i;
    if (i < n && (u[i].code == '+' || u[i].code == '-')) ++i;
    bool exponentDigit = false;
    while (i < n && IsDigit(static_cast<unsigned char>(u[i].code))) exponentDigit = true, ++i;
    if (!exponentDigit && i == n) wording = kBareExponent;
  }
  if (i == n && wording.empty()) return std::nullopt;  // read as written
  if (wording.empty())
    wording = u[i].code == ',' ? kCommaInNumber : u[i].code == ' ' ? kBlankInNumber : kStopInNumber;
  double value = 0;
  try {
    value = platform::ReadNumber(platform::Utf8ToCodepage(typedText));
  } catch (const platform::Fault&) {
    return std::nullopt;  // too large to read: the fault says so
  }
  const std::size_t at = std::min(i, n - 1);
  ReadingHint hint = MakeHint(typed, at, at + 1, wording, {platform::ShortestText(value)});
  if (wording == kStopInNumber) hint.arguments.push_back(u[i].utf8);
  hint.value = value;
  return hint;
}

// ---- Formulas

// Function codes of the working text, as the evaluator's names.
enum Code : unsigned char {
  kNone = 0,
  kUnaryMinus = 1,
  kFunction = 2,
};

// One token of the working text: a character or a name, with the typed
// characters it came from (none for the wrapping parentheses).
struct Token {
  unsigned char c = 0;  // upper-cased byte, or 0 for a function
  Code code = kNone;
  std::size_t from = 0, to = 0;
};

// The width of the function name that starts at tokens[r], 0 for none; names
// are recognised by the letters at fixed places behind the first.
int NameWidth(const std::vector<Token>& tokens, std::size_t r) {
  auto ahead = [&](std::size_t j) -> unsigned char {
    return r + j < tokens.size() && tokens[r + j].code == kNone ? tokens[r + j].c : 0;
  };
  switch (ahead(0)) {
    case 'S':
      if (ahead(2) == 'N') return 3;
      if (ahead(2) == 'R') return ahead(3) == 'T' ? 4 : 3;
      return 0;
    case 'C':
      return ahead(1) == 'O' ? 3 : 0;
    case 'E':
      return ahead(1) == 'X' ? 3 : 0;
    case 'L':
    case 'F':
      return 2;
    case 'A':
      return ahead(3) == 'T' || ahead(3) == 'S' || ahead(3) == 'C' ? 6 : 3;
    case 'T':
      return ahead(1) == 'A' ? 3 : 0;
    default:
      return 0;
  }
}

// The names pass: function names and unary minus signs become codes, scanned
// again while the last one examined was replaced. False where a name breaks
// the formula's structure.
bool EncodeNames(std::vector<Token>& tokens) {
  bool replaced = false;
  do {
    replaced = false;
    std::vector<Token> out;
    for (std::size_t r = 0; r < tokens.size(); ++r) {
      Token t = tokens[r];
      const bool candidate = t.code == kNone && (t.c == '-' || IsLetter(t.c));
      if (candidate) {
        replaced = false;
        if (t.c == '-') {
          if (out.empty() || (out.back().code == kNone && out.back().c == '(')) {
            t.code = kUnaryMinus;
            replaced = true;
          }
        } else if (const int width = NameWidth(tokens, r); width > 0) {
          const std::size_t last = r + static_cast<std::size_t>(width) - 1;
          if (last >= tokens.size()) return false;
          for (std::size_t j = r + 1; j <= last; ++j)
            if (tokens[j].code == kNone && (tokens[j].c == '(' || tokens[j].c == ')')) return false;
          t.code = kFunction;
          t.to = tokens[last].to;
          r = last;
          replaced = true;
        }
      }
      out.push_back(t);
    }
    tokens = std::move(out);
  } while (replaced);
  return true;
}

bool InNumberSet(unsigned char c) {
  return IsDigit(c) || c == '.' || c == 'C' || c == 'J' || c == 'N' || c == 'P' || c == 'R' ||
         c == 'S' || c == 'T' || c == 'X' || c == 'Y';
}
bool IsVariable(unsigned char c) {
  return c == 'X' || c == 'Y' || c == 'T' || c == 'J' || c == 'R' || c == 'S' || c == 'C' ||
         c == 'N';
}

// What the operands pass makes of a token: an operand marker and the typed
// characters it covers.
struct Operand {
  std::size_t first = 0, last = 0;  // tokens
};

struct FormulaReader {
  const Typed& typed;
  std::string_view variables;  // upper case
  std::vector<Token> tokens;   // the working text, wrapping parentheses included

  bool OfProgram(unsigned char letter) const {
    return variables.find(static_cast<char>(letter)) != std::string_view::npos;
  }
  std::string Text(const Token& from, const Token& to) const {
    return typed.Text(from.from, to.to);
  }

  // A rejected letter: outside the language, or right after a number.
  std::optional<ReadingHint> Rejected() const {
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
      const Token& t = tokens[k];
      if (t.code != kNone) continue;
      if (t.c == 'P') {
        ++k;  // the character after P is dropped unseen
        continue;
      }
      if (IsDigit(t.c) || t.c == '.') {
        std::size_t end = k;
        while (end + 1 < tokens.size() && tokens[end].code == kNone && InNumberSet(tokens[end].c))
          ++end;
        std::size_t letter = k;
        while (letter < end && !IsLetter(tokens[letter].c)) ++letter;
        if (letter == end && !(tokens[end].code == kNone && IsLetter(tokens[end].c))) {
          k = end - 1;
          continue;
        }
        return AfterNumber(k, letter);
      }
      if (IsLetter(t.c) && !IsVariable(t.c) && t.c != 'E') return OutsideLetter(t);
    }
    return std::nullopt;
  }

  std::optional<ReadingHint> AfterNumber(std::size_t number, std::size_t letter) const {
    const Token& l = tokens[letter];
    if (!OfProgram(l.c)) {
      ReadingHint hint = MakeHint(typed, l.from, l.to, {}, {});
      hint.rejected = true;
      return hint;
    }
    const std::string written = Text(tokens[number], l);
    const std::string meant =
        typed.Text(tokens[number].from, l.from) + "*" + typed.Text(l.from, l.to);
    ReadingHint hint = MakeHint(typed, l.from, l.to, kNotAProduct, {written, meant});
    hint.rejected = true;
    hint.rewrite = typed.Replaced(tokens[number].from, l.to, meant);
    return hint;
  }

  std::optional<ReadingHint> OutsideLetter(const Token& t) const {
    ReadingHint hint = MakeHint(typed, t.from, t.to, kOutsideLetter, {typed.Text(t.from, t.to)});
    hint.rejected = true;
    return hint;
  }

  // The operand that starts at token k (a number, variable, constant or a
  // group), or nothing.
  std::optional<Operand> OperandAt(std::size_t k) const {
    if (k + 1 >= tokens.size()) return std::nullopt;
    const Token& t = tokens[k];
    if (t.code != kNone) return std::nullopt;
    if (t.c == '(') {
      int depth = 0;
      for (std::size_t j = k; j + 1 < tokens.size(); ++j) {
        if (tokens[j].code != kNone) continue;
        depth += tokens[j].c == '(';
        depth -= tokens[j].c == ')';
        if (depth == 0) return Operand{k, j};
      }
      return std::nullopt;
    }
    if (t.c == 'P') return Operand{k, k + 1};
    if (IsDigit(t.c) || t.c == '.') {
      std::size_t end = k;
      while (end + 1 < tokens.size() && tokens[end].code == kNone && InNumberSet(tokens[end].c))
        ++end;
      return Operand{k, end - 1};
    }
    if (IsVariable(t.c) || t.c == 'E') return Operand{k, k};
    return std::nullopt;
  }

  // A letter of another program or of no program, a P read as pi, or a
  // function applied to a power: the first by position.
  std::optional<ReadingHint> Misread() const {
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
      const Token& t = tokens[k];
      if (t.code == kFunction) {
        if (auto hint = FunctionOfPower(k)) return hint;
        continue;
      }
      if (t.code != kNone) continue;
      if (IsDigit(t.c) || t.c == '.') {
        while (k + 1 < tokens.size() && tokens[k].code == kNone && InNumberSet(tokens[k].c)) ++k;
        --k;
        continue;
      }
      if (t.c == 'P') {
        const Token& dropped = tokens[k + 1];
        ++k;
        // Pi as written, or a P that drops a character other than a letter:
        // the evaluator then names P in the message of a malformed formula.
        if (dropped.code == kNone && (dropped.c == 'I' || !IsLetter(dropped.c))) continue;
        ReadingHint hint = MakeHint(typed, t.from, dropped.to, kReadsAsPi, {Text(t, dropped)});
        hint.reading = typed.Replaced(t.from, dropped.to, "pi");
        return hint;
      }
      if (IsVariable(t.c) && !OfProgram(t.c)) {
        ReadingHint hint = MakeHint(typed, t.from, t.to, kNotAVariable, {typed.Text(t.from, t.to)});
        hint.reading = typed.Replaced(t.from, t.to, "(0)");  // a group: nothing joins it
        return hint;
      }
    }
    return std::nullopt;
  }

  std::optional<ReadingHint> FunctionOfPower(std::size_t k) const {
    const std::optional<Operand> argument = OperandAt(k + 1);
    if (!argument) return std::nullopt;
    std::size_t end = argument->last;
    std::string bareTail;
    while (end + 2 < tokens.size() && tokens[end + 1].code == kNone && tokens[end + 1].c == '^') {
      const std::optional<Operand> exponent = OperandAt(end + 2);
      if (!exponent) break;
      for (std::size_t j = end + 1; j <= exponent->last; ++j)
        bareTail += static_cast<char>(tokens[j].c);
      end = exponent->last;
    }
    if (end == argument->last) return std::nullopt;
    const Token& name = tokens[k];
    const Token& first = tokens[argument->first];
    const Token& last = tokens[argument->last];
    // The parentheses of a group of one operand go: sin(s)^2 reads as sin(s^2).
    const std::optional<Operand> single =
        first.c == '(' ? OperandAt(argument->first + 1) : std::nullopt;
    const bool group = single && single->last + 1 == argument->last;
    const std::string nameText = typed.Text(name.from, name.to);
    const std::string applied = typed.Text(name.from, last.to);  // the function and its argument
    const std::string inner =
        group ? typed.Text(first.to, last.from) : typed.Text(first.from, last.to);
    const std::string tail = typed.Text(last.to, tokens[end].to);
    const std::string reading = nameText + "(" + inner + tail + ")";
    const std::string meant = "(" + applied + ")" + tail;
    ReadingHint hint = MakeHint(typed, name.from, tokens[end].to,
                                bareTail == "^2" ? kSquareOfFunction : kPowerOfFunction,
                                {typed.Text(name.from, tokens[end].to), reading, applied, meant});
    hint.reading = typed.Replaced(name.from, tokens[end].to, reading);
    hint.rewrite = typed.Replaced(name.from, tokens[end].to, meant);
    return hint;
  }
};

// What to write for a character outside the language, if anything fits.
std::string_view Suggestion(char32_t c) {
  switch (c) {
    case U'\u00B2':
      return "^2";
    case U'\u00B3':
      return "^3";
    case U'\u00B7':
    case U'\u00D7':
    case U'\u2219':
    case U'\u22C5':
      return "*";
    case U'\u00F7':
    case U':':
      return "/";
    case U'\u2212':
    case U'\u2013':
    case U'\u2014':
      return "-";
    case U'[':
    case U'{':
      return "(";
    case U']':
    case U'}':
      return ")";
    default:
      return {};
  }
}

bool InLanguage(unsigned char c) {
  switch (c) {
    case '(':
    case ')':
    case '^':
    case '*':
    case '/':
    case '+':
    case '-':
    case '.':
      return true;
    default:
      // Letters, digits, blanks, and the bytes of the evaluator's own codes.
      return IsDigit(c) || IsLetter(c) || (c >= 'a' && c <= 'z') || IsBlank(c) ||
             (c >= 199 && c <= 211);
  }
}

bool Outside(const Unit& u) {
  if (u.code < 0x80) return !InLanguage(u.byte);
  return !(u.byte >= 199 && u.byte <= 211);  // the bytes of the evaluator's own codes
}

// The text with every character outside the language written as it fits,
// or empty where one has nothing that fits.
std::string Rewritten(const Typed& typed) {
  std::string text;
  for (const Unit& u : typed.units) {
    if (!Outside(u)) {
      text += u.utf8;
      continue;
    }
    const std::string_view write = u.code == ',' ? "." : Suggestion(u.code);
    if (write.empty()) return {};
    text += write;
  }
  return text;
}

// The first character outside the language among those the evaluator reads
// (seen[k]: not swallowed by a name nor dropped by a P).
std::optional<ReadingHint> OutsideCharacter(const Typed& typed, const std::vector<bool>& seen) {
  for (std::size_t k = 0; k < typed.units.size(); ++k) {
    const Unit& u = typed.units[k];
    if (!seen[k] || !Outside(u)) continue;
    ReadingHint hint;
    const std::string_view write = Suggestion(u.code);
    if (u.code == '=') {
      // An equation: what stands up to its "=" is to go.
      std::size_t after = k + 1;
      while (after < typed.units.size() && IsBlank(typed.units[after].byte)) ++after;
      hint = MakeHint(typed, 0, k + 1, kRightHandSide, {typed.Text(0, after)});
      hint.rewrite = typed.Text(after, typed.units.size());
    } else {
      hint = MakeHint(typed, k, k + 1,
                      u.code == ','   ? kDecimalComma
                      : write.empty() ? kOutsideLanguage
                                      : kWriteInstead,
                      {u.utf8});
      if (!write.empty()) hint.arguments.emplace_back(write);
      hint.rewrite = Rewritten(typed);
    }
    hint.rejected = true;
    return hint;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ReadingHint> NumberHint(std::string_view typed) {
  return NumberHintOf(Typed(typed), typed);
}

std::optional<ReadingHint> FormulaHint(std::string_view typedText, std::string_view variables) {
  const Typed typed(typedText);
  FormulaReader reader{typed, {}, {}};
  std::string upper(variables);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  reader.variables = upper;
  reader.tokens.push_back({'(', kNone, 0, 0});
  for (std::size_t k = 0; k < typed.units.size(); ++k) {
    const unsigned char b = typed.units[k].byte;
    if (IsBlank(b)) continue;
    reader.tokens.push_back(
        {b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b, kNone, k, k + 1});
  }
  const std::size_t end = typed.units.size();
  reader.tokens.push_back({')', kNone, end, end});
  if (reader.tokens.size() == 2) {
    ReadingHint hint = MakeHint(typed, 0, end, kEmptyFormula, {});
    hint.reading = std::string(kUnwrittenValue);
    return hint;
  }
  if (reader.tokens.size() - 2 > kMaxLength) return std::nullopt;
  // What the evaluator rejects comes first, the first by position. A name
  // swallows the characters behind its first letter unseen, and a P the one
  // behind it: those are not rejected.
  std::vector<bool> seen(typed.units.size(), true);
  if (!EncodeNames(reader.tokens)) return OutsideCharacter(typed, seen);
  std::fill(seen.begin(), seen.end(), false);
  for (std::size_t k = 1; k + 1 < reader.tokens.size(); ++k) {
    const Token& t = reader.tokens[k];
    if (t.code == kNone) seen[t.from] = true;
    if (t.code == kNone && t.c == 'P') ++k;
  }
  std::optional<ReadingHint> outside = OutsideCharacter(typed, seen);
  std::optional<ReadingHint> letter = reader.Rejected();
  if (letter && letter->wording.empty()) letter.reset();  // after a number: nothing to suggest
  if (outside && (!letter || outside->from <= letter->from)) return outside;
  if (letter) return letter;
  return reader.Misread();
}

std::string HintText(const ReadingHint& hint, const Wording& wording) {
  const std::string worded = wording ? wording(hint.wording) : std::string(hint.wording);
  std::string text;
  for (std::size_t k = 0; k < worded.size(); ++k) {
    const char next = k + 1 < worded.size() ? worded[k + 1] : 0;
    const auto index = static_cast<std::size_t>(next - '1');
    if (worded[k] == '%' && next >= '1' && next <= '9' && index < hint.arguments.size()) {
      text += hint.arguments[index];
      ++k;
    } else {
      text += worded[k];
    }
  }
  return text;
}

std::vector<std::string_view> HintWordings() {
  return {kWordings.begin(), kWordings.end()};
}

}  // namespace evaluator
