// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/PurposeTable.h"

#include <span>
#include <vector>

#include "platform/Texts.h"

namespace help {
namespace {

// control: a control's name, or a prefix ending in "#" that stands for any
// run of digits (EditA# is EditA1, EditA2, EditA3).
struct Tip {
  // Only a "#" at the very end is a wildcard; anywhere else Matches compares it as an ordinary
  // character. The names are compared case for case, so an entry has to be spelled exactly like
  // the control.
  std::string_view control;
  // The English source string. QT_TRANSLATE_NOOP only marks the literal for extraction and leaves
  // it unchanged, so the translation happens later, in the "Tooltip" context. PurposeText hands
  // this pointer out, so it must point to text that lives as long as the program, as a literal
  // does.
  const char* text;
};

// Every panel: the buttons and the drawing window.
constexpr Tip kCommon[] = {
    {"Start_Button",
     QT_TRANSLATE_NOOP("Tooltip", "Start: draws the figure from the values in the fields")},
    {"Exit_Button", QT_TRANSLATE_NOOP("Tooltip", "Exit: ends the program")},
    {"EditX1",
     QT_TRANSLATE_NOOP("Tooltip", "Scale x: the left edge of the drawing window, in units")},
    {"EditX2",
     QT_TRANSLATE_NOOP("Tooltip", "Scale x: the right edge of the drawing window, in units")},
    {"EditY1",
     QT_TRANSLATE_NOOP("Tooltip", "Scale y: the bottom edge of the drawing window, in units")},
    {"EditY2",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Scale y: the top edge of the drawing window, in units (where the field "
                       "is grey, it follows from the other three and the window's shape)")},
};

// The projection groups.
constexpr Tip kProjection[] = {
    {"EditAlfa",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Horizont. angle: the angle of the view direction from the x axis, in "
                       "the ground plane, in degrees")},
    {"EditBeta",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Vertical angle: the height of the view direction above the ground "
                       "plane, in degrees")},
    {"EditD",
     QT_TRANSLATE_NOOP("Tooltip", "Center Dist.: the distance of the eye from the origin")},
    {"EditI#",
     QT_TRANSLATE_NOOP("Tooltip",
                       "i': where the unit point of the x axis is drawn (two plane coordinates)")},
    {"EditJ#",
     QT_TRANSLATE_NOOP("Tooltip",
                       "j': where the unit point of the y axis is drawn (two plane coordinates)")},
    {"EditK#",
     QT_TRANSLATE_NOOP("Tooltip",
                       "k': where the unit point of the z axis is drawn (two plane coordinates)")},
};

// The limits have one entry each instead of "EditR#", because the lower and the upper one read
// differently. The three formula texts repeat the same list of operators and functions, which
// EditRov in kGraph also carries, so a change to that list has to be made in all four.
constexpr Tip kParametric[] = {
    {"EditR1",
     QT_TRANSLATE_NOOP("Tooltip", "r: from, to - the range of the parameter r (the lower limit)")},
    {"EditR2",
     QT_TRANSLATE_NOOP("Tooltip", "r: from, to - the range of the parameter r (the upper limit)")},
    {"EditS1",
     QT_TRANSLATE_NOOP("Tooltip", "s: from, to - the range of the parameter s (the lower limit)")},
    {"EditS2",
     QT_TRANSLATE_NOOP("Tooltip", "s: from, to - the range of the parameter s (the upper limit)")},
    {"EditRovX",
     QT_TRANSLATE_NOOP("Tooltip",
                       "x(r,s): the x coordinate of the surface point. Variables r, s; "
                       "+ - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS "
                       "FA; PI, E. Write r*s, not s*r. F1: the formula language")},
    {"EditRovY",
     QT_TRANSLATE_NOOP("Tooltip",
                       "y(r,s): the y coordinate of the surface point. Variables r, s; "
                       "+ - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS "
                       "FA; PI, E. Write r*s, not s*r. F1: the formula language")},
    {"EditRovZ",
     QT_TRANSLATE_NOOP("Tooltip",
                       "z(r,s): the z coordinate of the surface point. Variables r, s; "
                       "+ - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS "
                       "FA; PI, E. Write r*s, not s*r. F1: the formula language")},
};

