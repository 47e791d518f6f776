// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentha::cli {

// Builds one JSON object on one line, keys in the order they are added. The solving procedure
// runs to tens of kilobytes per puzzle, so strings are escaped in one pass over their bytes.
class JsonLine {
 public:
  JsonLine& Add(std::string_view key, std::string_view value);
  JsonLine& Add(std::string_view key, const char* value) {
    return Add(key, std::string_view(value));
  }
  JsonLine& Add(std::string_view key, bool value);
  JsonLine& Add(std::string_view key, long long value);
  JsonLine& Add(std::string_view key, int value) { return Add(key, static_cast<long long>(value)); }
  JsonLine& Add(std::string_view key, const std::vector<std::string>& values);
  // A value built with nlohmann::json, written as JsonText writes it.
  JsonLine& AddJson(std::string_view key, const nlohmann::ordered_json& value);
  // A string that write(std::string&) appends to the line itself, already as a JSON string's
  // content (escaped where it must be): a long text written straight into the line, without
  // a copy to escape.
  template <typename Write>
  JsonLine& AddWritten(std::string_view key, Write write) {
    Key(key);
    text_ += '"';
    write(text_);
    text_ += '"';
    return *this;
  }
  // Room for a line of this many bytes in all, so that a long one is not moved as it grows.
  void Reserve(size_t size) { text_.reserve(size); }
  // The object's text, without a line end.
  std::string Text() const { return text_ + "}"; }
  // The same, handing over the text built so far instead of copying it; the line is spent.
  std::string TakeText() && {
    text_ += '}';
    return std::move(text_);
  }

 private:
  void Key(std::string_view key);
  void String(std::string_view value);
  std::string text_ = "{";
};

// An object built with nlohmann::json on one line, without a line end. Text that is not UTF-8
// (a puzzle line in Latin-1, say) gets U+FFFD in place of the bad bytes, as in JsonLine,
// instead of failing.
std::string JsonText(const nlohmann::ordered_json& object);

}  // namespace zentha::cli
