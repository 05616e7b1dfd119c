// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/Menus.h"

#include <any>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "features/help/HelpMenu.h"
#include "features/help/HelpText.h"
#include "features/web/About.h"
#include "features/web/PageNotices.h"
#include "features/web/PageTexts.h"
#include "features/web/ProgramList.h"
#include "features/web/SettingsText.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/VisibilityChoice.h"
#include "platform/core/DrawingRecord.h"
#include "platform/web/Element.h"
#include "platform/web/FormWidget.h"
#include "platform/web/Translation.h"

// The page's side of the menus (page.js).
extern "C" {
void dg_menu_bar(int id, const char* layout);
void dg_menu_check(int id, const char* group, const char* command);
void dg_choose_file(int id, double maxBytes);
void dg_fetch_settings(int id, const char* url, const char* name, double maxBytes);
void dg_download(const char* name, const char* text, const char* offer);
void dg_copy_link(const char* fragment, const char* copied, const char* refused);
void dg_language_switch(int id, const char* language);
void dg_switch_language(const char* language, const char* fragment);
char* dg_page_language();
char* dg_link_fragment();
char* dg_examples();
char* dg_event_text();
}

namespace platform {

// The menu bar's element: the page makes it a menu bar between the panel's
// caption bar and its client area, and a chosen command arrives as its
// click, the command's text the event's.
class MenuBarElement : public Element {
 public:
  MenuBarElement(Form& panel, std::function<void(std::string_view)> onCommand)
      : Element(panel.App(), Tag::Label, &panel.Widget()), onCommand_(std::move(onCommand)) {}

  void OnClick() override {
    char* text = dg_event_text();
    const std::string command(text);
    std::free(text);
    App().RunHandler([this, &command] { onCommand_(command); });
  }

