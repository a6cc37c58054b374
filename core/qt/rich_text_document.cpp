/*
 * Converts the formatted-text model to a QTextDocument and back. On the way in, a paragraph
 * becomes a text block and InsertRun puts in its runs, with pictures and objects as images that
 * carry their stored form as format properties. On the way out, ModelOf walks the blocks and
 * AppendFragment turns their characters into runs again. The To and From format functions are
 * pairs and must agree on units and properties. The picture counter and the metafile player slot
 * are shared across documents, and a picture is drawn just once, on insertion, so a player must be
 * registered before that.
 */
#include "core/qt/rich_text_document.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <array>
#include <cmath>

#include "core/qt/palette_colors.h"
#include "core/symbol_font.h"
#include "platform/codepage.h"

namespace zol {

namespace {

// A line break inside a block: InsertRun writes it and AppendFragment reads it back, so the break
// does not start a new paragraph.
constexpr char16_t LineSeparator = 0x2028;
// Qt keeps this character in the text where an image stands; the image itself is named by the
// character's format.
constexpr char16_t ObjectCharacter = 0xFFFC;

// The alpha is dropped, as the model's colour has three parts.
RgbColor FromQColor(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// Rounds to the nearest whole number, so a value divided on the way into Qt comes back unchanged:
// 100 twips are 6.67 pixels, which times 15 round to 100 again.
std::int32_t Round(double value) { return static_cast<std::int32_t>(std::lround(value)); }

// The Symbol-font code of a Unicode character, or -1.
int UnicodeToSymbolFont(char32_t code) {
  // Built on the first call and kept. A byte with no Symbol character has 0 in its place.
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> codes{};
    for (int byte = 0; byte < 256; ++byte)
      codes[static_cast<size_t>(byte)] = SymbolFontToUnicode(static_cast<unsigned char>(byte));
    return codes;
  }();
  // Zero marks the unmapped bytes of the table, so looking it up would wrongly find the first of
  // them.
  if (code == 0) return -1;
  // When two bytes show the same character, the lower byte is returned.
  for (int byte = 0; byte < 256; ++byte)
    if (table[static_cast<size_t>(byte)] == code) return byte;
  return -1;
}

QString CodePointToQString(char32_t code) { return QString::fromUcs4(&code, 1); }

// The text as Unicode. Symbol-font bytes go through the Symbol table one at a time, other text
// through code page 1252 as a whole.
QString ShownText(const RichRun& run) {
  if (!IsSymbolFont(run.Format)) return QString::fromStdU16String(Cp1252ToUtf16(run.Text));
  QString shown;
  for (const char c : run.Text) {
    const char32_t code = SymbolFontToUnicode(static_cast<unsigned char>(c));
    // A byte that the Symbol table lacks shows as its code page 1252 character instead of
    // vanishing.
    shown += CodePointToQString(code != 0 ? code : Cp1252ToUnicode(static_cast<unsigned char>(c)));
  }
  return shown;
}

QByteArray ToBytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

std::vector<std::uint8_t> FromBytes(const QByteArray& bytes) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A device-independent bitmap with the file header that QImage expects.
QByteArray BitmapFile(const std::vector<std::uint8_t>& dib) {
  // The fields read below reach into a 40-byte header. Shorter data gives an empty array, which
  // decodes to a null image and so ends as an empty frame.
  if (dib.size() < 40) return {};
  const auto u32 = [&dib](size_t at) {
    return static_cast<std::uint32_t>(dib[at] | dib[at + 1] << 8 | dib[at + 2] << 16 |
                                      static_cast<std::uint32_t>(dib[at + 3]) << 24);
  };
  const std::uint32_t headerSize = u32(0);
  const std::uint32_t bits = static_cast<std::uint32_t>(dib[14] | dib[15] << 8);
  // A count of zero means a full palette at 8 bits or fewer, so 4 bits give 16 colours; at higher
  // depths it means no palette.
  std::uint32_t colors = u32(32);
  if (colors == 0 && bits <= 8) colors = 1u << bits;
  // Bit-field bitmaps with the 40-byte header have three 4-byte colour masks after it, which push
  // the pixels 12 bytes further on.
  const std::uint32_t masks = u32(16) == 3 && headerSize == 40 ? 12 : 0;
  // Where the pixels start, counted from the file header's first byte. For a 40-byte header, 8
  // bits and a zero colour count this is 14 + 40 + 0 + 256 * 4 = 1078.
  const std::uint32_t offset = 14 + headerSize + masks + colors * 4;
  const auto size = static_cast<std::uint32_t>(14 + dib.size());
  QByteArray file("BM");
  // The size, a reserved zero and the offset follow the two letters, low byte first; with them the
  // file header is the 14 bytes counted above.
  for (const std::uint32_t value : {size, 0u, offset})
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(value >> shift & 0xFF);
  file += ToBytes(dib);
  return file;
}

// The size in pixels at which the text shows the picture. The goal size in twips comes first, then
// the decoded image's own size, then the stored width and height; width and height are chosen
// separately. A goal of 1440 at a scale of 50 gives 1440 / 15 = 96 and then 48 pixels.
QSize ShownSize(const InlinePicture& p, const QImage& image) {
  double width =
      p.GoalWidth > 0 ? p.GoalWidth / TwipsPerPixel : (image.isNull() ? p.Width : image.width());
  double height = p.GoalHeight > 0 ? p.GoalHeight / TwipsPerPixel
                                   : (image.isNull() ? p.Height : image.height());
  width = width * p.ScaleX / 100.0;
  height = height * p.ScaleY / 100.0;
  // At least one pixel each way, so that a tiny or zero size still gives an image that can be made
  // and drawn.
  return QSize(std::max(Round(width), 1), std::max(Round(height), 1));
}

// The picture as Qt decodes it (null when it cannot).
QImage DecodedPicture(const InlinePicture& p) {
  switch (p.Kind) {
    case InlinePictureKind::Png:
    case InlinePictureKind::Jpeg: return QImage::fromData(ToBytes(p.Bytes));
    case InlinePictureKind::Dib: return QImage::fromData(BitmapFile(p.Bytes), "BMP");
    // Metafiles stay null here, which makes PictureFormat turn to the registered player.
    case InlinePictureKind::Emf:
    case InlinePictureKind::Wmf: break;
  }
  return {};
}

// A picture that cannot be decoded shows as an empty frame of its size.
QImage EmptyFrame(QSize shown) {
  // The cap limits the memory that a huge stated size can take. The text still lays the picture
  // out at its full size, since PictureFormat sets the uncapped width and height.
  QImage frame(shown.boundedTo(QSize(4000, 4000)), QImage::Format_ARGB32);
  frame.fill(Qt::white);
  QPainter painter(&frame);
  painter.setPen(Qt::gray);
  // drawRect paints its right and bottom edges one pixel outside the rectangle, so it is shrunk by
  // one to keep them on the image.
  painter.drawRect(frame.rect().adjusted(0, 0, -1, -1));
  return frame;
}

// Builds the image format for a picture and stores the image to show as a resource of the
// document. The format alone does not hold that image, so it must be inserted into the same
// document.
QTextImageFormat PictureFormat(QTextDocument& document, const InlinePicture& p,
                               const CharacterFormat& format) {
  // Counts on over all documents, so a picture copied from one document to another does not meet a
  // different picture of the same name.
  static int next = 0;
  QImage image = DecodedPicture(p);
  // The size is settled before a metafile is drawn, because the player needs it; a metafile
  // without a goal size therefore uses its stored width and height.
  const QSize shown = ShownSize(p, image);
  if (image.isNull() && (p.Kind == InlinePictureKind::Emf || p.Kind == InlinePictureKind::Wmf))
    image = RichTextMetafiles().Get().Draw(p, shown.boundedTo(QSize(4000, 4000)));
  if (image.isNull()) image = EmptyFrame(shown);
  const QString name = QStringLiteral("zol-picture:%1").arg(++next);
  document.addResource(QTextDocument::ImageResource, QUrl(name), image);
  QTextImageFormat f;
  f.merge(ToCharFormat(format));
  f.setName(name);
  f.setWidth(shown.width());
  f.setHeight(shown.height());
  // The original bytes and measures travel with the format. PictureOf returns these and not the
  // shown image, so loading and saving does not re-encode the picture.
  f.setProperty(PictureBytesProperty, ToBytes(p.Bytes));
  f.setProperty(PictureKindProperty, static_cast<int>(p.Kind));
  f.setProperty(PictureSizeProperty, QSize(p.Width, p.Height));
  f.setProperty(PictureGoalProperty, QSize(p.GoalWidth, p.GoalHeight));
  f.setProperty(PictureScaleProperty, QSize(p.ScaleX, p.ScaleY));
  f.setProperty(PictureMappingProperty, p.MappingMode);
  return f;
}

// The reverse of PictureFormat. The bytes property tells a picture of the model from one that came
// in some other way, and the fields read here must match those set there.
InlinePicture PictureOf(const QTextImageFormat& f, const QTextDocument& document) {
  InlinePicture p;
  if (f.hasProperty(PictureBytesProperty)) {
    p.Bytes = FromBytes(f.property(PictureBytesProperty).toByteArray());
    p.Kind = static_cast<InlinePictureKind>(f.intProperty(PictureKindProperty));
    const QSize size = f.property(PictureSizeProperty).toSize();
    const QSize goal = f.property(PictureGoalProperty).toSize();
    const QSize scale = f.property(PictureScaleProperty).toSize();
    p.Width = size.width();
    p.Height = size.height();
    p.GoalWidth = goal.width();
    p.GoalHeight = goal.height();
    p.ScaleX = scale.width();
    p.ScaleY = scale.height();
    p.MappingMode = f.intProperty(PictureMappingProperty);
    return p;
  }
  // A picture pasted from elsewhere is stored as PNG.
  const QImage image =
      document.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
  // The resource is encoded afresh, and the shown size becomes the goal size, so a picture shown
  // 100 pixels wide gets a goal of 1500 twips. Without a set width or height the image's own is
  // used.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  p.Kind = InlinePictureKind::Png;
  p.Bytes = FromBytes(png);
  p.Width = image.width();
  p.Height = image.height();
  p.GoalWidth = Round((f.width() > 0 ? f.width() : image.width()) * TwipsPerPixel);
  p.GoalHeight = Round((f.height() > 0 ? f.height() : image.height()) * TwipsPerPixel);
  return p;
}

// An object without a result picture shows as an empty frame.
InlinePicture EmptyMetafile() {
  // The metafile kind has no Qt decoding, and 720 twips make a frame of 48 by 48 pixels.
  InlinePicture picture;
  picture.Kind = InlinePictureKind::Wmf;
  picture.GoalWidth = picture.GoalHeight = 720;
  return picture;
}

// Puts one run in at the cursor, which moves past it. A picture or object run without its content
// inserts nothing.
void InsertRun(QTextCursor& cursor, const RichRun& run) {
  const QTextCharFormat format = ToCharFormat(run.Format);
  switch (run.Kind) {
    case RunKind::Text: cursor.insertText(ShownText(run), format); break;
    case RunKind::Character: cursor.insertText(CodePointToQString(run.Code), format); break;
    case RunKind::LineBreak: cursor.insertText(QString(QChar(LineSeparator)), format); break;
    case RunKind::Picture:
      if (run.Picture) InsertPicture(cursor, *run.Picture, run.Format);
      break;
    case RunKind::Object: {
      if (!run.Object) break;
      const InlinePicture result = run.Object->Result.value_or(EmptyMetafile());
      QTextImageFormat f = PictureFormat(*cursor.document(), result, run.Format);
      f.setProperty(ObjectBytesProperty, QByteArray::fromStdString(run.Object->Bytes));
      if (!run.Object->Result) f.clearProperty(PictureBytesProperty);
      cursor.insertImage(f);
      break;
    }
  }
}

// Appends the characters of one fragment to the paragraph.
void AppendFragment(RichParagraph& paragraph, const QTextFragment& fragment,
                    const QTextDocument& document) {
  const QTextCharFormat charFormat = fragment.charFormat();
  const CharacterFormat format = FromCharFormat(charFormat);
  const QString text = fragment.text();
  if (charFormat.isImageFormat()) {
    const QTextImageFormat image = charFormat.toImageFormat();
    // Neighbouring images with equal formats share one fragment, so a fragment of three object
    // characters gives three runs.
    for (qsizetype i = 0; i < text.size(); ++i) {
      RichRun& run = paragraph.Runs.emplace_back();
      run.Format = format;
      // Objects also carry picture properties for their result, so this test has to come before
      // the picture case.
      if (image.hasProperty(ObjectBytesProperty)) {
        run.Kind = RunKind::Object;
        CarriedObject object;
        object.Bytes = image.property(ObjectBytesProperty).toByteArray().toStdString();
        if (image.hasProperty(PictureBytesProperty)) object.Result = PictureOf(image, document);
        run.Object = std::move(object);
      } else {
        run.Kind = RunKind::Picture;
        run.Picture = PictureOf(image, document);
      }
    }
    return;
  }
  const bool symbol = IsSymbolFont(format);
  // Whole code points are needed: in UTF-16 a character above U+FFFF would be looked up as two
  // halves.
  const std::u32string codes = text.toStdU32String();
  for (const char32_t code : codes) {
    if (code == LineSeparator) {
      RichRun& run = paragraph.Runs.emplace_back();
      run.Kind = RunKind::LineBreak;
      run.Format = format;
      continue;
    }
    // An object character outside an image format has no picture behind it and is dropped.
    if (code == ObjectCharacter) continue;
    const int byte = symbol ? UnicodeToSymbolFont(code) : UnicodeToCp1252(code);
    if (byte >= 0) {
      const char c = static_cast<char>(byte);
      AppendText(paragraph, std::string_view(&c, 1), format);
      continue;
    }
    // A character the font's code lacks keeps its Unicode number.
    RichRun& run = paragraph.Runs.emplace_back();
    run.Kind = RunKind::Character;
    run.Format = format;
    // The character is not in the Symbol font, so the run must not claim that face. ModelOf later
    // fills the emptied name with the document's default face.
    if (symbol) {
      run.Format.FontName.clear();
      run.Format.Charset = 0;
    }
    run.Code = code;
  }
}

}  // namespace

// Lengths are divided by TwipsPerPixel, so an indent of 720 twips becomes 48 pixels.
// FromBlockFormat multiplies by the same factor.
QTextBlockFormat ToBlockFormat(const ParagraphFormat& p) {
  QTextBlockFormat f;
  switch (p.Alignment) {
    case ParagraphAlignment::Left: f.setAlignment(Qt::AlignLeft); break;
    case ParagraphAlignment::Center: f.setAlignment(Qt::AlignHCenter); break;
    case ParagraphAlignment::Right: f.setAlignment(Qt::AlignRight); break;
    case ParagraphAlignment::Justify: f.setAlignment(Qt::AlignJustify); break;
  }
  f.setLeftMargin(p.LeftIndent / TwipsPerPixel);
  f.setRightMargin(p.RightIndent / TwipsPerPixel);
  f.setTextIndent(p.FirstIndent / TwipsPerPixel);
  f.setTopMargin(p.SpaceBefore / TwipsPerPixel);
  f.setBottomMargin(p.SpaceAfter / TwipsPerPixel);
  QList<QTextOption::Tab> tabs;
  for (const std::int32_t stop : p.TabStops)
    tabs.append(QTextOption::Tab(stop / TwipsPerPixel, QTextOption::LeftTab));
  f.setTabPositions(tabs);
  return f;
}

ParagraphFormat FromBlockFormat(const QTextBlockFormat& f) {
  ParagraphFormat p;
  // The mask removes the vertical flags. Without a centre, right or justify flag the model's
  // default alignment stands.
  const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignHCenter) p.Alignment = ParagraphAlignment::Center;
  if (a & Qt::AlignRight) p.Alignment = ParagraphAlignment::Right;
  if (a & Qt::AlignJustify) p.Alignment = ParagraphAlignment::Justify;
  p.LeftIndent = Round(f.leftMargin() * TwipsPerPixel);
  p.RightIndent = Round(f.rightMargin() * TwipsPerPixel);
  p.FirstIndent = Round(f.textIndent() * TwipsPerPixel);
  p.SpaceBefore = Round(f.topMargin() * TwipsPerPixel);
  p.SpaceAfter = Round(f.bottomMargin() * TwipsPerPixel);
  // Just the position of a tab is kept; ToBlockFormat writes them all as left tabs.
  for (const QTextOption::Tab& tab : f.tabPositions())
    p.TabStops.push_back(Round(tab.position * TwipsPerPixel));
  return p;
}

