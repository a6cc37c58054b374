// Keeps the GUI library non-empty while its windows are being written.
namespace zol::gui {
int GuiLibraryMarker = 0;
}
