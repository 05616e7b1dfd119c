// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings files at the Qt layer: saving whole or not at all, and the
// messages of settings/core put together.

#include "features/SettingsFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace platform {
namespace {

TEST(SettingsFiles, SavingReplacesTheFileWholeOrLeavesItAsItWas) {
  const QTemporaryDir dir;
  settings::Settings settings;
  settings.program = "PerspectiveSheet";
  settings.fields = {{"EditR1", "1"}};
  const QString path = dir.filePath("case.json");
  ASSERT_EQ(WriteSettingsFile(path, settings), "");
  const SettingsRead read = ReadSettingsFile(path, "PerspectiveSheet");
  ASSERT_TRUE(read.settings) << read.error.toStdString();
  EXPECT_EQ(*read.settings, settings);

  // A folder in the way of the file: the save fails and says so.
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
  EXPECT_TRUE(WriteSettingsFile(dir.filePath("taken"), settings).contains("cannot be saved"));
  // A file whose folder is a file: nothing written.
  const QString old = dir.filePath("old.json");
  {
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  EXPECT_NE(WriteSettingsFile(old + "/x.json", settings), "");
  QFile file(old);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "old");
}

// Every argument goes in at once: a name from a file that holds "%2" stays.
TEST(SettingsFiles, MessagesPutTheirArgumentsInAtOnce) {
  using settings::Message;
  using settings::Verbatim;
  const Message names{
      "%1%2", nullptr, {Verbatim("\"%2\""), settings::Say(" and %1 more", {Verbatim("3")})}};
  const Message message =
      settings::Say("The file names fields that this panel does not have: %1.", {names});
  EXPECT_EQ(Translate(message),
            "The file names fields that this panel does not have: \"%2\" and 3 more.");
  EXPECT_EQ(Translate(message).toStdString(), settings::English(message));
  EXPECT_EQ(Translate(Verbatim("100%1")), "100%1");
  // A text keeps a leading U+FEFF, as a field's text from a file always did.
  EXPECT_EQ(Translate(Verbatim("\xEF\xBB\xBFx")), QString(QChar(0xFEFF)) + 'x');
  EXPECT_EQ(FromUtf8("\xEF\xBB\xBFx"), QString(QChar(0xFEFF)) + 'x');
  EXPECT_EQ(Translate({}), "");
}

}  // namespace
}  // namespace platform
