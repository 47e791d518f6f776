// SPDX-License-Identifier: GPL-3.0-or-later
// The solving procedure: recording the steps and writing their sentences and status grids.
#include <algorithm>
#include <array>
#include <cstring>

#include "engine/solve_record.h"
#include "engine/wording.h"

namespace zentha {
namespace {

constexpr std::string_view kNewLine = "\r\n";

// The digits of every 9x9 candidate mask, lowest first, followed by blanks up to sixteen
// characters.
constexpr auto kNineDigitTexts = [] {
  std::array<std::array<char, 16>, 512> texts{};
  for (unsigned mask = 0; mask < texts.size(); ++mask) {
    size_t at = 0;
    for (unsigned d = 0; d < 9; ++d) {
      if (mask & (1u << d)) texts[mask][at++] = static_cast<char>('1' + d);
    }
    while (at < 16) texts[mask][at++] = ' ';
  }
  return texts;
}();

}  // namespace

void SolveRecord::Reset() {
  method_trace_.clear();
  last_mark_ = TraceMark::kNone;
  last_mark_method_ = kMethodNone;
  steps_.clear();
  status_grids_.clear();
  solve_log_.clear();
  written_steps_ = 0;
  difficulty_score_ = 0;
  cells_to_go_ = geometry_->cell_count();
}

void SolveRecord::AppendMethodTrace(int method) {
  if (!IsMethodNumber(method)) return;
  const char symbol = MethodNumbered(method).trace_symbol;
  if (method_trace_.empty() || method_trace_.back() != symbol) method_trace_.push_back(symbol);
}

void SolveRecord::Keep(SolveStep step, int method, const std::vector<DigitMask>& candidates,
                       bool solved) {
  step.method = static_cast<std::uint8_t>(method);
  step.opens_method = method != last_logged_method_ && method != kMethodNone;
  step.grid_before = step.opens_method && last_logged_method_ != kMethodNone;
  step.left = candidates[static_cast<size_t>(step.cells[0])];
  if (step.kind == StepKind::kPlaced) {
    step.count = cells_to_go_;
  } else if (step.kind == StepKind::kSummary) {
    step.count = solution_count_;
    step.solved = solved && !guessing_used_;
  }
  if (step.grid_before || step.kind == StepKind::kSummary) {
    step.grid = static_cast<std::int32_t>(status_grids_.size() /
                                          static_cast<size_t>(geometry_->cell_count()));
    status_grids_.insert(status_grids_.end(), candidates.begin(), candidates.end());
  }
  steps_.push_back(step);
}

const DigitMask* SolveRecord::StatusGrid(const SolveStep& step) const {
  return &status_grids_[static_cast<size_t>(step.grid) * static_cast<size_t>(geometry_->cell_count())];
}

void SolveRecord::TruncateSteps(size_t count) {
  if (count >= steps_.size()) return;
  // Status grids are kept in step order: the first dropped step that has one starts the
  // grids to drop.
  for (size_t i = count; i < steps_.size(); ++i) {
    if (steps_[i].grid >= 0) {
      status_grids_.resize(static_cast<size_t>(steps_[i].grid) *
                           static_cast<size_t>(geometry_->cell_count()));
      break;
    }
  }
  steps_.resize(count);
  if (written_steps_ > count) {
    solve_log_.clear();
    written_steps_ = 0;
  }
}

const std::string& SolveRecord::solve_log() const {
  if (written_steps_ < steps_.size()) WriteSteps();
  return solve_log_;
}

void SolveRecord::WriteSteps() const {
  for (; written_steps_ < steps_.size(); ++written_steps_) {
    WriteStep(steps_[written_steps_], EnglishWording(), kNewLine, solve_log_);
  }
}

void SolveRecord::AppendProcedure(std::string& out, std::string_view new_line) const {
  for (const SolveStep& step : steps_) WriteStep(step, EnglishWording(), new_line, out);
}

std::string SolveRecord::Procedure(const Wording& wording) const {
  if (&wording == &EnglishWording()) return solve_log();
  std::string procedure;
  for (const SolveStep& step : steps_) WriteStep(step, wording, kNewLine, procedure);
  return procedure;
}

std::string SolveRecord::StepSentence(const SolveStep& step, const Wording& wording) const {
  std::string sentence;
  wording.sentences[static_cast<size_t>(step.kind)](StepWords{*geometry_, step}, sentence);
  return sentence;
}

std::string SolveRecord::StepSentence(const SolveStep& step) const {
  return StepSentence(step, EnglishWording());
}

void SolveRecord::WriteStep(const SolveStep& step, const Wording& wording,
                            std::string_view new_line, std::string& out) const {
  // A new method writes the board as the previous one left it, then its header.
  if (step.opens_method) {
    if (step.grid_before) AppendStatusGrid(StatusGrid(step), new_line, out);
    out += new_line;
    if (step.kind == StepKind::kGuess) {
      out += wording.guessing_header;
    } else {
      out += wording.method_header;
      AppendNumber(out, step.method);
      if (step.method < wording.method_names.size() && !wording.method_names[step.method].empty()) {
        out += wording.method_name_separator;
        out += wording.method_names[step.method];
      }
    }
    out += new_line;
  }
  if (step.kind == StepKind::kSummary) {
    out += new_line;
    out += step.solved ? wording.solutions_if_solved : wording.solutions_if_unsolved;
    AppendNumber(out, step.count);
    out += new_line;
    out += wording.last_status;
    out += new_line;
    AppendStatusGrid(StatusGrid(step), new_line, out);
    return;
  }
  wording.sentences[static_cast<size_t>(step.kind)](StepWords{*geometry_, step}, out);
  out += new_line;
}

void SolveRecord::AppendStatusGrid(const DigitMask* candidates, std::string_view new_line,
                                   std::string& log) const {
  // One mask per cell, row by row.
  const int side = geometry_->grid_side();
  int width = 6;
  for (int i = 0; i < geometry_->cell_count(); ++i) width = std::max(width, CountDigits(candidates[i]));
  const int half = width / 2;
  const auto row_width = static_cast<size_t>(side * width);

  // The column numbers and the rule under them depend only on the side and the width.
  if (status_header_side_ != side || status_header_width_ != width ||
      status_header_new_line_ != new_line) {
    status_header_side_ = side;
    status_header_width_ = width;
    status_header_new_line_ = new_line;
    status_header_ = new_line;
    status_header_ += " |";
    for (int k = 1; k <= side; ++k) {
      const int digits = k < 10 ? 1 : 2;
      status_header_.append(static_cast<size_t>(half), ' ');
      AppendNumber(status_header_, k);
      status_header_.append(static_cast<size_t>(width - half - digits), ' ');
    }
    status_header_ += new_line;
    status_header_.append(row_width, '-');
    status_header_ += new_line;
  }
  log += status_header_;

  // The rows are laid out in place, over blanks: each its letter, "|", every cell's digits
  // centred in a field of the width (at most 16 wide, as a cell holds at most 16 digits) and
  // the line end. On 9x9 a cell's digits come from a table, sixteen characters at once: the
  // blanks after them land in the next fields, the line end and the next row, which are
  // written after it, and past the last row in room that is cut off again.
  constexpr size_t kSpill = 16;
  const size_t line_length = 2 + row_width + new_line.size();
  const size_t rows_start = log.size();
  const size_t rows_end = rows_start + static_cast<size_t>(side) * line_length;
  log.resize(rows_end + kSpill, ' ');
  for (int j = 0; j < side; ++j) {
    char* line = log.data() + rows_start + static_cast<size_t>(j) * line_length;
    line[0] = static_cast<char>('A' + j);
    line[1] = '|';
    const DigitMask* row = candidates + static_cast<size_t>(j) * static_cast<size_t>(side);
    for (int k = 0; k < side; ++k) {
      const DigitMask mask = row[k];
      char* at = line + 2 + k * width + half - CountDigits(mask) / 2;
      if (side == 9) {
        std::memcpy(at, kNineDigitTexts[mask & 0x1FFu].data(), kSpill);
        continue;
      }
      for (DigitMask rest = mask; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
        *at++ = kAllDigits[LowestDigit(rest)];
      }
    }
    new_line.copy(line + 2 + row_width, new_line.size());
  }
  log.resize(rows_end);
}

}  // namespace zentha