// The ranges of the graph are EditBoundX1 to EditBoundY2, apart from EditX1 to EditY2 in kCommon,
// which are the edges of the drawing window. Both sets are looked up for the same family, so the
// names must stay distinct.
constexpr Tip kGraph[] = {
    {"EditBoundX1",
     QT_TRANSLATE_NOOP("Tooltip",
                       "x: from, to - the range of x over which the graph is drawn (the "
                       "lower limit)")},
    {"EditBoundX2",
     QT_TRANSLATE_NOOP("Tooltip",
                       "x: from, to - the range of x over which the graph is drawn (the "
                       "upper limit)")},
    {"EditBoundY1",
     QT_TRANSLATE_NOOP("Tooltip",
                       "y: from, to - the range of y over which the graph is drawn (the "
                       "lower limit)")},
    {"EditBoundY2",
     QT_TRANSLATE_NOOP("Tooltip",
                       "y: from, to - the range of y over which the graph is drawn (the "
                       "upper limit)")},
    {"EditRov",
     QT_TRANSLATE_NOOP("Tooltip",
                       "f(x,y): the height z of the surface over the point (x, y). Variables "
                       "x, y; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT "
                       "ABS FA; PI, E. F1: the formula language")},
};

// These ranges are in radians, while the view angles in kProjection, which the same family uses,
// are in degrees; the texts name the unit for that reason.
constexpr Tip kSphere[] = {
    {"EditFi1",
     QT_TRANSLATE_NOOP("Tooltip",
                       "fi: from, to - the range of the longitude of the meridians, in radians "
                       "(the lower limit)")},
    {"EditFi2",
     QT_TRANSLATE_NOOP("Tooltip",
                       "fi: from, to - the range of the longitude of the meridians, in radians "
                       "(the upper limit)")},
    {"EditPsi1",
     QT_TRANSLATE_NOOP("Tooltip",
                       "psi: from, to - the range of the latitude of the parallels, in radians "
                       "(the lower limit)")},
    {"EditPsi2",
     QT_TRANSLATE_NOOP("Tooltip",
                       "psi: from, to - the range of the latitude of the parallels, in radians "
                       "(the upper limit)")},
};

// One entry serves all the coordinate fields of a vertex. "EditA#" does not take in EditAc1, since
// "c" is not a digit, and "EditD#" does not take in the bare EditD of kProjection, since at least
// one digit must follow the prefix. The order of the entries within this table therefore does not
// matter.
constexpr Tip kBox[] = {
    {"EditA#",
     QT_TRANSLATE_NOOP("Tooltip", "A: the x, y, z coordinates of the vertex A of the bottom face")},
    {"EditB#",
     QT_TRANSLATE_NOOP("Tooltip", "B: the x, y, z coordinates of the vertex B of the bottom face")},
    {"EditC#",
     QT_TRANSLATE_NOOP("Tooltip", "C: the x, y, z coordinates of the vertex C of the bottom face")},
    {"EditD#",
     QT_TRANSLATE_NOOP("Tooltip", "D: the x, y, z coordinates of the vertex D of the bottom face")},
    {"EditAc#",
     QT_TRANSLATE_NOOP("Tooltip", "A': the x, y, z coordinates of the top vertex above A")},
    {"EditBc#",
     QT_TRANSLATE_NOOP("Tooltip", "B': the x, y, z coordinates of the top vertex above B")},
    {"EditCc#",
     QT_TRANSLATE_NOOP("Tooltip", "C': the x, y, z coordinates of the top vertex above C")},
    {"EditDc#",
     QT_TRANSLATE_NOOP("Tooltip", "D': the x, y, z coordinates of the top vertex above D")},
};

// Renames the top vertices to E, F, G, H by repeating the patterns that kBox has for A' to D'. The
// bottom vertices are not repeated here and come from kBox, which is searched next.
constexpr Tip kMongeBox[] = {
    {"EditAc#",
     QT_TRANSLATE_NOOP("Tooltip", "E: the x, y, z coordinates of the top vertex above A")},
    {"EditBc#",
     QT_TRANSLATE_NOOP("Tooltip", "F: the x, y, z coordinates of the top vertex above B")},
    {"EditCc#",
     QT_TRANSLATE_NOOP("Tooltip", "G: the x, y, z coordinates of the top vertex above C")},
    {"EditDc#",
     QT_TRANSLATE_NOOP("Tooltip", "H: the x, y, z coordinates of the top vertex above D")},
    {"CheckOrdinals",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Ordinals: thin lines join each vertex's images across the ground line")},
};

// The check boxes of the Monge panels.
constexpr Tip kMonge[] = {
    {"CheckSideView",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Side elevation: also draws the third image, seen from the left, beside "
                       "the front elevation")},
    {"CheckRightHanded",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Right-handed axes: x runs to the left, as in courses that use the "
                       "right-handed system")},
};