QTextCharFormat ToCharFormat(const CharacterFormat& format) {
  QTextCharFormat f;
  // An empty name sets no family, so the text follows the document's default font.
  if (!format.FontName.empty())
    f.setFontFamilies({QString::fromStdU16String(Cp1252ToUtf16(format.FontName))});
  f.setFontPointSize(format.Size / static_cast<double>(TwipsPerPoint));
  f.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(format.Italic);
  f.setFontUnderline(format.Underline);
  f.setFontStrikeOut(format.StrikeOut);
  if (format.Color) f.setForeground(ToQColor(*format.Color));
  if (format.Background) f.setBackground(ToQColor(*format.Background));
  // Qt wants the offset in per cent of the font size. With a size of 240 and an offset of 60 it is
  // 25, and FromCharFormat gets 25 * 240 / 100 = 60 back. A zero size would divide by zero, so it
  // gets no offset.
  if (format.Offset != 0 && format.Size > 0)
    f.setBaselineOffset(100.0 * format.Offset / format.Size);
  f.setProperty(HiddenProperty, format.Hidden);
  f.setProperty(ProtectedProperty, format.Protected);
  f.setProperty(CharsetProperty, format.Charset);
  return f;
}

// The reverse of ToCharFormat. Properties of ours that a format lacks, as in text pasted from
// elsewhere, read as false or zero.
CharacterFormat FromCharFormat(const QTextCharFormat& f) {
  CharacterFormat format;
  const QStringList families = f.fontFamilies().toStringList();
  // The model holds one face, so fallback families after the first are lost.
  if (!families.isEmpty()) format.FontName = Utf16ToCp1252(families.first().toStdU16String());
  if (f.hasProperty(QTextFormat::FontPointSize))
    format.Size = Round(f.fontPointSize() * TwipsPerPoint);
  // Weights from bold up count as bold and lighter ones, such as demi-bold, as normal.
  format.Bold = f.fontWeight() >= QFont::Bold;
  format.Italic = f.fontItalic();
  format.Underline = f.fontUnderline();
  format.StrikeOut = f.fontStrikeOut();
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    format.Color = FromQColor(f.foreground().color());
  if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
    format.Background = FromQColor(f.background().color());
  // This uses the size read above, so it has to stay after it.
  format.Offset = Round(f.baselineOffset() * format.Size / 100.0);
  format.Hidden = f.boolProperty(HiddenProperty);
  format.Protected = f.boolProperty(ProtectedProperty);
  format.Charset = f.intProperty(CharsetProperty);
  return format;
}

