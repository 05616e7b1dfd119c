// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "features/web/PageNotices.h"

#include "platform/Texts.h"
#include "platform/web/Translation.h"

namespace platform {
namespace {

// Looks up each notice in the interface language when it is called and returns it as a string of
// its own. The context here has to equal the one written inside each QT_TRANSLATE_NOOP, which
// marks the literal for extraction and leaves it untranslated.
constexpr char kNoticeContext[] = "PageNotice";

}  // namespace

std::string DownloadOfferText() {
  return Translated(kNoticeContext, QT_TRANSLATE_NOOP("PageNotice", "The browser did not start the download: "
                                                              "tap the file's name to save it."));
}

// Quotes the menu caption "Save picture...", so a change of that caption or its translation has to
// be made here too.
std::string PictureCopyRefusedText() {
  return Translated(kNoticeContext, QT_TRANSLATE_NOOP("PageNotice", "The browser did not allow the picture to "
                                                              "be copied: save it with \"Save picture...\" "
                                                              "instead."));
}

std::string LinkCopyRefusedText() {
  return Translated(kNoticeContext, QT_TRANSLATE_NOOP("PageNotice", "The browser did not allow the link to be "
                                                              "copied: copy it from here."));
}

}  // namespace platform