// Start_Button repeats a name from kCommon on purpose: the entry found first wins, so this family
// gets its own wording. TrackBar1 also stands in kHyperboloid, with the ends of the slider
// described differently.
constexpr Tip kBoxSpin[] = {
    {"EditP#",
     QT_TRANSLATE_NOOP("Tooltip",
                       "P: the x, y, z coordinates of the first point of the axis PQ the box "
                       "turns about")},
    {"EditQ#",
     QT_TRANSLATE_NOOP("Tooltip", "Q: the x, y, z coordinates of the second point of the axis PQ")},
    {"TrackBar1",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Speed: the pace of the turning, max at the left, min at the right")},
    {"Start_Button", QT_TRANSLATE_NOOP("Tooltip", "Start: turns the box once about the axis PQ")},
};

// Button1 is the "Setting" button here but the exit button in kTriangle, so its text can't move to
// a shared table. The step of 3.6 degrees, 100 steps to a full turn, is written out in three texts
// and does not follow the code that turns the box.
constexpr Tip kBoxSteps[] = {
    {"Button1",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Setting: reads the fields and draws the box in its start position")},
    {"Button2", QT_TRANSLATE_NOOP("Tooltip", "Init: draws the start position again, in green")},
    {"Start_Button",
     QT_TRANSLATE_NOOP("Tooltip", "Start: moves the box by one step of the chosen motion")},
    {"Trans", QT_TRANSLATE_NOOP("Tooltip", "Translation: each step shifts the box")},
    {"RotX",
     QT_TRANSLATE_NOOP(
         "Tooltip", "Rotation around x: each step turns the box by 3.6 degrees about the x axis")},
    {"RotY",
     QT_TRANSLATE_NOOP(
         "Tooltip", "Rotation around y: each step turns the box by 3.6 degrees about the y axis")},
    {"RotZ",
     QT_TRANSLATE_NOOP(
         "Tooltip", "Rotation around z: each step turns the box by 3.6 degrees about the z axis")},
};

// EditA# and EditB# are the ends of a segment here, not vertices of a box. The family's list
// leaves kBox out, so a field such as EditC1 finds no text.
constexpr Tip kHyperboloid[] = {
    {"EditA#", QT_TRANSLATE_NOOP(
                   "Tooltip", "A: the x, y, z coordinates of the first end point of the segment")},
    {"EditB#", QT_TRANSLATE_NOOP(
                   "Tooltip", "B: the x, y, z coordinates of the second end point of the segment")},
    {"Button1",
     QT_TRANSLATE_NOOP("Tooltip", "Setting: reads the fields and draws the axes and the segment")},
    {"Start_Button",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Start: turns the segment once about the chosen axis; its positions "
                       "sweep the surface")},
    {"RadioRotX", QT_TRANSLATE_NOOP("Tooltip", "Rot. round x: the segment turns about the x axis")},
    {"RadioRotY", QT_TRANSLATE_NOOP("Tooltip", "Rot round y: the segment turns about the y axis")},
    {"RadioRotZ", QT_TRANSLATE_NOOP("Tooltip", "Rot round z: the segment turns about the z axis")},
    {"TrackBar1",
     QT_TRANSLATE_NOOP("Tooltip",
                       "Speed: the pace of the turning, max at the top, min at the bottom")},
};

// Serves both the rotation and the mirror image: an entry whose control a panel lacks is simply
// never asked for. EditAlfa is the angle of the rotation here, not the view direction it stands
// for in kProjection.
constexpr Tip kTriangle[] = {
    {"EditA#", QT_TRANSLATE_NOOP("Tooltip", "A: the x, y coordinates of the triangle's vertex A")},
    {"EditB#", QT_TRANSLATE_NOOP("Tooltip", "B: the x, y coordinates of the triangle's vertex B")},
    {"EditC#", QT_TRANSLATE_NOOP("Tooltip", "C: the x, y coordinates of the triangle's vertex C")},
    {"Button1", QT_TRANSLATE_NOOP("Tooltip", "Exit: ends the program")},
    {"Start_Button", QT_TRANSLATE_NOOP("Tooltip", "Start: draws the triangle and its image")},
    {"EditAlfa", QT_TRANSLATE_NOOP("Tooltip", "α: the angle of the rotation, in degrees")},
    {"EditS#",
     QT_TRANSLATE_NOOP("Tooltip", "S: the x, y coordinates of the centre of the rotation")},
    {"EditP#", QT_TRANSLATE_NOOP(
                   "Tooltip", "P: the x, y coordinates of the first point of the mirror line PQ")},
    {"EditQ#", QT_TRANSLATE_NOOP(
                   "Tooltip", "Q: the x, y coordinates of the second point of the mirror line PQ")},
};

// Compares one table entry with a control's name. Both views are passed by value, so shortening
// the pattern below leaves the table as it is.
bool Matches(std::string_view pattern, std::string_view name) {
  // The test for empty comes first because back() on an empty view is undefined. A pattern without
  // a final "#" has to equal the whole name, so "EditRov" does not match EditRovX.
  if (pattern.empty() || pattern.back() != '#') return pattern == name;
  pattern.remove_suffix(1);
  // The name must be longer than the prefix, so that at least one character is left for the
  // digits. With "EditD#" the prefix has 5 characters; EditD has 5 too and is refused, while
  // EditD1 has 6 and goes on.
  if (name.size() <= pattern.size() || name.substr(0, pattern.size()) != pattern) return false;
  // Everything after the prefix must be a digit: EditA12 leaves "12" and matches "EditA#", EditAc1
  // leaves "c1" and fails at the "c".
  for (const char c : name.substr(pattern.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

// The tables of a family, the most particular first.
std::vector<std::span<const Tip>> TablesOf(PanelFamily family) {
  // The order within each list decides which text wins when two tables name the same control.
  // There is no default label, so a compiler that checks switches over enums can report a family
  // added without a case. The spans refer to constants with static storage and stay valid after
  // the return.
  switch (family) {
    case PanelFamily::ParametricSurface:
      return {kParametric, kProjection, kMonge, kCommon};
    case PanelFamily::GraphSurface:
      return {kGraph, kProjection, kMonge, kCommon};
    case PanelFamily::Sphere:
      return {kSphere, kProjection, kCommon};
    case PanelFamily::Box:
      return {kBox, kProjection, kCommon};
    case PanelFamily::MongeBox:
      // kMongeBox has to precede kBox: EditAc1 matches "EditAc#" in both, and the first one gives
      // "E: ..." instead of "A': ...".
      return {kMongeBox, kBox, kMonge, kProjection, kCommon};
    case PanelFamily::BoxSpin:
      // kBoxSpin has to precede kCommon, or Start_Button would get the general text about drawing
      // the figure.
      return {kBoxSpin, kBox, kProjection, kCommon};
    case PanelFamily::BoxSteps:
      return {kBoxSteps, kBox, kProjection, kCommon};
    case PanelFamily::Hyperboloid:
      return {kHyperboloid, kProjection, kCommon};
    case PanelFamily::Triangle:
      // Without kProjection, a name such as EditBeta has no text in this family.
      return {kTriangle, kCommon};
  }
  // Reached only with a value that is none of the enumerators; the buttons and the drawing window
  // still get their texts.
  return {kCommon};
}

}  // namespace

// Searches the family's tables in order and returns the first match, untranslated. For a MongeBox
// and "EditB2", kMongeBox has only "EditBc#", which fails at the "2", so the search goes on to
// kBox, where "EditB#" matches.
const char* PurposeText(PanelFamily family, std::string_view control) {
  // The vector TablesOf returns is a temporary that the range-based for keeps alive until the loop
  // ends. The result does not depend on it, since it points to a literal.
  for (const std::span<const Tip> table : TablesOf(family))
    for (const Tip& tip : table)
      if (Matches(tip.control, control)) return tip.text;
  // No table of the family names the control. This is an ordinary outcome, so a caller has to test
  // for nullptr before using the text.
  return nullptr;
}

}  // namespace help
