#pragma once

#include <string>
#include <string_view>

#include "engine/host.h"

namespace zentha {

// Operations over a profile (INI) file: "[section]" header lines, each followed by
// "key=value" lines. Every call opens the file, reads it and closes it again; nothing is
// cached. A missing file or section is told to the user through the host ("File Not Found",
// "Section Not Found.") and the call returns a neutral result (0 or "").

// Longest value that GetKeyValue hands back; a 16x16 puzzle (256 characters) fits exactly.
inline constexpr int kMaxProfileValue = 256;

// The value of a key, cut to max_length characters (256 unless told); "" when the key or its
// section is missing. Section and key names are matched without regard to case or surrounding
// blanks, and blanks (and one pair of enclosing quotes) around the value are dropped.
std::string GetKeyValue(const std::string& path, std::string_view section, std::string_view key,
                        Host& host, int max_length = kMaxProfileValue);

// Sets a key's value, creating the file, the section and the key as needed. An existing key's
// line is replaced in place; every other line is kept byte for byte. The whole new file is
// written beside the old one and renamed over it, so a failed or interrupted write leaves the
// old file as it was. A file without its owner's write permission is read-only to the program
// as well and is not replaced. A failure is reported through the host; returns false then.
bool WriteKeyValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value, Host& host);

// Number of key lines (lines holding "=") in the section whose header is exactly
// "[" + section + "]"; 0 after a message when the file or the section is missing.
int NumKeys(const std::string& path, std::string_view section, Host& host);

// Name (text before the first "=") of the key line with that 0-based index after the header;
// "" after a message when the file or the section is missing, "" when there is no such line.
std::string GetKey(const std::string& path, std::string_view section, int index, Host& host);

// True when a line equals "[" + section + "]" exactly; a missing file is reported and gives false.
bool SectionExists(const std::string& path, std::string_view section, Host& host);

// A line holding "=" anywhere.
bool IsKeyLine(std::string_view line);
// A line that is not empty, starts with "[" and ends with "]".
bool IsSectionLine(std::string_view line);

// True when the path names an existing file (not a folder).
bool ProfileFileExists(const std::string& path);

}  // namespace zentha
