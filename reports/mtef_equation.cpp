/*
 * Turns the TeX of an equation into MTEF, the byte stream an equation editor reads. MtefPreamble
 * starts the buffer with the header and the fonts, then TeXToMTEF prepares the text and
 * MtefTranslator appends the records of the equation in one pass from left to right. A stack of
 * open constructs tells the translator what a closing brace ends. EquationEditorBytes hands the
 * bytes back and SendToMathType puts them on the clipboard, both within the limit of MaxMtefBytes.
 * MathTypeTextToByteList goes the other way, from an equation written as text to a list of byte
 * values.
 */
#include "reports/mtef_equation.h"

#include <array>
#include <string_view>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/clipboard_formats.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interface.h"

namespace zol {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copied unchanged to the end of the preamble, after the font list, so the records of the equation
// follow directly behind it.
constexpr std::array<std::uint8_t, 105> EquationPreferences = {
    0x12, 0x00, 0x08, 0x21, 0x2f, 0x45, 0x8f, 0x44, 0x2f, 0x41, 0x50, 0xf4, 0x10, 0x0f, 0x47,
    0x5f, 0x41, 0x50, 0xf2, 0x1f, 0x1e, 0x41, 0x50, 0xf4, 0x15, 0x0f, 0x41, 0x00, 0xf4, 0x45,
    0xf4, 0x25, 0xf4, 0x8f, 0x42, 0x5f, 0x41, 0x00, 0xf4, 0x10, 0x0f, 0x43, 0x5f, 0x41, 0x00,
    0xf4, 0x8f, 0x45, 0xf4, 0x2a, 0x5f, 0x48, 0xf4, 0x8f, 0x41, 0x00, 0xf4, 0x10, 0x0f, 0x40,
    0xf4, 0x8f, 0x41, 0x7f, 0x48, 0xf4, 0x10, 0x0f, 0x41, 0x2a, 0x5f, 0x44, 0x5f, 0x45, 0xf4,
    0x5f, 0x45, 0xf4, 0x5f, 0x41, 0x0f, 0x0c, 0x01, 0x00, 0x01, 0x00, 0x01, 0x02, 0x02, 0x00,
    0x02, 0x00, 0x02, 0x00, 0x01, 0x01, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00};

// Typeface bytes: 128 + the format's typeface number.
constexpr std::uint8_t TextFace = 0x81, VariableFace = 0x83, GreekFace = 0x84, SymbolFace = 0x86,
                       NumberFace = 0x88, FenceFace = 0x96;
// Sizes are single bytes in the stream. SizeUp and SizeDown move between FullSize and 0x0C;
// SymbolSize is set just for the sign of an integral, sum or product, and FullSize is written
// again after it.
constexpr std::uint8_t FullSize = 0x0A, SymbolSize = 0x0D;

// The leq and geq marks of the TeX.
constexpr char LeqMark = '\x0E', GeqMark = '\x0F';

// Open constructs on the translator's stack.
enum Construct : int {
  // No construct has the value 0, because Top answers 0 for an empty stack. A text run changes
  // from TextRun to TextRunStarted at its first character. Fences and integrals are not ended by a
  // closing brace: \right ends the one, the mark \x01 the other.
  Superscript = 1,
  Subscript = 2,
  Numerator = 3,
  Denominator = 4,
  SquareRoot = 5,
  Fence = 6,
  TextRunStarted = 8,
  TextRun = 9,
  Integral = 15,
  IntegralWithLimits = 16,
  Sum = 17,
  Product = 18,
  Group = 20
};

// A character written in the symbol face: its byte in the TeX, its 16-bit code and its position in
// the font. The code goes out low byte first, so the minus sign 0x2212 is written as 0x12 0x22,
// followed by 0x2D.
struct SymbolChar {
  char Text;
  std::uint16_t Code;
  std::uint8_t Position;
};
constexpr std::array<SymbolChar, 8> SpecialChars = {{{'\xB0', 0x00B0, 0xB0},
                                                     {'-', 0x2212, 0x2D},
                                                     {'=', 0x003D, 0x3D},
                                                     {'+', 0x002B, 0x2B},
                                                     {'<', 0x003C, 0x3C},
                                                     {'>', 0x003E, 0x3E},
                                                     {LeqMark, 0x2264, 0xA3},
                                                     {GeqMark, 0x2265, 0xB3}}};

// Codes and font positions of a letter in both cases. Where UpperCode is 0 a capital name is not
// taken as Greek: \Alpha ends up in the last branch of Command, which writes its five letters as
// plain characters.
struct GreekLetter {
  const char* Name;  // lower case
  std::uint16_t Code;
  std::uint8_t Position;
  std::uint16_t UpperCode;  // 0: no upper-case form
  std::uint8_t UpperPosition;
};
constexpr std::array<GreekLetter, 24> GreekLetters = {{
    {"alpha", 0x03B1, 0x61, 0, 0},
    {"beta", 0x03B2, 0x62, 0, 0},
    {"chi", 0x03C7, 0x63, 0, 0},
    {"delta", 0x03B4, 0x64, 0x0394, 0x44},
    {"epsilon", 0x03B5, 0x65, 0, 0},
    {"phi", 0x03C6, 0x66, 0x03A6, 0x46},
    {"gamma", 0x03B3, 0x67, 0x0393, 0x47},
    {"eta", 0x03B7, 0x68, 0, 0},
    {"iota", 0x03B9, 0x69, 0, 0},
    {"varphi", 0x03D5, 0x6A, 0, 0},
    {"kappa", 0x03BA, 0x6B, 0, 0},
    {"lambda", 0x03BB, 0x6C, 0x039B, 0x4C},
    {"mu", 0x03BC, 0x6D, 0, 0},
    {"nu", 0x03BD, 0x6E, 0, 0},
    {"pi", 0x03C0, 0x70, 0, 0},
    {"theta", 0x03B8, 0x71, 0x0398, 0x51},
    {"rho", 0x03C1, 0x72, 0, 0},
    {"sigma", 0x03C3, 0x73, 0x03A3, 0x53},
    {"tau", 0x03C4, 0x74, 0, 0},
    {"upsilon", 0x03C5, 0x75, 0, 0},
    {"omega", 0x03C9, 0x77, 0x03A9, 0x57},
    {"xi", 0x03BE, 0x78, 0x039E, 0x58},
    {"psi", 0x03C8, 0x79, 0x03A8, 0x59},
    {"zeta", 0x03B6, 0x7A, 0, 0},
}};

constexpr std::array<const char*, 17> FunctionNames = {
    "ln",  "log",    "sin",    "cos",    "tan",     "sinh",    "cosh",    "tanh", "min",
    "max", "arcsin", "arccos", "arctan", "arcsinh", "arccosh", "arctanh", "exp"};

// Characters that may go out as they stand. Step and WriteLimit drop a character that fails this
// test unless they have a case of their own for it.
bool IsPlainChar(char c) {
  return IsLetter(c) || IsDigit(c) ||
         std::string_view("-+=/,!:;.<>#`$%'\xB0\xB5").find(c) != std::string_view::npos ||
         c == LeqMark || c == GeqMark;
}

void Append(Bytes& out, std::initializer_list<std::uint8_t> bytes) { out.insert(out.end(), bytes); }

// One use translates one text. Opening a construct writes the start of its record and pushes it;
// closing it writes the matching end and pops it, so the records nest as the braces do. Every push
// needs its end, or the bytes of the outer constructs no longer fit.
class MtefTranslator {
 public:
  // Both arguments are held by reference and must outlive the translator. Output is added behind
  // what the buffer already holds.
  MtefTranslator(const std::string& tex, Bytes& out) : tex_(tex), out_(out) {}

