// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/help/Tooltips.h"

#include "features/help/FieldHints.h"
#include "features/help/HelpMenu.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include "platform/Form.h"
#include "platform/qt/FormWidget.h"

namespace help {
namespace {

// Both parts of a tooltip stay on the control as dynamic properties, so the text can be rebuilt
// whole whenever one part changes.
constexpr const char* kPurposeProperty = "purposeTip";
constexpr const char* kLinesProperty = "tipLines";

// An unset property reads as an empty string or list, so a missing part adds no blank line.
void ShowTooltip(QWidget& control) {
  QStringList lines;
  const QString purpose = control.property(kPurposeProperty).toString();
  if (!purpose.isEmpty()) lines << purpose;
  lines << control.property(kLinesProperty).toStringList();
  control.setToolTip(lines.join('\n'));
}

}  // namespace

QString PurposeTooltip(PanelFamily family, std::string_view control) {
  const char* purpose = PurposeText(family, control);
  // Without a translation, translate returns the English text itself.
  return purpose == nullptr ? QString() : QCoreApplication::translate(kTooltipContext, purpose);
}

void SetPurposeTooltips(platform::Form& panel, PanelFamily family) {
  // The search is recursive, so controls nested in containers are reached too.
  for (QWidget* control : panel.Widget().findChildren<QWidget*>()) {
    const QString purpose = PurposeTooltip(family, control->objectName().toStdString());
    if (purpose.isEmpty()) continue;
    // A tooltip set before, by other means, becomes a line after the purpose.
    if (control->property(kPurposeProperty).isNull() && !control->toolTip().isEmpty() &&
        control->property(kLinesProperty).isNull())
      control->setProperty(kLinesProperty, QStringList{control->toolTip()});
    // Set only after the check above, which takes a null purpose as the first call; a repeated
    // call then replaces the purpose instead of keeping the composed tooltip as an extra line.
    control->setProperty(kPurposeProperty, purpose);
    ShowTooltip(*control);
  }
  AttachNumberHints(panel, FormulaErrorWording());
}

}  // namespace help
