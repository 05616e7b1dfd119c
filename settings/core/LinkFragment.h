// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A panel's settings as the fragment of a link: base64url of the same JSON
// that a settings file holds. The web edition's page hands its fragment here.

#include <string>
#include <string_view>

#include "settings/core/Settings.h"

namespace settings {

// base64url without padding, as a link's fragment carries bytes.
std::string EncodeBase64Url(std::string_view bytes);
// The bytes, or nothing when the text is not base64url (padding allowed).
bool DecodeBase64Url(std::string_view text, std::string& bytes);

// A link's fragment: "settings=BASE64URL" with the settings file's JSON,
// then "&draw" when opening it presses "Start". Other parts are ignored.
struct LinkRead {
  ReadResult read;  // read.settings empty and read.error empty: no settings in it
  bool draw = false;
};
std::string LinkFragment(const Settings& settings, bool draw);
// Refuses a fragment longer than the encoding of the largest settings file
// the reader accepts before decoding anything.
LinkRead ReadLinkFragment(std::string_view fragment, std::string_view program);

}  // namespace settings
