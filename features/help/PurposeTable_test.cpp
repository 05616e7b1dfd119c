// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The purpose table: which entry a control's name finds in a family's
// tables (a family's own before the shared ones; "#" only for a run of
// digits), and none where the family has no such control.

#include "features/help/PurposeTable.h"

#include <gtest/gtest.h>

#include <string>

namespace help {
namespace {

struct Case {
  PanelFamily family;
  const char* control;
  const char* purpose;  // the start of the English text; nullptr for none
};

constexpr Case kCases[] = {
    // A family's own entry before the shared one.
    {PanelFamily::Box, "Start_Button", "Start: draws the figure"},
    {PanelFamily::BoxSpin, "Start_Button", "Start: turns the box once"},
    {PanelFamily::BoxSteps, "Start_Button", "Start: moves the box by one step"},
    {PanelFamily::Triangle, "Start_Button", "Start: draws the triangle"},
    {PanelFamily::Triangle, "Button1", "Exit: ends the program"},
    {PanelFamily::Hyperboloid, "Button1", "Setting: reads the fields and draws the axes"},
    {PanelFamily::BoxSteps, "Button1", "Setting: reads the fields and draws the box"},
    // The shared tables still serve a family with its own.
    {PanelFamily::BoxSpin, "EditAc2", "A': the x, y, z coordinates"},
    {PanelFamily::BoxSteps, "EditAlfa", "Horizont. angle:"},
    {PanelFamily::Sphere, "EditY2", "Scale y: the top edge"},
    // "#" stands for digits only, and for at least one.
    {PanelFamily::Box, "EditA1", "A: the x, y, z coordinates of the vertex A"},
    {PanelFamily::Box, "EditA12", "A: the x, y, z coordinates of the vertex A"},
    {PanelFamily::Box, "EditA", nullptr},
    {PanelFamily::Box, "EditA1x", nullptr},
    {PanelFamily::Box, "EditAlfa", "Horizont. angle:"},
    {PanelFamily::Triangle, "EditAlfa", "α: the angle of the rotation"},
    {PanelFamily::Triangle, "EditS2", "S: the x, y coordinates of the centre"},
    // Controls the family does not have.
    {PanelFamily::Triangle, "EditBeta", nullptr},
    {PanelFamily::GraphSurface, "EditRovX", nullptr},
    {PanelFamily::ParametricSurface, "EditRov", nullptr},
    {PanelFamily::ParametricSurface, "EditRovZ", "z(r,s): the z coordinate"},
    {PanelFamily::GraphSurface, "EditRov", "f(x,y): the height z"},
    {PanelFamily::Sphere, "", nullptr},
};

TEST(PurposeTable, FindsTheFamilysEntryByName) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("control ") + c.control + ", family " +
                 std::to_string(static_cast<int>(c.family)));
    const char* found = PurposeText(c.family, c.control);
    if (c.purpose == nullptr) {
      EXPECT_EQ(found, nullptr) << found;
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_TRUE(std::string(found).starts_with(c.purpose)) << found;
    }
  }
}

}  // namespace
}  // namespace help