  // False when the translation stopped at a "\right" without its "\left".
  bool Run() {
    Append(out_, {FullSize, 0x01, 0x00});
    while (pos_ < tex_.size() && !stopped_) Step();
    // The closing bytes are left out after a stop, so the buffer then holds an unfinished
    // equation.
    if (!stopped_) Append(out_, {0x00, 0x00});
    return !stopped_;
  }

 private:
  const std::string& tex_;
  Bytes& out_;
  // Index of the next unread character. It never passes the end of the text, which At relies on
  // when it takes the rest as a view.
  std::size_t pos_ = 0;
  std::vector<int> stack_;
  // Grows and shrinks together with the Fence entries of the stack, so its last element belongs to
  // the innermost open fence.
  std::vector<char> fences_;  // the opening character of each open fence
  std::uint8_t typeface_ = VariableFace;
  std::uint8_t size_ = FullSize;
  // The accent waiting for its characters, 0 for none. It stays set until a group or text run
  // closes or a symbol is written: in \dot{m} the command sets 0x02, m is written with it and the
  // closing brace clears it.
  std::uint8_t embellishment_ = 0;
  // Read when an integral, sum or product opens but written when it closes, because the stream
  // takes the body before the limits.
  std::string lowerLimit_, upperLimit_;
  bool stopped_ = false;

