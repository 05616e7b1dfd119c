// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: settings files mutated field by field. The mutator reads
// a file as JSON and changes one thing a file holds (the program, the
// format, the title or description, a field, a choice, an unknown key, the
// kind of a value), then writes it again, laid out one way or another; one
// mutation in four, and every input that is not a JSON object, is libFuzzer's
// own on the bytes. The check is the one for any bytes (fuzz/SettingsCheck.h).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "fuzz/SettingsCheck.h"
#include "settings/core/Settings.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size,
                                        std::size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;
using Random = std::minstd_rand;

template <class T, std::size_t n>
const T& Pick(Random& random, const T (&choices)[n]) {
  return choices[random() % n];
}

// Texts at the edges of what a field, title or description may hold: the
// longest is 10000 UTF-16 units, a character beyond U+FFFF two of them.
std::string AnyText(Random& random) {
  const std::string emoji = "\xF0\x9F\x98\x80";
  static const std::string texts[] = {
      "",   "2,5", "sin(r)*(4+2*cos(s))",    " 1e308 ",       "\xC5\xA1",
      emoji, "%1", "a\"b\\c\n",              std::string(10000, 'x'), std::string(10001, 'x'),
      std::string(9998, 'x') + emoji, std::string(9999, 'x') + emoji};
  return Pick(random, texts);
}

// Values of every kind a member of the format may meet.
Json AnyValue(Random& random) {
  switch (random() % 7) {
    case 0: return AnyText(random);
    case 1: return random() % 2 == 0;
    case 2: return static_cast<int>(random() % 13) - 1;
    case 3: return Pick(random, {1.0, 1.5, -0.0, 1e300, 2147483648.0, -2147483649.0});
    case 4: return nullptr;
    case 5: return Json::array({1, "x"});
    default: return Json::object({{"EditR1", "1"}});
  }
}

std::string AnyName(Random& random) {
  const char* names[] = {"EditR1", "EditRovX", "EditY2", "RotX", "TrackBar1", "Unknown",
                         "",       "EditR1 ",  "editr1", "\xC5\xA1"};
  return Pick(random, names);
}

// One change to the member `key` of the document, or to one entry of it.
void Change(Json& document, Random& random) {
  const char* keys[] = {"program", "format", "title", "description", "fields", "choices", "other"};
  const std::string key = Pick(random, keys);
  if (random() % 8 == 0) {
    document.erase(key);
    return;
  }
  if (key == "program") {
    const char* programs[] = {"PerspectiveSheet", "TriangleTurn", "", "perspectivesheet"};
    document[key] = random() % 4 == 0 ? AnyValue(random) : Json(Pick(random, programs));
  } else if (key == "format") {
    document[key] = random() % 2 == 0 ? Json(static_cast<int>(random() % 4) - 1) : AnyValue(random);
  } else if (key == "fields" || key == "choices") {
    Json& entries = document[key];
    if (!entries.is_object() || random() % 16 == 0) entries = Json::object();
    const std::string name = AnyName(random);
    if (random() % 4 == 0)
      entries.erase(name);
    else if (key == "fields" && random() % 4 != 0)
      entries[name] = AnyText(random);
    else
      entries[name] = AnyValue(random);
  } else {
    document[key] = random() % 2 == 0 ? Json(AnyText(random)) : AnyValue(random);
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  Random random(seed);
  Json document = Json::parse(data, data + size, nullptr, false);
  if (!document.is_object() || random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  Change(document, random);
  const int indent = static_cast<int>(random() % 3) * 4 - 1;  // -1: on one line
  std::string text;
  try {
    text = document.dump(indent, ' ', random() % 2 == 0);
  } catch (const Json::exception&) {  // a text that is not UTF-8
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadAndWriteBack(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
