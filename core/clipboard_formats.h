// Every clipboard format the program writes or reads, named once as a MIME
// type.  Each window writes and reads its own bytes under these names; data of
// a private type that another program wrote goes to the window whose format
// it is, and that window's reader bounds it.
#pragma once

namespace zol {

// Plain text, the HTML that web pages put beside it, and rich text (a
// document of texts and pictures).
inline constexpr const char* TextClipboardFormat = "text/plain";
inline constexpr const char* HtmlClipboardFormat = "text/html";
inline constexpr const char* RtfClipboardFormat = "text/rtf";
// Pictures: the bitmap, the device-independent bitmap, and the metafile
// picture with its scalable twin.
inline constexpr const char* BitmapClipboardFormat = "image/png";
inline constexpr const char* DibClipboardFormat = "image/bmp";
// A photograph that other programs offer as a bitmap.
inline constexpr const char* JpegClipboardFormat = "image/jpeg";
inline constexpr const char* MetafileClipboardFormat = "image/x-emf";
inline constexpr const char* SvgClipboardFormat = "image/svg+xml";
// What every picture format's name starts with.
inline constexpr const char* PictureClipboardFormatPrefix = "image/";
// The equation picture that equation editors read.
inline constexpr const char* EquationPictureClipboardFormat = "application/x-mathtype-ef";
// The Plot window's objects (with their text items) and its text items.
inline constexpr const char* PlotObjectsClipboardFormat = "application/x-zol-plot-objects";
inline constexpr const char* PlotTextClipboardFormat = "application/x-zol-plot-text";
// The Diagram window's objects, text items and buttons.
inline constexpr const char* DiagramObjectsClipboardFormat = "application/x-zol-diagram-objects";
inline constexpr const char* DiagramItemsClipboardFormat = "application/x-zol-diagram-items";
inline constexpr const char* DiagramButtonsClipboardFormat = "application/x-zol-diagram-buttons";
// The mark a drag out of a rich-text control carries, so that a drop back on
// the same control moves its text instead of copying it.
inline constexpr const char* RichTextSourceClipboardFormat = "application/x-zol-rich-text-source";

}  // namespace zol
