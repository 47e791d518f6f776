// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rtf_reader.h"

#include "ui/regular_file.h"

#include <QColor>
#include <QFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace zentha::ui {
namespace {

// Where the text of a group goes.
enum class Destination { kText, kSkip, kFontTable, kColorTable };

// Opening a group copies the enclosing state and closing it drops the copy, which is how
// formatting set inside braces ends with them. The initial values are the ones \plain and \pard go
// back to.
struct GroupState {
  Destination destination = Destination::kText;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int half_points = 24;
  int color = 0;
  int font = -1;
  int unicode_skip = 1;  // characters that stand in for each \u
  Qt::Alignment alignment = Qt::AlignLeft;
  int left_indent = 0;  // twips
  int first_indent = 0;
  int right_indent = 0;
  int space_before = 0;
  int space_after = 0;
};

// Deeper groups share the state of the deepest one; nobody writes help text 200 levels deep.
constexpr size_t kMaxDepth = 200;
// Parameters are clamped to this; RTF numbers are 16-bit in practice.
constexpr long long kMaxParameter = 1'000'000;
// Font sizes in half points: 1 to 72 points. Larger ones would make a page of one letter and
// take the layout minutes over a long document.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 144;
// Indents and paragraph spacing in twips: at most 5 inches and 1 inch.
constexpr int kMaxIndent = 7200;
constexpr int kMaxSpacing = 1440;
// Longer words are cut to this length; the words this reader compares with are all shorter, so a
// cut one matches none of them.
constexpr size_t kMaxWordLength = 32;

// Code page 1252, the code points of the bytes 0x80 to 0x9F; the rest is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

QChar FromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return QChar(kCp1252High[byte - 0x80]);
  return QChar(static_cast<char16_t>(byte));
}

// Names destinations whose text is not shown. Apart from pict, ControlWord takes such a word as a
// destination just when it is the first control of its group.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {"stylesheet",
                                                  "info",
                                                  "pict",
                                                  "object",
                                                  "header",
                                                  "headerl",
                                                  "headerr",
                                                  "headerf",
                                                  "footer",
                                                  "footerl",
                                                  "footerr",
                                                  "footerf",
                                                  "fldinst",
                                                  "footnote",
                                                  "annotation",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "rsidtbl",
                                                  "generator",
                                                  "xmlnstbl",
                                                  "themedata",
                                                  "colorschememapping",
                                                  "latentstyles",
                                                  "datastore",
                                                  "filetbl",
                                                  "revtbl",
                                                  "bkmkstart",
                                                  "bkmkend",
                                                  "pgdsctbl",
                                                  "nonshppict",
                                                  "shp",
                                                  "comment",
                                                  "title",
                                                  "author",
                                                  "operator",
                                                  "creatim",
                                                  "revtim",
                                                  "printim",
                                                  "buptim",
                                                  "keywords",
                                                  "subject",
                                                  "doccomm",
                                                  "template",
                                                  "wgrffmtfilter",
                                                  "mmathPr"};
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// Goes through the bytes once, with the formatting in force on top of stack_. Text gathers in
// pending_ and goes into the document as one run, so Flush has to come before a change of state:
// the run takes the format that holds when it is flushed. The data is held by reference and must
// outlive the reader.
class RtfReader {
 public:
  RtfReader(const QByteArray& data, QTextDocument* document) : data_(data), cursor_(document) {
    default_font_ = document->defaultFont().family();
  }

  void Read() {
    // The base state stays on the stack for good, so state() has an element to return even for
    // text outside any group.
    stack_.push_back(GroupState{});
    while (pos_ < data_.size()) {
      const char ch = data_[pos_];
      if (ch == '{') {
        ++pos_;
        OpenGroup();
      } else if (ch == '}') {
        ++pos_;
        CloseGroup();
      } else if (ch == '\\') {
        ++pos_;
        ReadControl();
      } else if (ch == '\r' || ch == '\n') {
        ++pos_;
      } else {
        ++pos_;
        Character(FromCp1252(static_cast<unsigned char>(ch)));
      }
    }
    Flush();
    // The last block has no \par after it to format it, so it takes the state left on the stack at
    // the end of the data.
    cursor_.setBlockFormat(BlockFormat());
  }

 private:
  GroupState& state() { return stack_.back(); }

  void OpenGroup() {
    Flush();
    if (stack_.size() >= kMaxDepth) {
      // Braces past the limit are counted, not stacked, so that their closing braces are matched
      // with them: three openings at the limit raise this to 3, and the next three closings bring
      // it back to 0 before a state is popped.
      ++overflow_;
      return;
    }
    // The copy takes the destination along, so groups nested in a skipped one start out skipped
    // too.
    stack_.push_back(stack_.back());
    group_start_ = true;
  }

