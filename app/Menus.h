#pragma once

class wxMenuBar;

// The program's own commands. The views number their controls from 0 too; the two never mix,
// because a menu command is an event type of its own.
enum MenuCommandId {
    MENU_FILE_OPEN_RECENT = 9,

    MENU_VIEW_TRANSPARENCY,
    MENU_VIEW_CENTER_ORIGIN,
    MENU_VIEW_THUMBNAIL_SIZE,
    MENU_VIEW_TN_SMALL,
    MENU_VIEW_TN_MEDIUM,
    MENU_VIEW_TN_LARGE,
    MENU_VIEW_TN_BEST_FIT,
    MENU_VIEW_COLOR_TABLE,
    MENU_VIEW_CT_0,
    MENU_VIEW_CT_1,
    MENU_VIEW_CT_2,
    MENU_VIEW_CT_3,
    MENU_VIEW_CT_4,
    MENU_VIEW_CT_5,
    MENU_VIEW_CT_6,
    MENU_VIEW_CT_7,

    MENU_SHAPES_ADD_COLOR_TABLE,
    MENU_SHAPES_SAVE_COLOR_TABLE_GIMP,
    MENU_SHAPES_SAVE_COLOR_TABLE_ACT,
    MENU_SHAPES_ADD_BITMAP,
    MENU_SHAPES_EXPORT_BITMAP,
    MENU_SHAPES_EXPORT_BITMAP_MASK,
    MENU_SHAPES_EXPORT_BITMAPS,
    MENU_SHAPES_EXPORT_BITMAP_MASKS,
    MENU_SHAPES_NEW_FRAME,
    MENU_SHAPES_NEW_SEQUENCE,
    MENU_SHAPES_GENERATE_PATCH,
    MENU_SHAPES_IMPORT_PATCH,

    MENU_SOUNDS_ADD_CLASS,
    MENU_SOUNDS_EXPORT_SOUND,
    MENU_SOUNDS_IMPORT_SOUND,
};

// Each appends one menu, in its initial state, to the end of the bar.
void CreateFileMenu(wxMenuBar* bar);
void CreateEditMenu(wxMenuBar* bar);
void CreateHelpMenu(wxMenuBar* bar);
void CreateViewMenu(wxMenuBar* bar);
void CreateShapesMenu(wxMenuBar* bar);
void CreateSoundsMenu(wxMenuBar* bar);
