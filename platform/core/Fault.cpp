// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fault.h"

namespace platform {

// Gives each fault kind its fixed English text, which the Fault constructor passes on as its
// what() message, and throws that Fault; a value outside the enumerators gets the general text.
const char* FaultText(FaultKind kind) {
  switch (kind) {
    case FaultKind::DivisionByZero:
      return "Floating point division by zero";
    case FaultKind::InvalidOperation:
      return "Invalid floating point operation";
    case FaultKind::Overflow:
      return "Floating point overflow";
    case FaultKind::RangeCheck:
      return "Range check error";
  }
  return "Floating point fault";
}

void RaiseFault(FaultKind kind) {
  throw Fault(kind);
}

}  // namespace platform
