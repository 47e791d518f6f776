// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/jobs_option.h"

#include <thread>

#include "cli/number_options.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace zentha::cli {

int AvailableCores() {
#ifdef __linux__
  // A container or `taskset` may give the program fewer processors than the machine has.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

void AddJobsOption(CLI::App* command, int& jobs) {
  jobs = AvailableCores();
  command
      ->add_option("--jobs", jobs,
                   "Threads to work on, 1 to 1024 (default: the number of cores, " +
                       std::to_string(jobs) + " here); the output is the same for any number")
      ->type_name("N")
      ->transform(WholeNumber(1, 1024));
}

}  // namespace zentha::cli
