// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace settings {
namespace {

constexpr std::string_view kProgram = "PerspectiveSheet";

QByteArray Doc(const QByteArray& rest) {
  return R"({"program": "PerspectiveSheet", "format": 1)" + rest + "}";
}

TEST(SettingsParse, KeepsTextsAsTypedAndChoicesByKind) {
  const ReadResult read =
      ParseSettings(Doc(R"(, "title": "Torus", "fields": {"EditR1": "2,5", "EditRovX": " sin(r) "},
             "choices": {"RotX": true, "TrackBar1": 3})"),
                    kProgram);
  ASSERT_TRUE(read.settings) << read.error.toStdString();
  EXPECT_EQ(read.settings->title, "Torus");
  EXPECT_EQ(read.settings->fields.at("EditR1"), "2,5");
  EXPECT_EQ(read.settings->fields.at("EditRovX"), " sin(r) ");
  EXPECT_EQ(read.settings->choices.at("RotX"), Choice(true));
  EXPECT_EQ(read.settings->choices.at("TrackBar1"), Choice(3));
}

TEST(SettingsParse, WritingAndReadingGiveTheSameSettings) {
  Settings settings;
  settings.program = std::string(kProgram);
  settings.title = QString::fromUtf8("Möbiův pás");
  settings.description = "a strip \"with\" one side\n";
  settings.fields = {{"EditRovX", "(4+s*cos(r/2))*cos(r)"}, {"EditX1", ""}, {"EditD", "\t1e3"}};
  settings.choices = {{"Trans", false}, {"RotZ", true}, {"TrackBar1", 10}};
  const ReadResult read = ParseSettings(ToJson(settings), kProgram);
  ASSERT_TRUE(read.settings) << read.error.toStdString();
  EXPECT_EQ(*read.settings, settings);
}

// Each bad document is refused with a message holding the given words.
TEST(SettingsParse, RefusesBadDocumentsInPlainWords) {
  const struct {
    const char* what;
    QByteArray bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "empty"},
      {"blanks only", " \n\t", "empty"},
      {"not JSON", "program=PerspectiveSheet", "not valid JSON"},
      {"cut short", Doc(R"(, "fields": {"EditR1": "1")"), "not valid JSON"},
      {"an array", "[1, 2]", "no settings object"},
      {"a number", "42", "not valid JSON"},
      {"invalid UTF-8", Doc(", \"title\": \"\xC7\xFF\xFE\""), "not UTF-8"},
      {"no program", R"({"format": 1})", "which program"},
      {"program a number", R"({"program": 7, "format": 1})", "which program"},
      {"another program", R"({"program": "TriangleTurn", "format": 1})",
       "belongs to the program TriangleTurn"},
      {"no format", R"({"program": "PerspectiveSheet"})", "no valid format"},
      {"format a text", R"({"program": "PerspectiveSheet", "format": "1"})", "no valid format"},
      {"format a fraction", R"({"program": "PerspectiveSheet", "format": 1.5})", "no valid format"},
      {"format zero", R"({"program": "PerspectiveSheet", "format": 0})", "no valid format"},
      {"newer format", R"({"program": "PerspectiveSheet", "format": 2})", "newer version"},
      {"fields an array", Doc(R"(, "fields": ["EditR1"])"), "\"fields\""},
      {"field a number", Doc(R"(, "fields": {"EditR1": 2.5})"), "\"EditR1\" has to hold a text"},
      {"field nested", Doc(R"(, "fields": {"EditR1": {"a": "1"}})"), "\"EditR1\""},
      {"field null", Doc(R"(, "fields": {"EditR1": null})"), "\"EditR1\""},
      {"choices a text", Doc(R"(, "choices": "RotX")"), "\"choices\""},
      {"choice a text", Doc(R"(, "choices": {"RotX": "yes"})"), "\"RotX\""},
      {"choice a fraction", Doc(R"(, "choices": {"TrackBar1": 2.5})"), "\"TrackBar1\""},
      {"title a number", Doc(R"(, "title": 3)"), "\"title\" has to be a text"},
      {"unknown entry", Doc(R"(, "feilds": {})"), "\"feilds\""},
      {"long field", Doc(", \"fields\": {\"EditR1\": \"" + QByteArray(10001, '1') + "\"}"),
       "longer than 10,000"},
      {"long title", Doc(", \"title\": \"" + QByteArray(10001, 'a') + "\""), "longer than 10,000"},
  };
  for (const auto& c : cases) {
    const ReadResult read = ParseSettings(c.bytes, kProgram);
    EXPECT_FALSE(read.settings) << c.what;
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.says)))
        << c.what << ": " << read.error.toStdString();
  }
  // The longest text allowed still reads.
  EXPECT_TRUE(
      ParseSettings(Doc(", \"fields\": {\"EditR1\": \"" + QByteArray(10000, '1') + "\"}"), kProgram)
          .settings);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  QString Write(const char* name, const QByteArray& bytes) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QTemporaryDir dir;
};