  int Top() const { return stack_.empty() ? 0 : stack_.back(); }

  bool At(std::string_view word) const {
    return std::string_view(tex_).substr(pos_).starts_with(word);
  }

  void WriteSpecial(const SymbolChar& special) {
    Append(out_, {0x02, 0x04, SymbolFace, static_cast<std::uint8_t>(special.Code & 0xFF),
                  static_cast<std::uint8_t>(special.Code >> 8), special.Position});
    // A symbol carries no accent, so a pending one is dropped here.
    embellishment_ = 0;
  }

  void WriteEmbellishment() {
    // Follows the record of its character, whose options must have bit 0x01 set to announce it.
    if (embellishment_ != 0) Append(out_, {0x06, 0x00, embellishment_, 0x00});
  }

  void WriteCharacter(char c) {
    // Symbols are looked up first, so a minus or an equals sign gets the symbol face in a text run
    // too.
    for (const SymbolChar& special : SpecialChars)
      if (special.Text == c) return WriteSpecial(special);
    const bool inRun = Top() == TextRun || Top() == TextRunStarted;
    std::uint8_t face = typeface_;
    // Outside a text run digits and a few signs take the number face. Inside one they keep the
    // run's face, so the 2 of \mbox{m2} looks like its m.
    if (!inRun && (IsDigit(c) || std::string_view("!:$#%'").find(c) != std::string_view::npos))
      face = NumberFace;
    std::uint8_t options = 0;
    // The first character of a run carries option 0x02 and the change of state keeps the others
    // from getting it: in \mbox{kg} the k has 0x02 and the g has 0.
    if (Top() == TextRun) {
      options |= 0x02;
      stack_.back() = TextRunStarted;
    }
    if (embellishment_ != 0) options |= 0x01;
    Append(out_, {0x02, options, face, static_cast<std::uint8_t>(c), 0x00});
    WriteEmbellishment();
  }

  void WriteBlank() { Append(out_, {0x02, 0x00, typeface_, 0x20, 0x00}); }

  void SizeUp() {
    // A superscript within a subscript goes from 0x0A to 0x0B to 0x0C. The byte is written even
    // when the limit holds the size where it is.
    if (size_ < 0x0C) ++size_;
    out_.push_back(size_);
  }
  void SizeDown() {
    if (size_ > FullSize) --size_;
    out_.push_back(size_);
  }

  // The "{" that opens the slot of a construct, after blanks.
  void TakeOpeningBrace() {
    std::size_t p = pos_;
    while (p < tex_.size() && tex_[p] == ' ') ++p;
    // The brace is consumed here because Step would push a Group for it, and the closing brace
    // would then end that group instead of the construct.
    if (p < tex_.size() && tex_[p] == '{') pos_ = p + 1;
  }

  // The text of the group after the next occurrence of key (at most 30
  // characters); reading moves past it.
  std::string GroupAfter(std::string_view key) {
    // The key is looked for anywhere ahead, and what stands before it is skipped. When it is
    // missing the answer is empty and the reading position stays.
    const std::size_t at = tex_.find(key, pos_);
    if (at == std::string::npos) return {};
    std::size_t p = at + key.size();
    if (p >= tex_.size()) {
      pos_ = p;
      return {};
    }
    std::string group;
    if (tex_[p] == '{') {
      // Inner braces are counted and kept, so {x_{1}} gives x_{1}. Without an opening brace the
      // group is a single character, as the 2 in ^2.
      int depth = 1;
      for (++p; p < tex_.size(); ++p) {
        if (tex_[p] == '{') ++depth;
        if (tex_[p] == '}' && --depth == 0) break;
        group += tex_[p];
      }
      ++p;
    } else {
      group = tex_.substr(p, 1);
      ++p;
    }
    // An unclosed group can leave p one past the end, hence the limit. The cut to 30 characters
    // shortens the answer but not the distance read.
    pos_ = std::min(p, tex_.size());
    return group.substr(0, 30);
  }

