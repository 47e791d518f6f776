// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_line.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zentha::cli {

void JsonLine::Key(std::string_view key) {
  if (text_.size() > 1) text_ += ',';
  String(key);
  text_ += ':';
}

namespace {

// Bytes that JSON strings must escape: control characters, the quote and the backslash.
struct EscapeTable {
  bool escape[256] = {};
  constexpr EscapeTable() {
    for (int ch = 0; ch < 0x20; ++ch) escape[ch] = true;
    escape[static_cast<unsigned char>('"')] = true;
    escape[static_cast<unsigned char>('\\')] = true;
  }
};
constexpr EscapeTable kEscape;

// Length of the well-formed UTF-8 sequence that starts at value[i] (a byte of 0x80 or above),
// or 0 when it is not one: a stray continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF or a sequence cut short.
size_t Utf8SequenceLength(std::string_view value, size_t i) {
  const auto byte = [&](size_t k) {
    return k < value.size() ? static_cast<unsigned char>(value[k]) : 0u;
  };
  const unsigned lead = byte(i);
  size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

// The first byte at or after i that a JSON string cannot hold as it is (below 0x20, a quote,
// a backslash) or that must be checked as UTF-8 (0x80 and above); value.size() when none.
size_t SkipPlain(std::string_view value, size_t i) {
  const char* data = value.data();
  const size_t size = value.size();
#if defined(__SSE2__)
  // Sixteen bytes at a time. Bytes of 0x80 and above compare as negative, so they are below
  // 0x20 as well.
  const __m128i space = _mm_set1_epi8(0x20);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  while (i + 16 <= size) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i special =
        _mm_or_si128(_mm_cmplt_epi8(bytes, space),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
    const int found = _mm_movemask_epi8(special);
    if (found != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(found)));
    i += 16;
  }
#else
  // Eight bytes at a time.
  while (i + 8 <= size) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const std::uint64_t quote = word ^ (kOnes * '"');
    const std::uint64_t backslash = word ^ (kOnes * '\\');
    const std::uint64_t special =
        ((((word - kOnes * 0x20) | (quote - kOnes) | (backslash - kOnes)) & ~word) | word) & kHigh;
    if (special != 0) break;
    i += 8;
  }
#endif
  while (i < size && !kEscape.escape[static_cast<unsigned char>(data[i])] &&
         static_cast<unsigned char>(data[i]) < 0x80) {
    ++i;
  }
  return i;
}

}  // namespace

void JsonLine::String(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  text_.reserve(text_.size() + value.size() + value.size() / 16 + 2);
  text_ += '"';
  size_t plain = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    i = SkipPlain(value, i);
    if (i >= value.size()) break;
    const auto ch = static_cast<unsigned char>(value[i]);
    if (ch >= 0x80) {
      // Text from files may be in any encoding; what is not UTF-8 becomes U+FFFD, so the
      // line stays valid JSON.
      const size_t length = Utf8SequenceLength(value, i);
      if (length > 0) {
        i += length - 1;
        continue;
      }
      text_.append(value.data() + plain, i - plain);
      plain = i + 1;
      text_ += "\\ufffd";
      continue;
    }
    if (!kEscape.escape[ch]) continue;
    text_.append(value.data() + plain, i - plain);
    plain = i + 1;
    // The procedure's lines end in CR LF: the pair is written at once.
    if (ch == '\r' && plain < value.size() && value[plain] == '\n') {
      text_.append("\\r\\n", 4);
      i = plain++;
      continue;
    }
    switch (ch) {
      case '"':
        text_ += "\\\"";
        break;
      case '\\':
        text_ += "\\\\";
        break;
      case '\r':
        text_ += "\\r";
        break;
      case '\n':
        text_ += "\\n";
        break;
      case '\t':
        text_ += "\\t";
        break;
      default:
        text_ += "\\u00";
        text_ += kHex[ch >> 4];
        text_ += kHex[ch & 15];
    }
  }
  text_.append(value.data() + plain, value.size() - plain);
  text_ += '"';
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view value) {
  Key(key);
  String(value);
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, bool value) {
  Key(key);
  text_ += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, long long value) {
  Key(key);
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, result.ptr);
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, const std::vector<std::string>& values) {
  Key(key);
  text_ += '[';
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text_ += ',';
    String(values[i]);
  }
  text_ += ']';
  return *this;
}

JsonLine& JsonLine::AddJson(std::string_view key, const nlohmann::ordered_json& value) {
  Key(key);
  text_ += JsonText(value);
  return *this;
}

std::string JsonText(const nlohmann::ordered_json& object) {
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace zentha::cli
