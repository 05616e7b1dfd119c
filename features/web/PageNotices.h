// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// What the page says where a browser refuses what a command asked of it,
// in the interface's language: a download that the browser did not start
// from the page's script (offered as a link to tap), and a copy to the
// clipboard that it refused.
std::string DownloadOfferText();
std::string PictureCopyRefusedText();
std::string LinkCopyRefusedText();

}  // namespace platform