 private:
  std::function<void(std::string_view)> onCommand_;
};

namespace {

// The captions in the context of the desktop's File menu, so that its
// translations serve.
constexpr char kContext[] = "SettingsMenu";
constexpr const char* kFile = QT_TRANSLATE_NOOP("SettingsMenu", "&File");
constexpr const char* kOpen = QT_TRANSLATE_NOOP("SettingsMenu", "&Open settings...");
constexpr const char* kSave = QT_TRANSLATE_NOOP("SettingsMenu", "&Save settings as...");
constexpr const char* kExamples = QT_TRANSLATE_NOOP("SettingsMenu", "&Examples");
constexpr const char* kLink = QT_TRANSLATE_NOOP("SettingsMenu", "Copy link");
constexpr const char* kLinkCopied = QT_TRANSLATE_NOOP("SettingsMenu", "Link copied");
constexpr const char* kReset = QT_TRANSLATE_NOOP("SettingsMenu", "Reset to &defaults");
constexpr const char* kQuit = QT_TRANSLATE_NOOP("SettingsMenu", "&Quit");
// The View menu's, in the desktop's context.
constexpr char kViewContext[] = "ViewMenu";
// A view command of the panel, by its number.
constexpr std::string_view kViewCommand = "view-command:";
// A check item of the panel, by its number.
constexpr std::string_view kViewOption = "view-option:";
constexpr const char* kView = QT_TRANSLATE_NOOP("ViewMenu", "&View");
constexpr const char* kModes[kVisibilityModes] = {QT_TRANSLATE_NOOP("ViewMenu", "All lines"),
                                                  QT_TRANSLATE_NOOP("ViewMenu", "Hidden lines dashed"),
                                                  QT_TRANSLATE_NOOP("ViewMenu", "Hidden lines removed")};
constexpr char kViewGroup[] = "view";
constexpr const char* kContour = QT_TRANSLATE_NOOP("ViewMenu", "Contour");
// The contour's item is checked as a group of one: its command, or none.
constexpr char kContourGroup[] = "contour";
// The Help menu's, in the desktop's context of help.
constexpr char kHelpContext[] = "Help";
constexpr const char* kHelp = QT_TRANSLATE_NOOP("Help", "&Help");
constexpr const char* kAbout = QT_TRANSLATE_NOOP("Help", "&About");
constexpr const char* kFormulas = QT_TRANSLATE_NOOP("Help", "&Formula language");
// The commands of the formula language dialog and of the language switch.
constexpr std::string_view kFormulasCommand = "formulas";
constexpr std::string_view kFormulaExample = "formula-example:";
constexpr std::string_view kLanguage = "language:";

std::string Taken(char* text) {
  std::string taken(text != nullptr ? text : "");
  std::free(text);
  return taken;
}

// A caption as shown: translated, without the '&' of its mnemonic.
std::string Caption(const char* text, const char* context = kContext) {
  const std::string translated = Translated(context, text);
  std::string shown;
  for (std::size_t i = 0; i < translated.size(); ++i) {
    if (translated[i] == '&' && i + 1 < translated.size()) ++i;
    shown += translated[i];
  }
  return shown;
}

// The letter after a caption's '&', lower case, or nothing.
std::string Mnemonic(std::string_view caption) {
  const std::size_t mark = caption.find('&');
  if (mark == std::string_view::npos || mark + 1 >= caption.size()) return {};
  const unsigned char letter = static_cast<unsigned char>(caption[mark + 1]);
  if (letter >= 0x80) return {};
  return std::string(1, static_cast<char>(std::tolower(letter)));
}

// A menu's title with the letters that open it with Alt: its mnemonic in
// the interface language, and the English one.
nlohmann::json Menu(const char* caption, const char* context, nlohmann::json items) {
  nlohmann::json keys = nlohmann::json::array();
  for (const std::string& key : {Mnemonic(Translated(context, caption)), Mnemonic(caption)})
    if (!key.empty()) keys.push_back(key);
  return {{"title", Caption(caption, context)}, {"keys", keys}, {"items", std::move(items)}};
}

nlohmann::json Item(const char* caption, std::string command) {
  return {{"title", Caption(caption)}, {"command", std::move(command)}};
}

}  // namespace

FileMenu& FileMenu::Attach(Form& panel, std::string program) {
  auto menu = std::make_shared<FileMenu>(panel, std::move(program));
  FileMenu& attached = *menu;
  panel.Widget().Keep(std::move(menu));
  return attached;
}

FileMenu::FileMenu(Form& panel, std::string program)
    : panel_(&panel),
      program_(std::move(program)),
      defaults_(panel),
      bar_(&panel.Widget().Make<MenuBarElement>(
          panel, [this](std::string_view command) { Command(command); })) {
  // The examples the site lists beside them (web/make_site.py), titled as
  // the desktop titles them: by their title in the page's language, else by
  // their own, else by their name.
  const std::string language = Taken(dg_page_language());
  const nlohmann::json listed = nlohmann::json::parse(Taken(dg_examples()), nullptr, false);
  nlohmann::json examples = nlohmann::json::array();
  if (listed.is_array())
    for (const nlohmann::json& entry : listed) {
      if (!entry.is_object() || !entry.value("file", nlohmann::json()).is_string()) continue;
      Example example{entry["file"].get<std::string>(), {}, {}};
      const nlohmann::json none = nlohmann::json::object();
      const nlohmann::json& translations =
          entry.contains("translations") && entry["translations"].is_object()
              ? entry["translations"]
              : none;
      auto text = [&](const std::string& key) {
        for (const nlohmann::json* in : {&translations, &entry})
          if (const auto found = in->find(in == &entry ? key : key + '_' + language);
              found != in->end() && found->is_string() && !found->get_ref<const std::string&>().empty())
            return found->get<std::string>();
        return std::string();
      };
      example.title = text("title");
      example.description = text("description");
      if (example.title.empty())
        example.title = example.file.substr(0, example.file.rfind(".json"));
      examples.push_back({{"title", example.title},
                          {"tip", example.description},
                          {"command", "example:" + std::to_string(examples_.size())}});
      examples_.push_back(std::move(example));
    }
  nlohmann::json examplesMenu = {{"title", Caption(kExamples)}, {"items", examples}};
  if (examples_.empty()) examplesMenu["disabled"] = true;
  const nlohmann::json items = {Item(kOpen, "open"), Item(kSave, "save"),   examplesMenu,
                                Item(kLink, "link"), Item(kReset, "reset"), {{"separator", true}},
                                Item(kQuit, "quit")};
  // The Help menu: the formula language (F1) where the panel takes
  // formulas, in the page's language, then About.
  nlohmann::json helpItems = nlohmann::json::array();
  if (const auto* setup = std::any_cast<help::HelpSetup>(&panel.Help());
      setup != nullptr && setup->formulas) {
    formulas_.emplace(*setup->formulas, language == "cs");
    helpItems.push_back({{"title", Caption(kFormulas, kHelpContext)},
                         {"command", std::string(kFormulasCommand)},
                         {"shortcut", "F1"}});
  }
  helpItems.push_back({{"title", Caption(kAbout, kHelpContext)}, {"command", "about"}});
  const nlohmann::json help = Menu(kHelp, kHelpContext, helpItems);
  nlohmann::json menus = nlohmann::json::array({Menu(kFile, kContext, items)});
  // The View menu where the panel offers the choice of hidden lines (one
  // mode checked at a time) or view commands, which follow the modes.
  if (panel.Visibility() != nullptr || !panel.ViewCommands().empty() ||
      !panel.ViewOptions().empty()) {
    nlohmann::json modes = nlohmann::json::array();
    for (int k = 0; k < kVisibilityModes && panel.Visibility() != nullptr; ++k)
      modes.push_back({{"title", Caption(kModes[k], kViewContext)},
                       {"command", std::string(kViewGroup) + ':' + std::to_string(k)},
                       {"group", kViewGroup}});
    if (panel.Visibility() != nullptr && panel.Visibility()->OffersContour()) {
      modes.push_back({{"separator", true}});
      modes.push_back({{"title", Caption(kContour, kViewContext)},
                       {"command", std::string(kContourGroup)},
                       {"group", kContourGroup},
                       {"check", true}});
    }
    if (!modes.empty() && !(panel.ViewCommands().empty() && panel.ViewOptions().empty()))
      modes.push_back({{"separator", true}});
    // A check item is a group of its own, checked while it is on.
    for (std::size_t k = 0; k < panel.ViewOptions().size(); ++k)
      modes.push_back({{"title", Caption(panel.ViewOptions()[k].caption.c_str(), kViewContext)},
                       {"command", std::string(kViewOption) + std::to_string(k)},
                       {"group", std::string(kViewOption) + std::to_string(k)},
                       {"check", true}});
    for (std::size_t k = 0; k < panel.ViewCommands().size(); ++k)
      modes.push_back({{"title", Caption(panel.ViewCommands()[k].caption.c_str(), kViewContext)},
                       {"command", std::string(kViewCommand) + std::to_string(k)}});
    menus.push_back(Menu(kView, kViewContext, modes));
  }
  menus.push_back(help);
  // The page's texts, with what the program shows for the picture's
  // description.
  nlohmann::json texts = PageTexts();
  if (const auto shows = help::ProgramDescription(
          ProgramList(), program_,
          language == "cs" ? help::DescriptionLanguage::Czech : help::DescriptionLanguage::English))
    texts["shows"] = *shows;
  const nlohmann::json layout = {{"menus", menus},
                                 {"maxBytes", settings::kMaxFileBytes},
                                 {"texts", texts}};
  dg_menu_bar(bar_->Id(), layout.dump().c_str());
  dg_language_switch(bar_->Id(), language.c_str());
  ShowMode();
}

void FileMenu::ShowMode() const {
  for (std::size_t k = 0; k < panel_->ViewOptions().size(); ++k) {
    const std::string command = std::string(kViewOption) + std::to_string(k);
    dg_menu_check(bar_->Id(), command.c_str(), panel_->ViewOptions()[k].on ? command.c_str() : "");
  }
  if (const VisibilityChoice* visibility = panel_->Visibility()) {
    const std::string command =
        std::string(kViewGroup) + ':' + std::to_string(static_cast<int>(visibility->Mode()));
    dg_menu_check(bar_->Id(), kViewGroup, command.c_str());
    if (visibility->OffersContour())
      dg_menu_check(bar_->Id(), kContourGroup, visibility->Contour() ? kContourGroup : "");
  }
}

void FileMenu::Command(std::string_view command) {
  Run(command);
  // A file, a link, a reset or the menu may have changed the mode shown.
  ShowMode();
}

void FileMenu::Run(std::string_view command) {
  constexpr std::string_view kExample = "example:";
  constexpr std::string_view kMode = "view:";
  const auto maxBytes = static_cast<double>(settings::kMaxFileBytes);
  if (command == "open") {
    dg_choose_file(bar_->Id(), maxBytes);
  } else if (command == "save") {
    Save();
  } else if (command == "link") {
    CopyLink();
  } else if (command == "reset") {
    defaults_.Restore(*panel_);
  } else if (command.substr(0, kMode.size()) == kMode && panel_->Visibility() != nullptr) {
    const int k = std::atoi(std::string(command.substr(kMode.size())).c_str());
    if (k >= 0 && k < kVisibilityModes) panel_->Visibility()->Choose(static_cast<VisibilityMode>(k));
  } else if (command == kContourGroup && panel_->Visibility() != nullptr) {
    panel_->Visibility()->ChooseContour(!panel_->Visibility()->Contour());
  } else if (command.substr(0, kViewOption.size()) == kViewOption) {
    const std::size_t k =
        std::strtoul(std::string(command.substr(kViewOption.size())).c_str(), nullptr, 10);
    if (k < panel_->ViewOptions().size())
      panel_->ChooseViewOption(k, !panel_->ViewOptions()[k].on);
  } else if (command.substr(0, kViewCommand.size()) == kViewCommand) {
    const std::size_t k =
        std::strtoul(std::string(command.substr(kViewCommand.size())).c_str(), nullptr, 10);
    if (k < panel_->ViewCommands().size()) panel_->ViewCommands()[k].run();
  } else if (command == "about") {
    ShowAbout(program_);
  } else if (command == kFormulasCommand && formulas_) {
    formulas_->Show(bar_->Id(), kFormulaExample);
  } else if (command.substr(0, kFormulaExample.size()) == kFormulaExample && formulas_) {
    FillExample(
        std::strtoul(std::string(command.substr(kFormulaExample.size())).c_str(), nullptr, 10));
  } else if (command.substr(0, kLanguage.size()) == kLanguage) {
    SwitchLanguage(command.substr(kLanguage.size()));
  } else if (command == "quit") {
    panel_->App().Terminate();
  } else if (command.substr(0, kExample.size()) == kExample) {
    const std::size_t n =
        std::strtoul(std::string(command.substr(kExample.size())).c_str(), nullptr, 10);
    if (n >= examples_.size()) return;
    const std::string url = "examples/" + program_ + '/' + examples_[n].file;
    dg_fetch_settings(bar_->Id(), url.c_str(), examples_[n].file.c_str(), maxBytes);
  } else if (!command.empty() && command.front() == '{') {
    OpenRead(command);
  }
}

void FileMenu::OpenRead(std::string_view event) {
  // {"open": NAME, "bytes": BASE64URL}; "tooLarge" instead of the bytes for
  // a file larger than the reader takes, neither when the page could not
  // read it.
  const nlohmann::json read = nlohmann::json::parse(event, nullptr, false);
  if (!read.is_object() || !read.value("open", nlohmann::json()).is_string()) return;
  const settings::Message name = settings::Verbatim(read["open"].get<std::string>());
  settings::ReadResult result;
  std::string bytes;
  if (read.contains("tooLarge")) {
    result.error = settings::Say(
        QT_TRANSLATE_NOOP("settings",
                          "The file %1 is too large for a settings file (more than 1 MiB)."),
        {name});
  } else if (!read.value("bytes", nlohmann::json()).is_string() ||
             !settings::DecodeBase64Url(read["bytes"].get<std::string>(), bytes)) {
    result.error =
        settings::Say(QT_TRANSLATE_NOOP("settings", "The file %1 cannot be opened."), {name});
  } else {
    result = settings::ParseSettings(bytes, program_);
  }
  Apply(result);
}

bool FileMenu::Apply(const settings::ReadResult& read) {
  settings::Message error = read.error;
  if (read.settings) error = ApplySettings(*panel_, *read.settings);
  if (!error.Empty()) {
    panel_->App().ShowError(Translate(error));
    return false;
  }
  title_ = read.settings->title;
  description_ = read.settings->description;
  translations_ = read.settings->translations;
  return true;
}

settings::Settings FileMenu::State() const {
  settings::Settings state = CaptureSettings(*panel_, program_);
  state.title = title_;
  state.description = description_;
  state.translations = translations_;
  return state;
}

void FileMenu::Save() const {
  dg_download((program_ + ".json").c_str(), settings::ToJson(State()).c_str(),
              DownloadOfferText().c_str());
}

bool FileMenu::PictureShown() const {
  // Something drawn on the view's background.
  const Form* view = panel_->App().MainForm();
  const DrawingRecord* record = view != nullptr ? view->ShownRecord() : nullptr;
  bool drawn = false;
  if (record != nullptr)
    for (const DrawingItem& item : record->Items())
      drawn = drawn || (item.kind != ItemKind::Fill && !item.erased);
  return drawn;
}

void FileMenu::CopyLink() const {
  // The link presses "Start" when a picture is shown here.
  dg_copy_link(settings::LinkFragment(State(), PictureShown()).c_str(), Caption(kLinkCopied).c_str(),
               LinkCopyRefusedText().c_str());
}

void FileMenu::SwitchLanguage(std::string_view language) const {
  // The page again in the other language, with the panel's settings in the
  // fragment as "Copy link" gives them: "Start" pressed again when a
  // picture is shown, so the view shows it as well.
  if (language != "en" && language != "cs") return;
  dg_switch_language(std::string(language).c_str(),
                     settings::LinkFragment(State(), PictureShown()).c_str());
}

void FileMenu::FillExample(std::size_t n) const {
  const auto* setup = std::any_cast<help::HelpSetup>(&panel_->Help());
  const help::WorkedExample* example = formulas_ ? formulas_->Example(n) : nullptr;
  if (setup != nullptr && setup->fill && example != nullptr) setup->fill(*example);
}

void FileMenu::OpenLink(std::string_view fragment) {
  const settings::LinkRead link = settings::ReadLinkFragment(fragment, program_);
  if (!link.read.settings && link.read.error.Empty()) return;  // no settings in it
  if (Apply(link.read) && link.draw) {
    if (Button* start = panel_->EnterButton()) start->Click();
  }
  // The View menu marks the mode that the link chose.
  ShowMode();
}

std::string PageFragment() {
  return Taken(dg_link_fragment());
}

}  // namespace platform
