// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_format.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace zentha::cli {

// Gives commands their --format option, CSV rows and number texts; the three functions share no
// state. CLI11 runs the transform before the setter, so the setter sees one of three lower-case
// names and may take whatever is neither line nor csv as json. The setter keeps a reference to
// `format`, which must outlive the parsing.
void AddFormatOption(CLI::App* command, OutputFormat& format) {
  command
      ->add_option_function<std::string>(
          "--format",
          [&format](const std::string& name) {
            format = name == "line"  ? OutputFormat::kLine
                     : name == "csv" ? OutputFormat::kCsv
                                     : OutputFormat::kJson;
          },
          "Output: json (one object per line, the default), line or csv (see above)")
      ->type_name("json|line|csv")
      ->transform(CLI::Validator(
          [](std::string& name) -> std::string {
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            if (lower != "json" && lower != "line" && lower != "csv") {
              return name + " is not json, line or csv";
            }
            name = lower;
            return "";
          },
          ""));
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    const std::string& field = fields[i];
    // Without these characters the field goes out bare, an empty one as nothing between its
    // commas; otherwise a"b becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      row += field;
      continue;
    }
    row += '"';
    for (const char ch : field) {
      if (ch == '"') row += '"';
      row += ch;
    }
    row += '"';
  }
  return row;
}

// The fraction stays on whole values (5 gives 5.0); NaN and infinity give null.
std::string NumberText(double value) { return nlohmann::json(value).dump(); }

}  // namespace zentha::cli