  void CloseGroup() {
    // Before the pop, as the waiting text belongs to the format of the group that ends.
    Flush();
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    // A font entry whose name was not ended by a semicolon is stored when its group closes. Right
    // after a semicolon font_name_ is empty and nothing is left to store.
    if (state().destination == Destination::kFontTable && font_number_ >= 0 &&
        !font_name_.trimmed().isEmpty()) {
      fonts_[font_number_] = font_name_.trimmed();
      font_name_.clear();
    }
    if (stack_.size() > 1) stack_.pop_back();  // a stray "}" closes nothing
    group_start_ = false;
  }

  // Reads a control word or symbol after its backslash.
  void ReadControl() {
    if (pos_ >= data_.size()) return;
    const char first = data_[pos_];
    const bool at_group_start = group_start_;
    group_start_ = false;
    if (!IsLetter(first)) {
      ++pos_;
      ControlSymbol(first);
      return;
    }
    std::string word;
    while (pos_ < data_.size() && IsLetter(data_[pos_])) {
      // Letters past the limit are still consumed, or they would show up as text.
      if (word.size() < kMaxWordLength) word += data_[pos_];
      ++pos_;
    }
    bool has_parameter = false;
    bool negative = false;
    long long parameter = 0;
    // A minus is a sign only before a digit: \fi-360 has the parameter -360, but in \b-x the
    // hyphen stays in the data as text.
    if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() &&
        IsDigit(data_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < data_.size() && IsDigit(data_[pos_])) {
      has_parameter = true;
      // Clamped after every digit, so the product stays far inside long long however many digits
      // follow, and the result fits the int passed on.
      parameter = std::min(kMaxParameter, parameter * 10 + (data_[pos_] - '0'));
      ++pos_;
    }
    if (negative) parameter = -parameter;
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    ControlWord(word, has_parameter, static_cast<int>(parameter), at_group_start);
  }

  void ControlSymbol(char symbol) {
    switch (symbol) {
      case '\\':
      case '{':
      case '}':
        Character(QChar(static_cast<char16_t>(static_cast<unsigned char>(symbol))));
        return;
      case '~':
        Character(QChar(0x00A0));
        return;
      case '_':
        Character(QChar(0x2011));
        return;
      case '*':
        Flush();
        // Set here and not when the next word is read, so a group marked this way is skipped even
        // if its word is unknown.
        state().destination = Destination::kSkip;
        return;
      case '\'':
        Hex();
        return;
      // A backslash at the end of a source line means the same as \par. Of a CR LF pair the LF is
      // then dropped by Read, so the pair makes one paragraph.
      case '\n':
      case '\r':
        Paragraph();
        return;
      default:
        return;  // \- (optional hyphen) and unknown symbols show nothing
    }
  }

  // \'e9 gives 14 * 16 + 9 = 233, which is U+00E9. If the data ends or a character is no hex
  // digit, nothing is shown; that character stays to be read as usual, so \'4z loses the 4 and
  // shows the z.
  void Hex() {
    int value = 0;
    for (int i = 0; i < 2; ++i) {
      if (pos_ >= data_.size()) return;
      const int digit = HexDigit(data_[pos_]);
      if (digit < 0) return;
      value = value * 16 + digit;
      ++pos_;
    }
    Character(FromCp1252(static_cast<unsigned char>(value)));
  }

