// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/core/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace settings {
namespace {

// The program that the tests read for. Doc spells the same name out in its text, so the two have
// to be changed together.
constexpr std::string_view kProgram = "PerspectiveSheet";

// A document with a valid program and format, so that a test meets only what `rest` brings. `rest`
// follows the format number directly and so begins with a comma when it adds an entry. It starts
// at offset 43, on which the character positions expected further down depend.
std::string Doc(const std::string& rest) {
  return R"({"program": "PerspectiveSheet", "format": 1)" + rest + "}";
}

// Looks in the English text with the arguments filled in, so a test can ask for a name quoted in
// the message as well as for its fixed words.
bool Says(const Message& error, const std::string& words) {
  return English(error).find(words) != std::string::npos;
}

// "2,5" must not be taken for a number nor the blanks around " sin(r) " trimmed. Choices compare
// by kind as well as value, so Choice(true) would not match a stored 1.
TEST(SettingsParse, KeepsTextsAsTypedAndChoicesByKind) {
  const ReadResult read =
      ParseSettings(Doc(R"(, "title": "Torus", "fields": {"EditR1": "2,5", "EditRovX": " sin(r) "},
             "choices": {"RotX": true, "TrackBar1": 3})"),
                    kProgram);
  // ASSERT rather than EXPECT: it leaves the test on failure, before the lines below reach into an
  // empty optional.
  ASSERT_TRUE(read.settings) << English(read.error);
  EXPECT_EQ(read.settings->title, "Torus");
  EXPECT_EQ(read.settings->fields.at("EditR1"), "2,5");
  EXPECT_EQ(read.settings->fields.at("EditRovX"), " sin(r) ");
  EXPECT_EQ(read.settings->choices.at("RotX"), Choice(true));
  EXPECT_EQ(read.settings->choices.at("TrackBar1"), Choice(3));
}

// Compares the whole Settings, so a member added to the struct is covered by its operator== but
// has to be given a value here to be tested. The texts hold quotes, a line break, a tab and
// letters outside ASCII, all of which must survive the writing.
TEST(SettingsParse, WritingAndReadingGiveTheSameSettings) {
  Settings settings;
  settings.program = std::string(kProgram);
  settings.title = "Möbiův pás";
  settings.description = "a strip \"with\" one side\n";
  // A leading U+FEFF, which the reader drops from a text written without
  // escapes, comes back too.
  settings.fields = {{"EditRovX", "(4+s*cos(r/2))*cos(r)"},
                     {"EditX1", ""},
                     {"EditD", "\t1e3"},
                     {"\xEF\xBB\xBF"
                      "EditQ",
                      "\xEF\xBB\xBF"
                      "x"}};
  // One of each: a false and a true that must stay booleans, and a number that must stay a number.
  settings.choices = {{"Trans", false}, {"RotZ", true}, {"TrackBar1", 10}};
  settings.translations = {{"title_cs", "Möbiův list"}, {"description_cs", "pás s jednou stranou"}};
  const ReadResult read = ParseSettings(ToJson(settings), kProgram);
  ASSERT_TRUE(read.settings) << English(read.error);
  EXPECT_EQ(*read.settings, settings);
}

// The layout that files have always been saved in: four blanks a level, the
// names in order, an empty object on two lines, a line break at the end.
TEST(SettingsParse, WritesTheLayoutFilesHaveAlwaysHad) {
  Settings settings;
  settings.program = std::string(kProgram);
  // Of these two control characters only the first has to be escaped in JSON; U+007F is expected
  // in the file as it is.
  settings.title = "T\x01\x7f";
  // Given out of order on purpose: the expected text has RotX first. There is no description, so
  // no such entry is expected, while the empty "fields" still appears.
  settings.choices = {{"TrackBar1", -5}, {"RotX", true}};
  EXPECT_EQ(ToJson(settings),
            "{\n"
            "    \"choices\": {\n"
            "        \"RotX\": true,\n"
            "        \"TrackBar1\": -5\n"
            "    },\n"
            "    \"fields\": {\n"
            "    },\n"
            "    \"format\": 1,\n"
            "    \"program\": \"PerspectiveSheet\",\n"
            "    \"title\": \"T\\u0001\x7f\"\n"
            "}\n");
}

// A title and description in another language are entries of their own
// beside the file's own; the file's own stand where a language has none.
TEST(SettingsParse, ReadsTitlesAndDescriptionsInOtherLanguages) {
  // Czech has only a title and German only a description, so each language takes one text of its
  // own and falls back for the other.
  const ReadResult read = ParseSettings(
      Doc(R"(, "title": "Torus", "description": "A ring.", "title_cs": "Anuloid",
             "description_de": "Ein Ring.", "fields": {"EditR1": "0"})"),
      kProgram);
  ASSERT_TRUE(read.settings) << English(read.error);
  const Settings& settings = *read.settings;
  EXPECT_EQ(settings.title, "Torus");
  // English has no entry at all and gets both of the file's own texts.
  const struct {
    const char* language;
    const char* title;
    const char* description;
  } cases[] = {
      {"cs", "Anuloid", "A ring."},
      {"de", "Torus", "Ein Ring."},
      {"en", "Torus", "A ring."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TitleIn(settings, c.language), c.title) << c.language;
    EXPECT_EQ(DescriptionIn(settings, c.language), c.description) << c.language;
  }
  // Written after the file's own, in the order of names, and read back.
  const std::string json = ToJson(settings);
  // The closing quote is part of the search, so "title" cannot match inside "title_cs".
  EXPECT_LT(json.find("\"description\""), json.find("\"description_de\""));
  EXPECT_LT(json.find("\"title\""), json.find("\"title_cs\""));
  // Compares an optional with a value: a refused document gives an empty optional, which is
  // unequal, so no separate check is needed.
  EXPECT_EQ(ParseSettings(json, kProgram).settings, settings);
  // A file without them reads as it always has.
  const ReadResult plain = ParseSettings(Doc(R"(, "title": "Torus")"), kProgram);
  ASSERT_TRUE(plain.settings);
  EXPECT_TRUE(plain.settings->translations.empty());
  // Asking for a language in a file without translations gives the file's own title.
  EXPECT_EQ(TitleIn(*plain.settings, "cs"), "Torus");
}

// Each bad document is refused with a message holding the given words.
TEST(SettingsParse, RefusesBadDocumentsInPlainWords) {
  // `what` names the case when it fails and `says` is a piece of the message that tells this
  // refusal from the others. In "cut short" the brace that Doc adds closes only the fields, so the
  // outer object stays open. The long texts have 10001 characters, one above the limit.
  const struct {
    const char* what;
    std::string bytes;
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
      {"Czech title a number", Doc(R"(, "title_cs": 3)"), "\"title_cs\" has to be a text"},
      {"no language", Doc(R"(, "title_": "T")"), "\"title_\", which settings files"},
      {"a language of three", Doc(R"(, "title_ces": "T")"), "\"title_ces\", which"},
      {"a language in capitals", Doc(R"(, "description_CS": "T")"), "\"description_CS\""},
      {"long Czech description", Doc(", \"description_cs\": \"" + std::string(10001, 'a') + "\""),
       "longer than 10,000"},
      {"unknown entry", Doc(R"(, "feilds": {})"), "\"feilds\""},
      {"long field", Doc(", \"fields\": {\"EditR1\": \"" + std::string(10001, '1') + "\"}"),
       "longer than 10,000"},
      {"long title", Doc(", \"title\": \"" + std::string(10001, 'a') + "\""), "longer than 10,000"},
  };
  for (const auto& c : cases) {
    const ReadResult read = ParseSettings(c.bytes, kProgram);
    EXPECT_FALSE(read.settings) << c.what;
    // The message is checked along with the refusal, because a document refused for another reason
    // would pass the line above.
    EXPECT_TRUE(Says(read.error, c.says)) << c.what << ": " << English(read.error);
  }
  // The longest text allowed still reads.
  EXPECT_TRUE(ParseSettings(Doc(", \"fields\": {\"EditR1\": \"" + std::string(10000, '1') + "\"}"),
                            kProgram)
                  .settings);
}

// The JSON that settings files have always been read in, and refused in:
// each message whole, as the reader has always given it.
TEST(SettingsParse, ReadsAndRefusesTheJsonAsItAlwaysHas) {
  // The fixed start of the message from NotJson. The cases give the fault and its position, and
  // the loop adds the closing bracket and full stop.
  const std::string notJson = "The file is not a settings file: it is not valid JSON (";
  // 1023 lists inside each other. With Doc's object around them that makes 1024 levels, which
  // still read; one more list in the case "1025 levels" is too many. Its last opening bracket is
  // at offset 1073, and the fault is reported just after it, at 1074.
  const std::string nested = std::string(1023, '[') + std::string(1023, ']');
  // Positions count from the start of the document, Doc's 43 characters included. In "an overflow"
  // the number starts at 55 and is five characters long, so the fault is reported at its end, 60;
  // 1e-400 is one character longer and gives 61. A change to Doc moves these numbers.
  const struct {
    const char* what;
    std::string bytes;
    const char* says;  // the whole message
  } refused[] = {
      {"an object left open", "{\"program\": 1", "invalid termination by number at character 13"},
      {"a text left open", "{\"program\": \"Per", "unterminated string at character 17"},
      {"an escape at the end", "{\"prog\\", "unterminated string at character 7"},
      {"a short unicode escape", Doc(R"(, "title": "\u12")"),
       "invalid escape sequence at character 59"},
      {"a byte escaped out of a character", Doc(", \"title\": \"\\\xC3\xA9\""),
       "invalid UTF8 string at character 57"},
      {"a comma before the end", Doc(R"(, "choices": {"RotX": true,})"),
       "object is missing after a comma at character 71"},
      {"no colon", R"({"program" "PerspectiveSheet"})", "missing name separator at character 12"},
      {"no comma in a list", Doc(R"(, "x": [1 2])"), "missing value separator at character 54"},
      {"a word misspelt", Doc(R"(, "choices": {"RotX": ture})"), "illegal value at character 67"},
      {"an overflow", Doc(R"(, "format": 1e400)"), "illegal number at character 60"},
      {"a number read as zero", Doc(R"(, "format": 1e-400)"), "illegal number at character 61"},
      {"a plus sign", Doc(R"(, "format": +1)"), "illegal number at character 55"},
      {"text after the object", Doc("") + " x",
       "garbage at the end of the document at character 45"},
      {"a byte order mark only", "\xEF\xBB\xBF", "illegal value at character 1"},
      {"1025 levels", Doc(", \"x\": [" + nested + "]"),
       "too deeply nested document at character 1074"},
  };
  for (const auto& c : refused) {
    const ReadResult read = ParseSettings(c.bytes, kProgram);
    EXPECT_FALSE(read.settings) << c.what;
    // Equality, not a search: the words and the position both have to stay as they are.
    EXPECT_EQ(English(read.error), notJson + c.says + ").") << c.what;
  }

  // 1024 levels in all still read (and "x" is no entry of a settings file).
  EXPECT_EQ(English(ParseSettings(Doc(", \"x\": " + nested), kProgram).error),
            "The file holds the entry \"x\", which settings files do not have.");
  // One document with much that strict JSON refuses or leaves open: a byte order mark in front, a
  // bare tab in a text, an unknown escape, a lone surrogate, a name given twice, and numbers
  // written .5e1 and 1. with nothing after the point.
  const ReadResult read = ParseSettings(
      "\xEF\xBB\xBF" +
          Doc(", \"title\": \"\xEF\xBB\xBFtab\ttab\", \"description\": \"\\ufeffkept\\q\\ud800\", "
              R"("fields": {"EditR1": 5, "EditR1": "last", "EditR2": "\u00e9\ud83d\ude00"},)"
              R"( "choices": {"TrackBar1": .5e1, "RotX": 1., "RotY": false})"),
      kProgram);
  ASSERT_TRUE(read.settings) << English(read.error);
  // A leading U+FEFF goes from a text written without escapes; an unknown
  // escape is its character, a lone surrogate reads "?".
  EXPECT_EQ(read.settings->title, "tab\ttab");
  // The mark stays here because it was written as an escape; the title above lost the one written
  // as bytes.
  EXPECT_EQ(read.settings->description, "\xEF\xBB\xBFkeptq?");
  // Of equal names the last one counts, even after a value of the wrong kind.
  EXPECT_EQ(read.settings->fields.at("EditR1"), "last");
  // The two surrogate escapes form one character, so a pair has to be joined and not read as two
  // lone halves.
  EXPECT_EQ(read.settings->fields.at("EditR2"), "é😀");
  // Numbers are whole or not by value; true and 1 stay apart.
  EXPECT_EQ(read.settings->choices.at("TrackBar1"), Choice(5));
  // "1." is a number and has to come back as the int 1, not as true, although RotX elsewhere holds
  // a boolean.
  EXPECT_EQ(read.settings->choices.at("RotX"), Choice(1));
  EXPECT_EQ(read.settings->choices.at("RotY"), Choice(false));
}

// Lengths count as the interface counts characters: one beyond U+FFFF is two;
// names in messages are cut to 100 of them.
TEST(SettingsParse, CountsCharactersAsTheInterfaceDoes) {
  // 5000 characters of two UTF-16 units each make exactly 10,000, the longest text allowed,
  // although they take 20,000 bytes. The x added below makes 10,001, so counting either bytes or
  // whole characters would fail one of the two checks.
  std::string emoji;
  for (int i = 0; i < 5000; ++i) emoji += "\xF0\x9F\x98\x80";
  EXPECT_TRUE(ParseSettings(Doc(", \"title\": \"" + emoji + "\""), kProgram).settings);
  EXPECT_TRUE(Says(ParseSettings(Doc(", \"title\": \"" + emoji + "x\""), kProgram).error,
                   "longer than 10,000"));
  // The 99 letters leave room for one unit, and the next character needs two. The cut falls in its
  // middle, the half that is left shows as "?", and "tail" is gone.
  const std::string name = std::string(99, 'K') + "\xF0\x9F\x98\x80" + "tail";
  EXPECT_EQ(English(ParseSettings(Doc(", \"" + name + "\": 1"), kProgram).error),
            "The file holds the entry \"" + std::string(99, 'K') +
                "?\", which settings files do not have.");
  // This number does not fit an int, so it has to be compared and shown without a cast. The
  // message gives 15 significant digits: 123456789012345678 is rounded to 1.23456789012346e+17.
  EXPECT_EQ(
      English(ParseSettings(R"({"program": "PerspectiveSheet", "format": 123456789012345678})",
                            kProgram)
                  .error),
      "The file was written by a newer version of the programs (format 1.23456789012346e+17); "
      "this version reads format 1.");
}

// Gives each test a fresh folder of its own and removes it afterwards with all it holds, so tests
// cannot meet each other's files.
class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    // mkdtemp writes the folder's real name over the X characters, so it needs a string that may
    // be changed; the result is then copied into `dir`.
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
  }
  ~SettingsFileTest() override { std::filesystem::remove_all(dir); }
  std::string Path(const char* name) const { return dir + '/' + name; }
  // The stream is a temporary that ends with its statement, which flushes and closes the file. By
  // the time the path is returned the bytes can be read. Binary mode keeps them exactly as given.
  std::string Write(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string dir;
};

