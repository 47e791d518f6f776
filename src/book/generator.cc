// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/generator.h"

#include <cmath>
#include <utility>
#include <vector>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "book/solution_counter.h"

namespace zentha {
namespace {

// One attempt's state: the puzzle being thinned and the shuffled list of its clues.
class Thinning {
 public:
  Thinning(int level, Board& board, Host& host, RandomSource& random)
      : level_(level), board_(board), host_(host), random_(random) {}

  // Whether the puzzle as it stands, with the given of `emptied` just taken out, rates 0, as
  // a rating run would tell, but quicker. The puzzle rated 0 before, and is always part of a
  // solved grid.
  bool RatesZero(int emptied) {
    NoteRating();
    return RatesLevelZero(board_, s_, host_, random_, emptied);
  }

  // Keeps the puzzle about to be rated and the random stream before it, for
  // WriteLastRatingProcedure.
  void NoteRating() {
    last_rated_ = s_;
    random_before_last_rating_ = random_;
    last_rating_cut_ = false;
  }

  // When no puzzle came of it, the board keeps the last rating's procedure, as when every
  // rating wrote one, or at least the whole of its run.
  void WriteLastRatingProcedure() {
    if (last_rated_.empty() || (!board_.record().record_steps() && !last_rating_cut_)) return;
    RandomSource replay = random_before_last_rating_;
    ReportPuzzleLevel(board_, last_rated_, kRateOnce, host_, replay);
  }

  // Empties random cells while the puzzle still rates 0; the first removal that rates
  // otherwise is put back.
  void FastThinning() {
    const int cell_count = static_cast<int>(s_.size());
    for (;;) {
      // A draw from 1 to the cell count names the cell one before it.
      int c = random_.UniformInt(1, cell_count) - 1;
      while (s_[c] == '0') c = random_.UniformInt(1, cell_count) - 1;
      const char digit = s_[c];
      s_[c] = '0';
      if (!RatesZero(c)) {
        s_[c] = digit;
        return;
      }
    }
  }

  // The clues left, in cell order, mixed by as many random exchanges as the end index;
  // the first entry stays where it is.
  void BuildClueList() {
    clues_.clear();
    for (int c = 0; c < static_cast<int>(s_.size()); ++c) {
      if (s_[c] != '0') clues_.push_back(c);
    }
    end_ = static_cast<int>(clues_.size()) - 1;
    for (int i = 0; i < end_; ++i) {
      const int x = random_.UniformInt(1, end_);
      const int y = random_.UniformInt(1, end_);
      std::swap(clues_[x], clues_[y]);
    }
  }

  // Removes cells that keep the rating at 0, each with even chance.
  void EasyPass() {
    int k = 0;
    while (k <= end_) {
      const int c = clues_[k];
      const char digit = s_[c];
      s_[c] = '0';
      // No solution count is needed: a puzzle that rates 0 is solved by its givens and the
      // single digits they leave, each forced, so it has that one solution. (The puzzle is
      // always part of a solved grid, so the givens never contradict each other.)
      if (!RatesZero(c) || !random_.RndAtMostHalf()) {
        s_[c] = digit;
        ++k;
        continue;
      }
      clues_[k] = clues_[end_];  // the moved entry is tried next
      --end_;
    }
  }

  // Removes cells until the rating equals the wanted level; true when it did. A removal is
  // kept when it rates below the level and a draw at most a half allows it; it ends the pass
  // when it rates the level. A removal that leaves more than one solution is put back, as a
  // rating above the level would be. A rating runs only as far as these questions need: it
  // stops once it reaches the level above. (Counting the solutions first, to cut a puzzle of
  // several at the level itself, costs more than it saves.)
  bool LevelPass() {
    int l = 0;
    while (l <= end_) {
      const int c = clues_[l];
      const char digit = s_[c];
      s_[c] = '0';
      NoteRating();
      BoundedRating rating(board_, s_, host_, random_);
      bool kept = false;
      if (rating.Reaches(level_)) {
        if (!rating.Reaches(level_ + 1) && HasOneSolution(s_)) return true;
      } else {
        kept = random_.RndAtMostHalf() && HasOneSolution(s_);
      }
      last_rating_cut_ = !rating.ended();
      if (!kept) {
        s_[c] = digit;
        ++l;
        continue;
      }
      clues_[l] = clues_[end_];
      --end_;
    }
    return false;
  }

  std::optional<std::string> Run(std::string_view seed, int* attempts_left) {
    while (*attempts_left > 0) {
      --*attempts_left;
      s_ = std::string(seed);
      FastThinning();
      BuildClueList();
      EasyPass();
      if (level_ <= 0 || LevelPass()) return s_;
    }
    WriteLastRatingProcedure();
    return std::nullopt;
  }

 private:
  int level_;
  Board& board_;
  Host& host_;
  RandomSource& random_;
  std::string s_;
  std::vector<int> clues_;
  int end_ = -1;
  std::string last_rated_;
  RandomSource random_before_last_rating_{0};
  bool last_rating_cut_ = false;
};

}  // namespace

std::optional<std::string> CreatePuzzle(int level, Board& board, Host& host, RandomSource& random,
                                        int* attempts_left) {
  host.ShowBusy(BusyWindow::kNew);
  const auto& seeds = SeedSolutions(board.geometry().grid_size());
  // Rnd x 10 rounded halves to even: index 0 is half as likely as each of the others.
  int t = static_cast<int>(std::nearbyint(random.Rnd() * 10.0));
  while (t > kSeedSolutionCount - 1) t = static_cast<int>(std::nearbyint(random.Rnd() * 10.0));
  // A wanted level above the hardest could never be reached.
  Thinning thinning(level < kHardestLevel ? level : kHardestLevel, board, host, random);
  std::optional<std::string> puzzle = thinning.Run(seeds[t], attempts_left);
  host.CloseBusy(BusyWindow::kNew);
  return puzzle;
}

std::optional<std::string> CreateRatedPuzzle(int level, Board& board, Host& host,
                                             RandomSource& random, int attempt_limit) {
  int attempts_left = attempt_limit;
  while (std::optional<std::string> puzzle =
             CreatePuzzle(level, board, host, random, &attempts_left)) {
    if (ReportPuzzleLevel(board, *puzzle, kRateSilent, host, random) == level) return puzzle;
  }
  host.ShowMessage(MessageText{"No puzzle of level %1 could be created after %2 attempts. "
                               "Please try again, or choose another level.",
                               {std::string(LevelNames(level)), std::to_string(attempt_limit)}},
                   kDefaultTitle, MessageIcon::kExclamation);
  return std::nullopt;
}

std::optional<std::string> CreateRatedPuzzle(int level, Board& board, Host& host,
                                             RandomSource& random) {
  return CreateRatedPuzzle(level, board, host, random,
                           CreateAttemptLimit(board.geometry().grid_size()));
}

}  // namespace zentha
