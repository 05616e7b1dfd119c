// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The evaluator's messages (UTF-8). The first eight are the checks of the
// functions, of division and of powers; the others reject a malformed formula
// before anything is computed.

#include <string_view>

namespace evaluator::messages {

inline constexpr std::string_view kDivisionByZero = "Děleni nulou";
inline constexpr std::string_view kLogarithm = "Záporný argument logaritmu";
inline constexpr std::string_view kTangent = "Nedefinovaný tangens";
inline constexpr std::string_view kSquareRoot = "Záporný argument odmocniny";
inline constexpr std::string_view kArcsine = "Nepřípustný argument arcsin";
inline constexpr std::string_view kArccosine = "Nepřípustný argument arccos";
inline constexpr std::string_view kFactorial = "Nepřípustný argument faktoriálu";
inline constexpr std::string_view kNegativePowerBase = "Záporný základ neceločíselné mocniny";

// Malformed formulas.
inline constexpr std::string_view kTooLong = "Vzorec je delší než 254 znaků";
inline constexpr std::string_view kMissingRightParenthesis = "Chybí pravá závorka";
inline constexpr std::string_view kMissingLeftParenthesis = "Chybí levá závorka";
inline constexpr std::string_view kEmptyParentheses = "Prázdné závorky";
inline constexpr std::string_view kMissingOperand = "Operátoru chybí operand";
inline constexpr std::string_view kMissingOperator = "Chybí operátor mezi operandy";
inline constexpr std::string_view kMisplacedUnaryMinus =
    "Unární minus smí stát jen na začátku závorky";
inline constexpr std::string_view kUnknownLetter = "Nepřípustné písmeno ve vzorci";
inline constexpr std::string_view kUnknownCharacter = "Nepřípustný znak ve vzorci";
inline constexpr std::string_view kTwoPoints = "Číslo má více desetinných teček";
inline constexpr std::string_view kPointWithoutDigits = "Desetinná tečka bez číslic";
inline constexpr std::string_view kLetterAfterNumber =
    "Za číslem nesmí bezprostředně následovat písmeno";
inline constexpr std::string_view kMissingArgument = "Funkci chybí argument";
inline constexpr std::string_view kFunctionAfterPower = "Za ^ nesmí přímo následovat funkce";
inline constexpr std::string_view kBrokenName = "Neúplný název funkce";
inline constexpr std::string_view kBrokenPi = "Neúplná konstanta PI";
// Guards the reduction; a formula that passes the syntax check never gets it.
inline constexpr std::string_view kMalformed = "Chybný zápis vzorce";

}  // namespace evaluator::messages
