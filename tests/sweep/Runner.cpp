// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sweep/Runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <stdexcept>

// Spawns a child with its output and error streams redirected into two pipes and gathers both
// until they end or the deadline passes. Both pipes are watched in one poll, so a child that fills
// one of them can't stall while the parent waits on the other. The wait for the child's exit then
// runs under the same deadline, and a child out of time is killed with its process group and
// reaped.
extern char** environ;

namespace sweep {
namespace {

using Clock = std::chrono::steady_clock;

// Owns both ends of a pipe; a closed end is held as -1, so closing it early and again in the
// destructor is harmless.
class Pipe {
 public:
  Pipe() {
    // Close-on-exec keeps the pipe's own descriptors out of children spawned meanwhile by other
    // threads, whose copy of a write end would delay the end of the stream. The copies dup2 makes
    // in the child don't carry the flag.
    if (pipe2(fds_.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int Read() const { return fds_[0]; }
  int Write() const { return fds_[1]; }
  void CloseRead() { Close(fds_[0]); }
  void CloseWrite() { Close(fds_[1]); }

 private:
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  std::array<int, 2> fds_{-1, -1};
};

// Appends what is ready on fd; false at its end.
bool Drain(int fd, std::string& into) {
  char buffer[4096];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) into.append(buffer, static_cast<std::size_t>(n));
  return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

Outcome RunCommand(const std::vector<std::string>& argv, double timeoutSeconds,
                   std::string_view marker) {
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.Write(), 1);
  posix_spawn_file_actions_adddup2(&actions, err.Write(), 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // With group 0 the child leads a new group whose id is its pid, which is what makes kill(-pid)
  // below reach its descendants too.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  // While the parent holds a write end, read never reports the end of the stream.
  out.CloseWrite();
  err.CloseWrite();

  Outcome outcome;
  const auto bound = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(timeoutSeconds));
  auto deadline = start + bound;
  // Where the search for the next marker line starts.
  std::size_t scanned = 0;
  bool outOpen = true;
  bool errOpen = true;
  while (outOpen || errOpen) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The count is cut to whole milliseconds, so 0.6 ms left already counts as time up.
    if (left <= 0) {
      outcome.timedOut = true;
      break;
    }
    // poll skips an entry with a negative descriptor, so a finished stream no longer wakes the
    // loop.
    std::array<pollfd, 2> polled{
        {{outOpen ? out.Read() : -1, POLLIN, 0}, {errOpen ? err.Read() : -1, POLLIN, 0}}};
    if (poll(polled.data(), polled.size(), static_cast<int>(left)) < 0 && errno != EINTR) break;
    if (outOpen && polled[0].revents != 0) outOpen = Drain(out.Read(), outcome.out);
    // Only complete lines are compared: for "restart\nerr" the line ends at 7, scanned becomes 8,
    // and "err" waits for the rest of its line.
    for (auto end = outcome.out.find('\n', scanned); !marker.empty() && end != std::string::npos;
         end = outcome.out.find('\n', scanned)) {
      if (std::string_view(outcome.out).substr(scanned, end - scanned) == marker) {
        const auto now = Clock::now();
        outcome.marks.push_back(std::chrono::duration<double>(now - start).count());
        deadline = now + bound;
      }
      scanned = end + 1;
    }
    if (errOpen && polled[1].revents != 0) errOpen = Drain(err.Read(), outcome.err);
  }
  int status = 0;
  // The streams are closed (or the time is up); the process still has to end.
  while (!outcome.timedOut) {
    // A process may close its streams and run on, so this must not block past the deadline.
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) break;
    if (Clock::now() >= deadline) {
      outcome.timedOut = true;
      break;
    }
    usleep(2000);
  }
  if (outcome.timedOut) {
    kill(-pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // After a timeout the status reflects the kill above, so signal stays 0.
  if (WIFSIGNALED(status) && !outcome.timedOut) outcome.signal = WTERMSIG(status);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

}  // namespace sweep