  // The order of the tests matters: words that change the destination and \bin come first, then
  // the colour and font tables take all that is left, so a \b or \par inside a table reaches
  // neither the text nor its format.
  void ControlWord(const std::string& word, bool has_parameter, int parameter,
                   bool at_group_start) {
    Flush();
    GroupState& s = state();
    // A bare \b switches on like \b1; \b0 switches off.
    const int on = has_parameter ? parameter : 1;
    if (word == "fonttbl") {
      s.destination = Destination::kFontTable;
    } else if (word == "colortbl") {
      s.destination = Destination::kColorTable;
      color_ = {};
    } else if (IsSkippedDestination(word) && (at_group_start || word == "pict")) {
      s.destination = Destination::kSkip;
    } else if (word == "bin") {
      // The bytes that follow \bin are raw and may contain braces or backslashes that would upset
      // the groups, so the position jumps over them, at most to the end of the data; a negative
      // count skips nothing.
      pos_ = std::min<qsizetype>(data_.size(), pos_ + std::max(0, parameter));
    } else if (s.destination == Destination::kColorTable) {
      if (word == "red") color_.red = std::clamp(parameter, 0, 255);
      if (word == "green") color_.green = std::clamp(parameter, 0, 255);
      if (word == "blue") color_.blue = std::clamp(parameter, 0, 255);
      color_.set = true;
    } else if (s.destination == Destination::kFontTable) {
      if (word == "f") {
        font_number_ = parameter;
        font_name_.clear();
      }
    } else if (word == "par" || word == "sect" || word == "page") {
      Paragraph();
    } else if (word == "line") {
      Character(QChar(QChar::LineSeparator));
    } else if (word == "tab") {
      Character(QLatin1Char('\t'));
    } else if (word == "emdash") {
      Character(QChar(0x2014));
    } else if (word == "endash") {
      Character(QChar(0x2013));
    } else if (word == "bullet") {
      Character(QChar(0x2022));
    } else if (word == "lquote") {
      Character(QChar(0x2018));
    } else if (word == "rquote") {
      Character(QChar(0x2019));
    } else if (word == "ldblquote") {
      Character(QChar(0x201C));
    } else if (word == "rdblquote") {
      Character(QChar(0x201D));
    } else if (word == "b") {
      s.bold = on != 0;
    } else if (word == "i") {
      s.italic = on != 0;
    } else if (word == "ul") {
      s.underline = on != 0;
    } else if (word == "ulnone") {
      s.underline = false;
    } else if (word == "fs") {
      if (has_parameter && parameter > 0) {
        // \fs24 is 12 points; \fs400 is held to 144, or 72 points. Without a positive number the
        // size stays as it was.
        s.half_points = std::clamp(parameter, kMinHalfPoints, kMaxHalfPoints);
      }
    } else if (word == "cf") {
      s.color = std::max(0, parameter);
    } else if (word == "f") {
      s.font = parameter;
    } else if (word == "plain") {
      // \plain resets the characters and leaves the paragraph alone; \pard below does the reverse.
      s.bold = s.italic = s.underline = false;
      s.half_points = 24;
      s.color = 0;
      s.font = -1;
    } else if (word == "pard") {
      s.alignment = Qt::AlignLeft;
      s.left_indent = s.first_indent = s.right_indent = s.space_before = s.space_after = 0;
    } else if (word == "ql") {
      s.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
      s.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
      s.alignment = Qt::AlignRight;
    } else if (word == "qj") {
      s.alignment = Qt::AlignJustify;
    } else if (word == "li") {
      s.left_indent = std::clamp(parameter, 0, kMaxIndent);
    } else if (word == "fi") {
      s.first_indent = std::clamp(parameter, -kMaxIndent, kMaxIndent);
    } else if (word == "ri") {
      s.right_indent = std::clamp(parameter, 0, kMaxIndent);
    } else if (word == "sb") {
      s.space_before = std::clamp(parameter, 0, kMaxSpacing);
    } else if (word == "sa") {
      s.space_after = std::clamp(parameter, 0, kMaxSpacing);
    } else if (word == "uc") {
      s.unicode_skip = std::clamp(parameter, 0, 8);
    } else if (word == "u") {
      const int code = parameter < 0 ? parameter + 65536 : parameter;
      if (code > 0 && code <= 0xFFFF) Character(QChar(static_cast<char16_t>(code)));
      SkipFallback(s.unicode_skip);
    }
  }

  // Skips the characters that stand in for a \u character in older readers.
  void SkipFallback(int count) {
    while (count > 0 && pos_ < data_.size()) {
      const char ch = data_[pos_];
      if (ch == '{' || ch == '}') return;
      if (ch == '\\') {
        if (pos_ + 1 < data_.size() && data_[pos_ + 1] == '\'') {
          // A \'hh takes four bytes but counts as one character.
          pos_ = std::min<qsizetype>(data_.size(), pos_ + 4);
        } else {
          return;  // a following control word is not a stand-in
        }
      } else if (ch == '\r' || ch == '\n') {
        ++pos_;
        continue;
      } else {
        ++pos_;
      }
      --count;
    }
  }

  void Character(QChar ch) {
    switch (state().destination) {
      case Destination::kText:
        pending_ += ch;
        return;
      case Destination::kFontTable:
        if (ch == QLatin1Char(';')) {
          if (font_number_ >= 0 && !font_name_.trimmed().isEmpty()) {
            fonts_[font_number_] = font_name_.trimmed();
          }
          font_name_.clear();
        } else {
          font_name_ += ch;
        }
        return;
      case Destination::kColorTable:
        if (ch == QLatin1Char(';')) {
          // An empty entry is stored as an invalid colour to keep the numbering: ";\red255;" after
          // \colortbl puts no colour at 0 and red at 1, where \cf1 looks it up.
          colors_.push_back(color_.set ? QColor(color_.red, color_.green, color_.blue) : QColor());
          color_ = {};
        }
        return;
      case Destination::kSkip:
        return;
    }
  }

