// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An object of a settings document as the reader has always seen it: the
// members ordered by name (in code point order, in UTF-16 order between two
// names written with escapes), of equal names the last one, a name written
// without escapes shown without a leading U+FEFF. Lookups go by the name as
// written.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/JsonDialect.h"

namespace settings {

struct JsonMember {
  std::string name;  // as shown: UTF-8, a lone surrogate as "?"
  const nlohmann::json* value;
};

class JsonObject {
 public:
  // `object` as the JSON library read StandardJson::text, with its names.
  JsonObject(const nlohmann::json& object, const std::vector<JsonName>& names);

  const std::vector<JsonMember>& Members() const { return members_; }
  // The value of the member whose name is written `name`; null without one.
  const nlohmann::json* Find(std::u16string_view name) const;

 private:
  std::vector<JsonMember> members_;
  std::vector<const JsonName*> written_;  // each member's name as written
};

}  // namespace settings
