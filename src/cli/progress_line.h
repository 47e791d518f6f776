// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>

namespace zentha::cli {

// A line on standard error telling how a long run goes: "zsudoku rate: 1200/5000 puzzles,
// 95.2 a second, 40 s left". It shows only when standard error is a terminal, first after a
// few seconds, is redrawn at most four times a second, and is wiped before every message and
// at the end, so that it never mixes with other text. Standard output never gets it.
class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::milliseconds kFirstAfter{2000};
  static constexpr std::chrono::milliseconds kRedrawEvery{250};

  // `what` names the run ("zsudoku rate"); `total` is the puzzles to do, 0 when not known.
  // Draws on standard error when it is a terminal.
  ProgressLine(std::string what, std::uint64_t total);
  // Draws on `out` when `shown`; `clock` gives the time (tests give their own).
  ProgressLine(std::string what, std::uint64_t total, std::ostream& out, bool shown,
               Clock clock = std::chrono::steady_clock::now);
  ~ProgressLine() { Clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  bool shown() const { return shown_; }
  void set_total(std::uint64_t total) { total_ = total; }

  // Another puzzle is done; redraws the line when it is due.
  void Step();
  // Wipes the line; the next Step draws it again.
  void Clear();
  // A stream for messages that wipes the line before each one: hand it to whatever writes
  // messages meanwhile.
  std::ostream& messages() { return messages_; }

  // The text of the line after `done` puzzles in `seconds`.
  static std::string Text(const std::string& what, std::uint64_t done, std::uint64_t total,
                          double seconds);

 private:
  class WipingBuffer : public std::streambuf {
   public:
    explicit WipingBuffer(ProgressLine& line) : line_(line) {}

   protected:
    int overflow(int ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

   private:
    ProgressLine& line_;
  };

  std::string what_;
  std::uint64_t total_;
  std::ostream& out_;
  bool shown_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point drawn_at_;
  std::uint64_t done_ = 0;
  bool drawn_ = false;
  WipingBuffer wiping_{*this};
  std::ostream messages_{&wiping_};
};

}  // namespace zentha::cli