TEST_F(SettingsFileTest, RefusesWhatIsNoReadableFileWithoutReadingItWhole) {
  const std::string fifo = Path("fifo.json");
  // Nothing ever opens this FIFO for writing, so a reader that blocked on opening it would hang
  // the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The title alone has kMaxFileBytes characters, so the text around it takes the file over the
  // limit. The title is also longer than a text may be; the expected "too large" shows that the
  // size is refused before the contents are parsed.
  const std::string big =
      Write("big.json", Doc(", \"title\": \"" + std::string(kMaxFileBytes, 'a') + "\""));
  // /dev/zero never ends, so it has to be refused by its kind and not by reading up to a limit.
  // The empty file is an ordinary one and passes every check on the file; its refusal comes from
  // ParseSettings.
  const struct {
    std::string path;
    const char* says;
  } cases[] = {
      {Path("missing.json"), "does not exist"}, {dir, "is a folder"},
      {fifo, "not an ordinary file"},  // must not wait for a writer
      {"/dev/zero", "not an ordinary file"},    {big, "too large"},
      {Write("empty.json", ""), "empty"},
  };
  for (const auto& c : cases) {
    const ReadResult read = ReadSettingsFile(c.path, kProgram);
    EXPECT_FALSE(read.settings) << c.path;
    EXPECT_TRUE(Says(read.error, c.says)) << English(read.error);
  }
  // The file's name without its folder.
  EXPECT_EQ(English(ReadSettingsFile(Path("missing.json"), kProgram).error),
            "The file missing.json does not exist.");
  // The smallest document that is accepted, with a program and a format and nothing else. It shows
  // that the checks above let an ordinary file through.
  const ReadResult read = ReadSettingsFile(Write("case.json", Doc("")), kProgram);
  EXPECT_TRUE(read.settings) << English(read.error);
}

