/*
 * Builds the menus of a frame's menu bar, one function to a menu. Each creates a new wxMenu, fills
 * it from the top down and appends it to the bar, so the order of the calls is the order of the
 * titles. VantorelApp builds the File, Edit and Help menus anew for each frame, so enabling an
 * item in one leaves the others as they were. Nothing here handles a command: the id is what links
 * an item to its handler.
 */
#include "app/Menus.h"

#include <wx/menu.h>

namespace {

void AppendDisabled(wxMenu* menu, int id, const wxString& label)
{
    menu->Append(id, label)->Enable(false);
}

} // namespace

void CreateFileMenu(wxMenuBar* bar)
{
    // The bar takes ownership of the menu when it is appended, so nothing here deletes it.
    auto* menu = new wxMenu;
    // wxWidgets reads the text after the tab as the item's keyboard shortcut.
    menu->Append(wxID_OPEN, "Open...\tCtrl+O");
    menu->Append(MENU_FILE_OPEN_RECENT, "Open Recent...", new wxMenu);
    AppendDisabled(menu, wxID_CLOSE, "&Close\tCtrl+W");
    menu->AppendSeparator();
    AppendDisabled(menu, wxID_SAVE, "&Save\tCtrl+S");
    AppendDisabled(menu, wxID_SAVEAS, "Save as...\tCtrl+Shift+S");
    // Enabled here, but VantorelDocManager's update handler disables it while there is no
    // document.
    menu->Append(wxID_REVERT, "&Revert");
    menu->AppendSeparator();
    menu->Append(wxID_PRINT, "&Print...");
    menu->Append(wxID_PRINT_SETUP, "Print &Setup...");
    menu->Append(wxID_PREVIEW, "Print Pre&view");
    menu->AppendSeparator();
    menu->Append(wxID_EXIT, "&Quit\tAlt+F4");
    bar->Append(menu, "&File");
}

void CreateEditMenu(wxMenuBar* bar)
{
    auto* menu = new wxMenu;
    menu->Append(wxID_UNDO, "&Undo\tCtrl+Z");
    menu->Append(wxID_REDO, "&Redo\tCtrl+Shift+Z");
    menu->AppendSeparator();
    AppendDisabled(menu, wxID_CUT, "&Cut\tCtrl+X");
    AppendDisabled(menu, wxID_COPY, "&Copy\tCtrl+C");
    AppendDisabled(menu, wxID_PASTE, "&Paste\tCtrl+V");
    menu->AppendSeparator();
    AppendDisabled(menu, wxID_DELETE, "&Delete");
    bar->Append(menu, "&Edit");
}

void CreateHelpMenu(wxMenuBar* bar)
{
    auto* menu = new wxMenu;
    menu->Append(wxID_ABOUT, "About Vantorel");
    menu->Append(wxID_HELP, "Vantorel Help");
    bar->Append(menu, "&Help");
}

void CreateViewMenu(wxMenuBar* bar)
{
    auto* colorTables = new wxMenu;
    // The ids from MENU_VIEW_CT_0 to MENU_VIEW_CT_7 must stay consecutive, since each label is the
    // distance from the first: MENU_VIEW_CT_3 is 21, less 18 gives "3".
    for (int id = MENU_VIEW_CT_0; id <= MENU_VIEW_CT_7; ++id)
        colorTables->AppendRadioItem(id, wxString::Format("%d", id - MENU_VIEW_CT_0))
            ->Enable(false);

    auto* sizes = new wxMenu;
    sizes->AppendRadioItem(MENU_VIEW_TN_SMALL, "Small");
    sizes->AppendRadioItem(MENU_VIEW_TN_MEDIUM, "Medium");
    sizes->AppendRadioItem(MENU_VIEW_TN_LARGE, "Large");
    sizes->AppendRadioItem(MENU_VIEW_TN_BEST_FIT, "Best fit");
    // A radio group starts with its first item checked, so without this the menu would show Small.
    sizes->Check(MENU_VIEW_TN_MEDIUM, true);

    auto* menu = new wxMenu;
    menu->Append(MENU_VIEW_COLOR_TABLE, "Use color table", colorTables);
    menu->Append(MENU_VIEW_THUMBNAIL_SIZE, "Thumbnail size", sizes);
    menu->AppendCheckItem(MENU_VIEW_TRANSPARENCY, "Show transparent pixels");
    menu->AppendCheckItem(MENU_VIEW_CENTER_ORIGIN, "Fix frame origins");
    bar->Append(menu, "&View");
}

void CreateShapesMenu(wxMenuBar* bar)
{
    auto* menu = new wxMenu;
    AppendDisabled(menu, MENU_SHAPES_ADD_COLOR_TABLE, "New color table...");
    AppendDisabled(menu, MENU_SHAPES_SAVE_COLOR_TABLE_GIMP, "Export color table to GIMP...");
    AppendDisabled(menu, MENU_SHAPES_SAVE_COLOR_TABLE_ACT, "Export color table to PhotoShop...");
    menu->AppendSeparator();
    AppendDisabled(menu, MENU_SHAPES_ADD_BITMAP, "New bitmap...");
    AppendDisabled(menu, MENU_SHAPES_EXPORT_BITMAP, "Export bitmap...");
    AppendDisabled(menu, MENU_SHAPES_EXPORT_BITMAP_MASK, "Export bitmap mask...");
    AppendDisabled(menu, MENU_SHAPES_EXPORT_BITMAPS, "Export all bitmaps...");
    AppendDisabled(menu, MENU_SHAPES_EXPORT_BITMAP_MASKS, "Export all bitmap masks...");
    menu->AppendSeparator();
    AppendDisabled(menu, MENU_SHAPES_NEW_FRAME, "New frame");
    menu->AppendSeparator();
    AppendDisabled(menu, MENU_SHAPES_NEW_SEQUENCE, "New sequence");
    menu->AppendSeparator();
    // These two start enabled, unlike the rest of this menu.
    menu->Append(MENU_SHAPES_IMPORT_PATCH, "Apply Shapes Patch...");
    menu->Append(MENU_SHAPES_GENERATE_PATCH, "Export Shapes Patch...");
    bar->Append(menu, "&Shapes");
}

void CreateSoundsMenu(wxMenuBar* bar)
{
    auto* menu = new wxMenu;
    AppendDisabled(menu, MENU_SOUNDS_ADD_CLASS, "Add new sound class");
    menu->AppendSeparator();
    AppendDisabled(menu, MENU_SOUNDS_EXPORT_SOUND, "Export selected sound");
    AppendDisabled(menu, MENU_SOUNDS_IMPORT_SOUND, "Import sound");
    // The mnemonic is the o, as S is already that of the Shapes menu.
    bar->Append(menu, "S&ounds");
}
