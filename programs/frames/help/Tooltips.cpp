/*
 * Gives the controls of a panel their tooltips, found by object name in constant tables. A panel
 * family selects an ordered list of tables, and the first entry whose pattern fits the control's
 * name supplies the text, which is then translated. The purpose and any further lines are kept as
 * separate dynamic properties on the control, and the visible tooltip is rebuilt from both after a
 * change. Purposes and extra lines can therefore be set in either order. Controls must be created
 * and named before the purposes are assigned.
 */
#include "programs/frames/help/Tooltips.h"

#include <QCoreApplication>
#include <QVariant>
#include <span>

namespace help {
namespace {

// control: a control's name, or a prefix ending in "#" that stands for any
// run of digits (EditA# is EditA1, EditA2, EditA3).
struct Tip {
  // Compared with the object name by Matches; upper and lower case differ.
  std::string_view control;
  // The English text, which is also the key of the translation. It is looked up at each use, so
  // the tables can be constants built before any translator is installed.
  const char* text;
};

// QT_TRANSLATE_NOOP leaves the text as it is, so the table holds English. Its context "Tooltip"
// must equal the one PurposeTooltip passes to translate, or the translations would not be found.
#define TIP(control, text)                      \
  Tip {                                         \
    control, QT_TRANSLATE_NOOP("Tooltip", text) \
  }

// Every panel: the buttons and the drawing window.
constexpr Tip kCommon[] = {
    TIP("Start_Button", "Start: draws the figure from the values in the fields"),
    TIP("Exit_Button", "Exit: ends the program"),
    TIP("EditX1", "Scale x: the left edge of the drawing window, in units"),
    TIP("EditX2", "Scale x: the right edge of the drawing window, in units"),
    TIP("EditY1", "Scale y: the bottom edge of the drawing window, in units"),
    TIP("EditY2",
        "Scale y: the top edge of the drawing window, in units (where the field "
        "is grey, it follows from the other three and the window's shape)"),
};

// The projection groups.
constexpr Tip kProjection[] = {
    TIP("EditAlfa",
        "Horizont. angle: the angle of the view direction from the x axis, in "
        "the ground plane, in degrees"),
    TIP("EditBeta",
        "Vertical angle: the height of the view direction above the ground "
        "plane, in degrees"),
    TIP("EditD", "Center Dist.: the distance of the eye from the origin"),
    TIP("EditI#", "i': where the unit point of the x axis is drawn (two plane coordinates)"),
    TIP("EditJ#", "j': where the unit point of the y axis is drawn (two plane coordinates)"),
    TIP("EditK#", "k': where the unit point of the z axis is drawn (two plane coordinates)"),
};

// The names here are exact, without "#", so each limit and each coordinate formula has its own
// entry.
constexpr Tip kParametric[] = {
    TIP("EditR1", "r: from, to - the range of the parameter r (the lower limit)"),
    TIP("EditR2", "r: from, to - the range of the parameter r (the upper limit)"),
    TIP("EditS1", "s: from, to - the range of the parameter s (the lower limit)"),
    TIP("EditS2", "s: from, to - the range of the parameter s (the upper limit)"),
    TIP("EditRovX",
        "x(r,s): the x coordinate of the surface point. Variables r, s; "
        "+ - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS "
        "FA; PI, E. Write r*s, not s*r. F1: the formula language"),
    TIP("EditRovY",
        "y(r,s): the y coordinate of the surface point. Variables r, s; "
        "+ - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS "
        "FA; PI, E. Write r*s, not s*r. F1: the formula language"),
    TIP("EditRovZ",
        "z(r,s): the z coordinate of the surface point. Variables r, s; "
        "+ - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT ABS "
        "FA; PI, E. Write r*s, not s*r. F1: the formula language"),
};

// The bounds of the graph have names of their own, apart from EditX1 to EditY2 in kCommon, which
// describe the drawing window. "EditRov" is an exact name and does not catch EditRovX.
constexpr Tip kGraph[] = {
    TIP("EditBoundX1",
        "x: from, to - the range of x over which the graph is drawn (the "
        "lower limit)"),
    TIP("EditBoundX2",
        "x: from, to - the range of x over which the graph is drawn (the "
        "upper limit)"),
    TIP("EditBoundY1",
        "y: from, to - the range of y over which the graph is drawn (the "
        "lower limit)"),
    TIP("EditBoundY2",
        "y: from, to - the range of y over which the graph is drawn (the "
        "upper limit)"),
    TIP("EditRov",
        "f(x,y): the height z of the surface over the point (x, y). Variables "
        "x, y; + - * / ^, ( ); SIN COS TAN ARCSIN ARCCOS ARCTAN EXP LN SQR SQRT "
        "ABS FA; PI, E. F1: the formula language"),
};

// These ranges are in radians, whereas the view angles in kProjection, shown on the same panel,
// are in degrees.
constexpr Tip kSphere[] = {
    TIP("EditFi1",
        "fi: from, to - the range of the longitude of the meridians, in radians "
        "(the lower limit)"),
    TIP("EditFi2",
        "fi: from, to - the range of the longitude of the meridians, in radians "
        "(the upper limit)"),
    TIP("EditPsi1",
        "psi: from, to - the range of the latitude of the parallels, in radians "
        "(the lower limit)"),
    TIP("EditPsi2",
        "psi: from, to - the range of the latitude of the parallels, in radians "
        "(the upper limit)"),
};

// EditA# does not catch EditAc1, because "c" is not a digit, so the bottom and top vertices stay
// apart. EditD# needs at least one digit: EditD1 is a vertex coordinate, while plain EditD falls
// through to the distance in kProjection.
constexpr Tip kBox[] = {
    TIP("EditA#", "A: the x, y, z coordinates of the vertex A of the bottom face"),
    TIP("EditB#", "B: the x, y, z coordinates of the vertex B of the bottom face"),
    TIP("EditC#", "C: the x, y, z coordinates of the vertex C of the bottom face"),
    TIP("EditD#", "D: the x, y, z coordinates of the vertex D of the bottom face"),
    TIP("EditAc#", "A': the x, y, z coordinates of the top vertex above A"),
    TIP("EditBc#", "B': the x, y, z coordinates of the top vertex above B"),
    TIP("EditCc#", "C': the x, y, z coordinates of the top vertex above C"),
    TIP("EditDc#", "D': the x, y, z coordinates of the top vertex above D"),
};

// Searched before kBox and kCommon, so its Start_Button text replaces the common one. The vertex
// fields are not repeated: EditA1 finds nothing here and is answered by kBox.
constexpr Tip kBoxSpin[] = {
    TIP("EditP#",
        "P: the x, y, z coordinates of the first point of the axis PQ the box "
        "turns about"),
    TIP("EditQ#", "Q: the x, y, z coordinates of the second point of the axis PQ"),
    TIP("TrackBar1", "Speed: the pace of the turning, max at the left, min at the right"),
    TIP("Start_Button", "Start: turns the box once about the axis PQ"),
};

// The 3.6 degrees in the rotation texts are kStepAngle of MotionSteps.h written out, so a change
// of that step must be made here too.
constexpr Tip kBoxSteps[] = {
    TIP("Button1", "Setting: reads the fields and draws the box in its start position"),
    TIP("Button2", "Init: draws the start position again, in green"),
    TIP("Start_Button", "Start: moves the box by one step of the chosen motion"),
    TIP("Trans", "Translation: each step shifts the box"),
    TIP("RotX", "Rotation around x: each step turns the box by 3.6 degrees about the x axis"),
    TIP("RotY", "Rotation around y: each step turns the box by 3.6 degrees about the y axis"),
    TIP("RotZ", "Rotation around z: each step turns the box by 3.6 degrees about the z axis"),
};

// This family does not use kBox, so EditA# and EditB# mean the ends of the segment. TrackBar1 has
// its own text because its maximum is at the top, where the spinning box has it at the left.
constexpr Tip kHyperboloid[] = {
    TIP("EditA#", "A: the x, y, z coordinates of the first end point of the segment"),
    TIP("EditB#", "B: the x, y, z coordinates of the second end point of the segment"),
    TIP("Button1", "Setting: reads the fields and draws the axes and the segment"),
    TIP("Start_Button",
        "Start: turns the segment once about the chosen axis; its positions "
        "sweep the surface"),
    TIP("RadioRotX", "Rot. round x: the segment turns about the x axis"),
    TIP("RadioRotY", "Rot round y: the segment turns about the y axis"),
    TIP("RadioRotZ", "Rot round z: the segment turns about the z axis"),
    TIP("TrackBar1", "Speed: the pace of the turning, max at the top, min at the bottom"),
};

// Names are reused with other meanings: Button1 is "Exit" here but "Setting" in kBoxSteps, and
// EditAlfa is the angle of the rotation, not a view angle.
constexpr Tip kTriangle[] = {
    TIP("EditA#", "A: the x, y coordinates of the triangle's vertex A"),
    TIP("EditB#", "B: the x, y coordinates of the triangle's vertex B"),
    TIP("EditC#", "C: the x, y coordinates of the triangle's vertex C"),
    TIP("Button1", "Exit: ends the program"),
    TIP("Start_Button", "Start: draws the triangle and its image"),
    TIP("EditAlfa", "α: the angle of the rotation, in degrees"),
    TIP("EditS#", "S: the x, y coordinates of the centre of the rotation"),
    TIP("EditP#", "P: the x, y coordinates of the first point of the mirror line PQ"),
    TIP("EditQ#", "Q: the x, y coordinates of the second point of the mirror line PQ"),
};

#undef TIP

// With "EditA#", the name "EditA12" fits, "EditA" fails for want of a digit, and "EditAc1" fails
// at the "c". A pattern without a final "#" must equal the whole name, so an empty pattern fits an
// empty name alone.
bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty() || pattern.back() != '#') return pattern == name;
  // Shortens the local view; the table entry keeps its "#".
  pattern.remove_suffix(1);
  // The "<=" turns away a name that is just the prefix, so at least one character is left for the
  // digit test.
  if (name.size() <= pattern.size() || name.substr(0, pattern.size()) != pattern) return false;
  for (const char c : name.substr(pattern.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

// The tables of a family, the most particular first.
std::vector<std::span<const Tip>> TablesOf(PanelFamily family) {
  // The order within each list decides which text wins for a name found in several tables. The
  // spans point at the constant tables above, so they stay valid after the return.
  switch (family) {
    case PanelFamily::ParametricSurface:
      return {kParametric, kProjection, kCommon};
    case PanelFamily::GraphSurface:
      return {kGraph, kProjection, kCommon};
    case PanelFamily::Sphere:
      return {kSphere, kProjection, kCommon};
    case PanelFamily::Box:
      return {kBox, kProjection, kCommon};
    case PanelFamily::BoxSpin:
      return {kBoxSpin, kBox, kProjection, kCommon};
    case PanelFamily::BoxSteps:
      return {kBoxSteps, kBox, kProjection, kCommon};
    case PanelFamily::Hyperboloid:
      return {kHyperboloid, kProjection, kCommon};
    case PanelFamily::Triangle:
      return {kTriangle, kCommon};
  }
  // Reached by a value that matches none of the cases; the common controls still get their texts.
  return {kCommon};
}

// Kept apart from the extra lines so that a new purpose replaces the old one without touching
// them. Its presence also tells that the visible tooltip was built here.
constexpr const char* kPurposeProperty = "purposeTip";
// A QStringList of the lines shown below the purpose, in the order they were added.
constexpr const char* kLinesProperty = "tipLines";

// Rebuilds the whole tooltip from the two properties. An unset property reads as empty, so a
// control with lines but no purpose shows no blank first line.
void ShowTooltip(QWidget& control) {
  QStringList lines;
  const QString purpose = control.property(kPurposeProperty).toString();
  if (!purpose.isEmpty()) lines << purpose;
  lines << control.property(kLinesProperty).toStringList();
  control.setToolTip(lines.join('\n'));
}

}  // namespace

// Returns an empty string for a name that no table of the family knows, which SetPurposeTooltips
// takes as "leave this control alone".
QString PurposeTooltip(PanelFamily family, std::string_view control) {
  for (const std::span<const Tip> table : TablesOf(family))
    for (const Tip& tip : table)
      if (Matches(tip.control, control)) return QCoreApplication::translate("Tooltip", tip.text);
  return {};
}

void SetPurposeTooltips(QWidget& panel, PanelFamily family) {
  // The search is recursive, so controls inside groups are reached as well. Controls added later
  // need another call.
  for (QWidget* control : panel.findChildren<QWidget*>()) {
    const QString purpose = PurposeTooltip(family, control->objectName().toStdString());
    if (purpose.isEmpty()) continue;
    // A tooltip set before, by other means, becomes a line after the purpose.
    if (control->property(kPurposeProperty).isNull() && !control->toolTip().isEmpty() &&
        control->property(kLinesProperty).isNull())
      control->setProperty(kLinesProperty, QStringList{control->toolTip()});
    // Stored after the check above, which relies on its absence to recognise a foreign tooltip. A
    // first call turns "Old" into the purpose followed by "Old"; a second call finds the property
    // set and does not add the tooltip to itself.
    control->setProperty(kPurposeProperty, purpose);
    ShowTooltip(*control);
  }
}

// With the tooltip "T" already set, adding "L" shows T, L; a purpose P assigned later shows P, T,
// L. Adding the same line twice shows it twice.
void AddTooltipLine(QWidget& control, const QString& line) {
  QStringList lines = control.property(kLinesProperty).toStringList();
  // A tooltip set before, by other means, is kept as a line of its own.
  if (lines.isEmpty() && control.property(kPurposeProperty).toString().isEmpty() &&
      !control.toolTip().isEmpty())
    lines << control.toolTip();
  lines << line;
  control.setProperty(kLinesProperty, lines);
  ShowTooltip(control);
}

}  // namespace help
