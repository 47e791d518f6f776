# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=<starter book> -DTARGET=<book beside the program> -P copy_starter_book.cmake
# Copies the starter book only when there is no book at TARGET yet.
if(NOT EXISTS "${TARGET}" AND EXISTS "${SOURCE}")
  get_filename_component(target_dir "${TARGET}" DIRECTORY)
  file(MAKE_DIRECTORY "${target_dir}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
  message(STATUS "Starter book copied to ${TARGET}")
endif()