void InsertPicture(QTextCursor& cursor, const InlinePicture& picture,
                   const CharacterFormat& format) {
  cursor.insertImage(PictureFormat(*cursor.document(), picture, format));
}

// Adds one block fewer than the model has paragraphs. The first paragraph continues in the
// cursor's own block and gives that block its format; an empty model changes nothing. The edit
// block makes the whole insertion one undo step.
void InsertRichDocument(QTextCursor& cursor, const RichDocument& model) {
  cursor.beginEditBlock();
  bool first = true;
  for (const RichParagraph& paragraph : model.Paragraphs) {
    if (!first)
      cursor.insertBlock(ToBlockFormat(paragraph.Format), ToCharFormat(paragraph.EndFormat));
    if (first) {
      cursor.setBlockFormat(ToBlockFormat(paragraph.Format));
      cursor.setBlockCharFormat(ToCharFormat(paragraph.EndFormat));
    }
    first = false;
    InsertRichRuns(cursor, paragraph.Runs);
  }
  cursor.endEditBlock();
}

// Can be called alone or from InsertRichDocument; edit blocks nest, so the outer one still decides
// the undo step.
void InsertRichRuns(QTextCursor& cursor, const std::vector<RichRun>& runs) {
  cursor.beginEditBlock();
  for (const RichRun& run : runs) InsertRun(cursor, run);
  cursor.endEditBlock();
}

