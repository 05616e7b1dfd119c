// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main program of every deliverable, with its command line.

#include "features/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <iostream>

#include "features/PanelMenus.h"
#include "features/PanelSettings.h"
#include "features/SettingsFiles.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/ControlWidgets.h"
#include "settings/core/Settings.h"

namespace platform {
namespace {

// The texts of this file, translated in the context "CommandLine".
struct CommandLineText {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The returned 2 is the exit status itself, so a caller ends the program by writing return
// Fail(...).
int Fail(std::string_view program, const QString& message) {
  std::cerr << program << ": " << message.toStdString() << std::endl;
  return 2;
}

}  // namespace

int RunProgram(int argc, char** argv, CreateProgramFunction createProgram,
               std::string_view programName) {
  // The list is built from argv by hand because the parser runs before any application object
  // exists for Qt to take the arguments from. Its first element is the program's path, which parse
  // skips.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      CommandLineText::tr("Descriptive geometry: %1.")
          .arg(QString::fromUtf8(programName.data(), static_cast<qsizetype>(programName.size()))));
  parser.addPositionalArgument(QStringLiteral("file"),
                               CommandLineText::tr("A settings file to open at start."),
                               QStringLiteral("[FILE]"));
  const QCommandLineOption start(QStringLiteral("start"),
                                 CommandLineText::tr("Press \"Start\" once the windows are shown."));
  parser.addOption(start);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Unlike process(), parse() reports an error by its result and does not end the program itself,
  // so errors, help and version are all handled here.
  if (!parser.parse(arguments)) return Fail(programName, parser.errorText());
  // Help is looked at before the files are counted, so --help with two file names still prints the
  // help and returns 0.
  if (parser.isSet(help)) {
    std::cout << parser.helpText().toStdString() << std::flush;
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << programName << ' ' << DG_VERSION << std::endl;
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Fail(programName, CommandLineText::tr("Give at most one settings file."));
  std::optional<settings::Settings> opened;
  if (!files.isEmpty()) {
    // Only reading is settled here. Whether the settings fit cannot be known until the panel's
    // controls exist, so that check follows createProgram.
    SettingsRead read = ReadSettingsFile(files.front(), programName);
    if (!read.settings) return Fail(programName, read.error);
    opened = std::move(read.settings);
  }

  Application application(argc, argv);
  application.SetProgramName(std::string(programName));
  // This must stand before createProgram, because the menus are made by a callback that runs as
  // each form is created. Being declared after the application, it is also destroyed before it, as
  // its destructor still calls the application.
  const ProgramMenus menus(application);
  application.HoldForms();  // until the file is known to fit the panel
  createProgram(application);
  Form* panel = application.Panel();
  if (opened && panel != nullptr) {
    const QString error = Translate(settings::CheckAgainstPanel(*opened, ControlsOf(*panel)));
    if (!error.isEmpty()) return Fail(programName, error);
  }
  application.ShowHeldForms();
  if (opened && panel != nullptr) ApplySettings(*panel, *opened);
  // The zero timer fires only once Run is processing events, thus after the settings have been
  // applied. The button's widget is the timer's context, so the click is dropped if the widget is
  // destroyed first.
  if (parser.isSet(start) && panel != nullptr)
    QTimer::singleShot(0, &panel->EnterButton()->Widget(),
                       [panel] { panel->EnterButton()->Click(); });
  return application.Run();
}

}  // namespace platform