  void Paragraph() {
    Flush();
    // A \par in a skipped group or a table must not leave an empty paragraph.
    if (state().destination != Destination::kText) return;
    // RTF formats a paragraph by the state at its end, so the block just filled gets the format
    // before the next one is started.
    cursor_.setBlockFormat(BlockFormat());
    cursor_.insertBlock();
  }

  void Flush() {
    if (pending_.isEmpty()) return;
    cursor_.insertText(pending_, CharFormat());
    pending_.clear();
  }

  QTextCharFormat CharFormat() {
    const GroupState& s = state();
    QTextCharFormat format;
    auto font = fonts_.find(s.font);
    format.setFontFamilies({font != fonts_.end() ? font->second : default_font_});
    format.setFontPointSize(s.half_points / 2.0);
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(s.underline);
    // Number 0, numbers past the table and empty entries leave the foreground unset, so the text
    // keeps the default colour.
    if (s.color > 0 && static_cast<size_t>(s.color) < colors_.size() &&
        colors_[static_cast<size_t>(s.color)].isValid()) {
      format.setForeground(colors_[static_cast<size_t>(s.color)]);
    }
    return format;
  }

  QTextBlockFormat BlockFormat() {
    const GroupState& s = state();
    QTextBlockFormat format;
    format.setAlignment(s.alignment);
    // 1440 twips are an inch, so dividing by 15 gives 96 units to the inch: \li720 becomes 48.
    format.setLeftMargin(std::max(0, s.left_indent) / 15.0);
    format.setRightMargin(std::max(0, s.right_indent) / 15.0);
    // May be negative: with \li720 and \fi-360 the margin is 48 and the first line starts 24
    // before it.
    format.setTextIndent(s.first_indent / 15.0);
    format.setTopMargin(std::max(0, s.space_before) / 15.0);
    format.setBottomMargin(std::max(0, s.space_after) / 15.0);
    // A hanging indent has an implicit tab stop at the indent, where the text of a list item
    // starts after its bullet.
    if (s.first_indent < 0 && s.left_indent > 0) {
      format.setTabPositions({QTextOption::Tab(-s.first_indent / 15.0, QTextOption::LeftTab)});
    }
    return format;
  }

  static bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
  static bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
  static int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  }

  struct PendingColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool set = false;
  };

  const QByteArray& data_;
  QTextCursor cursor_;
  qsizetype pos_ = 0;
  std::vector<GroupState> stack_;
  size_t overflow_ = 0;
  bool group_start_ = false;
  QString pending_;
  QString default_font_;
  std::map<int, QString> fonts_;
  int font_number_ = -1;
  QString font_name_;
  std::vector<QColor> colors_;
  PendingColor color_;
};

// Blanks and line breaks before the brace are passed over. Empty data gives an empty slice and so
// counts as plain text.
bool LooksLikeRtf(const QByteArray& data) {
  qsizetype i = 0;
  while (i < data.size() &&
         (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) {
    ++i;
  }
  return data.mid(i, 5) == "{\\rtf";
}

}  // namespace

void ReadRtf(const QByteArray& data, QTextDocument* document) {
  document->clear();
  if (!LooksLikeRtf(data)) {
    document->setPlainText(QString::fromUtf8(data));
    return;
  }
  RtfReader(data, document).Read();
}

RtfFileResult ReadRtfFile(const QString& path, QTextDocument* document) {
  QFile file;
  QString reason;
  qint64 size = 0;
  if (!OpenRegularFile(file, path, reason, &size)) return RtfFileResult::kUnreadable;
  if (size > kMaxRtfFileSize) return RtfFileResult::kTooBig;
  // No more than the limit, should the file grow while it is read.
  const QByteArray data = file.read(kMaxRtfFileSize + 1);
  // Checked before the length, as a read that failed can return less data and would pass for a
  // short file.
  if (file.error() != QFileDevice::NoError) return RtfFileResult::kUnreadable;
  if (data.size() > kMaxRtfFileSize) return RtfFileResult::kTooBig;
  // The first touch of the document, so the returns above leave it as it was.
  ReadRtf(data, document);
  return RtfFileResult::kRead;
}

}  // namespace zentha::ui
