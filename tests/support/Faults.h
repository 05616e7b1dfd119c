// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: the kind of the fault an action throws.

#include <gtest/gtest.h>

#include "platform/core/Fault.h"

namespace test_support {

// Runs action and returns the kind of the platform::Fault it throws; an
// action that throws none is a test failure.
platform::FaultKind FaultOf(const auto& action) {
  try {
    action();
  } catch (const platform::Fault& fault) {
    return fault.Kind();
  }
  ADD_FAILURE() << "no fault";
  return platform::FaultKind::RangeCheck;
}

}  // namespace test_support
