/* Every id of the program, once, by name. Shared by the resource script and the code. */
#ifndef TINTWELL_RESOURCE_H
#define TINTWELL_RESOURCE_H

/* Dialogs */
#define IDD_ABOUT                100
#define IDD_MAIN                 130
#define IDD_PRESET_NAME          138

/* Menu, accelerators, icon */
#define IDR_MAIN_MENU            110
#define IDR_ACCELERATORS         110
#define IDI_TINTWELL             110

/* Pictures and the toolbar */
#define IDB_EYEDROPPER           133
#define IDC_EYEDROPPER_CURSOR    134
#define IDB_PIN_PRESSED          135
#define IDB_PIN_SIDE             136
#define IDR_TOOLBAR              137  /* toolbar resource (type 241) and its button bitmap */
#define RT_TOOLBAR_RESOURCE      241

/* The same pictures drawn for 150 % screens */
#define IDB_EYEDROPPER_LARGE     233
#define IDB_PIN_PRESSED_LARGE    235
#define IDB_PIN_SIDE_LARGE       236
#define IDB_TOOLBAR_LARGE        237

/* Controls of the main dialog */
#define IDC_GRADIENT_START       1000
#define IDC_GRADIENT             1001
#define IDC_GRADIENT_FINISH      1002
#define IDC_CURRENT_COLOR        1003
#define IDC_SCREEN_PICKER        1004
#define IDC_RED_FIELD            1005
#define IDC_GREEN_FIELD          1006
#define IDC_BLUE_FIELD           1007
#define IDC_PRESET_COLORS        1008
#define IDC_RED_BAR              1009
#define IDC_GREEN_BAR            1010
#define IDC_BLUE_BAR             1011
#define IDC_HEX_FIELD            1012
#define IDC_TOOLBAR              1015
#define IDC_PRESET_COMBO         1016
#define IDC_PIN                  1020

/* Controls of the Preset Name dialog */
#define IDC_PRESET_NAME          1021

/* Commands of the Color menu: adjustments 32772..32776, common colours 32778..32791 */
#define IDM_INVERT               32772
#define IDM_BRIGHTER             32773
#define IDM_DARKER               32774
#define IDM_MORE_CONTRAST        32775
#define IDM_LESS_CONTRAST        32776
#define IDM_RED                  32778
#define IDM_YELLOW               32779
#define IDM_GREEN                32780
#define IDM_BLUE                 32781
#define IDM_PURPLE               32782
#define IDM_ORANGE               32783
#define IDM_BLACK                32784
#define IDM_WHITE                32785
#define IDM_GRAY                 32786
#define IDM_LIGHT_GRAY           32787
#define IDM_TEAL                 32788
#define IDM_MAGENTA              32789
#define IDM_YELLOW_GREEN         32790
#define IDM_DARK_BLUE            32791
#define IDM_FIRST_COLOR_COMMAND  IDM_INVERT
#define IDM_LAST_COLOR_COMMAND   IDM_DARK_BLUE

/* General and preset commands */
#define IDM_EXIT                 1
#define IDM_COPY_HEX             32792
#define IDM_NEW_PRESET           32793
#define IDM_DELETE_PRESET        32794
#define IDM_SAVE_PRESET          32795
#define IDM_NEW_COLOR            32796
#define IDM_DELETE_COLOR         32797
#define IDM_RELOAD_PRESET        32800
#define IDM_RENAME_PRESET        32801
#define IDM_HELP_CONTENTS        32803
#define IDM_LINK_SCROLLBARS      32805
#define IDM_NEW_COLOR_ON_PICK    32806
#define IDM_ABOUT                32807

/* Colours in other programs' forms, palette files in and out: clear of the ranges above */
#define IDM_COPY_AS_RGB          33101
#define IDM_COPY_AS_HSL          33102
#define IDM_COPY_AS_DECIMAL      33103
#define IDM_IMPORT_PALETTE       33104
#define IDM_EXPORT_PRESET        33105

/* Top-level menu positions */
#define MENU_POS_FILE            0
#define MENU_POS_OPTIONS         3

/* The program's own notification: apply the NMSETCOLOR colour */
#define NM_SETCOLOR              (-1400)

#endif