TEST_F(SettingsFileTest, RefusesAFileWithoutReadPermission) {
  // The superuser can open a file whatever its mode, so the refusal expected here would not come.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = Write("secret.json", Doc(""));
  // Leaves the owner only the right to write, so opening for reading fails. The folder can still
  // be removed afterwards, since deleting a file depends on the rights of its folder.
  ASSERT_EQ(::chmod(path.c_str(), S_IWUSR), 0);
  EXPECT_TRUE(Says(ReadSettingsFile(path, kProgram).error, "no permission"));
}

TEST(SettingsPanelCheck, NamesWhatThePanelDoesNotHave) {
  // A small panel with every kind of control: two fields to type in, one derived field, two radio
  // buttons and a track bar from 1 to 10.
  const PanelControls panel{.fields = {"EditR1", "EditX1"},
                            .computedFields = {"EditY2"},
                            .radios = {"RotX", "RotY"},
                            .tracks = {{"TrackBar1", {1, 10}}}};
  // The names are expected in sorted order, and beyond five only the number of the rest is given:
  // of seven unknown fields, E1 to E5 are named and "2 more" follow. For the track bar, 10 still
  // fits while 0 and 11 do not. A number for a radio button and a boolean for a track bar are
  // refused too.
  const struct {
    std::map<std::string, std::string> fields;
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
      {{{"E1", ""}, {"E2", ""}, {"E3", ""}, {"E4", ""}, {"E5", ""}, {"E6", ""}, {"E7", "%1"}},
       {},
       "does not have: \"E1\", \"E2\", \"E3\", \"E4\", \"E5\" and 2 more."},
      {{}, {{"RotW", true}}, "choices that this panel does not have: \"RotW\""},
      {{}, {{"RotX", 1}}, "\"RotX\" has to be true or false"},
      {{}, {{"TrackBar1", 0}}, "from 1 to 10"},
      {{}, {{"TrackBar1", 11}}, "from 1 to 10"},
      {{}, {{"TrackBar1", true}}, "from 1 to 10"},
  };
  for (const auto& c : cases) {
    // Only fields and choices are filled in; program, format and titles keep their defaults, and
    // the cases with empty `says` expect no complaint about them.
    Settings settings;
    settings.fields = c.fields;
    settings.choices = c.choices;
    const Message error = CheckAgainstPanel(settings, panel);
    // The empty case needs its own branch: Says finds an empty string in every message, so it
    // would pass even when an error was reported.
    if (*c.says == '\0')
      EXPECT_TRUE(error.Empty()) << English(error);
    else
      EXPECT_TRUE(Says(error, c.says)) << English(error);
  }
}

}  // namespace
}  // namespace settings
