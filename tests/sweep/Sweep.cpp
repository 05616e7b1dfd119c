// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// bad_input_sweep SNAPSHOT [--seed N] [--random N] [--random-timed N]
//                 [--jobs N] [--timed-jobs N] [--timeout SECONDS] PROGRAM...
// Runs every program through the snapshot harness with hostile field texts
// (Cases.h): each run has to end within the time bound, exit normally
// without a sanitizer report, and print nothing but "error: TEXT" lines, the
// error boxes. Prints each failure with the command that repeats it and a
// summary; exits with 1 when a run failed.
// --jobs runs go at once, and beside them --timed-jobs runs of the programs
// animated by their timer, which spend most of a run waiting for the frame
// clock (by default twice --jobs).

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/sweep/Cases.h"
#include "tests/sweep/Runner.h"

namespace {

struct Options {
  std::string snapshot;
  std::vector<std::string> programs;
  std::uint32_t seed = 20261215;
  int random = 24;      // random cases of an untimed program
  int randomTimed = 6;  // of a program animated by its timer
  int jobs = 2;
  int timedJobs = -1;  // twice jobs unless given
  double timeout = 60;
};

bool ParseNumber(std::string_view text, double& value) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc < 3) return false;
  options.snapshot = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.rfind("--", 0) == 0) {
      double value = 0;
      if (i + 1 >= argc || !ParseNumber(argv[i + 1], value) || value < 0) return false;
      ++i;
      if (arg == "--seed")
        options.seed = static_cast<std::uint32_t>(value);
      else if (arg == "--random")
        options.random = static_cast<int>(value);
      else if (arg == "--random-timed")
        options.randomTimed = static_cast<int>(value);
      else if (arg == "--jobs")
        options.jobs = std::max(1, static_cast<int>(value));
      else if (arg == "--timed-jobs")
        options.timedJobs = static_cast<int>(value);
      else if (arg == "--timeout")
        options.timeout = value;
      else
        return false;
    } else {
      options.programs.emplace_back(arg);
    }
  }
  if (options.timedJobs < 0) options.timedJobs = 2 * options.jobs;
  return !options.programs.empty();
}

// A shell command that repeats the run; long runs of one character are
// written as a printf.
std::string Command(const std::vector<std::string>& argv) {
  std::string command;
  for (const std::string& arg : argv) {
    if (!command.empty()) command += ' ';
    const auto equals = arg.find('=');
    const std::string_view text =
        equals == std::string::npos ? std::string_view() : std::string_view(arg).substr(equals + 1);
    if (text.size() > 100 && text.find_first_not_of(text[0]) == std::string_view::npos &&
        text[0] != '\'') {
      command += arg.substr(0, equals + 1) + "\"$(printf '%" + std::to_string(text.size()) +
                 "s' '' | tr ' ' '" + std::string(1, text[0]) + "')\"";
      continue;
    }
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += quoted + "'";
  }
  return command;
}

// Why a run failed, or empty when it did not; errorLines gets its error boxes.
std::string Verdict(const sweep::Outcome& outcome, std::vector<std::string>& errorLines) {
  if (outcome.timedOut) return "did not end within the time bound";
  if (outcome.signal != 0) return "ended by signal " + std::to_string(outcome.signal);
  for (std::string_view marker : {"Sanitizer", "runtime error:", "AddressSanitizer"})
    if (outcome.err.find(marker) != std::string::npos)
      return "sanitizer report:\n" + outcome.err.substr(0, 4000);
  if (outcome.exitCode != 0)
    return "exit status " + std::to_string(outcome.exitCode) + ": " + outcome.err.substr(0, 2000);
  std::istringstream lines(outcome.out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("error: ", 0) != 0) return "printed something else than an error box: " + line;
    errorLines.push_back(line.substr(7));
  }
  return {};
}

struct Job {
  std::size_t program;
  sweep::Case c;
};

// The runs still to start, taken by any number of threads.
class Queue {
 public:
  void Add(Job job) { jobs_.push_back(std::move(job)); }
  const Job* Next() {
    const std::size_t j = next_++;
    return j < jobs_.size() ? &jobs_[j] : nullptr;
  }

 private:
  std::vector<Job> jobs_;
  std::atomic<std::size_t> next_{0};
};