  // A limit is read by this small scanner and not by Step, so the stack stays untouched. It knows
  // subscripts and plain characters: x_{1} writes x, opens a subscript, writes 1 and closes it. A
  // closing brace with no open subscript is dropped.
  void WriteLimit(const std::string& limit) {
    int subscripts = 0;
    for (std::size_t i = 0; i < limit.size(); ++i) {
      const char c = limit[i];
      if (c == '_' && i + 1 < limit.size() && limit[i + 1] == '{') {
        Append(out_, {0x03, 0x00, 0x1B, 0x00, 0x00, 0x0B, 0x01, 0x00});
        ++subscripts;
        ++i;
      } else if (c == '}' && subscripts > 0) {
        Append(out_, {0x00, 0x01, 0x01, 0x00});
        --subscripts;
      } else if (IsPlainChar(c)) {
        WriteCharacter(c);
      }
    }
  }

  // Ends the body, then writes the lower limit, the upper limit and last the operator sign. The
  // sign's code comes as two bytes, low one first: 0x11 and 0x22 for 0x2211.
  void WriteLimits(std::uint8_t symbolLow, std::uint8_t symbolHigh, std::uint8_t position) {
    Append(out_, {0x00, 0x0B, 0x01, 0x00});
    WriteLimit(lowerLimit_);
    Append(out_, {0x00, 0x01, 0x00});
    WriteLimit(upperLimit_);
    Append(out_, {0x00, SymbolSize, 0x02, 0x04, SymbolFace, symbolLow, symbolHigh, position,
                  FullSize, 0x00});
  }

  void CloseConstruct() {
    switch (Top()) {
      case Superscript:
        Append(out_, {0x00, 0x00});
        SizeDown();
        break;
      case Subscript:
        Append(out_, {0x00, 0x01, 0x01, 0x00});
        SizeDown();
        break;
      // In \frac{a}{b} the brace after a does not pop: the same stack entry becomes the
      // denominator, reading moves past the next opening brace, and the brace after b then ends
      // the fraction. Without another opening brace reading goes to the end of the text.
      case Numerator:
        out_.push_back(0x00);
        stack_.back() = Denominator;
        pos_ = std::min(tex_.find('{', pos_), tex_.size());
        if (pos_ < tex_.size()) ++pos_;
        Append(out_, {0x01, 0x00});
        return;
      case Denominator: Append(out_, {0x00, 0x00}); break;
      case SquareRoot: Append(out_, {0x00, 0x01, 0x01, 0x00}); break;
      case TextRun:
      // A run has no end record; closing it brings back the variable face and drops a pending
      // accent.
      case TextRunStarted:
        typeface_ = VariableFace;
        embellishment_ = 0;
        break;
      case Group: embellishment_ = 0; break;
      case Sum: WriteLimits(0x11, 0x22, 0xE5); break;
      case Product: WriteLimits(0x0F, 0x22, 0xD5); break;
      // Returning here also keeps pop_back from being called on an empty stack.
      default: return;  // nothing open, or a fence or integral: the brace is no end
    }
    stack_.pop_back();
  }

  // Must be called with an integral on top of the stack, as Step checks. The form without limits
  // must not touch the stored limits, which may be left from an earlier operator.
  void CloseIntegral() {
    if (Top() == Integral) {
      Append(out_, {0x00, 0x01, 0x01, 0x01, 0x01, SymbolSize, 0x02, 0x04, SymbolFace, 0x8F, 0x22,
                    0xF2, FullSize, 0x00});
    } else {
      Append(out_, {0x00, 0x0B, 0x01, 0x00});
      WriteLimit(lowerLimit_);
      Append(out_, {0x00, 0x01, 0x00});
      WriteLimit(upperLimit_);
      Append(out_, {0x00, SymbolSize, 0x02, 0x04, SymbolFace, 0x8F, 0x22, 0xF2, FullSize, 0x00});
    }
    stack_.pop_back();
  }