void LoadRichDocument(QTextDocument& document, const RichDocument& model) {
  // A loaded text starts a new undo history.
  const bool undo = document.isUndoRedoEnabled();
  // Switching undo off empties the history and keeps the insertion below out of it. The earlier
  // setting returns afterwards.
  document.setUndoRedoEnabled(false);
  document.clear();
  QTextCursor cursor(&document);
  InsertRichDocument(cursor, model);
  document.setUndoRedoEnabled(undo);
  // Comes last, because the insertion itself marks the document as modified.
  document.setModified(false);
}

namespace {

// The model of document, whose pasted pictures are resources of resources.
RichDocument ModelOf(const QTextDocument& document, const QTextDocument& resources) {
  // Each block gives one paragraph and each of its fragments is appended to it in order. The faces
  // are filled in after the runs exist, including those that AppendFragment cleared.
  RichDocument model;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    RichParagraph& paragraph = model.Paragraphs.emplace_back();
    paragraph.Format = FromBlockFormat(block.blockFormat());
    paragraph.EndFormat = FromCharFormat(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it)
      AppendFragment(paragraph, it.fragment(), resources);
    // Text without a face of its own is in the document's default face.
    std::string face = Utf16ToCp1252(document.defaultFont().family().toStdU16String());
    if (face.empty()) face = DefaultRichTextFace;
    for (RichRun& run : paragraph.Runs)
      if (run.Format.FontName.empty()) run.Format.FontName = face;
    if (paragraph.EndFormat.FontName.empty()) paragraph.EndFormat.FontName = face;
  }
  // An empty document has no paragraph.
  if (model.Paragraphs.size() == 1 && model.Paragraphs[0].Runs.empty()) model.Paragraphs.clear();
  return model;
}

}  // namespace

// The slot is made on first use, so registering a player does not depend on the order in which
// static objects are set up.
HandlerSlot<RichTextMetafilePlayer>& RichTextMetafiles() {
  static HandlerSlot<RichTextMetafilePlayer> slot;
  return slot;
}

RichDocument RichDocumentOf(const QTextDocument& document) { return ModelOf(document, document); }

RichDocument RichDocumentOf(const QTextCursor& selection) {
  // A temporary document lets ModelOf walk the selection as whole blocks: one that begins in
  // mid-paragraph gives a paragraph of just the selected characters. An empty selection gives a
  // model without paragraphs.
  QTextDocument copy;
  QTextCursor cursor(&copy);
  cursor.insertFragment(selection.selection());
  return ModelOf(copy, *selection.document());
}

}  // namespace zol
