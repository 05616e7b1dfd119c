// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// bad_input_sweep SNAPSHOT [--seed N] [--random N] [--random-timed N]
//                 [--jobs N] [--timed-jobs N] [--timeout SECONDS] [--batch N]
//                 [--timed-batch N] PROGRAM...
// Runs every program through the snapshot harness with hostile field texts
// (Cases.h): each run has to end within the time bound, exit normally
// without a sanitizer report, and print nothing but "error: TEXT" lines, the
// error boxes. Prints each failure with the command that repeats it and a
// summary; exits with 1 when a run failed.
// Up to --batch runs of one program share a process, each with a fresh
// application and program (snapshot's "restart:"), since starting a process
// costs more than most runs; --timed-batch runs of an animated program, whose
// runs are long, so that the last batches end close together. A batch that fails is run again one run per
// process, and each run that fails alone is reported; a fault that shows only
// after the runs before it is reported with the batch's command.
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
  int batch = 16;
  int timedBatch = 4;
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
      else if (arg == "--batch")
        options.batch = std::max(1, static_cast<int>(value));
      else if (arg == "--timed-batch")
        options.timedBatch = std::max(1, static_cast<int>(value));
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

// What snapshot takes between two runs of one process, and prints there.
constexpr std::string_view kRestart = "restart:";
constexpr std::string_view kRestartLine = "restart";

// Why a process failed, or empty when it did not; runErrors gets the error
// boxes of each of its runs, which the restart lines separate.
std::string Verdict(const sweep::Outcome& outcome,
                    std::vector<std::vector<std::string>>& runErrors) {
  if (outcome.timedOut) return "did not end within the time bound";
  if (outcome.signal != 0) return "ended by signal " + std::to_string(outcome.signal);
  for (std::string_view marker : {"Sanitizer", "runtime error:", "AddressSanitizer"})
    if (outcome.err.find(marker) != std::string::npos)
      return "sanitizer report:\n" + outcome.err.substr(0, 4000);
  if (outcome.exitCode != 0)
    return "exit status " + std::to_string(outcome.exitCode) + ": " + outcome.err.substr(0, 2000);
  runErrors.assign(1, {});
  std::istringstream lines(outcome.out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line == kRestartLine) {
      runErrors.emplace_back();
      continue;
    }
    if (line.rfind("error: ", 0) != 0) return "printed something else than an error box: " + line;
    runErrors.back().push_back(line.substr(7));
  }
  return {};
}

// Runs of one program that share a process.
struct Job {
  std::size_t program;
  std::vector<sweep::Case> cases;
};

// The runs still to start, taken by any number of threads.
class Queue {
 public:
  // Adds the case to the last batch of its program, or starts a new one.
  void Add(std::size_t program, sweep::Case c, std::size_t batch) {
    if (jobs_.empty() || jobs_.back().program != program || jobs_.back().cases.size() >= batch)
      jobs_.push_back({program, {}});
    jobs_.back().cases.push_back(std::move(c));
  }
  const Job* Next() {
    const std::size_t j = next_++;
    return j < jobs_.size() ? &jobs_[j] : nullptr;
  }

 private:
  std::vector<Job> jobs_;
  std::atomic<std::size_t> next_{0};
};

struct Tally {
  std::size_t program = 0;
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
                 " [--jobs N] [--timed-jobs N] [--timeout SECONDS] [--batch N]"
                 " [--timed-batch N] PROGRAM...\n";
    return 2;
  }
  Queue untimed, timed;
  std::vector<Tally> tallies(options.programs.size());
  for (std::size_t p = 0; p < tallies.size(); ++p) tallies[p].program = p;
  int failures = 0;
  for (std::size_t p = 0; p < options.programs.size(); ++p) {
    const std::string& program = options.programs[p];
    const sweep::Outcome listing =
        sweep::RunCommand({options.snapshot, program, "list:"}, options.timeout);
    std::vector<std::vector<std::string>> ignored;
    const std::string verdict = Verdict(listing, ignored);
    if (listing.timedOut || listing.signal != 0 || listing.exitCode != 0) {
      std::cout << "FAIL " << program << ": cannot list its controls: " << verdict << '\n';
      ++failures;
      continue;
    }
    const sweep::Controls controls = sweep::ParseControls(listing.out);
    Queue& queue = controls.timed ? timed : untimed;
    const auto batch = static_cast<std::size_t>(controls.timed ? options.timedBatch : options.batch);
    for (sweep::Case& c : sweep::FixedCases(controls)) queue.Add(p, std::move(c), batch);
    const int random = controls.timed ? options.randomTimed : options.random;
    for (sweep::Case& c :
         sweep::RandomCases(controls, options.seed + static_cast<std::uint32_t>(p), random))
      queue.Add(p, std::move(c), batch);
  }

  std::mutex mutex;
  std::map<std::string, int> errorTexts;
  auto commandOf = [&](const Job& job, std::size_t from, std::size_t to) {
    std::vector<std::string> command = {options.snapshot, options.programs[job.program]};
    for (std::size_t c = from; c < to; ++c) {
      if (c > from) command.emplace_back(kRestart);
      command.insert(command.end(), job.cases[c].actions.begin(), job.cases[c].actions.end());
    }
    return command;
  };
  // Counts a run that ended well.
  auto tallyRun = [&](Tally& tally, const std::vector<std::string>& errorLines, double seconds) {
    ++tally.runs;
    tally.longest = std::max(tally.longest, seconds);
    if (!errorLines.empty()) ++tally.withError;
    for (const std::string& text : errorLines) ++errorTexts[text.substr(0, 100)];
  };
  auto report = [&](Tally& tally, const std::string& label, const std::string& verdict,
                    const std::vector<std::string>& command) {
    ++tally.failures;
    ++failures;
    std::cout << "FAIL " << options.programs[tally.program] << " (" << label << "): " << verdict
              << "\n  repeat: " << Command(command) << std::endl;
  };
  auto run = [&](const Job& job) {
    const auto command = commandOf(job, 0, job.cases.size());
    const sweep::Outcome outcome = sweep::RunCommand(command, options.timeout, kRestartLine);
    std::vector<std::vector<std::string>> runErrors;
    const std::string verdict = Verdict(outcome, runErrors);
    if (verdict.empty() && runErrors.size() == job.cases.size()) {
      const std::lock_guard lock(mutex);
      for (std::size_t c = 0; c < job.cases.size(); ++c) {
        const double from = c == 0 ? 0 : outcome.marks[c - 1];
        const double to = c < outcome.marks.size() ? outcome.marks[c] : outcome.seconds;
        tallyRun(tallies[job.program], runErrors[c], to - from);
      }
      return;
    }
    // Each run again in a process of its own, to tell which one fails.
    bool failedAlone = false;
    for (std::size_t c = 0; c < job.cases.size(); ++c) {
      const auto single = commandOf(job, c, c + 1);
      const sweep::Outcome alone = sweep::RunCommand(single, options.timeout);
      std::vector<std::vector<std::string>> errors;
      const std::string why = Verdict(alone, errors);
      const std::lock_guard lock(mutex);
      Tally& tally = tallies[job.program];
      if (why.empty()) {
        tallyRun(tally, errors.front(), alone.seconds);
        continue;
      }
      failedAlone = true;
      ++tally.runs;
      report(tally, job.cases[c].label, why, single);
    }
    if (!failedAlone) {
      const std::lock_guard lock(mutex);
      report(tallies[job.program], "after the runs before it in one process",
             verdict.empty() ? "printed the error boxes of another number of runs" : verdict,
             command);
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