  static void WriteFenceChar(Bytes& out, char fence, bool closing) {
    switch (fence) {
      case '(':
        Append(out,
               {0x02, 0x00, FenceFace, closing ? std::uint8_t{0x29} : std::uint8_t{0x28}, 0x00});
        break;
      case '[':
        Append(out,
               {0x02, 0x00, FenceFace, closing ? std::uint8_t{0x5D} : std::uint8_t{0x5B}, 0x00});
        break;
      case '|':
        Append(out,
               {0x02, 0x00, FenceFace, closing ? std::uint8_t{0x08} : std::uint8_t{0x07}, 0xEC});
        break;
      default: break;  // "\left." and "\right.": no fence character
    }
  }

  void Left() {
    // The character right after \left is the fence. At the end of the text a blank stands in,
    // which draws no fence.
    const char fence = pos_ < tex_.size() ? tex_[pos_] : ' ';
    if (pos_ < tex_.size()) ++pos_;
    std::uint8_t selector = 0x00;
    if (fence == '(') selector = 0x01;
    if (fence == '[') selector = 0x03;
    if (fence == '|') {
      selector = 0x04;
      WriteBlank();
    }
    stack_.push_back(Fence);
    fences_.push_back(fence);
    Append(out_, {0x03, 0x00, selector, 0x03, 0x00, 0x01, 0x00});
  }

  void Right() {
    // An unclosed construct inside the fence stops the translation too, since the top of the stack
    // is then not the fence.
    if (Top() != Fence) {
      PlaySoundNumber(UnexpectedEventSound);
      stopped_ = true;
      return;
    }
    const char closing = pos_ < tex_.size() ? tex_[pos_] : ' ';
    if (pos_ < tex_.size()) ++pos_;
    const char opening = fences_.back();
    if (opening == '|') WriteBlank();
    out_.push_back(0x00);
    WriteFenceChar(out_, opening, false);
    // The closing sign is drawn from the opening one; the character after \right counts just when
    // it is a dot, which leaves that side empty.
    WriteFenceChar(out_, closing == '.' ? '.' : opening, true);
    out_.push_back(0x00);
    // An \rm inside square brackets, as used for units, ends with the bracket.
    if (opening == '[') typeface_ = VariableFace;
    stack_.pop_back();
    fences_.pop_back();
  }

  // A Greek letter at the command (after "\"); false when it is none.
  bool GreekLetterCommand() {
    for (const GreekLetter& letter : GreekLetters) {
      const std::string name = letter.Name;
      const std::string written = tex_.substr(pos_, name.size());
      const bool lower = written == name;
      // Any other mix of cases counts as the capital, so \Delta and \DELTA both give it. The name
      // is matched as a prefix, and what follows it is read as ordinary text.
      const bool upper = !lower && letter.UpperCode != 0 && UpperCase(written) == UpperCase(name);
      if (!lower && !upper) continue;
      pos_ += name.size();
      const std::uint16_t code = lower ? letter.Code : letter.UpperCode;
      const std::uint8_t position = lower ? letter.Position : letter.UpperPosition;
      Append(out_, {0x02, embellishment_ != 0 ? std::uint8_t{0x05} : std::uint8_t{0x04}, GreekFace,
                    static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8),
                    position});
      WriteEmbellishment();
      return true;
    }
    return false;
  }

  bool FunctionNameCommand() {
    for (const char* name : FunctionNames) {
      if (!At(name)) continue;
      const std::string_view letters(name);
      pos_ += letters.size();
      // The name is written in the current face, its first letter marked with 0x02 as at the start
      // of a text run.
      for (std::size_t i = 0; i < letters.size(); ++i)
        Append(out_, {0x02, i == 0 ? std::uint8_t{0x02} : std::uint8_t{0x00}, typeface_,
                      static_cast<std::uint8_t>(letters[i]), 0x00});
      return true;
    }
    return false;
  }

