// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON lines zsudoku writes: every string, whatever its bytes, comes out as valid JSON.
#include "cli/json_line.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace zentha::cli {
namespace {

TEST(JsonLineTest, StringsAreEscapedAndAlwaysValidUtf8) {
  struct Case {
    std::string in;
    std::string json;  // the string as written, quotes included
  };
  const std::vector<Case> cases = {
      {"plain text, long enough for the eight-byte skip",
       "\"plain text, long enough for the eight-byte skip\""},
      {"quote \" backslash \\ tab \t CR LF \r\n bell \x07",
       R"("quote \" backslash \\ tab \t CR LF \r\n bell \u0007")"},
      // Line ends: CR LF as a pair, CR or LF alone, a CR and a CR LF as the last bytes.
      {"\r\r\n\n\r", R"("\r\r\n\n\r")"},
      {"a\r\nb\r\n", R"("a\r\nb\r\n")"},
      // Well-formed UTF-8 passes through: two-, three- and four-byte forms.
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82",
       "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82\""},
      // Latin-1, stray continuation bytes, overlong forms, surrogates, cut-off sequences.
      {"caf\xE9", R"("caf\ufffd")"},
      {"\x80\xBF", R"("\ufffd\ufffd")"},
      {"\xC0\xAF \xE0\x80\xAF", R"("\ufffd\ufffd \ufffd\ufffd\ufffd")"},
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
      {"end \xE2\x82", R"("end \ufffd\ufffd")"},
      {std::string("nul \0 inside", 12), R"("nul \u0000 inside")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const std::string text = JsonLine().Add("k", c.in).Text();
    EXPECT_EQ(text, "{\"k\":" + c.json + "}");
    EXPECT_TRUE(nlohmann::json::accept(text));
  }
}

TEST(JsonLineTest, KeysKeepTheirOrderAndValuesTheirTypes) {
  const std::string text = JsonLine()
                               .Add("puzzle", "1.3")
                               .Add("solved", true)
                               .Add("score", 1234567890123LL)
                               .Add("list", std::vector<std::string>{"a", "b"})
                               .Text();
  EXPECT_EQ(text, R"({"puzzle":"1.3","solved":true,"score":1234567890123,"list":["a","b"]})");
}

}  // namespace
}  // namespace zentha::cli
