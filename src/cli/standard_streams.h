// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentha::cli {

// A program started with standard input, output or error closed would hand out their numbers
// to the next files it opens: the book, its lock, a puzzle file, which the standard streams
// would then read or write. Each closed one is filled with /dev/null opened the other way
// round, so that the program still finds it closed: reading a closed standard input fails
// with "Bad file descriptor", and so does writing a closed output. Call first thing in main.
void FillClosedStandardStreams();

}  // namespace zentha::cli