  // The tests compare prefixes, so their order counts: int_ must come before int, or the limits
  // would not be read. Greek letters are tried before the other named commands.
  void Command() {
    if (At(" ")) {
      ++pos_;
      WriteBlank();
      WriteBlank();
    } else if (GreekLetterCommand()) {
    } else if (At("left")) {
      pos_ += 4;
      Left();
    } else if (At("right")) {
      pos_ += 5;
      Right();
    } else if (At("frac")) {
      pos_ += 4;
      stack_.push_back(Numerator);
      TakeOpeningBrace();
      Append(out_, {0x03, 0x00, 0x0B, 0x00, 0x00, 0x01, 0x00});
    } else if (At("sqrt")) {
      pos_ += 4;
      stack_.push_back(SquareRoot);
      TakeOpeningBrace();
      Append(out_, {0x03, 0x00, 0x0A, 0x00, 0x00, 0x01, 0x00});
    } else if (FunctionNameCommand()) {
    } else if (At("it")) {
      pos_ += 2;
      typeface_ = VariableFace;
    } else if (At("rm")) {
      pos_ += 2;
      // Stays in force until \it, the end of a text run or the end of a square-bracket fence sets
      // the variable face again.
      typeface_ = TextFace;
    } else if (At("cdot")) {
      pos_ += 4;
      Append(out_, {0x02, 0x04, SymbolFace, 0xC5, 0x22, 0xD7});
      embellishment_ = 0;
    } else if (At("times")) {
      pos_ += 5;
      Append(out_, {0x02, 0x04, SymbolFace, 0xD7, 0x00, 0xB4});
      embellishment_ = 0;
    } else if (At("ddot")) {
      pos_ += 4;
      embellishment_ = 0x03;
    } else if (At("dot")) {
      pos_ += 3;
      embellishment_ = 0x02;
    } else if (At("bar")) {
      pos_ += 3;
      embellishment_ = 0x11;
    } else if (At("hat")) {
      pos_ += 3;
      embellishment_ = 0x09;
    } else if (At("int_")) {
      // Moves past int but not the underscore, which GroupAfter needs to find as its key.
      pos_ += 3;
      Append(out_, {0x03, 0x00, 0x0F, 0x71, 0x00, 0x01, 0x00});
      stack_.push_back(IntegralWithLimits);
      lowerLimit_ = GroupAfter("_");
      upperLimit_ = GroupAfter("^");
    } else if (At("int")) {
      pos_ += 3;
      Append(out_, {0x03, 0x00, 0x0F, 0x01, 0x00, 0x01, 0x00});
      stack_.push_back(Integral);
    } else if (At("sum") || At("prod")) {
      const bool sum = At("sum");
      pos_ += sum ? 3 : 4;
      Append(out_,
             {0x03, 0x00, sum ? std::uint8_t{0x10} : std::uint8_t{0x11}, 0x70, 0x00, 0x01, 0x00});
      stack_.push_back(sum ? Sum : Product);
      // For \sum\limits_{i=1}^{n} this reads i=1 and the next line n, leaving the position at the
      // body.
      lowerLimit_ = GroupAfter("\\limits_");
      upperLimit_ = GroupAfter("^");
    } else if (At("mbox")) {
      pos_ += 4;
      stack_.push_back(TextRun);
      typeface_ = TextFace;
      TakeOpeningBrace();
    } else if (At("infty")) {
      pos_ += 5;
      WriteSpecial({'\0', 0x221E, 0xA5});
    } else if (At("end")) {
      // \end finishes the text normally: the rest is skipped, and with stopped_ false Run still
      // writes the closing bytes.
      stopped_ = false;
      pos_ = tex_.size();
    } else {
      // Any other command: its letters as plain characters.
      while (pos_ < tex_.size() && IsLetter(tex_[pos_])) WriteCharacter(tex_[pos_++]);
    }
  }

  void Step() {
    const char c = tex_[pos_++];
    switch (c) {
      case ' ':
      case '\r':
      case '\n': return;
      case '^':
        stack_.push_back(Superscript);
        Append(out_, {0x03, 0x00, 0x1C, 0x00, 0x00});
        SizeUp();
        Append(out_, {0x01, 0x01, 0x01, 0x00});
        TakeOpeningBrace();
        return;
      case '_':
        stack_.push_back(Subscript);
        Append(out_, {0x03, 0x00, 0x1B, 0x00, 0x00});
        SizeUp();
        Append(out_, {0x01, 0x00});
        TakeOpeningBrace();
        return;
      // Writes no bytes. The entry lets the matching closing brace end this group and not the
      // construct around it.
      case '{': stack_.push_back(Group); return;
      case '}': CloseConstruct(); return;
      // The mark TeXToMTEF puts behind the differential. It is ignored when another construct is
      // still open inside the integral.
      case '\x01':
        if (Top() == Integral || Top() == IntegralWithLimits) CloseIntegral();
        return;
      case '\\': Command(); return;
      default:
        if (IsPlainChar(c)) WriteCharacter(c);
    }
  }
};

}  // namespace