TEST_F(SettingsFileTest, RefusesWhatIsNoReadableFileWithoutReadingItWhole) {
  const QString fifo = Path("fifo.json");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString big =
      Write("big.json", Doc(", \"title\": \"" + QByteArray(kMaxFileBytes, 'a') + "\""));
  const struct {
    QString path;
    const char* says;
  } cases[] = {
      {Path("missing.json"), "does not exist"}, {dir.path(), "is a folder"},
      {fifo, "not an ordinary file"},  // must not wait for a writer
      {"/dev/zero", "not an ordinary file"},    {big, "too large"},
      {Write("empty.json", ""), "empty"},
  };
  for (const auto& c : cases) {
    const ReadResult read = ReadSettingsFile(c.path, kProgram);
    EXPECT_FALSE(read.settings) << c.path.toStdString();
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.says))) << read.error.toStdString();
  }
}

TEST_F(SettingsFileTest, RefusesAFileWithoutReadPermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const QString path = Write("secret.json", Doc(""));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
  EXPECT_TRUE(ReadSettingsFile(path, kProgram).error.contains("no permission"));
}

TEST_F(SettingsFileTest, SavingReplacesTheFileWholeOrLeavesItAsItWas) {
  Settings settings;
  settings.program = std::string(kProgram);
  settings.fields = {{"EditR1", "1"}};
  const QString path = Path("case.json");
  ASSERT_EQ(WriteSettingsFile(path, settings), "");
  const ReadResult read = ReadSettingsFile(path, kProgram);
  ASSERT_TRUE(read.settings) << read.error.toStdString();
  EXPECT_EQ(*read.settings, settings);

  // A folder in the way of the file: the save fails and says so.
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
  EXPECT_TRUE(WriteSettingsFile(Path("taken"), settings).contains("cannot be saved"));
  // A file whose folder is a file: nothing written.
  const QString old = Write("old.json", "old");
  EXPECT_NE(WriteSettingsFile(old + "/x.json", settings), "");
  QFile file(old);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "old");
}

TEST(SettingsPanelCheck, NamesWhatThePanelDoesNotHave) {
  const PanelControls panel{.fields = {"EditR1", "EditX1"},
                            .computedFields = {"EditY2"},
                            .radios = {"RotX", "RotY"},
                            .tracks = {{"TrackBar1", {1, 10}}}};
  const struct {
    std::map<std::string, QString> fields;
    std::map<std::string, Choice> choices;
    const char* says;  // empty: the settings fit
  } cases[] = {
      {{{"EditR1", "1"}}, {{"RotY", true}, {"TrackBar1", 10}}, ""},
      {{}, {}, ""},
      {{{"EditR1", "1"}, {"EditQ", "2"}, {"EditZ", "3"}},
       {},
       "does not have: \"EditQ\", \"EditZ\""},
      // A derived field may be set (its text is shown as saved); an unknown
      // name beside it is still refused, and only the unknown is named.
      {{{"EditY2", "1"}}, {}, ""},
      {{{"EditY2", "1"}, {"EditQ", "2"}}, {}, "does not have: \"EditQ\"."},
      {{}, {{"RotW", true}}, "choices that this panel does not have: \"RotW\""},
      {{}, {{"RotX", 1}}, "\"RotX\" has to be true or false"},
      {{}, {{"TrackBar1", 0}}, "from 1 to 10"},
      {{}, {{"TrackBar1", 11}}, "from 1 to 10"},
      {{}, {{"TrackBar1", true}}, "from 1 to 10"},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.fields = c.fields;
    settings.choices = c.choices;
    const QString error = CheckAgainstPanel(settings, panel);
    if (*c.says == '\0')
      EXPECT_EQ(error, "");
    else
      EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
  }
}

}  // namespace
}  // namespace settings
