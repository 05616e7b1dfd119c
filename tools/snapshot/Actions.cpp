/*
 * Carries out one typed action on the running program and reports back through a bool and an error
 * text. ApplyAction splits the text into verb and argument and tries the verbs in a fixed order,
 * so an earlier branch takes a verb before a later one sees it. Input, settings, help and vector
 * picture verbs are passed on to functions from other headers; the rest work on controls found by
 * name or on the main form's shown bitmap. No state is kept here between calls, so one action
 * affects the next only through the program itself.
 */
#include "tools/snapshot/Actions.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <charconv>
#include <fstream>
#include <iostream>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/Bitmap.h"
#include "tools/snapshot/Input.h"
#include "tools/snapshot/HelpActions.h"
#include "tools/snapshot/Layout.h"
#include "tools/snapshot/PictureActions.h"
#include "tools/snapshot/SettingsActions.h"

namespace snapshot {
namespace {

// Takes the first hit in form order, so a name used on two forms means the control on the earlier
// one. The pointer is borrowed from the form and is not kept beyond the action.
template <class Control>
Control* FindControl(const platform::Application& app, std::string_view name) {
  for (const auto& form : app.Forms())
    if (auto* control = form->Find<Control>(name)) return control;
  return nullptr;
}

// The file name chooses the format: a name ending in exactly ".ppm" is written by hand as binary
// PPM, any other is left to QImage, which goes by the suffix.
bool SaveBitmap(const platform::Bitmap& bitmap, const std::string& file) {
  if (file.size() >= 4 && file.compare(file.size() - 4, 4, ".ppm") == 0) {
    // Binary mode matters: a text stream may turn a pixel byte of value 10 into two bytes on some
    // platforms and shift the rest of the picture.
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << bitmap.Width() << ' ' << bitmap.Height() << "\n255\n";
    for (int row = 0; row < bitmap.Height(); ++row)
      for (int column = 0; column < bitmap.Width(); ++column) {
        const platform::Rgb c = bitmap.Pixel(column, row);
        out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
      }
    return static_cast<bool>(out);
  }
  // QImage wraps the bitmap's memory without copying it, so the bitmap must outlive the image. The
  // stride is passed because rows may be longer than three bytes per pixel, and BGR888 names the
  // byte order in memory.
  const QImage image(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                     static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
  return image.save(QString::fromStdString(file));
}

// One line per control a user can operate, form by form in creation order
// after the form's "window CAPTION": "field NAME", "button NAME CAPTION",
// "radio NAME CAPTION", "label NAME CAPTION", "track NAME", each followed by
// " disabled" when it takes no input; then "enter NAME" for the button that
// Enter in a field presses.
void ListControls(const platform::Application& app) {
  for (const auto& form : app.Forms()) {
    std::cout << "window " << form->windowTitle().toStdString() << '\n';
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
      const std::string name = widget->objectName().toStdString();
      // The state text also ends the line, so every branch below must print it last.
      const char* const state = widget->isEnabled() ? "\n" : " disabled\n";
      if (dynamic_cast<const platform::EditField*>(widget) != nullptr)
        std::cout << "field " << name << state;
      else if (const auto* button = dynamic_cast<const platform::Button*>(widget))
        std::cout << "button " << name << ' ' << button->text().toStdString() << state;
      else if (const auto* radio = dynamic_cast<const platform::RadioButton*>(widget))
        std::cout << "radio " << name << ' ' << radio->text().toStdString() << state;
      else if (const auto* label = dynamic_cast<const platform::StaticText*>(widget))
        std::cout << "label " << name << ' ' << label->text().toStdString() << state;
      else if (dynamic_cast<const platform::TrackBar*>(widget) != nullptr)
        std::cout << "track " << name << state;
    }
  }
  // A second pass over the forms puts the "enter" lines after all windows and their controls.
  for (const auto& form : app.Forms())
    if (const platform::Button* enter = form->EnterButton())
      std::cout << "enter " << enter->objectName().toStdString() << '\n';
  std::cout << std::flush;
}

// The picture scaled smoothly into a white square of kIconSize pixels, as a
// PNG: the program's icon.
constexpr int kIconSize = 128;

bool SaveIcon(const platform::Bitmap& bitmap, const std::string& file) {
  const QImage picture(bitmap.Data(), bitmap.Width(), bitmap.Height(),
                       static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888);
  // The aspect ratio is kept, so only the longer side reaches 128: a 400 by 300 picture becomes
  // 128 by 96 and is drawn at x 0, y (128 - 96) / 2 = 16.
  const QImage scaled =
      picture.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage icon(kIconSize, kIconSize, QImage::Format_RGB888);
  // A new QImage holds undefined pixels, so the fill has to come before the drawing; it also gives
  // the margins beside the picture their white.
  icon.fill(Qt::white);
  QPainter painter(&icon);
  painter.drawImage((kIconSize - scaled.width()) / 2, (kIconSize - scaled.height()) / 2, scaled);
  // Painting must be finished before the image is saved.
  painter.end();
  return icon.save(QString::fromStdString(file), "PNG");
}

}  // namespace

// Returns true once a branch has carried the action out. Where a control is missing or an argument
// is refused, it returns false with the whole action named in most messages, so the user can find
// it on the command line.
bool ApplyAction(platform::Application& app, std::string_view action, std::string& error) {
  // Only a colon before the first '=' ends a verb. "EditX1=a:b" has none there and stays a field
  // assignment, while "save:a=b.png" splits into "save" and "a=b.png".
  const auto equals = action.find('=');
  // FIELD=TEXT may hold a colon in its text.
  const auto colon = action.substr(0, equals).find(':');
  const std::string_view verb = colon == std::string_view::npos ? "" : action.substr(0, colon);
  const std::string_view arg = colon == std::string_view::npos ? "" : action.substr(colon + 1);
  auto unknown = [&](std::string_view what) {
    error = std::string("unknown ") + std::string(what) + ": " + std::string(action);
    return false;
  };
  if (verb == "leave" || verb == "print" || verb == "enter") {
    auto* field = FindControl<platform::EditField>(app, arg);
    if (field == nullptr) return unknown("field");
    if (verb == "enter") {
      // The key as the user types it into the field.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(field, &key);
    } else if (verb == "leave") {
      field->Leave();
    } else
      std::cout << arg << '=' << field->text().toStdString() << std::endl;
    return true;
  }
  if (IsInputAction(verb)) return ApplyInputAction(app, verb, arg, error);
  if (verb == "reset") {
    ResetSettings(app);
    return true;
  }
  if (verb == "open" || verb == "saveset") {
    (verb == "open" ? OpenSettings : SaveSettings)(app, arg);
    return true;
  }
  // Two results are needed: handled tells whether the verb belongs to help at all, done whether it
  // worked. A false done alone could not be told from a verb meant for the branches below.
  if (bool handled = false; !verb.empty()) {
    const bool done = ApplyHelpAction(app, verb, arg, error, handled);
    if (handled) return done;
  }
  if (verb == "list") {
    ListControls(app);
    return true;
  }
  if (verb == "panel") {
    // The control panel as it looks on screen, as an image file.
    const auto* start = FindControl<platform::Button>(app, "Start_Button");
    if (start == nullptr ||
        !start->window()->grab().save(QString::fromUtf8(arg.data(), arg.size()))) {
      error = "cannot save the panel to " + std::string(arg);
      return false;
    }
    return true;
  }
  if (verb == "where") {
    // The centre of a button in its form, where a click presses it.
    const auto* button = FindControl<platform::Button>(app, arg);
    if (button == nullptr) return unknown("button");
    const QPoint centre = button->geometry().center();
    std::cout << arg << ' ' << centre.x() << ' ' << centre.y() << std::endl;
    return true;
  }
  // Faults do not make the action fail; it returns true either way and the reader judges by the
  // printed lines.
  if (verb == "layout") {
    // "layout ok" or one line per fault, for a test to read.
    const std::vector<std::string> faults = LayoutFaults(app);
    for (const std::string& fault : faults) std::cout << "layout " << fault << '\n';
    if (faults.empty()) std::cout << "layout ok\n";
    std::cout << std::flush;
    return true;
  }
  if (verb == "check") {
    auto* radio = FindControl<platform::RadioButton>(app, arg);
    if (radio == nullptr) return unknown("radio button");
    radio->SetChecked(true);
    return true;
  }
  if (verb == "track") {
    auto* bar = FindControl<platform::TrackBar>(app, "TrackBar1");
    int position = 0;
    // The whole argument must be a number that fits an int: "12x" stops before the end and
    // "3000000000" is out of range, so both are refused.
    const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), position);
    if (bar == nullptr) return unknown("control TrackBar1");
    if (parsed.ec != std::errc() || parsed.ptr != arg.data() + arg.size())
      return unknown("track position");
    bar->SetPosition(position);
    return true;
  }
  if (verb == "press") {
    auto* button = FindControl<platform::Button>(app, arg);
    if (button == nullptr) return unknown("button");
    button->Click();
    return true;
  }
  // Must stand before the general "save" branch, which would otherwise write a vector picture name
  // as a bitmap.
  if (verb == "save" && IsVectorPictureName(arg)) return SaveVectorPicture(app, arg, error);
  if (verb == "zoom") return ZoomView(app, arg, error);
  if (verb == "view") return SaveShownView(app, arg, error);
  if (verb == "save" || verb == "icon") {
    const platform::Form* view = app.MainForm();
    const platform::Bitmap* bitmap = view == nullptr ? nullptr : view->ShownBitmap();
    if (bitmap == nullptr) return unknown("view window image for");
    const std::string file(arg);
    if (!(verb == "save" ? SaveBitmap(*bitmap, file) : SaveIcon(*bitmap, file))) {
      error = "cannot write " + std::string(arg);
      return false;
    }
    return true;
  }
  // Without a verb, the first '=' divides name from text, so "EditX1=a=b" enters "a=b" and
  // "EditX1=" empties the field. An action starting with '=' has no name and falls through to the
  // error.
  if (colon == std::string_view::npos && equals != std::string_view::npos && equals > 0) {
    auto* field = FindControl<platform::EditField>(app, action.substr(0, equals));
    if (field == nullptr) return unknown("field");
    const std::string_view text = action.substr(equals + 1);
    field->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return true;
  }
  return unknown("action");
}

}  // namespace snapshot
