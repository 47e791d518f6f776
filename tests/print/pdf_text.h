// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace zentha::print::testing {

// The text of a PDF file as pdftotext reads it, pages separated by form feeds; "" when the
// tool is missing or the file cannot be read.
inline std::string PdfText(const std::string& path) {
  const std::string tool = PDFTOTEXT;
  if (tool.empty()) return std::string();
  const std::string command = tool + " -layout '" + path + "' - 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::string();
  std::string text;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) text.append(buffer.data(), n);
  pclose(pipe);
  return text;
}

// Pages of a PDF's text: pdftotext ends every page with a form feed.
inline int PageCount(const std::string& pdf_text) {
  int pages = 0;
  for (const char ch : pdf_text) pages += ch == '\f' ? 1 : 0;
  return pages;
}

}  // namespace zentha::print::testing