std::vector<std::uint8_t> MtefPreamble() {
  Bytes out = {0x05, 0x01, 0x00, 0x05, 0x02};
  // Strings in the header end with a zero byte, which a string_view does not include, so it is
  // added here.
  const auto text = [&out](std::string_view s) {
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0x00);
  };
  text("DSMT5");
  out.push_back(0x00);
  out.push_back(0x13);
  text("WinAllBasicCodePages");
  const std::array<std::pair<std::uint8_t, const char*>, 4> fonts = {
      {{0x05, "Times New Roman"}, {0x03, "Symbol"}, {0x05, "Courier New"}, {0x04, "MT Extra"}}};
  for (const auto& [encoding, name] : fonts) {
    out.push_back(0x11);
    out.push_back(encoding);
    text(name);
  }
  out.insert(out.end(), EquationPreferences.begin(), EquationPreferences.end());
  return out;
}

bool TeXToMTEF(const std::string& tex, std::vector<std::uint8_t>& buffer) {
  // The equation must begin at index 22 of the text passed in. A text of 22 characters or fewer
  // gives an equation without content.
  std::string text = tex.size() > 22 ? tex.substr(22) : std::string();
  text = TrimBlanks(text);
  const std::size_t differential = text.find("\\mbox{\\ d}");
  if (text.find("\\int") != std::string::npos && differential != std::string::npos) {
    std::size_t end = differential + 10;
    while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end]))) ++end;
    text.insert(end, 1, '\x01');
  }
  // Done before the translation so that each sign is one plain character, which also works inside
  // a limit, where commands are not read.
  ReplaceAllText("\\leq", std::string(1, LeqMark), text);
  ReplaceAllText("\\geq", std::string(1, GeqMark), text);
  return MtefTranslator(text, buffer).Run();
}

std::optional<std::string> EquationEditorBytes(const std::string& tex) {
  std::vector<std::uint8_t> bytes = MtefPreamble();
  // No value means either a \right without its fence or more bytes than the limit, the preamble
  // included.
  if (!TeXToMTEF(tex, bytes) || bytes.size() > MaxMtefBytes) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

void SendToMathType(const std::string& tex) {
  std::vector<std::uint8_t> bytes = MtefPreamble();
  TeXToMTEF(tex, bytes);
  // Tested before the copy, so an equation that is too long leaves the clipboard as it was.
  if (bytes.size() > MaxMtefBytes) {
    ShowAlert(GetMessageText(ErrEquationTooComplicated), AlertError, true);
    return;
  }
  UI().CopyDataToClipboard(EquationPictureClipboardFormat, std::string(bytes.begin(), bytes.end()));
  ShowAlert(GetMessageText(ErrFormulaEditorNotFound), AlertWarning, true);
}

std::string MathTypeTextToByteList(std::string text) {
  static constexpr std::string_view alphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  // A first line with the name from its third character on is a heading, and it is removed
  // together with its two-character line end.
  if (text.find('\r') != std::string::npos && text.size() >= 10 &&
      text.compare(2, 8, "MathType") == 0)
    text.erase(0, std::min(text.find('\r') + 2, text.size()));
  ReplaceAllText("% ", "", text);
  ReplaceAllText("\r\n", "", text);
  // Fills up a last group of two or three characters with zero digits. A single character left
  // over holds just 6 bits, less than a byte, and the loop's test leaves it out.
  text += "aaa";
  const auto value = [](char c) {
    const std::size_t at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
  };
  std::string list;
  std::size_t decoded = 0;
  for (std::size_t start = 0; text.size() - start > 4 && decoded < MaxMtefBytes; start += 4) {
    const int a = value(text[start]), b = value(text[start + 1]), c = value(text[start + 2]),
              d = value(text[start + 3]);
    // Four characters are four 6-bit digits, lowest first, and make three bytes. The text bbaa has
    // the digits 1, 1, 0, 0: the first byte is 1 + 64 = 65 and the others are 0, so the list reads
    // 65 0 0. Bits above a byte are masked off, as the next byte takes them up.
    for (const int byte : {a + 64 * b, ((b >> 2) & 0x3F) + 16 * c, (c >> 4) + 4 * d}) {
      list += std::to_string(byte & 0xFF) + " ";
      ++decoded;
    }
  }
  UI().CopyTextToClipboard(list, false);
  return list;
}

}  // namespace zol
