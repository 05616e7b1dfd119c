// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/Settings.h"

#include <algorithm>

#include <cmath>
#include <nlohmann/json.hpp>

#include "settings/core/CNumbers.h"
#include "settings/core/JsonDialect.h"
#include "settings/core/JsonObject.h"
#include "settings/core/Utf8.h"

namespace settings {
namespace {

using Json = nlohmann::json;

// The longest piece of a name from the file that a message shows.
constexpr std::size_t kShownName = 100;

// The settings stay nullopt on a refusal, so a caller can tell success from failure by
// ReadResult::settings alone. Whatever ParseSettings had gathered by then is dropped.
ReadResult Refuse(Message error) {
  return {std::nullopt, std::move(error)};
}

// For names that come from the file and may be of any length, such as an unknown entry or a
// foreign program. Verbatim keeps them out of translation.
Message Shown(std::string_view name) {
  return Verbatim(Utf16Left(name, kShownName));
}

// The limit is spelled out in the sentence, so a change of kMaxTextLength needs this text and its
// translations changed too.
Message TooLong(std::string_view name) {
  return Say(QT_TRANSLATE_NOOP("settings", "The text of \"%1\" is longer than 10,000 characters."),
             {Shown(name)});
}

// A text of exactly kMaxTextLength units passes: 5000 characters beyond U+FFFF count as 10,000 and
// are accepted, and one more letter is refused.
bool IsTooLong(std::string_view text) {
  return Utf16Length(text) > kMaxTextLength;
}

// Blanks as the C locale knows them.
bool IsBlank(std::string_view bytes) {
  // An empty view gives npos as well, so a file of no bytes and one of blanks only get the same
  // message.
  return bytes.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// An optional text entry, title or description, found by its name as the
// reader has always done (a name written with a leading U+FEFF shows as the
// entry but does not find it).
bool ReadText(const JsonObject& root, const std::string& key, std::u16string_view written,
              std::string& text, Message& error) {
  const Json* value = root.Find(written);
  // A missing entry is no error; `text` keeps what it held, which is empty in a fresh Settings.
  if (value == nullptr) return true;
  if (!value->is_string()) {
    error =
        Say(QT_TRANSLATE_NOOP("settings", "The entry \"%1\" has to be a text."), {Verbatim(key)});
    return false;
  }
  text = value->get<std::string>();
  if (IsTooLong(text)) {
    error = TooLong(key);
    return false;
  }
  return true;
}

// "title_cs", "description_cs": a title or description in the language of a
// two-letter code.
bool IsTranslation(const std::string& key) {
  // The length is compared first, so taking the last two characters stays inside the key.
  // "title_cs" has 6 + 2 characters and passes; "title_" and "title_ces" fail by length,
  // "description_CS" by its capitals.
  for (const std::string_view entry : {std::string_view("title_"), std::string_view("description_")})
    if (key.size() == entry.size() + 2 && key.compare(0, entry.size(), entry) == 0 &&
        std::all_of(key.end() - 2, key.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      return true;
  return false;
}

// An entry with an empty text counts as none. The result refers into `settings` or is `own`
// itself, so it lives no longer than they do; `key` serves only for the lookup.
const std::string& Translation(const Settings& settings, const std::string& key,
                               const std::string& own) {
  const auto found = settings.translations.find(key);
  return found == settings.translations.end() || found->second.empty() ? own : found->second;
}

// Stops at the first bad field. The fields before it are already in `settings` then, so the caller
// must drop the whole object on false, as ParseSettings does.
bool ReadFields(const Json& value, const std::vector<JsonName>& names, Settings& settings,
                Message& error) {
  if (!value.is_object()) {
    error = Say(QT_TRANSLATE_NOOP(
        "settings", "The entry \"fields\" has to be a list of names with their texts."));
    return false;
  }
  const JsonObject fields(value, names);
  for (const JsonMember& field : fields.Members()) {
    if (!field.value->is_string()) {
      error = Say(QT_TRANSLATE_NOOP("settings", "The field \"%1\" has to hold a text in quotes."),
                  {Verbatim(field.name)});
      return false;
    }
    // Borrowed from the parsed document without a copy. get_ref throws for a value of another
    // type, so the string check above has to come first.
    const std::string& text = field.value->get_ref<const std::string&>();
    if (IsTooLong(text)) {
      error = TooLong(field.name);
      return false;
    }
    settings.fields[field.name] = text;
  }
  return true;
}

// Works like ReadFields, but keeps the kind of each value: true is stored as a bool and 1 as an
// int, which are different choices.
bool ReadChoices(const Json& value, const std::vector<JsonName>& names, Settings& settings,
                 Message& error) {
  if (!value.is_object()) {
    error = Say(QT_TRANSLATE_NOOP(
        "settings", "The entry \"choices\" has to be a list of names with their choices."));
    return false;
  }
  const JsonObject choices(value, names);
  for (const JsonMember& member : choices.Members()) {
    const Json& choice = *member.value;
    // Whether a number is whole is judged by its value, not its spelling: 5 and .5e1 both pass,
    // while 2.5 truncates to 2 and is refused. The 0 for other kinds is never stored, because the
    // branch below asks is_number again. The bound of 1e6 keeps the cast to int in range.
    const double number = choice.is_number() ? choice.get<double>() : 0;
    if (choice.is_boolean()) {
      settings.choices[member.name] = choice.get<bool>();
    } else if (choice.is_number() && std::trunc(number) == number && std::abs(number) <= 1e6) {
      settings.choices[member.name] = static_cast<int>(number);
    } else {
      error = Say(QT_TRANSLATE_NOOP("settings",
                                    "The choice \"%1\" has to be true, false or a whole number."),
                  {Verbatim(member.name)});
      return false;
    }
  }
  return true;
}

// The fault's words are a nested message with their own context, so they are translated apart from
// the sentence around them. In English it ends, for example, "(illegal value at character 67)."
Message NotJson(const JsonFault& fault) {
  // The words of the fault are Qt's, translated by Qt's catalogue.
  return Say(QT_TRANSLATE_NOOP(
                 "settings",
                 "The file is not a settings file: it is not valid JSON (%1 at character %2)."),
             {Message{fault.text, "QJsonParseError", {}}, Verbatim(std::to_string(fault.offset))});
}

// A text as a JSON string. A leading U+FEFF is escaped: written as it is, the
// reader would drop it.
std::string Quoted(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool mark = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (mark) text.remove_prefix(kByteOrderMark.size());
  // No indentation, and characters outside ASCII stay UTF-8 while control characters are escaped.
  // With the replace handler, invalid bytes become U+FFFD; the default handler would throw.
  const std::string quoted = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  return mark ? "\"\\ufeff" + quoted.substr(1) : quoted;
}

// An object's members, one a line, indented by four blanks a level.
template <class Map, class Write>
void WriteObject(std::string& json, const Map& members, int level, Write write) {
  // The indent of the closing brace; members stand one level deeper. The opening brace gets none,
  // since it follows a name or starts the document.
  const std::string indent(4 * static_cast<std::size_t>(level), ' ');
  json += "{\n";
  std::size_t left = members.size();
  for (const auto& [name, value] : members) {
    json += indent + "    " + Quoted(name) + ": ";
    write(json, value);
    // Counts down so that the last member gets no comma: of two, the first leaves 1 and the second
    // 0. An empty map skips the loop and yields the braces on two lines.
    json += --left > 0 ? ",\n" : "\n";
  }
  json += indent + "}";
}

}  // namespace

// Each check relies on those before it: the converter gets valid UTF-8, and the entries are read
// only once program and format are known to fit. Settings are returned only after every entry has
// been read, so a refused file never yields a part of them.
ReadResult ParseSettings(std::string_view bytes, std::string_view program) {
  if (IsBlank(bytes)) return Refuse(Say(QT_TRANSLATE_NOOP("settings", "The file is empty.")));
  if (!IsValidUtf8(bytes))
    return Refuse(Say(
        QT_TRANSLATE_NOOP("settings", "The file is not a settings file: it is not UTF-8 text.")));
  const std::variant<StandardJson, JsonFault> standard = ToStandardJson(bytes);
  if (const auto* fault = std::get_if<JsonFault>(&standard)) return Refuse(NotJson(*fault));
  // Refers into `standard`, which therefore has to outlive `json` and its names.
  const StandardJson& json = std::get<StandardJson>(standard);
  // The last argument turns exceptions off; a failure comes back as a discarded value, tested
  // next.
  const Json document = Json::parse(json.text, nullptr, false);
  if (document.is_discarded()) return Refuse(NotJson({"illegal value", 0}));  // not to happen
  if (!document.is_object())
    return Refuse(Say(QT_TRANSLATE_NOOP(
        "settings", "The file is not a settings file: it holds no settings object.")));
  const JsonObject root(document, json.names);

  const Json* named = root.Find(u"program");
  // The order matters: the pointer and the type have to be tested before get_ref.
  if (named == nullptr || !named->is_string() || named->get_ref<const std::string&>().empty())
    return Refuse(
        Say(QT_TRANSLATE_NOOP("settings", "The file does not say which program it belongs to.")));
  if (named->get_ref<const std::string&>() != program)
    return Refuse(
        Say(QT_TRANSLATE_NOOP("settings", "The file belongs to the program %1, not to %2."),
            {Shown(named->get_ref<const std::string&>()), Verbatim(std::string(program))}));

  const Json* formatEntry = root.Find(u"format");
  const bool isNumber = formatEntry != nullptr && formatEntry->is_number();
  // Held as a double so that a huge number can still be compared and shown. The cast to int comes
  // only after both bounds, when the value lies between 1 and kFormat.
  const double format = isNumber ? formatEntry->get<double>() : 0;
  if (!isNumber || std::trunc(format) != format || format < 1)
    return Refuse(Say(QT_TRANSLATE_NOOP("settings", "The file has no valid format number.")));
  if (format > kFormat)
    return Refuse(Say(QT_TRANSLATE_NOOP("settings",
                                        "The file was written by a newer version of the programs "
                                        "(format %1); this version reads format %2."),
                      {Verbatim(Significant15(format)), Verbatim(std::to_string(kFormat))}));

  Settings settings;
  settings.program = std::string(program);
  settings.format = static_cast<int>(format);
  Message error;
  for (const JsonMember& member : root.Members()) {
    const std::string& key = member.name;
    if (key == "program" || key == "format") continue;
    bool read = true;
    // Titles, descriptions and translations are looked up again by name, while fields and choices
    // use the member's value directly. IsTranslation admits only ASCII keys, so widening them char
    // by char gives the right UTF-16 name. A translation that is not found leaves an empty entry,
    // which Translation and ToJson pass over.
    if (key == "title")
      read = ReadText(root, key, u"title", settings.title, error);
    else if (key == "description")
      read = ReadText(root, key, u"description", settings.description, error);
    else if (IsTranslation(key))
      read = ReadText(root, key, std::u16string(key.begin(), key.end()),
                      settings.translations[key], error);
    else if (key == "fields")
      read = ReadFields(*member.value, json.names, settings, error);
    else if (key == "choices")
      read = ReadChoices(*member.value, json.names, settings, error);
    else
      return Refuse(
          Say(QT_TRANSLATE_NOOP(
                  "settings", "The file holds the entry \"%1\", which settings files do not have."),
              {Shown(key)}));
    if (!read) return Refuse(std::move(error));
  }
  return {std::move(settings), {}};
}

// For "cs" this looks up "title_cs". Title and description fall back separately, so a language may
// have one without the other.
const std::string& TitleIn(const Settings& settings, std::string_view language) {
  return Translation(settings, "title_" + std::string(language), settings.title);
}
const std::string& DescriptionIn(const Settings& settings, std::string_view language) {
  return Translation(settings, "description_" + std::string(language), settings.description);
}

// Entries are first written out as strings into a map, which puts them in the order of their names
// whatever the order here. Empty titles, descriptions, translations and choices are left out;
// "fields" is written even when empty.
std::string ToJson(const Settings& settings) {
  std::map<std::string, std::string> root;  // each entry written out, by name
  if (!settings.choices.empty()) {
    std::string& choices = root["choices"];
    WriteObject(choices, settings.choices, 1, [](std::string& json, const Choice& choice) {
      json += std::holds_alternative<bool>(choice) ? (std::get<bool>(choice) ? "true" : "false")
                                                   : std::to_string(std::get<int>(choice));
    });
  }
  if (!settings.description.empty()) root["description"] = Quoted(settings.description);
  WriteObject(root["fields"], settings.fields, 1,
              [](std::string& json, const std::string& text) { json += Quoted(text); });
  root["format"] = std::to_string(settings.format);
  root["program"] = Quoted(settings.program);
  if (!settings.title.empty()) root["title"] = Quoted(settings.title);
  for (const auto& [key, text] : settings.translations)
    if (!text.empty()) root[key] = Quoted(text);
  std::string json;
  // The entries are finished JSON already, so they are appended as they are; quoting them again
  // would turn objects and numbers into texts.
  WriteObject(json, root, 0, [](std::string& out, const std::string& entry) { out += entry; });
  return json + "\n";
}

}  // namespace settings