struct Tally {
  int runs = 0;
  int withError = 0;
  int failures = 0;
  double longest = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: bad_input_sweep SNAPSHOT [--seed N] [--random N] [--random-timed N]"
                 " [--jobs N] [--timed-jobs N] [--timeout SECONDS] PROGRAM...\n";
    return 2;
  }
  Queue untimed, timed;
  std::vector<Tally> tallies(options.programs.size());
  int failures = 0;
  for (std::size_t p = 0; p < options.programs.size(); ++p) {
    const std::string& program = options.programs[p];
    const sweep::Outcome listing =
        sweep::RunCommand({options.snapshot, program, "list:"}, options.timeout);
    std::vector<std::string> ignored;
    const std::string verdict = Verdict(listing, ignored);
    if (listing.timedOut || listing.signal != 0 || listing.exitCode != 0) {
      std::cout << "FAIL " << program << ": cannot list its controls: " << verdict << '\n';
      ++failures;
      continue;
    }
    const sweep::Controls controls = sweep::ParseControls(listing.out);
    Queue& queue = controls.timed ? timed : untimed;
    for (sweep::Case& c : sweep::FixedCases(controls)) queue.Add({p, std::move(c)});
    const int random = controls.timed ? options.randomTimed : options.random;
    for (sweep::Case& c :
         sweep::RandomCases(controls, options.seed + static_cast<std::uint32_t>(p), random))
      queue.Add({p, std::move(c)});
  }

  std::mutex mutex;
  std::map<std::string, int> errorTexts;
  auto run = [&](const Job& job) {
    std::vector<std::string> command = {options.snapshot, options.programs[job.program]};
    command.insert(command.end(), job.c.actions.begin(), job.c.actions.end());
    const sweep::Outcome outcome = sweep::RunCommand(command, options.timeout);
    std::vector<std::string> errorLines;
    const std::string verdict = Verdict(outcome, errorLines);
    const std::lock_guard lock(mutex);
    Tally& tally = tallies[job.program];
    ++tally.runs;
    tally.longest = std::max(tally.longest, outcome.seconds);
    if (!errorLines.empty()) ++tally.withError;
    for (const std::string& text : errorLines) ++errorTexts[text.substr(0, 100)];
    if (!verdict.empty()) {
      ++tally.failures;
      ++failures;
      std::cout << "FAIL " << options.programs[job.program] << " (" << job.c.label
                << "): " << verdict << "\n  repeat: " << Command(command) << std::endl;
    }
  };
  // The --jobs threads take the timed runs too once the others are done.
  std::vector<std::thread> threads;
  for (int t = 0; t < options.jobs; ++t)
    threads.emplace_back([&] {
      for (const Job* job = untimed.Next(); job != nullptr; job = untimed.Next()) run(*job);
      for (const Job* job = timed.Next(); job != nullptr; job = timed.Next()) run(*job);
    });
  for (int t = 0; t < options.timedJobs; ++t)
    threads.emplace_back([&] {
      for (const Job* job = timed.Next(); job != nullptr; job = timed.Next()) run(*job);
    });
  for (std::thread& thread : threads) thread.join();

  Tally total;
  std::cout << std::left << std::setw(22) << "program" << std::right << std::setw(6) << "runs"
            << std::setw(12) << "error box" << std::setw(10) << "failed" << std::setw(12)
            << "longest s" << '\n';
  for (std::size_t p = 0; p < options.programs.size(); ++p) {
    const Tally& t = tallies[p];
    std::cout << std::left << std::setw(22) << options.programs[p] << std::right << std::setw(6)
              << t.runs << std::setw(12) << t.withError << std::setw(10) << t.failures
              << std::setw(12) << std::fixed << std::setprecision(2) << t.longest << '\n';
    total.runs += t.runs;
    total.withError += t.withError;
    total.longest = std::max(total.longest, t.longest);
  }
  std::cout << "error box texts:\n";
  for (const auto& [text, count] : errorTexts)
    std::cout << std::setw(8) << count << "  " << text << '\n';
  std::cout << "runs: " << total.runs << ", with an error box: " << total.withError
            << ", failed (crash, hang, sanitizer report or other output): " << failures
            << ", longest run: " << std::setprecision(2) << total.longest << " s\n";
  return failures == 0 ? 0 : 1;
}
